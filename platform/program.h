// Program start and end. Each program defines ProgramMain; the platform's main calls it with
// the arguments in code page 866 (argv[0] the program's own path in DOS form).
#pragma once

int ProgramMain(int argc, char** argv);

namespace pc {

// Every exit path ends here: restores the host terminal or window and ends the process.
[[noreturn]] void Exit(int code);

}  // namespace pc
