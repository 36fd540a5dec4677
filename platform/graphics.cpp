// Graphics adapter: drivers, modes, pages, palette, viewport and the drawing state.
#include "graphics.h"

#include <algorithm>

#include "bios.h"
#include "graphics_internal.h"
#include "render.h"

namespace pc {
namespace gfx {

namespace {

// xAspect is measured against a yAspect of 10000. For 640x200 on a 4:3 screen a pixel is (4 / 640)
// / (3 / 200) = 0.4167 as wide as it is high, hence 4167.
struct ModeInfo {
    int width;
    int height;
    int maxColor;
    int xAspect;  // of 10000: the aspect that keeps circles round at 4:3
};

// Indexed by mode number. The first four modes differ only in their colours, which RefreshFrame
// takes from CGA_PALETTES by the same index.
constexpr std::array<ModeInfo, 5> CGA_MODES = {{
    {320, 200, 3, 8333},
    {320, 200, 3, 8333},
    {320, 200, 3, 8333},
    {320, 200, 3, 8333},
    {640, 200, 1, 4167},
}};
constexpr std::array<ModeInfo, 2> EGA_MODES = {{{640, 200, 15, 4167}, {640, 350, 15, 7750}}};
constexpr std::array<ModeInfo, 3> VGA_MODES = {
    {{640, 200, 15, 4167}, {640, 350, 15, 7292}, {640, 480, 15, 10000}}};

// The power-on palette of the EGA and VGA 16-colour modes.
constexpr std::array<uint8_t, 16> DEFAULT_PALETTE = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
// Colours 1-3 of the four palettes of the CGA 320x200 mode.
constexpr std::array<std::array<int, 3>, 4> CGA_PALETTES = {{
    {LIGHTGREEN, LIGHTRED, YELLOW},
    {LIGHTCYAN, LIGHTMAGENTA, WHITE},
    {GREEN, RED, BROWN},
    {CYAN, MAGENTA, LIGHTGRAY},
}};

// Returns null for an unknown driver or a mode outside its table, so it also serves as the
// validity check for initgraph and setgraphmode. The entries are static and the pointer stays
// valid.
const ModeInfo* FindMode(int driver, int mode) {
    if (mode < 0) return nullptr;
    auto pick = [mode](const auto& table) -> const ModeInfo* {
        return mode < static_cast<int>(table.size()) ? &table[mode] : nullptr;
    };
    if (driver == CGA) return pick(CGA_MODES);
    if (driver == EGA) return pick(EGA_MODES);
    if (driver == VGA) return pick(VGA_MODES);
    return nullptr;
}

int BestDriver() {
    switch (Adapter()) {
        case AdapterKind::Cga:
            return CGA;
        case AdapterKind::Ega:
            return EGA;
        default:
            return VGA;
    }
}

// Adapters also run the lesser drivers: CGA runs everywhere, EGA on EGA and VGA, VGA on VGA alone.
// An unknown driver gives false.
bool AdapterRuns(int driver) {
    const int best = BestDriver();
    if (driver == CGA) return true;
    if (driver == EGA) return best != CGA;
    return driver == VGA && best == VGA;
}

bool IsShown() {
    // Compares addresses: the frame lives inside the single State, so its address identifies this
    // module's picture.
    return ShownGraphics() == &Gs().frame;
}

}  // namespace

// The one state behind all the calls here, built on first use and so independent of static
// initialisation order.
State& Gs() {
    static State state;
    return state;
}

int ReduceColor(int color) {
    const State& s = Gs();
    const int c = color & 15;
    // With two colours any nonzero colour must stay visible: 2 becomes 1, where masking with
    // maxColor would give 0. With maxColor 3 the mask applies, so 14 becomes 2.
    if (s.maxColor == 1) return c != 0 ? 1 : 0;
    return c & s.maxColor;
}

Rect ClipRect() {
    const State& s = Gs();
    if (s.clip) return s.viewport;
    // With clipping off the limit is still the whole page; the corners are inclusive.
    return Rect{0, 0, s.width - 1, s.height - 1};
}

// Puts the visible page and its colours into the frame; shows it when asked or when it is shown already.
void RefreshFrame(bool show) {
    State& s = Gs();
    GraphicsFrame& f = s.frame;
    f.width = s.width;
    f.height = s.height;
    // Points into the page's own storage rather than copying it, so this must be renewed whenever
    // the pages are reallocated or another one becomes visible.
    f.pixels = s.pages[s.visualPage].data();
    f.rgb.fill(0);
    if (s.driver == CGA && s.maxColor == 1) {
        f.rgb[0] = TextColorRgb(BLACK);
        f.rgb[1] = TextColorRgb(WHITE);
    } else if (s.driver == CGA) {
        // Colour 0 is the background here, and the mode number picks the other three. Mode 4 has
        // maxColor 1 and took the branch above, so the index stays within 0..3.
        f.rgb[0] = TextColorRgb(s.bkColor);
        for (int i = 0; i < 3; ++i) f.rgb[i + 1] = TextColorRgb(CGA_PALETTES[s.mode][i]);
    } else {
        for (int i = 0; i < 16; ++i) f.rgb[i] = EgaColorRgb(s.palette[i]);
    }
    // Callers that only change colours or the page pass false, so that they do not bring graphics
    // back over a text screen.
    if (show || IsShown()) ShowGraphics(&f);
}

// Derives its values from the driver, mode, size and maxColor, so SetMode has to store those
// first.
void SetDefaults() {
    State& s = Gs();
    s.activePage = 0;
    s.visualPage = 0;
    s.palette = DEFAULT_PALETTE;
    s.bkColor = 0;
    s.color = s.maxColor;
    s.lineStyle = SOLID_LINE;
    s.linePattern = 0xFFFF;
    s.thickness = NORM_WIDTH;
    s.writeMode = COPY_PUT;
    s.userFill.fill(0xFF);
    s.fillStyle = SOLID_FILL;
    s.fillColor = s.maxColor;
    s.fillBits.fill(0xFF);
    s.viewport = Rect{0, 0, s.width - 1, s.height - 1};
    s.clip = true;
    s.cpX = 0;
    s.cpY = 0;
    s.yAspect = 10000;
    s.xAspect = FindMode(s.driver, s.mode)->xAspect;
    s.textDirection = HORIZ_DIR;
    s.textSize = 1;
    s.textHorizontal = LEFT_TEXT;
    s.textVertical = TOP_TEXT;
}

// Sets a mode: both pages cleared, the drawing state at its defaults, the page shown.
void SetMode(int driver, int mode) {
    State& s = Gs();
    // Dereferenced unchecked: callers must have validated the driver and mode with FindMode.
    const ModeInfo& info = *FindMode(driver, mode);
    s.driver = driver;
    s.mode = mode;
    s.width = info.width;
    s.height = info.height;
    s.maxColor = info.maxColor;
    // One byte per pixel, so 640x480 takes 307200 bytes a page. This comes before RefreshFrame
    // because assign may move the storage the frame points to.
    for (auto& page : s.pages) page.assign(static_cast<size_t>(s.width) * s.height, 0);
    SetDefaults();
    s.ready = true;
    RefreshFrame(true);
}

}  // namespace gfx

using gfx::Gs;

// Empty bodies: only the functions' addresses matter, as registerbgidriver compares them.
void EGAVGA_driver() {}
void CGA_driver() {}

int registerbgidriver(void (*driver)()) {
    if (driver == EGAVGA_driver) return EGA;
    if (driver == CGA_driver) return CGA;
    Gs().result = grInvalidDriver;
    return grInvalidDriver;
}

void initgraph(int* graphDriver, int* graphMode, const char* /*pathToDriver*/) {
    gfx::State& s = Gs();
    int driver = graphDriver != nullptr ? *graphDriver : DETECT;
    int mode = graphMode != nullptr ? *graphMode : 0;
    // A null graphDriver counts as DETECT, and detection overrides the requested mode.
    if (driver == DETECT) {
        driver = gfx::BestDriver();
        mode = driver == CGA ? CGAHI : driver == EGA ? EGAHI : VGAHI;
    } else if (!gfx::AdapterRuns(driver)) {
        // A driver with a mode table that this adapter cannot run is reported as not detected; one
        // without a table is invalid. The error also goes to the caller's driver variable, and the
        // current mode is left as it was.
        s.result = gfx::FindMode(driver, 0) != nullptr ? grNotDetected : grInvalidDriver;
        if (graphDriver != nullptr) *graphDriver = s.result;
        return;
    } else if (gfx::FindMode(driver, mode) == nullptr) {
        s.result = grInvalidMode;
        if (graphDriver != nullptr) *graphDriver = grInvalidMode;
        return;
    }
    if (graphDriver != nullptr) *graphDriver = driver;
    if (graphMode != nullptr) *graphMode = mode;
    gfx::SetMode(driver, mode);
    s.result = grOk;
}

// Reading clears the error: a second call returns grOk, so callers must keep the value if they
// need it twice.
int graphresult() {
    const int result = Gs().result;
    Gs().result = grOk;
    return result;
}

void setgraphmode(int mode) {
    gfx::State& s = Gs();
    if (!s.ready) {
        s.result = grNoInitGraph;
        return;
    }
    if (gfx::FindMode(s.driver, mode) == nullptr) {
        s.result = grInvalidMode;
        return;
    }
    // Success does not touch result, so an earlier unread error remains. The pages and drawing
    // state are reset even if the mode is the current one.
    gfx::SetMode(s.driver, mode);
}

int getgraphmode() {
    return Gs().mode;
}

// Leaves ready and the pages alone, so setgraphmode can return to graphics without another
// initgraph.
void restorecrtmode() {
    if (gfx::IsShown()) BiosSetVideoMode(3);
}

void closegraph() {
    // Done while the pages still exist, since the frame points into them.
    restorecrtmode();
    gfx::State& s = Gs();
    s.ready = false;
    // Swapping with an empty temporary releases the memory, which clear() would keep as capacity.
    for (auto& page : s.pages) std::vector<uint8_t>().swap(page);
}

int getmaxx() {
    return Gs().width - 1;
}
int getmaxy() {
    return Gs().height - 1;
}
int getmaxcolor() {
    return Gs().maxColor;
}

void getaspectratio(int* xAspect, int* yAspect) {
    if (xAspect != nullptr) *xAspect = Gs().xAspect;
    if (yAspect != nullptr) *yAspect = Gs().yAspect;
}

void setaspectratio(int xAspect, int yAspect) {
    // Both values are checked before either is stored, so a rejected call changes nothing.
    if (xAspect <= 0 || yAspect <= 0) {
        Gs().result = grError;
        return;
    }
    Gs().xAspect = xAspect;
    Gs().yAspect = yAspect;
}

void setactivepage(int page) {
    // A bad page number is ignored without setting result.
    if (Gs().ready && page >= 0 && page < gfx::PAGE_COUNT) Gs().activePage = page;
}

void setvisualpage(int page) {
    if (!Gs().ready || page < 0 || page >= gfx::PAGE_COUNT) return;
    Gs().visualPage = page;
    gfx::RefreshFrame(false);
}

void setcolor(int color) {
    Gs().color = gfx::ReduceColor(color);
}
int getcolor() {
    return Gs().color;
}

void setbkcolor(int color) {
    gfx::State& s = Gs();
    s.bkColor = color & 15;
    // Both forms are kept because RefreshFrame reads bkColor on CGA and palette[0] otherwise.
    // Background 6 puts 20 in the palette.
    s.palette[0] = gfx::DEFAULT_PALETTE[s.bkColor];
    if (s.ready) gfx::RefreshFrame(false);
}

int getbkcolor() {
    return Gs().bkColor;
}

void setpalette(int colorNumber, int color) {
    gfx::State& s = Gs();
    if (s.driver == CGA) {
        // On CGA only colour 0 can change; other numbers are ignored without an error.
        if (colorNumber == 0) setbkcolor(color);
        return;
    }
    if (colorNumber < 0 || colorNumber > 15) {
        s.result = grError;
        return;
    }
    s.palette[colorNumber] = static_cast<uint8_t>(color & 63);
    if (colorNumber == 0) s.bkColor = color & 15;
    // Without a mode there is no page to show; initgraph resets the palette anyway.
    if (s.ready) gfx::RefreshFrame(false);
}

void setlinestyle(int lineStyle, unsigned userPattern, int thickness) {
    static constexpr std::array<uint16_t, 4> PATTERNS = {0xFFFF, 0xCCCC, 0xFC78, 0xF8F8};
    gfx::State& s = Gs();
    if (lineStyle < SOLID_LINE || lineStyle > USERBIT_LINE ||
        (thickness != NORM_WIDTH && thickness != THICK_WIDTH)) {
        s.result = grError;
        return;
    }
    s.lineStyle = lineStyle;
    // userPattern counts only for USERBIT_LINE, cut to 16 bits. The other styles index the table,
    // which the check above keeps in range.
    s.linePattern = lineStyle == USERBIT_LINE ? static_cast<uint16_t>(userPattern) : PATTERNS[lineStyle];
    s.thickness = thickness;
}

void setwritemode(int mode) {
    if (mode == COPY_PUT || mode == XOR_PUT) Gs().writeMode = mode;
}

void setviewport(int left, int top, int right, int bottom, int clip) {
    gfx::State& s = Gs();
    // Corners are inclusive: at width 640 the largest right is 639, and left == right is a valid
    // one-pixel column. A rejected call keeps the old viewport.
    if (left < 0 || top < 0 || right >= s.width || bottom >= s.height || left > right || top > bottom) {
        s.result = grError;
        return;
    }
    s.viewport = gfx::Rect{left, top, right, bottom};
    s.clip = clip != 0;
    s.cpX = 0;
    s.cpY = 0;
}

void clearviewport() {
    gfx::State& s = Gs();
    if (!s.ready) return;
    const gfx::Rect& v = s.viewport;
    for (int y = v.top; y <= v.bottom; ++y) {
        // The + 1 comes from the inclusive corners: 10..19 is 10 bytes. The viewport is cleared
        // even with clipping off.
        std::fill_n(gfx::Active() + y * s.width + v.left, v.right - v.left + 1, uint8_t{0});
    }
    s.cpX = 0;
    s.cpY = 0;
}

void cleardevice() {
    gfx::State& s = Gs();
    if (!s.ready) return;
    // Clears the whole active page whatever the viewport, which itself stays set.
    std::fill(s.pages[s.activePage].begin(), s.pages[s.activePage].end(), uint8_t{0});
    s.cpX = 0;
    s.cpY = 0;
}

// The pointer holds only until the next mode change or closegraph, as both replace the storage.
const uint8_t* GraphicsPage(int page) {
    const gfx::State& s = Gs();
    if (!s.ready || page < 0 || page >= gfx::PAGE_COUNT) return nullptr;
    return s.pages[page].data();
}

void GraphicsResetForTest() {
    gfx::State& s = Gs();
    // The frame is taken down before the assignment discards the pages it points into.
    if (gfx::IsShown()) ShowGraphics(nullptr);
    s = gfx::State{};
}

}  // namespace pc
