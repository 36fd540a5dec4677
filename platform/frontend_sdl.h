// The SDL2 window beyond the FrontEnd interface: the reason a window could not open, and a timed draw
// for the benchmark. SDL itself is included only by the window's sources.
#pragma once
#include <string>

#include "frontend.h"
#include "frontend_sdl_paint.h"

namespace pc {

// Why the last MakeSdlFrontEnd() returned nullptr (SDL's message).
std::string SdlFrontEndError();

// One draw of the display, its steps in microseconds.
struct SdlDrawTiming {
    double renderUs = 0;   // RenderDisplay into the image
    double paintUs = 0;    // what changed, scaled into the window's pixels
    double presentUs = 0;  // the changed parts to the screen
};
// Draws the display at once, whether it changed or not (benchmarks); false when the front end is no window.
bool SdlDrawNow(FrontEnd& frontEnd, SdlDrawTiming& timing);

}  // namespace pc
