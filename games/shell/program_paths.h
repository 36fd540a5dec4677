// Where a program finds the files beside itself.
#pragma once
#include <string>

namespace shell {

// The directory part of a DOS path (argv[0]): up to and including its last '\' or ':'; empty when
// the path has neither.
std::string ProgramDirectoryOf(const char* path);

// Opens the program's help, assignment and description files in the directory: NAME.hlp, NAME.za
// and NAME.op.
void ProgramTextsOpen(const std::string& directory, const std::string& name);

}  // namespace shell
