/*
 * Puts the graphics into the state the game's start-up leaves before each graph test, and back to
 * power-on afterwards. SetUp starts VGA and empties the enterprise state; a test may call
 * StartGraphics again for another adapter. The free functions read pixels, compare pictures and
 * fill a short history.
 */
#include "graph_fixture.h"

#include <cstdlib>
#include <memory>

#include "chart.h"
#include "expected_png.h"
#include "font.h"
#include "frontend.h"
#include "graphics.h"
#include "graphics_reset.h"
#include "pc.h"
#include "render.h"
#include "screen.h"
#include "video.h"
#include "window.h"
#include "zemb/graphs/graphs.h"

namespace graphtest {

void GraphTest::StartGraphics(pc::AdapterKind kind) {
    pc::SetAdapterForTest(kind);
    pc::GraphicsResetForTest();
    // Cleared first so that a 1 left by the Alt adapter does not carry over to the next one.
    tools::altDisplay = 0;
    session.seriesColors = zemb::SERIES_COLORS;
    zemb::GameStartGraphics(session);
    tools::VideoSetTextMode();
    tools::FontLoadCyrillic();
    ui::ScrInitVideo();
}

void GraphTest::SetUp() {
    ZembTest::SetUp();
    StartGraphics(pc::AdapterKind::Vga);
    session.state = zemb::EnterpriseState{};  // the tests fill what the screens show
    session.blockTable[1] = -1;
}

void GraphTest::TearDown() {
    tools::altDisplay = 0;
    pctest::GraphicsPowerOn();
}

pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}

int Pixel(int x, int y) {
    return static_cast<int>(pc::getpixel(x, y));
}

void ExpectShownAs(const std::string& name) {
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/" + name);
}

void FillThreeTurnBlock(zemb::Session& session) {
    session.blockTable[1] = -1;
    // Entry b + 1 is the last slot of block b, so block 1 spans slots -1 + 1 = 0 to 3.
    session.blockTable[2] = 3;
    session.currentBlock = 1;
    session.chosenBlock = 1;
    session.lastSlot = 3;
    session.turnsPlayed = 3;
}

}  // namespace graphtest
