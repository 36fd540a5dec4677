/*
 * Moves the display from the text screen into graphics and back. Entering and leaving are a pair
 * tied by file-level state: entering decides whether the backdrop belongs to this graph, and
 * leaving undoes just that. Since there is one flag and one buffer, a second enter before the
 * leave would overwrite them.
 */
#include "graph_screen.h"

#include <array>

#include "cursor.h"
#include "font.h"
#include "key_word.h"
#include "pc.h"
#include "video.h"
#include "window.h"

namespace shell {
namespace {

constexpr int LAYOUT_MAX_Y = 349, LAYOUT_MAX_Y_ALT = 479;

// The text screen under a graph whose backdrop was already open: kept on entering, put back on leaving.
bool ownBackdrop = true;
// 80 columns by 25 rows, a character and an attribute byte per cell: 4000 bytes.
std::array<uint8_t, 80 * 25 * 2> screenUnder{};

}  // namespace

int16_t GraphLayoutMaxY(int driver) {
    if (driver == pc::CGA) return static_cast<int16_t>(pc::getmaxy());
    return tools::altDisplay ? LAYOUT_MAX_Y_ALT : LAYOUT_MAX_Y;
}

int16_t GraphFrameBottom(int maxY, int offset) {
    // altDisplay counts as 0 or 1 here: with offset 68, 349 gives 281, and 479 gives 479 - 100 -
    // 68 = 311.
    return static_cast<int16_t>(maxY - 100 * tools::altDisplay - offset);
}

void GraphScreenEnter(const GraphScreen& screen, int driver) {
    // Also true when there is no backdrop at all; then nothing is saved, opened or closed.
    ownBackdrop = screen.backdrop < 0 || !ui::WindowIsOpen(screen.backdrop);
    if (!ownBackdrop) {
        // The text has to be read before the graphics mode replaces it.
        pc::gettext(1, 1, 80, 25, screenUnder.data());
    } else if (screen.backdrop >= 0) {
        ui::WinOpen(screen.backdrop);
    }
    tools::GraphModeSet(screen.modes, driver);
    if (screen.page == GraphPage::Behind) {
        pc::setactivepage(1 - tools::altDisplay);
    } else {
        pc::setactivepage(0);
    }
    pc::setvisualpage(0);
    tools::FontInstallGraphics();
    pc::setbkcolor(screen.background);
}

void GraphScreenLeave(const GraphScreen& screen) {
    if (screen.flushOnLeave) ui::KeyBufferFlush();
    if (screen.textReturn == GraphTextReturn::CrtMode) {
        pc::restorecrtmode();
    } else {
        tools::VideoSetTextMode();
    }
    tools::FontLoadCyrillic();
    ui::CursorHide();
    if (!ownBackdrop) {
        pc::puttext(1, 1, 80, 25, screenUnder.data());
    } else if (screen.backdrop >= 0) {
        ui::WinClose(screen.backdrop);
    }
}

uint16_t GraphReadKey() {
    return ui::KeyWordRead(true);
}

}  // namespace shell
