// F4's table of a block's turns: the blocks the block table gives after saved and replayed blocks,
// the pages, the kind row, another block and back, the graph keys refused for one turn and the
// picker from row 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart.h"
#include "conio.h"
#include "game_fixture.h"
#include "help.h"
#include "tev/history_binding.h"
#include "tev/model/auction.h"
#include "tev/screens.h"
#include "tev/windows.h"
#include "window.h"

namespace tevtest {
namespace {

using pctest::IntRange;

using KeyList = std::vector<pctest::ScriptItem>;

const pctest::ScriptItem ESC = K(kw::ESC), LEFT = K(kw::LEFT), RIGHT = K(kw::RIGHT), ENTER = K(kw::ENTER),
                         F4 = K(kw::F(4)), F6 = K(kw::F(6)), F7 = K(kw::F(7));

struct Span {
    int first, count;
    bool operator==(const Span&) const = default;
};

struct BlockPlay {
    int turns;
    bool saved;  // the block's end answered ДА (the last block is still in play when not ended)
    bool ended;
};

struct RuleCase {
    const char* name;
    std::vector<BlockPlay> blocks;
    std::vector<Span> spans;  // of blocks 1, 2, ...
};

// Turn slots in order, one empty slot after a saved block; a replayed block starts again in its own
// first slot and shows only the turns played since.
TEST_F(GameTest, BlocksAfterSavedAndReplayedBlocks) {
    const std::vector<RuleCase> cases = {
        {"first block in play", {{3, false, false}}, {{0, 3}}},
        {"before the first turn", {{0, false, false}}, {{0, 0}}},
        {"saved, the next before its first turn", {{3, true, true}, {0, false, false}}, {{0, 3}, {4, 0}}},
        {"saved, then two turns", {{3, true, true}, {2, false, false}}, {{0, 3}, {4, 2}}},
        {"replayed: nothing left", {{3, false, true}}, {{0, 0}}},
        {"replayed, then one turn again", {{3, false, true}, {1, false, false}}, {{0, 1}}},
        {"saved, replayed, one turn",
         {{2, true, true}, {4, false, true}, {1, false, false}},
         {{0, 2}, {3, 1}}},
        {"three blocks", {{2, true, true}, {1, true, true}, {4, false, false}}, {{0, 2}, {3, 1}, {5, 4}}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        session->Reset();
        tev::TevModelState& m = session->model;
        for (const BlockPlay& b : c.blocks) {
            for (int t = 0; t < b.turns; ++t) ASSERT_TRUE(tev::AuctionEndTurn(m));
            if (!b.ended) continue;
            if (b.saved) {
                EXPECT_EQ(tev::BlockEndSaved(m), tev::BlockSaveOutcome::NextBlock);
            } else {
                tev::BlockEndReplayed(m);
            }
        }
        ASSERT_EQ(static_cast<std::size_t>(m.blockNumber), c.spans.size());
        for (std::size_t b = 0; b < c.spans.size(); ++b) {
            session->viewedBlock = static_cast<int16_t>(b + 1);
            const tools::ChartBlockSpan span = tev::HistoryViewedBlock(*session);
            EXPECT_EQ((Span{span.first, span.count}), c.spans[b]) << "block " << b + 1;
            // The chart's views read the same block.
            tev::HistoryBind(*session);
            tools::ChartComputeBlockRange(session->historyChart);
            EXPECT_EQ(session->historyChart.chartFirstColumn, c.spans[b].first);
            EXPECT_EQ(session->historyChart.chartTurnCount, c.spans[b].count);
        }
        // The block in play's count is its turns.
        EXPECT_EQ(c.spans.back().count, m.turnsInBlock);
    }
}

class HistoryTableTest : public GameTest {
protected:
    // n turns in the block in play: row r of its turn k (from 1) holds 100 k + r; the kind is
    // American for odd k, Dutch for even k.
    void Turns(int n) {
        tev::TevModelState& m = session->model;
        for (int k = 1; k <= n; ++k) {
            for (int r = 1; r < tev::HISTORY_ROWS; ++r) m.history.At(r, m.turnIndex) = 100.0F * k + r;
            m.history.At(tev::ROW_KIND, m.turnIndex) = k % 2 == 1 ? 1.0F : -1.0F;
            ++m.turnIndex;
            ++m.turnsInBlock;
            m.blockTable[static_cast<std::size_t>(m.blockNumber + 1)] = m.turnIndex;
        }
    }
    void NextBlock() { ASSERT_EQ(tev::BlockEndSaved(session->model), tev::BlockSaveOutcome::NextBlock); }
    void Show(KeyList keys) {
        Script(std::move(keys));
        topics.clear();
        frontEnd->onWait = [this](std::size_t) { topics.emplace_back(ui::currentTopicKey); };
        try {
            tev::HistoryShowTable(*session);
        } catch (const pctest::ScriptEnded&) {
        }
    }
    std::vector<std::string> topics;  // the help topic at each key wait
};

// The turn numbers over the page's columns.
std::vector<int> Columns(const Screen& screen) {
    return pctest::WholeNumbersIn(RowOf(screen, 4, 28, 51));
}

struct PageCase {
    int n;
    std::vector<std::vector<int>> pages;  // at start, then after Right, Right, Left, Left
};

// Six turns a page from turn 1; Right: last + 5 (not beyond n), first = last - 5; Left: first - 5
// (not below 1), last = first + 5.
TEST_F(HistoryTableTest, PagesByTurns) {
    const std::vector<PageCase> cases = {
        {1, {IntRange(1, 1), IntRange(1, 1), IntRange(1, 1), IntRange(1, 1), IntRange(1, 1)}},
        {6, {IntRange(1, 6), IntRange(1, 6), IntRange(1, 6), IntRange(1, 6), IntRange(1, 6)}},
        {8, {IntRange(1, 6), IntRange(3, 8), IntRange(3, 8), IntRange(1, 6), IntRange(1, 6)}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.n);
        session->Reset();
        Turns(c.n);
        Show({RIGHT, RIGHT, LEFT, LEFT, ESC});
        const auto& w = frontEnd->waits;
        ASSERT_EQ(w.size(), 5u);
        for (std::size_t p = 0; p < c.pages.size(); ++p) EXPECT_EQ(Columns(w[p]), c.pages[p]) << "page " << p;
        // Turn 3's orders taken ("%8.0f") in the second column of the page 3 .. 8.
        if (c.n == 8) {
            EXPECT_EQ(RowOf(w[1], 7, 27, 16), "     301     401");
        }
        EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_HISTORY));
        EXPECT_EQ(pc::CurrentTextAttr(), 0x71);  // background 7, colour 1
    }
}

// Window 10: the title in 0x1E with the block number in 0x1F at (62, 0); the heading at (1, 4) in
// 0x1F, the turn numbers two blanks before them from (34, 4) in 0x1E; the captions and the values
// from row 6, the kind as А or Г; key line 8 and topic "11".
TEST_F(HistoryTableTest, ScreenAsPainted) {
    Turns(2);
    Show({ESC});
    ASSERT_EQ(frontEnd->waits.size(), 1u);
    const Screen& s = frontEnd->waits[0];
    EXPECT_EQ(RowOf(s, 0, 13, 53), " Результаты работы за пpедыдущие партии (блок N: 1 ) ");
    EXPECT_EQ(AttrOf(s, 13, 0), 0x1E);
    EXPECT_EQ(AttrOf(s, 62, 0), 0x1F);
    EXPECT_EQ(RowOf(s, 4, 1, 44), "             партии  NN:           1       2");
    EXPECT_EQ(AttrOf(s, 1, 4), 0x1F);
    EXPECT_EQ(AttrOf(s, 36, 4), 0x1E);
    EXPECT_EQ(RowOf(s, 5, 1, 78), std::string(78, ' '));
    // Turn k's row r (100 k + r, "%8.0f") in screen columns 27 + 8 (k - 1) .. 34 + 8 (k - 1).
    const std::vector<std::string> values = {"       А       Г", "     101     201", "     102     202",
                                             "     103     203", "     104     204", "     105     205",
                                             "     106     206", "     107     207"};
    for (std::size_t r = 0; r < values.size(); ++r) {
        const int y = 6 + static_cast<int>(r);
        EXPECT_EQ(RowOf(s, y, 2, 23), tev::HISTORY_CAPTIONS[r]);
        EXPECT_EQ(RowOf(s, y, 25, 18), "  " + values[r]);
    }
    EXPECT_EQ(AttrOf(s, 34, 6), 0x1E);
    EXPECT_EQ(RowOf(s, 24),
              "F1-помощь Alt+F3-калькулятор F4-блок <--начало  -->конец F6,F7-гpафики F10-выход");
    EXPECT_EQ(topics.at(0), "11");
}

// F4: the chooser with its key line and no topic of its own over block 2 in play; block 1 of 8
// turns opens on turns 1 .. 5, Right then shows 3 .. 8; F4 and Esc lead back to block 2, its
// number over the old one, the columns beyond its two turns cleared.
TEST_F(HistoryTableTest, AnEarlierBlockAndBack) {
    Turns(8);
    NextBlock();
    Turns(2);
    Show({F4, LEFT, ENTER, RIGHT, F4, ESC, ESC});
    const auto& w = frontEnd->waits;
    ASSERT_EQ(w.size(), 7u);
    EXPECT_EQ(Columns(w[0]), IntRange(1, 2));
    EXPECT_EQ(RowOf(w[0], 0, 61, 3), " 2 ");
    EXPECT_EQ(RowOf(w[1], 24, 0, 20), "  F1-помощь  <-,-> в");
    EXPECT_EQ(topics.at(1), "11");
    EXPECT_EQ(Columns(w[3]), IntRange(1, 5));
    EXPECT_EQ(RowOf(w[3], 0, 61, 3), " 1 ");
    EXPECT_EQ(RowOf(w[3], 7, 27, 8), "     101");  // block 1's first turn
    EXPECT_EQ(RowOf(w[3], 6, 27, 40), "       А       Г       А       Г       А");
    EXPECT_EQ(RowOf(w[3], 24, 0, 20), "F1-помощь Alt+F3-кал");
    EXPECT_EQ(Columns(w[4]), IntRange(3, 8));
    EXPECT_EQ(Columns(w[6]), IntRange(1, 2));  // Esc in the chooser: the block in play
    EXPECT_EQ(RowOf(w[6], 0, 61, 3), " 2 ");
    EXPECT_EQ(RowOf(w[6], 7, 27, 16), "     101     201");  // block 2's own turns
    EXPECT_EQ(RowOf(w[6], 7, 43, 36), std::string(36, ' '));
    EXPECT_EQ(session->viewedBlock, 2);
}

// One turn: F6 and F7 only say so in window 23 for 1000 ms; nothing is picked.
TEST_F(HistoryTableTest, OneTurnIsTooFewForAGraph) {
    Turns(1);
    Show({F6, F7, ESC});
    ASSERT_EQ(frontEnd->delays.size(), 2u);
    for (const auto& d : frontEnd->delays) {
        EXPECT_EQ(d.ms, 1000u);
        EXPECT_EQ(RowOf(d.screen, 9, 26, 34), "   Недостаточно точек для графика ");
    }
    EXPECT_EQ(frontEnd->waits.size(), 3u);
    EXPECT_EQ(session->historyChart.ChartSlotTable.count, 0);
}

// The picker starts on row 1 (the kind cannot be picked), with key line 10 and topic "12" for F6,
// "13" for F7; Esc in it draws nothing and puts the captions back.
TEST_F(HistoryTableTest, PickerFromRowOne) {
    Turns(2);
    Show({F6, ESC, F7, ESC, ESC});
    const auto& w = frontEnd->waits;
    ASSERT_EQ(w.size(), 5u);
    EXPECT_EQ(AttrOf(w[1], 1, 7), 0x44);  // the cursor left of " количество заявок"
    EXPECT_NE(AttrOf(w[1], 1, 6), 0x44);
    EXPECT_EQ(RowOf(w[1], 24, 0, 20), " F1-помощь ПРОБЕЛ-вы");
    EXPECT_EQ(topics.at(1), "12");
    EXPECT_EQ(topics.at(3), "13");
    EXPECT_EQ(AttrOf(w[4], 3, 7), 0x1E);
    EXPECT_EQ(session->historyChart.ChartSlotTable.count, 0);
}

}  // namespace
}  // namespace tevtest
