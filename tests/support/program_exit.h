// A program's end in process: the framework's exit hook notes it and throws instead of ending.
#pragma once
#include "keyreader.h"

namespace pctest {

struct ProgramEnded {
    int code;
};

// The program's end sets ended and code, then throws ProgramEnded out of the screen that ended it.
inline void TrapProgramExit(bool& ended, int& code) {
    ui::hooks.programExit = [&ended, &code](int exitCode) {
        ended = true;
        code = exitCode;
        throw ProgramEnded{exitCode};
    };
}

}  // namespace pctest
