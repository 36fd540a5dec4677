// F4: the block tables the chart is bound over, the history table's pages, the block chooser, the
// graphs refused without a computed turn, and the way back to the decision form.
#include "firma/history.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "chart.h"
#include "firma/model/model_state.h"
#include "firma/windows.h"
#include "game_fixture.h"
#include "keyboard.h"
#include "window.h"

namespace firmatest {
namespace {

using pctest::IntRange;

namespace kw = pc::keyword;
using pctest::AttrOf;
using pctest::RowOf;

const pctest::ScriptItem ESC = K(kw::ESC), LEFT = K(kw::LEFT), RIGHT = K(kw::RIGHT), ENTER = K(kw::ENTER),
                         F4 = K(kw::F(4)), F6 = K(kw::F(6)), F7 = K(kw::F(7));

constexpr int CASH_ROW = 13;

struct Span {
    int first, count;
    bool operator==(const Span&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Span& s) {
    return out << "{" << s.first << ", " << s.count << "}";
}

// The blocks the tests play with the start decisions: block 1 three turns, saved; block 2 two turns,
// replayed without saving and then one turn at price 45, saved; block 3 one turn and the bankruptcy
// turn, saved; block 4 in play with two turns. Slots: block 1 0 .. 3, block 2 4 .. 5 (the replay
// over the first try's), block 3 6 .. 8, block 4 9 .. 11.
class FirmaHistoryTest : public FirmaTest {
protected:
    void Turns(int n) {
        for (int t = 0; t < n; ++t) {
            ASSERT_EQ(firma::GameComputeTurn(session.model).outcome, firma::TurnOutcome::computed);
        }
    }
    void EndBlock(bool saved) {
        firma::GameEndBlock(session.model, saved);
        firma::GameStartBlock(session.model);
    }
    void Bankruptcy() {
        session.model.state.decision = {60, 9000, 9000, 9000, 0, 0};
        ASSERT_EQ(firma::GameComputeTurn(session.model).outcome, firma::TurnOutcome::bankrupt);
    }
    // Plays the four blocks; lastCash[b] is block b's cash after its last turn.
    void FourBlocks() {
        Turns(3);
        lastCash[1] = session.model.state.cash;
        EndBlock(true);
        Turns(2);
        EndBlock(false);
        session.model.state.decision.price = 45;
        Turns(1);
        lastCash[2] = session.model.state.cash;
        EndBlock(true);
        Turns(1);
        Bankruptcy();
        lastCash[3] = session.model.state.cash;
        EndBlock(true);
        Turns(2);
        lastCash[4] = session.model.state.cash;
    }
    void Show(std::vector<pctest::ScriptItem> keys) {
        Script(std::move(keys));
        try {
            firma::HistoryShowTable(session);
        } catch (const pctest::ScriptEnded&) {
        }
    }
    std::array<float, 5> lastCash{};
};

std::string Money(float v) {
    char text[16];
    std::snprintf(text, sizeof text, "%8.0f", static_cast<double>(v));
    return text;
}

// The turn numbers over the columns of a table on screen.
std::vector<int> Columns(const Screen& screen) {
    return pctest::WholeNumbersIn(RowOf(screen, 2, 25, 50));
}

// Column c's value of history row k (the captions from screen row 3).
std::string Value(const Screen& screen, int row, int c) {
    return RowOf(screen, 3 + row, 27 + 8 * c, 8);
}

// The chart's spans of every block: for the views (turns 1 .. n: rule A over the start slots), for
// the table (start state and turns 0 .. n) and for the line graphs (the start slot and n).
TEST_F(FirmaHistoryTest, BlockTablesGiveEachBlocksSlots) {
    FourBlocks();
    const struct {
        const char* name;
        int16_t block;
        Span view, table, graph;
    } cases[] = {
        {"first block", 1, {1, 3}, {0, 4}, {0, 3}},
        {"replayed block: only the replay's turn", 2, {5, 1}, {4, 2}, {4, 1}},
        {"bankrupt block: the bankruptcy turn included", 3, {7, 2}, {6, 3}, {6, 2}},
        {"block in play", 4, {10, 2}, {9, 3}, {9, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session.viewedBlock = c.block;
        firma::HistoryBind(session, firma::HistoryUse::Chart);
        tools::ChartComputeBlockRange(session.historyChart);
        const tools::ChartState& chart = session.historyChart;
        EXPECT_EQ((Span{chart.chartFirstColumn, chart.chartTurnCount}), c.view);
        // The block's last turn is the view's last column, and nothing of the next block is.
        EXPECT_EQ(tools::ChartValueOf(chart, CASH_ROW, c.view.first + c.view.count - 1), lastCash[c.block]);
        const tools::ChartBlockSpan graph = firma::HistoryViewedBlock(session);
        EXPECT_EQ((Span{graph.first, graph.count}), c.graph);

        firma::HistoryBind(session, firma::HistoryUse::Table);
        tools::ChartComputeBlockRange(session.historyChart);
        EXPECT_EQ((Span{chart.chartFirstColumn, chart.chartTurnCount}), c.table);
    }
    EXPECT_LT(lastCash[3], 0);
}

// The block in play before its first turn: the views have no turn, the table the start state.
TEST_F(FirmaHistoryTest, BlockBeforeItsFirstTurn) {
    Turns(2);
    EndBlock(true);
    session.viewedBlock = 2;
    firma::HistoryBind(session, firma::HistoryUse::Chart);
    tools::ChartComputeBlockRange(session.historyChart);
    EXPECT_EQ((Span{session.historyChart.chartFirstColumn, session.historyChart.chartTurnCount}),
              (Span{4, 0}));
    firma::HistoryBind(session, firma::HistoryUse::Table);
    tools::ChartComputeBlockRange(session.historyChart);
    EXPECT_EQ((Span{session.historyChart.chartFirstColumn, session.historyChart.chartTurnCount}),
              (Span{3, 1}));
}

struct PageCase {
    int n;
    // At the start, then after Left, Right, Right, Right, Left, Left, Left.
    std::vector<std::vector<int>> pages;
};

// Six turns a page from turn 0; Left and Right by five, never before 0 nor past n.
TEST_F(FirmaHistoryTest, Pages) {
    const auto first = IntRange(0, 5);
    const std::vector<PageCase> cases = {
        {0, std::vector<std::vector<int>>(8, IntRange(0, 0))},
        {3, std::vector<std::vector<int>>(8, IntRange(0, 3))},
        {5, std::vector<std::vector<int>>(8, first)},
        {6, {first, first, IntRange(1, 6), IntRange(1, 6), IntRange(1, 6), first, first, first}},
        {12, {first, first, IntRange(5, 10), IntRange(7, 12), IntRange(7, 12), IntRange(2, 7), first, first}},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.n);
        session.Reset();
        Turns(c.n);
        const float cash = session.model.state.cash;
        Show({LEFT, RIGHT, RIGHT, RIGHT, LEFT, LEFT, LEFT, ESC});
        const auto& w = frontEnd->waits;
        ASSERT_EQ(w.size(), 8u);
        for (std::size_t p = 0; p < c.pages.size(); ++p) EXPECT_EQ(Columns(w[p]), c.pages[p]) << "page " << p;
        // The start state's capacity first; turn n's cash in the last column of the last page.
        EXPECT_EQ(Value(w[0], 0, 0), "      64");
        const std::size_t lastPage = c.n == 12 ? 3 : 2;
        const auto& shown = c.pages[lastPage];
        EXPECT_EQ(Value(w[lastPage], CASH_ROW, static_cast<int>(shown.size()) - 1), Money(cash));
        // Nothing right of the last column.
        const int right = 27 + 8 * static_cast<int>(shown.size());
        EXPECT_EQ(Trimmed(RowOf(w[lastPage], 3 + CASH_ROW, right, 79 - right)), "");
        EXPECT_FALSE(ui::WindowIsOpen(firma::WIN_HISTORY));
    }
}

TEST_F(FirmaHistoryTest, ScreenAsPainted) {
    Turns(1);
    Show({ESC});
    const Screen& s = frontEnd->waits.at(0);
    EXPECT_EQ(RowOf(s, 0, 13, 53), " Результаты работы за пpедыдущие партии (блок N:1  ) ");
    EXPECT_EQ(RowOf(s, 2, 1, 42), "             партии  NN:         0       1");
    EXPECT_EQ(RowOf(s, 3, 2, 41), " мощность предприятия          64      64");
    EXPECT_EQ(RowOf(s, 22, 2, 41), " спрос (суммарный)             47      47");
    EXPECT_EQ(RowOf(s, 24),
              " <── начало  ──> конец  F4-блоки F6, F7-графики  Alt+F3-калькулятор ESC-возврат ");
    EXPECT_EQ(AttrOf(s, 30, 3), firma::ATTR_HISTORY);
    EXPECT_EQ(topics.at(0), " hlpf4  ");
}

// F4 in the table: the chooser from the block in play; the chosen block's first page, its turns only
// (Left and Right stay within it: no page reaches into the next block's slots).
TEST_F(FirmaHistoryTest, ChooserToEarlierReplayedAndBankruptBlocks) {
    FourBlocks();
    const struct {
        const char* name;
        std::vector<pctest::ScriptItem> moves;  // in the chooser, from block 4
        const char* number;
        int turns;
        int block;
    } cases[] = {
        {"earlier block", {LEFT, LEFT, LEFT}, "1  ", 3, 1},
        {"replayed block", {RIGHT, RIGHT}, "2  ", 1, 2},
        {"bankrupt block", {LEFT}, "3  ", 2, 3},
        {"the chooser left with Esc: the block in play", {LEFT, ESC}, "4  ", 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<pctest::ScriptItem> keys = {F4};
        keys.insert(keys.end(), c.moves.begin(), c.moves.end());
        const bool esc = c.block == 4;
        if (!esc) keys.push_back(ENTER);
        const std::size_t shownAt = keys.size();
        keys.insert(keys.end(), {LEFT, RIGHT, ESC});
        Script(keys);
        firma::HistoryShowTable(session);
        const auto screens = frontEnd->ScreensAtKeys();
        for (std::size_t at : {shownAt, shownAt + 1, shownAt + 2}) {
            const Screen& s = screens.at(at);
            EXPECT_EQ(RowOf(s, 0, 61, 3), c.number);
            EXPECT_EQ(Columns(s), IntRange(0, c.turns)) << at;
            EXPECT_EQ(Value(s, CASH_ROW, c.turns), Money(lastCash[static_cast<std::size_t>(c.block)]));
        }
        EXPECT_EQ(session.viewedBlock, c.block);
        EXPECT_TRUE(frontEnd->Finished());
    }
}

// With one block the chooser only says so; the table stays on block 1.
TEST_F(FirmaHistoryTest, ChooserWithOneBlock) {
    Turns(1);
    Show({F4, ESC});
    ASSERT_FALSE(frontEnd->delays.empty());
    EXPECT_EQ(frontEnd->delays[0].ms, 1000u);
    EXPECT_NE(RowOf(frontEnd->delays[0].screen, 14).find("Сейчас идет первый блок"), std::string::npos);
    EXPECT_EQ(session.viewedBlock, 1);
}

// Without a computed turn F6 and F7 only say so, for 1000 ms each.
TEST_F(FirmaHistoryTest, GraphsRefusedWithoutATurn) {
    Show({F6, F7, ESC});
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Недостаточно точек для графика", "Недостаточно точек для графика"}));
    EXPECT_EQ(DelayMs(), (std::vector<uint32_t>{1000, 1000}));
    EXPECT_FALSE(ui::WindowIsOpen(firma::WIN_MESSAGE));
}

// F4 on the decision form: the table of the block in play; Esc back to the form, key line 1, the
// row's topic, the form as it was.
TEST_F(FirmaHistoryTest, FromTheFormAndBack) {
    Turns(2);
    Script({K(kw::DOWN), F4, ESC});
    RunForm();
    const auto& w = frontEnd->waits;
    ASSERT_EQ(w.size(), 4u);
    EXPECT_EQ(Columns(w[2]), IntRange(0, 2));
    EXPECT_EQ(topics.at(2), " hlpf4  ");
    for (int y = 0; y < 25; ++y) EXPECT_EQ(RowOf(w[3], y), RowOf(w[1], y)) << y;
    EXPECT_EQ(RowOf(w[3], 24),
              "F1-помощь  F2-pасчет  F3-задания  F4-история  F5-описание  F9-начало  F10-выход ");
    EXPECT_EQ(topics.at(3), " ново   ");
    EXPECT_FALSE(ui::WindowIsOpen(firma::WIN_HISTORY));
}

}  // namespace
}  // namespace firmatest
