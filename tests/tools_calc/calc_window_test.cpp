// The calculator's window: drawing, moving, the screen under it, the rows and topics it keeps,
// and its opening from the key reader.
#include <algorithm>
#include <vector>

#include "all_profiles.h"
#include "calc_fixture.h"

namespace calctest {
namespace {

using pctest::Key;
namespace kw = pc::keyword;

std::vector<int16_t> painted;  // contexts the key-legend painter was called with

// Writes its mark on row 24, and on row 0 while the program uses that row.
void Painter(int16_t context) {
    painted.push_back(context);
    ui::keyLegendContext = context;
    const char* text = "LEGEND";
    for (int i = 0; text[i] != '\0'; ++i) {
        pc::TextMemory()[24 * 160 + i * 2] = static_cast<uint8_t>(text[i]);
        if (ui::topRowInUse) pc::TextMemory()[i * 2] = static_cast<uint8_t>(text[i]);
    }
}

class CalcWindowTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        painted.clear();
        ui::hooks.keyLegendPainter = Painter;
    }
    void Use(const ui::FrameworkSettings& framework, const tools::CalcSettings& calc) {
        CalcTest::Use(framework, calc);
        ui::hooks.keyLegendPainter = Painter;
    }
    // Runs the calculator over the script items and Esc.
    void RunItems(std::vector<pctest::ScriptItem> items) {
        items.push_back(Key(kw::ESC));
        Script(std::move(items));
        tools::CalcRun();
        EXPECT_TRUE(frontEnd->Finished());
    }
};

uint8_t Ch(int x, int y) {
    return pc::TextMemory()[y * 160 + x * 2];
}
uint8_t At(int x, int y) {
    return pc::TextMemory()[y * 160 + x * 2 + 1];
}

std::vector<pctest::ScriptItem> Repeat(uint16_t word, int n) {
    return std::vector<pctest::ScriptItem>(n, Key(word));
}

TEST_F(CalcWindowTest, DrawsFrameTitleAndDisplay) {
    Script({Key(kw::ESC)});
    frontEnd->whileOpen = [] {
        // Window at column 1, row 1: screen cells 0..26 by 0..4.
        EXPECT_EQ(Ch(0, 0), 0xC9);  // ╔
        EXPECT_EQ(Ch(26, 0), 0xBB);
        EXPECT_EQ(Ch(0, 4), 0xC8);
        EXPECT_EQ(Ch(26, 4), 0xBC);
        EXPECT_EQ(Ch(1, 0), 0xCD);
        EXPECT_EQ(Ch(0, 2), 0xBA);
        EXPECT_EQ(At(0, 0), 0x3F);
        EXPECT_EQ(Ch(1, 1), ' ');
        EXPECT_EQ(At(1, 1), 0x31);
        EXPECT_EQ(RowText(0, 7, 13), " Калькулятор ");
        EXPECT_EQ(At(7, 0), 0x34);
        EXPECT_EQ(Ch(3, 1), 0xDA);  // ┌
        EXPECT_EQ(Ch(23, 1), 0xBF);
        EXPECT_EQ(Ch(3, 3), 0xC0);
        EXPECT_EQ(Ch(23, 3), 0xD9);
        EXPECT_EQ(Ch(4, 1), 0xC4);
        EXPECT_EQ(Ch(3, 2), 0xB3);
        EXPECT_EQ(At(3, 2), 0x3F);
        EXPECT_EQ(RowText(2, 4, 19), "  0                ");
        EXPECT_EQ(At(6, 2), 0x70);
        EXPECT_EQ(At(22, 2), 0x70);
        uint8_t row = 0, column = 0;
        pc::BiosGetCursorPos(row, column);
        EXPECT_EQ(row, 2);
        EXPECT_EQ(column, 6);
        EXPECT_EQ(pc::CurrentTextAttr(), 0x70);
    };
    tools::CalcRun();
    EXPECT_EQ(frontEnd->displays.size(), 1u);
}

TEST_F(CalcWindowTest, GivesTheScreenBackByteForByte) {
    FillPattern();
    pc::BiosSetCursorPos(17, 42);
    pc::textattr(0x1E);
    const std::vector<uint8_t> before = ScreenBytes();
    RunItems(CalcKeys("12+3=") + Repeat(kw::RIGHT, 3) + Repeat(kw::DOWN, 2) +
             std::vector<pctest::ScriptItem>{Key(kw::LEFT), Key(kw::UP)} + CalcKeys("S*4="));
    EXPECT_EQ(ScreenBytes(), before);
    uint8_t row = 0, column = 0;
    pc::BiosGetCursorPos(row, column);
    EXPECT_EQ(row, 17);
    EXPECT_EQ(column, 42);
    EXPECT_EQ(pc::CurrentTextAttr(), 0x1E);
}

// Each step puts the old place back, so only the window itself covers the pattern.
TEST_F(CalcWindowTest, MovingKeepsTheScreenUnderTheWindow) {
    FillPattern();
    const std::vector<uint8_t> before = ScreenBytes();
    Script(Repeat(kw::RIGHT, 5) + Repeat(kw::DOWN, 3) + std::vector<pctest::ScriptItem>{Key(kw::ESC)});
    int waits = 0;
    frontEnd->whileOpen = [&] {
        const tools::CalcState& s = tools::calcState;
        const std::vector<uint8_t> now = ScreenBytes();
        for (int y = 0; y < 24; ++y) {  // row 24 holds the calculator's key line
            for (int x = 0; x < 80; ++x) {
                const bool inside = x >= s.x - 1 && x < s.x - 1 + 27 && y >= s.y - 1 && y < s.y - 1 + 5;
                if (inside) continue;
                const std::size_t i = static_cast<std::size_t>(y * 160 + x * 2);
                ASSERT_EQ(now[i], before[i]) << "cell " << x << "," << y << " at wait " << waits;
                ASSERT_EQ(now[i + 1], before[i + 1]);
            }
        }
        EXPECT_EQ(RowText(s.y - 1, s.x - 1 + 7, 13), " Калькулятор ");
        EXPECT_EQ(RowText(s.y + 1, s.x - 1 + 6, 1), "0");
        uint8_t row = 0, column = 0;
        pc::BiosGetCursorPos(row, column);  // the cursor moves with the window
        EXPECT_EQ(row, s.y + 1);
        EXPECT_EQ(column, s.x + 5);
        ++waits;
    };
    tools::CalcRun();
    EXPECT_EQ(waits, 9);
    EXPECT_EQ(ScreenBytes(), before);
}

TEST_F(CalcWindowTest, MovementLimits) {
    RunItems(Repeat(kw::LEFT, 2) + Repeat(kw::UP, 2));
    EXPECT_EQ(tools::calcState.x, 1);
    EXPECT_EQ(tools::calcState.y, 1);
    RunItems(Repeat(kw::RIGHT, 60) + Repeat(kw::DOWN, 30));
    EXPECT_EQ(tools::calcState.x, 54);  // right edge at column 80
    EXPECT_EQ(tools::calcState.y, 21);  // bottom edge at row 25
    Script({Key(kw::ESC)});
    frontEnd->whileOpen = [] {
        EXPECT_EQ(Ch(79, 20), 0xBB);
        EXPECT_EQ(Ch(79, 24), 0xBC);
        EXPECT_EQ(Ch(53, 24), 0xC8);
    };
    tools::CalcRun();  // the position survives between openings
    RunItems(Repeat(kw::LEFT, 60) + Repeat(kw::UP, 30));
    EXPECT_EQ(tools::calcState.x, 1);
    EXPECT_EQ(tools::calcState.y, 1);
}

TEST_F(CalcWindowTest, KeyLineContext13AndRowsPutBack) {
    FillPattern();
    ui::topRowInUse = 1;
    const std::vector<uint8_t> before = ScreenBytes();
    RunItems(CalcKeys("5"));
    EXPECT_EQ(painted, (std::vector<int16_t>{13}));
    EXPECT_EQ(ScreenBytes(), before);  // rows 0 and 24 back as well
}

// A dialog that keeps rows 0 and 24 with CalcSaveTopRow/CalcSaveBottomRow gets its rows back even
// when the calculator was opened inside it.
TEST_F(CalcWindowTest, OpensInsideARowBracket) {
    FillPattern();
    ui::topRowInUse = 1;
    const std::vector<uint8_t> before = ScreenBytes();
    tools::CalcSaveTopRow();
    tools::CalcSaveBottomRow();
    Painter(15);  // the dialog's own key line
    RunItems(CalcKeys("5"));
    tools::CalcRestoreTopRow();
    tools::CalcRestoreBottomRow();
    EXPECT_EQ(ScreenBytes(), before);
}

// The manager game keeps row 0 as the key line left it.
TEST_F(CalcWindowTest, ManagerGameDoesNotKeepRow0) {
    Use(firma::kFrameworkSettings, firma::kCalcSettings);
    FillPattern();
    ui::topRowInUse = 1;
    const std::vector<uint8_t> before = ScreenBytes();
    tools::calcState.x = 10;
    tools::calcState.y = 10;
    RunItems({});
    EXPECT_EQ(RowText(0, 0, 6), "LEGEND");
    EXPECT_TRUE(std::equal(before.begin() + 24 * 160, before.end(), ScreenBytes().begin() + 24 * 160));
}

TEST_F(CalcWindowTest, TopicPointerWhileOpen) {
    const char* seen = nullptr;
    Script({Key(kw::ESC)});
    frontEnd->whileOpen = [&] { seen = topic; };
    tools::CalcRun();
    EXPECT_STREQ(seen, "34");
    EXPECT_STREQ(topic, "start");

    Use(zemb::kFrameworkSettings, zemb::kCalcSettings);
    Script({Key(kw::ESC)});
    frontEnd->whileOpen = [&] { seen = topic; };
    tools::CalcRun();
    EXPECT_STREQ(seen, " CALC   ");
    EXPECT_STREQ(topic, "start");
}

// In the investment and securities games the pointer stays while the exit dialogue is up.
TEST_F(CalcWindowTest, TopicPointerDuringExitDialogue) {
    for (const tools::CalcSettings* calc : {&kvl::kCalcSettings, &yal::kCalcSettings}) {
        Use(kvl::kFrameworkSettings, *calc);
        ui::exitDialogActive = 1;
        const char* seen = nullptr;
        Script({Key(kw::ESC)});
        frontEnd->whileOpen = [&] { seen = topic; };
        tools::CalcRun();
        EXPECT_STREQ(seen, "start");
        EXPECT_STREQ(topic, "start");
    }
    Use(dorv::kFrameworkSettings, dorv::kCalcSettings);
    ui::exitDialogActive = 1;
    const char* seen = nullptr;
    Script({Key(kw::ESC)});
    frontEnd->whileOpen = [&] { seen = topic; };
    tools::CalcRun();
    EXPECT_STREQ(seen, "34");
    EXPECT_STREQ(topic, "start");
}

// The calculator's topic while it runs; afterwards the program's topic again, or the exit
// dialogue's.
TEST_F(CalcWindowTest, SelectsHelpTopics) {
    auto openHelp = [&] {
        ui::HelpOpen(PC_TEST_DATA_DIR "/calc_test.hlp");
        ASSERT_EQ(ui::HelpTopicCount(), 4);
        ui::HelpSelectTopic(topic);
    };
    openHelp();
    int16_t current = -2;
    auto run = [&] {
        Script({Key(kw::ESC)});
        frontEnd->whileOpen = [&] { current = ui::HelpCurrentTopic(); };
        tools::CalcRun();
    };
    run();
    EXPECT_EQ(current, 0);
    EXPECT_EQ(ui::HelpCurrentTopic(), 1);

    ui::exitDialogActive = 1;
    run();
    EXPECT_EQ(ui::HelpCurrentTopic(), 2);

    Use(zemb::kFrameworkSettings, zemb::kCalcSettings);
    openHelp();
    run();
    EXPECT_EQ(current, 3);
    EXPECT_EQ(ui::HelpCurrentTopic(), 1);
}

TEST_F(CalcWindowTest, OpenedByAltF3FromTheKeyReader) {
    Script({Key(kw::AltF(3)), Key(pc::KeyWordForChar('2')), Key(kw::AltF(3)), Key(pc::KeyWordForChar('3')),
            Key(kw::ESC), Key(pc::KeyWordForChar('q'))});
    EXPECT_EQ(ui::GetKey(), 'q');
    EXPECT_EQ(painted, (std::vector<int16_t>{13}));
    ASSERT_FALSE(frontEnd->displays.empty());
    EXPECT_EQ(DisplayValue(frontEnd->displays.back()), "23");  // Alt-F3 inside it does nothing
    EXPECT_EQ(tools::calcState.open, 0);
}

TEST_F(CalcWindowTest, AltF3RefusedWhileAViewerRuns) {
    ui::viewerBusy = 1;
    Script({Key(kw::AltF(3))});
    EXPECT_EQ(ui::GetKey(), ui::KEY_ALT_F3);
    EXPECT_TRUE(painted.empty());
}

// The investment game's key reader paints key line 5 around the calculator, then the saved context.
TEST_F(CalcWindowTest, InvestmentGameKeyLines) {
    Use(kvl::kFrameworkSettings, kvl::kCalcSettings);
    ui::keyLegendContext = 3;
    Script({Key(kw::AltF(3)), Key(kw::ESC), Key(pc::KeyWordForChar('q'))});
    EXPECT_EQ(ui::GetKey(), 'q');
    EXPECT_EQ(painted, (std::vector<int16_t>{5, 13, 3}));
}

}  // namespace
}  // namespace calctest
