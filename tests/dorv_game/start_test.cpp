// Start-up on each adapter, the start menu's passes and the exit question from it.
#include <gtest/gtest.h>

#include <string>

#include "chart.h"
#include "dorv/key_lines.h"
#include "game_fixture.h"
#include "globals.h"
#include "graphics.h"
#include "help.h"
#include "keyboard.h"
#include "menu.h"
#include "screen.h"
#include "text_adapter.h"
#include "video.h"
#include "window.h"

namespace dorvtest {
namespace {

namespace kw = pc::keyword;

struct AdapterCase {
    const char* name;
    pc::AdapterKind adapter;
    int driver;
    int16_t maxY, chartRight, chartBottom;
};

// Layout bottom 349, or the mode's own on CGA, 479 on the alternate display; plot right maxX - 150,
// bottom 68 (168 on the alternate display) above the layout's.
const AdapterCase CASES[] = {
    {"Vga", pc::AdapterKind::Vga, pc::VGA, 349, 489, 281},
    {"Ega", pc::AdapterKind::Ega, pc::EGA, 349, 489, 281},
    {"Cga", pc::AdapterKind::Cga, pc::CGA, 199, 489, 131},
    {"Alternate", pc::AdapterKind::Alt, pc::VGA, 479, 489, 311},
};

class GraphicsStart : public ::testing::TestWithParam<AdapterCase> {
protected:
    void TearDown() override {
        tools::altDisplay = 0;
        pc::GraphicsResetForTest();
        pc::SetGraphicsCharTable(pc::RomFont8x8() + 128 * 8);
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
    }
};

TEST_P(GraphicsStart, DriverAndPlotArea) {
    const AdapterCase& t = GetParam();
    pc::SetAdapterForTest(t.adapter);
    pc::GraphicsResetForTest();
    tools::altDisplay = tools::VideoProbeAltDisplay();
    dorv::Session session;
    dorv::GameStartGraphics(session);
    EXPECT_EQ(session.graphDriver, t.driver);
    EXPECT_EQ(tools::screenMaxX, 639);
    EXPECT_EQ(tools::screenMaxY, t.maxY);
    EXPECT_EQ(tools::chartLeft, 25);
    EXPECT_EQ(tools::chartRight, t.chartRight);
    EXPECT_EQ(tools::chartTop, 10);
    EXPECT_EQ(tools::chartBottom, t.chartBottom);
}

INSTANTIATE_TEST_SUITE_P(Adapters, GraphicsStart, ::testing::ValuesIn(CASES),
                         [](const auto& p) { return std::string(p.param.name); });

class StartTest : public GameTest {
protected:
    // The whole start-up, the title run to its end, on an adapter.
    void Start(pc::AdapterKind kind) {
        pc::SetAdapterForTest(kind);
        pc::GraphicsResetForTest();
        Script({pctest::Pause(30000)});
        char name[] = "dorv";
        char* argv[] = {name, nullptr};
        dorv::GameStart(*session, 1, argv);
    }
};

TEST_F(StartTest, SeriesColoursAndTheTextScreenAfterStartUp) {
    Start(pc::AdapterKind::Vga);
    EXPECT_EQ(session->seriesColors, (std::array<int16_t, 4>{10, 12, 1, 13}));
    EXPECT_EQ(session->model.firm.blockTable[1], 0);
    EXPECT_STREQ(ui::currentTopicKey, "");
    EXPECT_EQ(ui::cursorVisible, 0);
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_EQ(RowOf(ScreenNow(), 12, 0, 3), "\xB0\xB0\xB0");  // the desktop
    EXPECT_EQ(AttrOf(ScreenNow(), 0, 12), 0x71);
    EXPECT_NE(ui::WindowFind(43), nullptr);
    EXPECT_EQ(ui::WindowAt(43).x1, 18);

    Fresh();
    Start(pc::AdapterKind::Alt);
    EXPECT_EQ(tools::altDisplay, 1);
    EXPECT_EQ(session->seriesColors, (std::array<int16_t, 4>{5, 4, 1, 13}));
}

class StartMenuTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ui::DesktopFill(0x71);
    }
};

uint8_t ItemAttr(const Screen& s, int item) {
    return AttrOf(s, 19, 10 + item);
}

TEST_F(StartMenuTest, TheMenuInItsFrameWithTheKeptItemAndTopic) {
    session->menuItem = 1;
    Script({});
    RunStartMenu();
    const Screen& s = frontEnd->waits.at(0);
    EXPECT_EQ(RowOf(s, 7, 10, 2), "\xC9\xCD");  // window 14's frame at (10, 7)
    EXPECT_EQ(RowOf(s, 10, 19, 46), "               ПРОГНОЗ  ДОРВАЛЯ               ");
    EXPECT_EQ(RowOf(s, 11, 19, 46), "           УПРАВЛЕНИЕ  ПРЕДПРИЯТИЕМ           ");
    EXPECT_EQ(ItemAttr(s, 0), 32);
    EXPECT_EQ(ItemAttr(s, 1), 30);
    EXPECT_EQ(RowOf(s, 24, 4, 9), "F1-помощь");
    EXPECT_EQ(ui::keyLegendContext, dorv::KeyLineContext(dorv::KeyLine::StartMenu));
    EXPECT_STREQ(ui::currentTopicKey, "26");
    EXPECT_EQ(session->playMode, dorv::PlayMode::StartMenu);
}

TEST_F(StartMenuTest, KeysThatChooseNoModeDrawTheMenuAgain) {
    struct Case {
        const char* name;
        int16_t start;
        std::vector<pctest::ScriptItem> keys;
        int16_t itemAfter;
    };
    const Case cases[] = {
        {"Esc", 0, {K(kw::ESC)}, 0},
        {"Space on the last item", 1, {K(kw::SPACE)}, 1},
        {"another key", 1, {K(kw::F(4))}, 1},
        // The firm mode left at once: F9 in the plan form and yes, no turn to save.
        {"Space on the first item: the firm mode, then back",
         0,
         {K(kw::SPACE), K(kw::F(9)), K(kw::ENTER)},
         1},
        {"the firm mode", 1, {K(kw::ENTER), K(kw::F(9)), K(kw::ENTER)}, 1},
        // The forecast mode left at once: the linear model, F9 and yes, no forecast to save.
        {"the forecast mode", 0, {K(kw::ENTER), K(kw::ENTER), K(kw::F(9)), K(kw::ENTER)}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->menuItem = c.start;
        Script(c.keys);
        RunStartMenu();
        ASSERT_EQ(frontEnd->waits.size(), c.keys.size() + 1);
        const Screen& again = frontEnd->waits.back();
        EXPECT_EQ(ItemAttr(again, c.itemAfter), 30);
        EXPECT_EQ(ItemAttr(again, 1 - c.itemAfter), 32);
        EXPECT_EQ(RowOf(again, 11, 19, 46), RowOf(frontEnd->waits[0], 11, 19, 46));
        EXPECT_EQ(session->menuItem, c.itemAfter);
        EXPECT_EQ(session->forecastFromStartMenu, 0);
    }
}

TEST_F(StartMenuTest, TopicOfEachItem) {
    Script({K(kw::DOWN), K(kw::DOWN)});
    RunStartMenu();
    EXPECT_STREQ(ui::currentTopicKey, "25");  // back on the first item
    ASSERT_EQ(frontEnd->waits.size(), 3u);
    EXPECT_EQ(ItemAttr(frontEnd->waits[1], 1), 30);
}

// From the start menu the program ends without the save question, also with firm turns recorded.
TEST_F(StartMenuTest, ExitFromTheStartMenu) {
    session->model.firm.turnsInBlock = 3;
    session->model.firm.firmTurns = 3;
    Script({K(kw::F(10)), K(kw::RIGHT), K(kw::ENTER), K(kw::F(10)), K(kw::ENTER)});
    RunStartMenu();
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(frontEnd->Finished());
    // The menu, the question, no, the menu again with its topic, the question: no save question.
    ASSERT_EQ(frontEnd->waits.size(), 5u);
    EXPECT_EQ(RowOf(frontEnd->waits[1], 12, 25, 27), "   Вы хотите выйти из игры?");
    EXPECT_EQ(frontEnd->waits[3], frontEnd->waits[0]);
    EXPECT_EQ(frontEnd->Bells(), 0);
}

TEST_F(StartMenuTest, SaveRuleOfTheExitQuestion) {
    struct Case {
        dorv::PlayMode mode;
        int16_t turnsInBlock;
        bool asked;
    };
    const Case cases[] = {
        {dorv::PlayMode::StartMenu, 0, false}, {dorv::PlayMode::StartMenu, 4, false},
        {dorv::PlayMode::Firm, 0, false},      {dorv::PlayMode::Firm, 1, true},
        {dorv::PlayMode::Forecast, 0, false},  // no forecast block recorded yet
    };
    for (const Case& c : cases) {
        session->playMode = c.mode;
        session->model.firm.turnsInBlock = c.turnsInBlock;
        EXPECT_EQ(dorv::ExitResultsUnsaved(*session), c.asked)
            << static_cast<int>(c.mode) << " " << c.turnsInBlock;
    }
}

}  // namespace
}  // namespace dorvtest
