/*
 * Cuts a program's path after its last separator, and opens three text files by joining directory,
 * name and extension; the directory must therefore end in its separator or be empty.
 */
#include "program_paths.h"

#include "help.h"

namespace shell {

std::string ProgramDirectoryOf(const char* path) {
    if (path == nullptr) return {};
    const std::string p(path);
    const std::size_t cut = p.find_last_of("\\:");
    return cut == std::string::npos ? std::string() : p.substr(0, cut + 1);
}

void ProgramTextsOpen(const std::string& directory, const std::string& name) {
    ui::HelpOpen((directory + name + ".hlp").c_str());
    ui::AssignmentOpen((directory + name + ".za").c_str());
    ui::DescriptionOpen((directory + name + ".op").c_str());
}

}  // namespace shell
