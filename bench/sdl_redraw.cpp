// Benchmark program of the window's redraws (run by sdl_redraw.sh under Xvfb): COUNT draws of one kind of
// change, each drawn at once: `cursor` (the cursor shown and hidden, as it blinks), `row` (one text row
// rewritten) or `full` (every cell rewritten). Timed whole from outside; it prints nothing but faults.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "frontend_sdl.h"
#include "pc.h"

namespace {

void FillScreen(int seed) {
    uint8_t* cells = pc::TextMemory();
    for (int i = 0; i < pc::TEXT_COLUMNS * pc::TEXT_ROWS; ++i) {
        cells[i * 2] = static_cast<uint8_t>(0x21 + (i + seed) % 0xDE);
        cells[i * 2 + 1] = static_cast<uint8_t>(1 + (i / 7 + seed) % 0x7F);
    }
}

}  // namespace

int ProgramMain(int argc, char** argv) {
    const std::string_view kind = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::atoi(argv[2]) : 0;
    if ((kind != "cursor" && kind != "row" && kind != "full") || count < 1) {
        std::fprintf(stderr, "usage: sdl_redraw cursor|row|full COUNT\n");
        return 2;
    }
    pc::BiosSetVideoMode(3);
    FillScreen(0);
    pc::BiosSetCursorPos(12, 40);
    pc::SdlDrawTiming timing;
    if (!pc::SdlDrawNow(pc::CurrentFrontEnd(), timing)) {
        std::fprintf(stderr, "sdl_redraw: the front end is not the window (PC_FRONTEND=sdl and a display)\n");
        return 1;
    }
    for (int i = 1; i <= count; ++i) {
        if (kind == "cursor") {
            pc::BiosSetCursorShape(i % 2 == 0 ? 0x0607 : 0x2000);
        } else if (kind == "row") {
            uint8_t* row = pc::TextMemory() + 12 * 160;
            for (int column = 0; column < pc::TEXT_COLUMNS; ++column)
                row[column * 2] = static_cast<uint8_t>(0x41 + (i + column) % 26);
        } else {
            FillScreen(i);
        }
        pc::SdlDrawNow(pc::CurrentFrontEnd(), timing);
    }
    return 0;
}
