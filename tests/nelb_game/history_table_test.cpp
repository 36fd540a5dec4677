// The history table (F4) on the small history and on blocks of 5, 6 and 7 turns: its pages, the
// firm out of the market, the block chooser, the graph keys and the pie key, Esc.
#include <cstdio>
#include <string>
#include <vector>

#include "chart.h"
#include "conio.h"
#include "history_graph_fixture.h"
#include "nelb/pie_chart.h"
#include "nelb/screens.h"
#include "nelb/windows.h"
#include "text_adapter.h"
#include "window.h"

namespace nelbtest {
namespace {

using namespace pc::keyword;

// The turn numbers of a page as the screen shows them from column 27 of row 1: "%8d " each.
std::string Numbers(int first, int last) {
    std::string s;
    char text[16];
    for (int i = first; i <= last; ++i) {
        std::snprintf(text, sizeof text, "%8d", i);
        s += text;
    }
    return s;
}

class HistoryTable : public HistoryGraphs {
protected:
    // Block 1 in play with its turns in columns 1 .. turns.
    void OneBlockOf(int turns) {
        session->history.blockTable = {-1, 0, static_cast<int16_t>(turns)};
        session->history.blockCount = 1;
        session->model.turn = static_cast<int16_t>(turns);
        for (int c = 1; c <= turns; ++c) session->history.At(0, c) = static_cast<float>(10 * c);
    }
};

TEST_F(HistoryTable, PagesOfFiveSixAndSevenTurns) {
    struct Case {
        int turns;
        std::array<int, 2> first, right, left;  // turns shown: at the start, after Right, then Left
    };
    const Case cases[] = {
        {5, {1, 5}, {1, 5}, {1, 5}},
        {6, {1, 6}, {1, 6}, {1, 6}},
        {7, {1, 6}, {2, 7}, {1, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        OneBlockOf(c.turns);
        TopicRecorder* fe = Script({K(RIGHT), K(LEFT), K(ESC)});
        nelb::HistoryShowTable(*session);
        ASSERT_EQ(fe->waits.size(), 3U);
        const std::array<std::array<int, 2>, 3> pages = {c.first, c.right, c.left};
        for (std::size_t w = 0; w < 3; ++w) {
            const auto [first, last] = pages[w];
            EXPECT_EQ(RowOf(fe->waits[w], 1, 27, 8 * (last - first + 1)), Numbers(first, last)) << w;
            // Row 0's value of the page's first turn below its number: 10 x turn.
            char value[16];
            std::snprintf(value, sizeof value, "%8.1f", 10.0 * first);
            EXPECT_EQ(RowOf(fe->waits[w], 2, 27, 8), value) << w;
        }
        for (const std::string& t : fe->topics) EXPECT_EQ(t, "8");
        EXPECT_EQ(RowOf(fe->waits[0], 24, 0, 19), " F1-помощь F4-блок ");
        EXPECT_FALSE(ui::WindowIsOpen(nelb::WIN_HISTORY));
    }
}

TEST_F(HistoryTable, LayoutAndAFirmOutOfTheMarket) {
    session->shownBlock = 1;
    TopicRecorder* fe = Script({K(F(4)), K(LEFT), K(ENTER), K(ESC)});  // block 2 of 3
    nelb::HistoryShowTable(*session);
    ASSERT_EQ(fe->waits.size(), 4U);
    // The block in play, 3, with its two turns; the captions from row 2.
    EXPECT_EQ(RowOf(fe->waits[0], 1, 13, 15), " партии  NN:   ");
    EXPECT_EQ(RowOf(fe->waits[0], 0, 61, 1), "3");
    EXPECT_EQ(RowOf(fe->waits[0], 2, 2, 27), " спрос                     ");
    EXPECT_EQ(RowOf(fe->waits[0], 1, 27, 16), Numbers(1, 2));
    // Block 2: the type-1 price 2, -, 3, 4; the type-3 firm out all the block.
    const pctest::TextScreen& block2 = fe->waits[3];
    EXPECT_EQ(RowOf(block2, 0, 61, 1), "2");
    EXPECT_EQ(RowOf(block2, 1, 27, 32), Numbers(1, 4));
    EXPECT_EQ(RowOf(block2, 11, 27, 32), "     2.0      -      3.0     4.0");
    EXPECT_EQ(RowOf(block2, 13, 27, 32), "      -       -       -       - ");
    EXPECT_EQ(AttrOf(block2, 30, 11), 0x1E);
    // Esc: the window closed, console colours 0 on 7.
    EXPECT_FALSE(ui::WindowIsOpen(nelb::WIN_HISTORY));
    EXPECT_EQ(pc::CurrentTextAttr(), 0x70);
}

TEST_F(HistoryTable, GraphKeysOnABlockOfOneTurnShowTheNotice) {
    session->model.turn = 1;  // block 3 in play, one turn
    TopicRecorder* fe = Script({K(F(6)), K(F(7)), K(ESC)});
    nelb::HistoryShowTable(*session);
    ASSERT_EQ(fe->delays.size(), 2U);
    for (const auto& d : fe->delays) {
        EXPECT_EQ(d.ms, 1000U);
        EXPECT_EQ(WindowLine(d.screen, nelb::WIN_GRAPH_NOTICE, 1), "  Недостаточно точек для графика");
    }
    EXPECT_EQ(fe->waits.size(), 3U);  // no picker
}

TEST_F(HistoryTable, GraphAndPieKeysGiveTheTableBack) {
    struct Case {
        const char* name;
        std::vector<pctest::ScriptItem> keys;  // after F4 to block 2, then Esc
        std::vector<std::string> topics;       // at the keys after the chooser
        int16_t slots;
    };
    const Case cases[] = {
        // The one-window graph: four picks end the picker; any key leaves.
        {"F6", {K(F(6)), K(SPACE), K(SPACE), K(SPACE), K(SPACE), K(SPACE)}, {"8", "12", "12", "12", "12"}, 4},
        // The block graph: five picks; Esc leaves.
        {"F7",
         {K(F(7)), K(SPACE), K(SPACE), K(SPACE), K(SPACE), K(SPACE), K(ESC)},
         {"8", "13", "13", "13", "13", "13"},
         5},
        // The pie of the shares; Esc leaves.
        {"F8", {K(F(8)), K(DOWN), K(ENTER), K(ESC)}, {"8", "14", "14"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->chart.ChartSlotTable = {};
        TopicRecorder* fe = Script(std::vector<pctest::ScriptItem>{K(F(4)), K(LEFT), K(ENTER)} + c.keys +
                                   std::vector<pctest::ScriptItem>{K(ESC)});
        nelb::HistoryShowTable(*session);
        EXPECT_TRUE(fe->Finished());
        const std::size_t n = fe->waits.size();
        ASSERT_GE(n, 4U);
        // The table before the graph key and after it (the last wait) read alike.
        for (int row = 0; row < 25; ++row)
            EXPECT_EQ(RowOf(fe->waits[3], row), RowOf(fe->waits[n - 1], row)) << row;
        for (std::size_t i = 0; i < c.topics.size(); ++i) EXPECT_EQ(fe->topics[3 + i], c.topics[i]) << i;
        EXPECT_EQ(session->chart.ChartSlotTable.count, c.slots);
        EXPECT_FALSE(pc::GraphicsShown());
    }
    EXPECT_EQ(session->pieMode, nelb::PIE_SHARES);
}

}  // namespace
}  // namespace nelbtest
