#include "program_paths.h"

namespace shell {

std::string ProgramDirectoryOf(const char* path) {
    if (path == nullptr) return {};
    const std::string p(path);
    const std::size_t cut = p.find_last_of("\\:");
    return cut == std::string::npos ? std::string() : p.substr(0, cut + 1);
}

}  // namespace shell
