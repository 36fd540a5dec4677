// The files a program finds beside itself: its help, assignment and description files.
#pragma once
#include <string>

namespace shell {

// The directory part of the program's path, up to its last `\` or `:`; empty for a plain name.
std::string ProgramDirectoryOf(const char* programPath);

// The file name beside the program: its directory part, then name.
std::string ProgramFileBeside(const char* programPath, const char* name);

}  // namespace shell
