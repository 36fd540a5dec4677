// F4's tables: the block tables the chart is bound to, the paging, the graph refused without a
// month, the quarter table and back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart.h"
#include "game_fixture.h"
#include "keyboard.h"
#include "qem/history_blocks.h"
#include "qem/profile.h"
#include "qem/screens.h"
#include "qem/windows.h"
#include "shell/model/block_slots.h"
#include "window.h"

namespace qemtest {
namespace {

using pctest::IntRange;

namespace kw = pc::keyword;
using KeyList = std::vector<pctest::ScriptItem>;

const pctest::ScriptItem ESC = K(kw::ESC), LEFT = K(kw::LEFT), RIGHT = K(kw::RIGHT), PGDN = K(kw::PGDN),
                         PGUP = K(kw::PGUP), F6 = K(kw::F(6));

struct Span {
    int first, count;
    bool operator==(const Span&) const = default;
};

Span SpanOf(const tools::ChartGameSpec& spec, const qem::HistoryBlockTable& table, int block) {
    const tools::ChartBlockSpan s = tools::ChartBlockRangeOf(spec.blockRule, table, block);
    return {s.first, s.count};
}

struct BlockCase {
    const char* name;
    std::vector<int> turns;  // months played in blocks 1, 2, ...; the last is in play
    bool replayLast;         // the block in play was started again
    int block;
    Span chart, table;  // months 1 .. n; the start state and months 0 .. n
};

// Block 1 takes slots 0 (start) .. 3 (three months); block 2 starts in slot 4.
TEST(HistoryBlockTables, FirstSlotAndCountByBlock) {
    const std::vector<BlockCase> cases = {
        {"first block, in play", {3}, false, 1, {1, 3}, {0, 4}},
        {"first block before its first month", {0}, false, 1, {1, 0}, {0, 1}},
        {"first block, a later one in play", {3, 2}, false, 1, {1, 3}, {0, 4}},
        {"later block, in play", {3, 2}, false, 2, {5, 2}, {4, 3}},
        {"later block replayed", {3, 2}, true, 2, {5, 0}, {4, 1}},
        {"third block", {3, 2, 5}, false, 3, {8, 5}, {7, 6}},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        shell::BlockSlots slots{qem::MONTH_SLOTS};
        int block = 1;
        for (std::size_t b = 0; b < c.turns.size(); ++b) {
            if (b > 0) {
                shell::BlockSlotsNextBlock(slots);
                ++block;
            }
            shell::BlockSlotsOpen(slots, block);
            for (int t = 0; t < c.turns[b]; ++t) shell::BlockSlotsAdvance(slots, block);
        }
        if (c.replayLast) shell::BlockSlotsReplay(slots, block);
        const auto chart = qem::HistoryBlockTableOf(slots, block, qem::HISTORY_CHART_SHIFT);
        const auto table = qem::HistoryBlockTableOf(slots, block, qem::HISTORY_TABLE_SHIFT);
        EXPECT_EQ(SpanOf(qem::kChartMonths, chart, c.block), c.chart);
        EXPECT_EQ(SpanOf(qem::kTableMonths, table, c.block), c.table);
    }
}

class HistoryTableTest : public GameTest {
protected:
    // n months in the block in play (the values are the month's number in every row).
    void Months(int n) {
        qem::AccountingHistory& h = session->model.history;
        for (int m = 1; m <= n; ++m) {
            shell::BlockSlotsAdvance(h.turnSlots, h.blockNumber);
            for (auto& row : h.monthHistory)
                row[static_cast<std::size_t>(h.turnSlots.index)] = static_cast<float>(m);
        }
        session->model.month.monthsInBlock = static_cast<int16_t>(n);
    }
    void Show(KeyList keys) {
        Script(std::move(keys));
        try {
            qem::HistoryShowTable(*session);
        } catch (const pctest::ScriptEnded&) {
        }
    }
};

// The month numbers over the columns of a screen's table.
std::vector<int> Columns(const Screen& screen) {
    return pctest::WholeNumbersIn(WindowRow(screen, qem::WIN_HISTORY, 4, 24));
}

struct PageCase {
    int n;
    std::vector<std::vector<int>> pages;  // at start, then after Right, Right, Left, Left
};

TEST_F(HistoryTableTest, Paging) {
    const std::vector<PageCase> cases = {
        {0, {IntRange(0, 0), IntRange(0, 0), IntRange(0, 0), IntRange(0, 0), IntRange(0, 0)}},
        {3, {IntRange(0, 3), IntRange(0, 3), IntRange(0, 3), IntRange(0, 3), IntRange(0, 3)}},
        {5, {IntRange(0, 5), IntRange(0, 5), IntRange(0, 5), IntRange(0, 5), IntRange(0, 5)}},
        {6, {IntRange(0, 5), IntRange(1, 6), IntRange(1, 6), IntRange(0, 5), IntRange(0, 5)}},
        {7, {IntRange(0, 5), IntRange(2, 7), IntRange(2, 7), IntRange(0, 5), IntRange(0, 5)}},
        {12, {IntRange(0, 5), IntRange(5, 10), IntRange(7, 12), IntRange(2, 7), IntRange(0, 5)}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.n);
        Fresh();
        Months(c.n);
        Show({RIGHT, RIGHT, LEFT, LEFT, ESC});
        const auto& w = frontEnd->waits;
        ASSERT_GE(w.size(), 5u);
        for (std::size_t p = 0; p < c.pages.size(); ++p) EXPECT_EQ(Columns(w[p]), c.pages[p]) << "page " << p;
        // The values: the start state's capacity, then month m's m.
        const std::string values = WindowRow(w[0], qem::WIN_HISTORY, 5, 26);
        EXPECT_EQ(values.substr(0, 8), "      64");
        EXPECT_EQ(values.substr(8, 8), c.n >= 1 ? "       1" : "        ");
        EXPECT_FALSE(ui::WindowIsOpen(qem::WIN_HISTORY));  // Esc closed it
    }
}

TEST_F(HistoryTableTest, ScreenAsPainted) {
    Months(2);
    Show({ESC});
    const Screen& s = frontEnd->waits.at(0);
    EXPECT_EQ(RowOf(s, 0, 13, 53), " Результаты работы за пpедыдущие партии (блок N:1  ) ");
    EXPECT_EQ(WindowRow(s, qem::WIN_HISTORY, 4, 0).substr(0, 42),
              "             партии  NN:         0       1");
    EXPECT_EQ(WindowRow(s, qem::WIN_HISTORY, 10, 0).substr(0, 50),
              "  запасы на складе              31       1       2");
    EXPECT_EQ(RowOf(s, 24),
              " F1-помощь F4-блок <- начало -> конец F6,F7-графики PgDn-баланс F10-вых.из игры ");
    EXPECT_EQ(frontEnd->topics.at(0), "2");
}

// Without a computed month F6 and F7 only say so, for 1000 ms.
TEST_F(HistoryTableTest, GraphRefusedWithoutAMonth) {
    Show({F6, K(kw::F(7)), ESC});
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& m : shown) {
        EXPECT_EQ(m.ms, 1000u);
        EXPECT_TRUE(Shows(m.screen, "   Недостаточно точек для графика "));
    }
}

// PgDn: the quarter table of the block; PgUp back to the months; Esc there leaves both.
TEST_F(HistoryTableTest, QuarterTableAndBack) {
    Months(3);
    Show({PGDN, PGUP, PGDN, ESC});
    const auto& w = frontEnd->waits;
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(WindowRow(w[1], qem::WIN_HISTORY, 4, 0).substr(0, 34),
              "            кварталы NN:         0");  // no quarter closed
    EXPECT_EQ(WindowRow(w[1], qem::WIN_HISTORY, 11, 0).substr(0, 34), "  51 Расчетный счет            645");
    EXPECT_EQ(WindowRow(w[1], qem::WIN_HISTORY, 21, 0).substr(0, 34), "   БАЛАНС ( пассив )          2000");
    EXPECT_EQ(RowOf(w[1], 24),
              "F1-помощь F4-блок <-начало ->конец F6,F7-графики PgUp-опер.инф-я F10-вых.из игры");
    EXPECT_EQ(frontEnd->topics.at(1), "3");
    // PgUp: the month table again, no quarter row left behind.
    EXPECT_EQ(Columns(w[2]), IntRange(0, 3));
    EXPECT_EQ(WindowRow(w[2], qem::WIN_HISTORY, 11, 0), std::string(78, ' '));
    EXPECT_EQ(frontEnd->topics.at(2), "2");
    EXPECT_FALSE(ui::WindowIsOpen(qem::WIN_HISTORY));
    EXPECT_TRUE(frontEnd->Finished());
}

}  // namespace
}  // namespace qemtest
