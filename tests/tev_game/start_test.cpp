// Start-up: the plot area on each adapter, the state and screen it leaves, the viewer files found
// beside a program started without a directory, the generator seeded from the clock.
#include <filesystem>
#include <string>

#include "chart.h"
#include "cursor.h"
#include "game_fixture.h"
#include "globals.h"
#include "graphics.h"
#include "help.h"
#include "keyreader.h"
#include "text_adapter.h"
#include "video.h"
#include "window.h"

namespace tevtest {
namespace {

// The alternate display has the VGA driver as well, so only the layout height and the plot's
// bottom set its case apart: 479 - 168 = 311, against 349 - 68 = 281.
struct AdapterCase {
    const char* name;
    pc::AdapterKind adapter;
    int driver;
    int16_t maxY, chartBottom;
};

// Layout bottom 349 (479 on the alternate display, the mode's own on CGA); the plot's bottom 68
// above it, 168 on the alternate display.
const AdapterCase CASES[] = {
    {"Vga", pc::AdapterKind::Vga, pc::VGA, 349, 281},
    {"Ega", pc::AdapterKind::Ega, pc::EGA, 349, 281},
    {"Cga", pc::AdapterKind::Cga, pc::CGA, 199, 131},
    {"Alternate", pc::AdapterKind::Alt, pc::VGA, 479, 311},
};

class GraphicsStart : public ::testing::TestWithParam<AdapterCase> {
protected:
    // The adapter, the graphics state, the character table and altDisplay are global and outlive
    // the test. Without this, a test run after the Alternate case would start on that display.
    void TearDown() override {
        tools::altDisplay = 0;
        pc::GraphicsResetForTest();
        // An 8x8 character takes 8 bytes, so the table starts at character 128, 1024 bytes into
        // the ROM font.
        pc::SetGraphicsCharTable(pc::RomFont8x8() + 128 * 8);
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
    }
};

TEST_P(GraphicsStart, DriverAndPlotArea) {
    const AdapterCase& t = GetParam();
    // The adapter has to be set first, so that the reset, the probe and the start all work on the
    // case's hardware.
    pc::SetAdapterForTest(t.adapter);
    pc::GraphicsResetForTest();
    tools::altDisplay = tools::VideoProbeAltDisplay();
    tev::Session session;
    tev::GameStartGraphics(session);
    EXPECT_EQ(session.graphDriver, t.driver);
    EXPECT_EQ(tools::screenMaxX, 639);
    EXPECT_EQ(tools::screenMaxY, t.maxY);
    EXPECT_EQ(tools::chartLeft, 25);
    EXPECT_EQ(tools::chartRight, 489);
    EXPECT_EQ(tools::chartTop, 10);
    EXPECT_EQ(tools::chartBottom, t.chartBottom);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Adapters, GraphicsStart, ::testing::ValuesIn(CASES),
                         [](const auto& p) { return std::string(p.param.name); });

class StartTest : public GameTest {
protected:
    void Start(pc::AdapterKind kind, const char* programPath) {
        pc::SetAdapterForTest(kind);
        pc::GraphicsResetForTest();
        Script({pctest::Pause(30000)});
        // argv needs writable characters, so the literal is copied into a string that lives until
        // GameStart returns.
        std::string path = programPath;
        char* argv[] = {path.data(), nullptr};
        tev::GameStart(*session, 1, argv);
    }
};

TEST_F(StartTest, TheStateAndScreenAfterStartUp) {
    Start(pc::AdapterKind::Vga, "tev");
    EXPECT_EQ(session->seriesColors, (std::array<int16_t, 4>{10, 12, 1, 13}));
    EXPECT_EQ(session->model.blockTable[1], -1);
    EXPECT_EQ(draws.SeedCount(), 1u);
    EXPECT_EQ(draws.DrawCount(), 0u);  // the cash is the loop's
    EXPECT_EQ(ui::exitDialogActive, 0);
    EXPECT_EQ(ui::cursorVisible, 0);
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_EQ(RowOf(ScreenNow(), 12, 0, 3), "\xB0\xB0\xB0");  // the desktop
    EXPECT_EQ(AttrOf(ScreenNow(), 0, 12), 0x71);
    EXPECT_EQ(ui::WindowAt(tev::WIN_KIND_MENU).x1, 13);
    EXPECT_EQ(ui::WindowAt(43).y1, 11);

    // Ends the first start and sets up the fixture anew, so that the alternate display begins with
    // a fresh session. The framework's own TearDown then matches this second SetUp.
    TearDown();
    SetUp();
    Start(pc::AdapterKind::Alt, "tev");
    EXPECT_EQ(session->seriesColors, (std::array<int16_t, 4>{5, 4, 1, 13}));
}

TEST_F(StartTest, WithoutADirectoryTheFilesOfTheCurrentDirectory) {
    for (const char* file : {"tev.hlp", "tev.za", "tev.op"}) {
        // copy_file throws when the target exists, so the current directory must not hold these
        // files beforehand.
        std::filesystem::copy_file(std::string(PC_SOURCE_DIR "/data/tev/") + file, file);
    }
    Start(pc::AdapterKind::Vga, "tev");
    EXPECT_EQ(session->programDir, "");
    EXPECT_EQ(ui::hotKeyHelp.fileOpen, 1);
    EXPECT_EQ(ui::hotKeyAssignment.fileOpen, 1);
    EXPECT_EQ(ui::hotKeyDescription.fileOpen, 1);
}

TEST_F(StartTest, TheProgramsDirectoryBeforeTheNames) {
    Start(pc::AdapterKind::Vga, "C:\\GAMES\\TEV.EXE");
    // The directory keeps its closing backslash, so a file name can be appended directly.
    EXPECT_EQ(session->programDir, "C:\\GAMES\\");
}

}  // namespace
}  // namespace tevtest
