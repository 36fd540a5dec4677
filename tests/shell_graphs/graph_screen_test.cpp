// A game's graph screens: the mode each rule sets by adapter, the layout's height and the plot's
// bottom, and what going into graphics and back does to the windows, the page, the keys and the cursor.
#include "graph_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "all_profiles.h"
#include "cursor.h"
#include "globals.h"
#include "graphics.h"
#include "graphics_reset.h"
#include "keyboard.h"
#include "pc.h"
#include "scripted_frontend.h"
#include "text_adapter.h"
#include "ui.h"
#include "video.h"

namespace {

// Puts the graphics library on a chosen adapter and checks the mode, aspect, layout height and
// plot bottom that follow, then the passage from text to graphics and back. Open supplies the
// detected driver number that GraphModeSet, GraphLayoutMaxY and GraphScreenEnter take, so it comes
// before them in the tests. GraphScreenEnter and GraphScreenLeave are called as a pair, with the
// backdrop window, the key buffer and the text memory examined around them.
constexpr int16_t BACKDROP = 6;

class GraphScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::ResetTextAdapter();
        pc::ResetConsole();
        pc::KeyboardClear();
        pctest::UseScript({});
        ui::ScrInitVideo();
        ui::FrameworkInit(zemb::kFrameworkSettings);
        // Covers the whole 80 by 25 text screen. It is only defined here; whether it is already
        // open before the graph is what the two backdrop tests vary.
        ui::WinDefine(BACKDROP, nullptr, 0, 0, 0, 79, 24, 0, 0x70, 0x70);
        Open(pc::AdapterKind::Vga);
    }
    void TearDown() override {
        // Open sets this global to 1 for the Alt adapter, so it is cleared lest it carry over into
        // the next test.
        tools::altDisplay = 0;
        pctest::GraphicsPowerOn();
    }
    // The adapter, graphics detected on it; the driver found.
    int Open(pc::AdapterKind kind) {
        pc::SetAdapterForTest(kind);
        pc::GraphicsResetForTest();
        tools::altDisplay = kind == pc::AdapterKind::Alt ? 1 : 0;
        // DETECT makes initgraph choose the driver for the adapter and write it back through the
        // pointer, so the adapter has to be set before this and the result can be returned.
        int driver = pc::DETECT, mode = 0;
        pc::initgraph(&driver, &mode, "");
        return driver;
    }
};

int XAspect() {
    int x = 0, y = 0;
    pc::getaspectratio(&x, &y);
    return x;
}

TEST_F(GraphScreenTest, ModeByDriverAndRule) {
    struct Case {
        pc::AdapterKind adapter;
        tools::GraphModeRule rule;
        int mode;
        int xAspect;
    };
    // Fields a rule leaves out keep their defaults: with only .vga = VGALO the aspect is still
    // 7750, while .vgaXAspect = 0 gives VGAMED with 7292.
    const Case cases[] = {
        {pc::AdapterKind::Vga, tools::GRAPH_MODES_START, pc::VGAMED, 7750},
        {pc::AdapterKind::Vga, tools::GRAPH_MODES_SCREENS, pc::VGAMED, 7750},
        {pc::AdapterKind::Alt, tools::GRAPH_MODES_START, pc::VGAMED, 7750},    // the start-up's 350 lines
        {pc::AdapterKind::Alt, tools::GRAPH_MODES_SCREENS, pc::VGAHI, 10000},  // its own aspect
        {pc::AdapterKind::Ega, tools::GRAPH_MODES_START, pc::EGAHI, 7750},
        {pc::AdapterKind::Cga, tools::GRAPH_MODES_SCREENS, pc::CGAHI, 4167},
        {pc::AdapterKind::Vga, {.vgaXAspect = 0}, pc::VGAMED, 7292},
        {pc::AdapterKind::Vga, {.vga = pc::VGALO}, pc::VGALO, 7750},
        {pc::AdapterKind::Ega, {.ega = -1}, pc::EGAHI, 7750},  // the mode detected kept
        {pc::AdapterKind::Cga, {.cga = -1}, pc::CGAHI, 4167},
    };
    for (const Case& c : cases) {
        const int driver = Open(c.adapter);
        const int got = tools::GraphModeSet(c.rule, driver);
        EXPECT_EQ(got, c.mode) << static_cast<int>(c.adapter);
        EXPECT_EQ(pc::getgraphmode(), c.mode) << static_cast<int>(c.adapter);
        EXPECT_EQ(XAspect(), c.xAspect) << static_cast<int>(c.adapter);
    }
}

TEST_F(GraphScreenTest, LayoutHeightAndPlotBottom) {
    int driver = Open(pc::AdapterKind::Vga);
    tools::GraphModeSet(tools::GRAPH_MODES_START, driver);
    EXPECT_EQ(shell::GraphLayoutMaxY(driver), 349);
    // The bottom is the height less a margin: 349 - 68 = 281 by default, 349 - 50 = 299 with the
    // margin given. Of the other heights below, 199 also loses 68 (131), but 479 loses 168 (311).
    EXPECT_EQ(shell::GraphFrameBottom(349), 281);
    EXPECT_EQ(shell::GraphFrameBottom(349, 50), 299);
    driver = Open(pc::AdapterKind::Alt);
    tools::GraphModeSet(tools::GRAPH_MODES_START, driver);
    EXPECT_EQ(shell::GraphLayoutMaxY(driver), 479);  // though the start-up's mode has 350 lines
    EXPECT_EQ(shell::GraphFrameBottom(479), 311);
    driver = Open(pc::AdapterKind::Cga);
    tools::GraphModeSet(tools::GRAPH_MODES_START, driver);
    EXPECT_EQ(shell::GraphLayoutMaxY(driver), 199);  // the mode's own
    EXPECT_EQ(shell::GraphFrameBottom(199), 131);
}

TEST_F(GraphScreenTest, EnterOpensTheBackdropAndLeaveClosesIt) {
    const int driver = Open(pc::AdapterKind::Vga);
    tools::VideoSetTextMode();
    // Shown first, so that cursorVisible being 0 at the end proves the round trip hid it.
    ui::CursorShow();
    const shell::GraphScreen screen{.backdrop = BACKDROP, .background = 3};
    shell::GraphScreenEnter(screen, driver);
    EXPECT_TRUE(ui::WindowIsOpen(BACKDROP));
    EXPECT_EQ(pc::getgraphmode(), pc::VGAMED);
    EXPECT_EQ(pc::getbkcolor(), 3);
    pc::KeyboardPush(0x011B);
    shell::GraphScreenLeave(screen);
    EXPECT_FALSE(ui::WindowIsOpen(BACKDROP));
    EXPECT_EQ(ui::cursorVisible, 0);
    EXPECT_EQ(pc::bioskey(1), 0);  // the key typed over the graph is dropped
}

TEST_F(GraphScreenTest, AnOpenBackdropKeepsTheTextScreenUnder) {
    const int driver = Open(pc::AdapterKind::Vga);
    tools::VideoSetTextMode();
    ui::WinOpen(BACKDROP);
    ui::ScrPutText(10, 3, "под графиком", 0x1E);
    // A copy, not a pointer: the text memory is live and would equal itself afterwards whatever
    // had been written.
    const std::vector<uint8_t> before(pc::TextMemory(), pc::TextMemory() + pc::TEXT_VISIBLE_BYTES);
    const shell::GraphScreen screen{.backdrop = BACKDROP, .flushOnLeave = false};
    shell::GraphScreenEnter(screen, driver);
    pc::KeyboardPush(0x011B);
    shell::GraphScreenLeave(screen);
    EXPECT_TRUE(ui::WindowIsOpen(BACKDROP));  // the screen that opened it closes it
    const std::vector<uint8_t> after(pc::TextMemory(), pc::TextMemory() + pc::TEXT_VISIBLE_BYTES);
    EXPECT_EQ(after, before);
    EXPECT_NE(pc::bioskey(1), 0);  // kept
}

TEST_F(GraphScreenTest, DrawingBehindTheShownPage) {
    for (const pc::AdapterKind kind : {pc::AdapterKind::Vga, pc::AdapterKind::Alt}) {
        const int driver = Open(kind);
        const int behind = kind == pc::AdapterKind::Alt ? 0 : 1;
        shell::GraphScreenEnter({.page = shell::GraphPage::Behind}, driver);
        pc::putpixel(5, 5, 12);
        // The page is read as one byte per pixel, 640 to a row, so pixel (5, 5) is byte 5 * 640 +
        // 5 = 3205.
        EXPECT_EQ(pc::GraphicsPage(behind)[5 * 640 + 5], 12) << behind;
        shell::GraphScreenLeave({});
    }
}

TEST_F(GraphScreenTest, RawKeyReadTakesAFreshKey) {
    pc::KeyboardPush(0x3920);  // typed before: dropped
    // Only this key gives 0x011B; a read that took the one already waiting would return 0x3920.
    pctest::UseScript({pctest::Key(0x011B)});
    EXPECT_EQ(shell::GraphReadKey(), 0x011B);
}

}  // namespace
