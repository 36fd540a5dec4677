/*
 * Keeps the separator in the directory part, so a name can follow directly: C:\G\A.EXE and x.hlp
 * give C:\G\x.hlp.
 */
#include "program_files.h"

namespace shell {

std::string ProgramDirectoryOf(const char* programPath) {
    if (programPath == nullptr) return {};
    const std::string path(programPath);
    const std::size_t cut = path.find_last_of("\\:");
    return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string ProgramFileBeside(const char* programPath, const char* name) {
    return ProgramDirectoryOf(programPath) + name;
}

}  // namespace shell
