// Start-up: the graph geometry on each adapter, the whole start with its colours and screen, the
// three demand shifts each drawn after seeding from the clock, the automatic mode from the command
// line and its notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart.h"
#include "cursor.h"
#include "game_fixture.h"
#include "generator_random.h"
#include "globals.h"
#include "graphics.h"
#include "help.h"
#include "scripted_random.h"
#include "text_adapter.h"
#include "video.h"
#include "window.h"

namespace qemtest {
namespace {

struct AdapterCase {
    const char* name;
    pc::AdapterKind adapter;
    int driver;
    int16_t maxY, chartBottom;
};

// Plot left 25, right 489, top 10; bottom 68 above the layout's last row (349, the mode's own on
// CGA, 479 on the alternate display, there 100 more).
const AdapterCase CASES[] = {
    {"Vga", pc::AdapterKind::Vga, pc::VGA, 349, 281},
    {"Ega", pc::AdapterKind::Ega, pc::EGA, 349, 281},
    {"Cga", pc::AdapterKind::Cga, pc::CGA, 199, 131},
    {"Alternate", pc::AdapterKind::Alt, pc::VGA, 479, 311},
};

class GraphicsStart : public ::testing::TestWithParam<AdapterCase> {
protected:
    void TearDown() override {
        tools::altDisplay = 0;
        pc::GraphicsResetForTest();
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
    }
};

TEST_P(GraphicsStart, DriverAndGraphGeometry) {
    const AdapterCase& t = GetParam();
    pc::SetAdapterForTest(t.adapter);
    pc::GraphicsResetForTest();
    tools::altDisplay = tools::VideoProbeAltDisplay();
    qem::Session session;
    qem::GameStartGraphics(session);
    EXPECT_EQ(session.graphDriver, t.driver);
    EXPECT_EQ(tools::screenMaxY, t.maxY);
    EXPECT_EQ(tools::chartLeft, 25);
    EXPECT_EQ(tools::chartRight, 489);
    EXPECT_EQ(tools::chartTop, 10);
    EXPECT_EQ(tools::chartBottom, t.chartBottom);
}

INSTANTIATE_TEST_SUITE_P(Adapters, GraphicsStart, ::testing::ValuesIn(CASES),
                         [](const auto& p) { return std::string(p.param.name); });

class StartTest : public GameTest {
protected:
    // The whole start-up with the title run to its end, the shifts drawn from the test's source.
    void Start(pc::AdapterKind kind, std::vector<std::string> args) {
        pc::SetAdapterForTest(kind);
        pc::GraphicsResetForTest();
        session->random = &random;
        Script({pctest::Pause(30000)});
        args_ = std::move(args);
        std::vector<char*> argv;
        for (std::string& a : args_) argv.push_back(a.data());
        argv.push_back(nullptr);
        qem::GameStart(*session, static_cast<int>(args_.size()), argv.data());
    }
    pctest::ScriptedRandom random{8000, 20000, 30000};

private:
    std::vector<std::string> args_;
};

// A = 10 - [21 x 8000 / 32768] = 10 - 5; B = (100 - [201 x 20000 / 32768]) / 10 = (100 - 122) / 10;
// C = (1000 - [2001 x 30000 / 32768]) / 100 = (1000 - 1831) / 100.
TEST_F(StartTest, TheDesktopTheColoursAndTheShifts) {
    Start(pc::AdapterKind::Vga, {"qem"});
    EXPECT_EQ(session->seriesColors, (std::array<int16_t, 4>{10, 12, 1, 13}));
    EXPECT_EQ(session->automaticMode, 0);
    EXPECT_FLOAT_EQ(session->model.demandShift[0], 5);
    EXPECT_FLOAT_EQ(session->model.demandShift[1], -2.2f);
    EXPECT_FLOAT_EQ(session->model.demandShift[2], -8.31f);
    // Each of the three seeded from the clock just before its draw.
    EXPECT_EQ(random.SeedsAtDraws(), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(random.DrawCount(), 3u);
    EXPECT_EQ(ui::cursorVisible, 0);
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_EQ(RowOf(ScreenNow(), 12, 0, 3), "\xB0\xB0\xB0");  // the desktop
    EXPECT_EQ(AttrOf(ScreenNow(), 0, 12), 0x71);
    for (const int16_t w : {qem::WIN_OPERATIVE, qem::WIN_MESSAGE, qem::WIN_QUESTION, qem::WIN_EXIT,
                            int16_t{40}, int16_t{41}, int16_t{42}, int16_t{43}})
        EXPECT_NE(ui::WindowFind(w), nullptr) << w;
    EXPECT_EQ(ui::WindowAt(qem::WIN_HISTORY).title,
              std::string(" Результаты работы за пpедыдущие партии (блок N:   ) "));

    Fresh();
    Start(pc::AdapterKind::Alt, {"qem"});
    EXPECT_EQ(session->seriesColors, (std::array<int16_t, 4>{5, 4, 1, 13}));
}

// Within one second the three draws take the same value: from 1000000000,
// 1000000000 x 22695477 + 1 = 0x8497D201 (mod 2^32), r = 0x8497 & 0x7FFF = 1175;
// A = 10 - [24675 / 32768] = 10, B = (100 - [236175 / 32768]) / 10 = 9.3,
// C = (1000 - [2351175 / 32768]) / 100 = (1000 - 71) / 100 = 9.29.
TEST_F(StartTest, OneClockSecondForAllThree) {
    pctest::GeneratorRandom clock{1000000000};
    session->random = &clock;
    qem::GameDrawDemandShifts(*session);
    EXPECT_FLOAT_EQ(session->model.demandShift[0], 10);
    EXPECT_FLOAT_EQ(session->model.demandShift[1], 9.3f);
    EXPECT_FLOAT_EQ(session->model.demandShift[2], 9.29f);
    EXPECT_EQ(clock.SeedCount(), 3u);
}

TEST(AutomaticMode, OnlyAFirstArgumentOfExactlyAuto) {
    struct Case {
        std::vector<std::string> args;
        bool automatic;
    };
    const Case cases[] = {
        {{"qem"}, false},
        {{"qem", "auto"}, true},
        {{"qem", "AUTO"}, false},
        {{"qem", "Auto"}, false},
        {{"qem", "auto", "x"}, true},
        {{"qem", "autom"}, false},
        {{"qem", "x", "auto"}, false},
        {{"qem", ""}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        EXPECT_EQ(qem::GameAutomaticRequested(static_cast<int>(args.size()), argv.data()), c.automatic)
            << args.back();
    }
}

TEST_F(StartTest, AutomaticNoticeAtStart) {
    Start(pc::AdapterKind::Vga, {"qem", "auto"});
    EXPECT_EQ(session->automaticMode, 1);
    const auto shown = Messages();
    ASSERT_FALSE(shown.empty());
    const auto& notice = shown.back();
    EXPECT_EQ(notice.ms, 1300u);
    EXPECT_EQ(WindowRow(notice.screen, qem::WIN_QUESTION, 0), "       Загружен  режим         ");
    EXPECT_EQ(WindowRow(notice.screen, qem::WIN_QUESTION, 1), "   автоматического МОКСТАРа    ");
    EXPECT_FALSE(ui::WindowIsOpen(qem::WIN_QUESTION));
}

}  // namespace
}  // namespace qemtest
