// The paged history table over a small history bound to the chart with block rule B and the
// marker -1: its pages, the block chooser, the graph keys, an empty block, Esc.
//
// Block table {0, 0, 7, 13, 15, 16}: block 1 holds slots 1 .. 7 (7 turns), block 2 slots 9 .. 13
// (5), block 3 slot 15 (1), block 4 none. Row k of slot s holds 10 s + k; row 2 of slot 2 is missing.
#include "turn_paged_table.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "all_profiles.h"
#include "block_chooser.h"
#include "chart.h"
#include "conio.h"
#include "cursor.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "recording_frontend.h"
#include "shell_fixture.h"
#include "window.h"

namespace shelltest {
namespace {

namespace kw = pc::keyword;
using KeyList = std::vector<pctest::ScriptItem>;

constexpr int16_t WIN = 6, NOTICE = 16, CHOOSER = 17;
constexpr int STRIDE = 20;
constexpr int ROWS = 3;
const std::array<const char*, ROWS> kCaptions = {" row 0", " row 1", " row 2"};
constexpr int16_t KEY_LINE = 15, CHOOSER_LINE = 7, PICKER_LINE = 8;

const shell::IndicatorPicker kPicker{};
const shell::BlockChooserGame kChooser = [] {
    shell::BlockChooserGame g = dorv::kBlockChooser;
    g.window.number = CHOOSER;
    return g;
}();

// Window 6 over the screen; heading at (2, 1), captions from (1, 2), turn c's column at 10 + 8c.
const shell::TurnPagedTable kTable{
    .window = WIN,
    .blockNumber = {61, 0},
    .attr = 0x1F,
    .heading = {2, 1},
    .headingText = "NN:",
    .captions = {1, 2},
    .numberCol = 10,
    .clearCol = 12,
    .clearFirstRow = 1,
    .clearLastRow = 4,
    .topic = "table",
    .keyLine = KEY_LINE,
    .chooserKeyLine = CHOOSER_LINE,
    .chooser = &kChooser,
    .leaveBackground = 7,
    .leaveText = 1,
    .tooFewWindow = NOTICE,
    .pickPlace = {2, 3},
    .graphs = {{{.key = ui::KEY_F6, .topic = "graph", .keyLine = PICKER_LINE, .picker = &kPicker},
                {.key = ui::KEY_F7, .topic = "block graph", .keyLine = PICKER_LINE, .picker = &kPicker}}},
};

class TurnTableTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Use(dorv::kFrameworkSettings);
        ui::WinDefine(WIN, "a table (блок N:   )", 0, 0, 0, 79, 24, 1, 0x1E, 0x1E);
        ui::WinDefine(NOTICE, nullptr, 1, 25, 7, 60, 11, 1, 33, 32);
        shell::BlockChooserDefineWindows(kChooser);
        for (int k = 0; k < ROWS; ++k) {
            for (int s = 0; s < STRIDE; ++s) values[static_cast<std::size_t>(k * STRIDE + s)] = 10.0F * s + k;
        }
        values[2 * STRIDE + 2] = -1;
        tools::ChartBinding b;
        b.spec = &dorv::kChartSpec;
        b.values = values;
        b.rowStride = STRIDE;
        b.captions = kCaptions;
        b.blockTable = blockTable;
        b.blockNumber = &chosen;
        tools::ChartBind(chart, b);
        ui::hooks.keyLegendPainter = [this](int16_t context) { keyLines.push_back(context); };
        tools::chartLeft = 25;
    }

    // The table with its hooks counting what they were asked.
    void Show(int16_t current, KeyList keys) {
        rec = pctest::UseRecordingScript(std::move(keys));
        keyLines.clear();
        shell::TurnPagedTableHooks h;
        h.chart = &chart;
        h.captions = kCaptions;
        h.currentBlock = current;
        h.chosenBlock = &chosen;
        h.showBlock = [this] { shown.push_back(chosen); };
        h.leave = [this] { left = ui::WindowIsOpen(WIN); };
        h.emptyBlock = [this] { ++empty; };
        h.drawGraph = [this](int16_t key) {
            graphs.push_back(key);
            topics.emplace_back(ui::currentTopicKey);
            picks.assign(chart.ChartSlotTable.indicator.begin(),
                         chart.ChartSlotTable.indicator.begin() + chart.ChartSlotTable.count);
        };
        h.otherKey = [this](int16_t key) { others.push_back(key); };
        h.valueText = valueText;
        try {
            shell::TurnPagedTableShow(*table, h);
        } catch (const pctest::ScriptEnded&) {
            ended = true;
        }
    }
    // The turn numbers over the page's columns, and row k's values, as a key wait showed them.
    std::string Numbers(std::size_t wait) const { return pctest::RowOf(rec->waits.at(wait), 2, 11, 48); }
    std::string Row(std::size_t wait, int k) const {
        return pctest::RowOf(rec->waits.at(wait), 3 + k, 11, 48);
    }

    pctest::RecordingFrontEnd* rec = nullptr;
    const shell::TurnPagedTable* table = &kTable;
    std::function<const char*(std::size_t row, float value)> valueText;
    std::array<float, ROWS * STRIDE> values{};
    tools::ChartState chart;
    std::array<int16_t, 6> blockTable = {0, 0, 7, 13, 15, 16};
    int16_t chosen = 0;
    std::vector<int16_t> keyLines, shown, graphs, others, picks;
    std::vector<std::string> topics;
    bool left = false, ended = false;
    int empty = 0;
};

TEST(TurnPages, LeftAndRightOverlapByOneTurn) {
    struct Case {
        int count;
        std::string keys;  // L, R
        std::vector<std::pair<int, int>> pages;
    };
    const Case cases[] = {
        {0, "", {{1, 0}}},
        {5, "RL", {{1, 5}, {1, 5}, {1, 5}}},
        {6, "R", {{1, 6}, {1, 6}}},
        {7, "RRLL", {{1, 6}, {2, 7}, {2, 7}, {1, 6}, {1, 6}}},
        {12, "RRRLL", {{1, 6}, {6, 11}, {7, 12}, {7, 12}, {2, 7}, {1, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        shell::TurnPage page = shell::TurnPageFirst(kTable, c.count);
        std::vector<std::pair<int, int>> pages = {{page.first, page.last}};
        for (char k : c.keys) {
            page = k == 'R' ? shell::TurnPageRight(kTable, page, c.count)
                            : shell::TurnPageLeft(kTable, page, c.count);
            pages.emplace_back(page.first, page.last);
        }
        EXPECT_EQ(pages, c.pages);
    }
}

// Columns of 8 from window column 10 (screen 11): "%8d " over "%8.1f", "      - " when missing.
TEST_F(TurnTableTest, PagesOfTheBlockInPlay) {
    Show(1, {K(kw::RIGHT), K(kw::RIGHT), K(kw::LEFT), K(kw::ESC)});
    ASSERT_TRUE(rec->Finished());
    ASSERT_FALSE(ended);
    ASSERT_EQ(rec->waits.size(), 4u);
    const pctest::TextScreen& s = rec->waits[0];
    EXPECT_EQ(pctest::RowOf(s, 0, 61, 1), "1");  // the block in play
    EXPECT_EQ(pctest::RowOf(s, 2, 3, 3), "NN:");
    EXPECT_EQ(pctest::RowOf(s, 3, 2, 6), " row 0");
    EXPECT_EQ(pctest::RowOf(s, 5, 2, 6), " row 2");
    EXPECT_EQ(pctest::AttrOf(s, 2, 3), 0x1F);
    EXPECT_EQ(pctest::AttrOf(s, 11, 3), 0x1F);
    EXPECT_EQ(Numbers(0), "       1       2       3       4       5       6");
    EXPECT_EQ(Row(0, 0), "    10.0    20.0    30.0    40.0    50.0    60.0");
    EXPECT_EQ(Row(0, 2), "    12.0      -     32.0    42.0    52.0    62.0");
    // Right: turns 2 .. 7; again Right stays; Left: 1 .. 6.
    EXPECT_EQ(Numbers(1), "       2       3       4       5       6       7");
    EXPECT_EQ(Row(1, 1), "    21.0    31.0    41.0    51.0    61.0    71.0");
    EXPECT_EQ(Numbers(2), Numbers(1));
    EXPECT_EQ(Numbers(3), Numbers(0));
    // Before each key: the key line and the topic.
    EXPECT_EQ(keyLines, std::vector<int16_t>(4, KEY_LINE));
    EXPECT_STREQ(ui::currentTopicKey, "table");
    EXPECT_EQ(shown, std::vector<int16_t>{1});
    // Esc: the game's leave while the window is still open, then the window closed and the
    // console's colours back.
    EXPECT_TRUE(left);
    EXPECT_FALSE(ui::WindowIsOpen(WIN));
    EXPECT_EQ(pc::CurrentTextAttr(), 0x71);
}

// F4: the chooser (its key line first) over the blocks played; the new block's number over the
// old, its values over the cleared area, the game's lines again.
TEST_F(TurnTableTest, AnotherBlockChosen) {
    Show(2, {K(kw::RIGHT), K(kw::F(4)), K(kw::LEFT), K(kw::ENTER), K(kw::F(4)), K(kw::ESC), K(kw::ESC)});
    ASSERT_TRUE(rec->Finished());
    EXPECT_EQ(Numbers(0), "       1       2       3       4       5        ");
    EXPECT_EQ(Row(0, 0), "    90.0   100.0   110.0   120.0   130.0        ");
    EXPECT_EQ(Numbers(1), Numbers(0));  // five turns: Right keeps the page
    // waits: 0 table, 1 table, 2 chooser, 3 chooser, 4 table of block 1, 5 chooser, 6 table.
    ASSERT_EQ(rec->waits.size(), 7u);
    EXPECT_EQ(pctest::RowOf(rec->waits[2], 0, 61, 1), "2");
    EXPECT_EQ(pctest::RowOf(rec->waits[4], 0, 61, 1), "1");
    EXPECT_EQ(pctest::RowOf(rec->waits[4], 0, 62, 2), "  ");  // over the number before it
    EXPECT_EQ(Numbers(4), "       1       2       3       4       5       6");
    EXPECT_EQ(Row(4, 0), "    10.0    20.0    30.0    40.0    50.0    60.0");
    EXPECT_EQ(chosen, 2);  // Esc in the chooser: back to the block in play
    EXPECT_EQ(shown, (std::vector<int16_t>{2, 1, 2}));
    EXPECT_EQ(keyLines,
              (std::vector<int16_t>{KEY_LINE, KEY_LINE, CHOOSER_LINE, KEY_LINE, CHOOSER_LINE, KEY_LINE}));
    // A block of more turns chosen from one of fewer: the area is cleared before the new values.
    blockTable = {0, 0, 2, 13, 15, 16};  // block 1: slots 1, 2; block 2: 4 .. 13 (10 turns)
    Show(2, {K(kw::F(4)), K(kw::LEFT), K(kw::ENTER), K(kw::ESC)});
    ASSERT_EQ(rec->waits.size(), 4u);
    EXPECT_EQ(Numbers(3), "       1       2                                ");
    EXPECT_EQ(Row(3, 1), "    11.0    21.0                                ");
}

// The heading in its own attribute, a row's own text for its values (the others in the format), a
// shorter first page after another block was chosen.
TEST_F(TurnTableTest, HeadingAttrRowTextAndPageAfterAChoice) {
    shell::TurnPagedTable own = kTable;
    own.headingAttr = 0x1A;
    own.chosenPageTurns = 5;
    table = &own;
    valueText = [](std::size_t row, float value) -> const char* {
        if (row != 1) return nullptr;
        return value > 55 ? "    high" : "     low";
    };
    Show(2, {K(kw::F(4)), K(kw::LEFT), K(kw::ENTER), K(kw::RIGHT), K(kw::ESC)});
    ASSERT_TRUE(rec->Finished());
    ASSERT_EQ(rec->waits.size(), 5u);
    EXPECT_EQ(pctest::AttrOf(rec->waits[0], 3, 2), 0x1A);
    EXPECT_EQ(pctest::AttrOf(rec->waits[0], 11, 2), 0x1F);  // the turn numbers as before
    // Block 1: turns 1 .. 5 first (rows 0 and 2 by the format, row 2 of slot 2 missing), then 2 .. 7.
    EXPECT_EQ(Numbers(3), "       1       2       3       4       5        ");
    EXPECT_EQ(Row(3, 0), "    10.0    20.0    30.0    40.0    50.0        ");
    EXPECT_EQ(Row(3, 1), "     low     low     low     low     low        ");
    EXPECT_EQ(Row(3, 2), "    12.0      -     32.0    42.0    52.0        ");
    EXPECT_EQ(Numbers(4), "       2       3       4       5       6       7");
    EXPECT_EQ(Row(4, 1), "     low     low     low     low    high    high");
    // First shown: the block in play's page of six turns as before.
    EXPECT_EQ(Row(0, 1), "    high    high    high    high    high        ");
}

// F6 and F7: a block of one turn gets the notice; otherwise the topic and the key line, the picker
// over the captions, the plot's right edge and turn step, the game's graph, and the captions again
// without the picker's marks. Esc in the picker draws nothing.
TEST_F(TurnTableTest, GraphKeys) {
    Show(3, {K(kw::F(6)), K(kw::ESC)});
    ASSERT_TRUE(rec->Finished());
    ASSERT_EQ(rec->delays.size(), 1u);
    EXPECT_EQ(rec->delays[0].ms, 1000u);
    EXPECT_EQ(pctest::RowOf(rec->delays[0].screen, 9, 26, 33), "  Недостаточно точек для графика ");
    EXPECT_TRUE(graphs.empty());

    Show(1, {K(kw::F(7)), K(kw::SPACE), K(kw::DOWN), K(kw::SPACE), K(kw::ENTER), K(kw::F(6)), K(kw::ESC),
             K(kw::ESC)});
    ASSERT_TRUE(rec->Finished());
    EXPECT_EQ(graphs, std::vector<int16_t>{ui::KEY_F7});
    EXPECT_EQ(topics, std::vector<std::string>{"block graph"});
    EXPECT_EQ(tools::chartRight, 489);
    EXPECT_EQ(chart.chartTurnStep, (489 - 25) / 6);
    EXPECT_EQ(picks, (std::vector<int16_t>{0, 2}));
    // waits: 0 table, 1 .. 4 picker, 5 table (captions again), 6 picker, 7 table.
    ASSERT_EQ(rec->waits.size(), 8u);
    EXPECT_EQ(pctest::AttrOf(rec->waits[4], 3, 3), 0x3E);  // row 0 marked while picking
    EXPECT_EQ(pctest::AttrOf(rec->waits[5], 3, 3), 0x1F);
    EXPECT_EQ(pctest::AttrOf(rec->waits[7], 3, 5), 0x1F);
    EXPECT_EQ(keyLines, (std::vector<int16_t>{KEY_LINE, PICKER_LINE, KEY_LINE, PICKER_LINE, KEY_LINE}));
}

// The block in play without a turn: the game's notice instead of the table; other keys go to the game.
TEST_F(TurnTableTest, EmptyBlockAndOtherKeys) {
    Show(4, {});
    EXPECT_EQ(empty, 1);
    EXPECT_FALSE(ended);
    EXPECT_FALSE(ui::WindowIsOpen(WIN));
    Show(1, {K(kw::F(8)), K(kw::ENTER), K(kw::ESC)});
    EXPECT_EQ(others, (std::vector<int16_t>{ui::KEY_F8, ui::KEY_ENTER}));
    EXPECT_EQ(empty, 1);
}

}  // namespace
}  // namespace shelltest
