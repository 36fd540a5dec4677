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
std::array<uint8_t, 80 * 25 * 2> screenUnder{};

// The mode set, or the one in force when the rule keeps it.
int SetMode(int mode) {
    if (mode < 0) return pc::getgraphmode();
    pc::setgraphmode(mode);
    return mode;
}

}  // namespace

int GraphModeSet(const GraphModeRule& rule, int driver) {
    if (driver == pc::CGA) return SetMode(rule.cga);
    if (driver == pc::EGA) return SetMode(rule.ega);
    if (tools::altDisplay && rule.alt >= 0) return SetMode(rule.alt);
    const int mode = SetMode(rule.vga);
    if (rule.vgaXAspect != 0) {
        int xAspect = 0, yAspect = 0;
        pc::getaspectratio(&xAspect, &yAspect);
        pc::setaspectratio(rule.vgaXAspect, yAspect);
    }
    return mode;
}

int16_t GraphLayoutMaxY(int driver) {
    if (driver == pc::CGA) return static_cast<int16_t>(pc::getmaxy());
    return tools::altDisplay ? LAYOUT_MAX_Y_ALT : LAYOUT_MAX_Y;
}

int16_t GraphFrameBottom(int maxY, int offset) {
    return static_cast<int16_t>(maxY - 100 * tools::altDisplay - offset);
}

void GraphScreenEnter(const GraphScreen& screen, int driver) {
    ownBackdrop = screen.backdrop < 0 || !ui::WindowIsOpen(screen.backdrop);
    if (!ownBackdrop) {
        pc::gettext(1, 1, 80, 25, screenUnder.data());
    } else if (screen.backdrop >= 0) {
        ui::WinOpen(screen.backdrop);
    }
    GraphModeSet(screen.modes, driver);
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
    tools::VideoSetTextMode();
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
