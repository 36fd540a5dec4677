/*
 * Ends the process in order: tone off, front end shut down, streams flushed, exit.
 */
#include "program.h"

#include <cstdio>
#include <cstdlib>

#include "frontend.h"

namespace pc {

void Exit(int code) {
    CurrentFrontEnd().Tone(0);
    CurrentFrontEnd().Shutdown();
    std::fflush(nullptr);
    std::exit(code);
}

}  // namespace pc
