// The end of a block and its bookkeeping: F9 before a turn, НЕТ and ДА at the save question on the
// first block and on a later one, the blocks' columns by the chart's rule, the bankruptcy question,
// and the full history.
#include <cstdio>
#include <string>
#include <vector>

#include "chart.h"
#include "game_fixture.h"
#include "nelb/model/history.h"
#include "nelb/profile.h"
#include "nelb/windows.h"
#include "window.h"

namespace nelbtest {
namespace {

using namespace pc::keyword;
using pctest::ScriptItem;
using Keys = std::vector<ScriptItem>;

const Keys INFO = {K(ENTER)};               // ДА to the competitor information
const Keys RESTART = {K(F(9)), K(ENTER)};   // F9, ДА
const Keys SAVE_NO = {K(RIGHT), K(ENTER)};  // НЕТ to "Сохpанить pезультаты?"
const Keys SAVE_YES = {K(ENTER)};           // ДА
const Keys FILE_YES = {K(ENTER)};           // ДА to "nelb.rez ?" on the first save
const Keys TURN = Plan("3.5", "400");       // the block's first turn
const Keys NEXT = {K(F(2))};                // one more turn

tools::ChartBlockSpan SpanOf(const nelb::CompetitionHistory& h, int block) {
    return tools::ChartBlockRangeOf(nelb::kChartSpec.blockRule, h.blockTable, block);
}

// How many times a topic was taken up: its runs among the key waits.
int Count(const std::vector<std::string>& topics, const std::string& key) {
    int runs = 0;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        if (topics[i] == key && (i == 0 || topics[i - 1] != key)) ++runs;
    }
    return runs;
}

class BlockEnd : public GameTest {};

TEST_F(BlockEnd, ColumnsOfTheBlocks) {
    const Keys block1 = INFO + TURN + NEXT;  // two turns: columns 1 and 2
    const Keys saved = block1 + RESTART + SAVE_YES + FILE_YES;
    struct Case {
        const char* name;
        Keys keys;
        int blockCount, historySlot, t2, t3;
        tools::ChartBlockSpan block1, block2;
        int saveQuestions;
    };
    const Case cases[] = {
        {"F9 before a turn asks nothing", INFO + RESTART, 1, 0, 0, 0, {1, 0}, {2, 0}, 0},
        {"НЕТ on block 1: back to column 0", block1 + RESTART + SAVE_NO, 1, 0, 0, 0, {1, 0}, {2, 0}, 1},
        {"the replayed block 1 over column 1",
         block1 + RESTART + SAVE_NO + INFO + TURN,
         1,
         1,
         1,
         0,
         {1, 1},
         {3, 0},
         1},
        {"ДА: block 2 starts in column 3", saved, 2, 3, 2, 0, {1, 2}, {4, 0}, 1},
        {"three turns of block 2 in columns 4 to 6",
         saved + INFO + TURN + NEXT + NEXT,
         2,
         6,
         2,
         6,
         {1, 2},
         {4, 3},
         1},
        {"НЕТ on block 2: back to its column 3",
         saved + INFO + TURN + NEXT + NEXT + RESTART + SAVE_NO,
         2,
         3,
         2,
         3,
         {1, 2},
         {4, 0},
         2},
        {"the replayed block 2 over column 4",
         saved + INFO + TURN + NEXT + NEXT + RESTART + SAVE_NO + INFO + TURN,
         2,
         4,
         2,
         4,
         {1, 2},
         {4, 1},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove("nelb.rez");
        SetUp();
        Script(c.keys);
        Play();
        ASSERT_TRUE(frontEnd->Finished());
        const nelb::CompetitionHistory& h = session->history;
        EXPECT_EQ(h.blockCount, c.blockCount);
        EXPECT_EQ(h.historySlot, c.historySlot);
        EXPECT_EQ(h.blockTable[1], 0);
        EXPECT_EQ(h.blockTable[2], c.t2);
        EXPECT_EQ(h.blockTable[3], c.t3);
        EXPECT_EQ(SpanOf(h, 1).first, c.block1.first);
        EXPECT_EQ(SpanOf(h, 1).count, c.block1.count);
        EXPECT_EQ(SpanOf(h, 2).first, c.block2.first);
        EXPECT_EQ(SpanOf(h, 2).count, c.block2.count);
        EXPECT_EQ(Count(frontEnd->topics, "7"), c.saveQuestions);
        TearDown();
    }
}

// The block start writes its starting column with the start values; the block's first turn the
// column after it.
TEST_F(BlockEnd, StartingColumnAndFirstTurn) {
    Script(INFO + TURN + RESTART + SAVE_YES + FILE_YES + INFO + Plan("4.5", "500"));
    Play();
    const nelb::CompetitionHistory& h = session->history;
    EXPECT_EQ(h.At(nelb::ROW_CASH, 2), 2000);
    EXPECT_EQ(h.At(nelb::ROW_PRICE, 2), 0);
    EXPECT_EQ(h.At(nelb::ROW_PRICE, 1), 3.5f);
    EXPECT_EQ(h.At(nelb::ROW_PRICE, 3), 4.5f);
    EXPECT_EQ(session->model.turn, 1);
}

// Plan 1 x 1000: costs 1000^0.5 / 130 x 9960 = 2422.79, the whole offer sold at 1 (the cheapest
// firm on the market) for 1000: profit -1422.79 a turn; cash 577.21, then -845.58.
const Keys BANKRUPT = INFO + Plan("1", "1000") + NEXT;

TEST_F(BlockEnd, BankruptcyAnsweredДА) {
    // Esc rings; F4 opens the history table, Esc there asks again.
    Script(BANKRUPT + Keys{K(ESC), K(F(4)), K(ESC), K(ENTER)} + SAVE_NO);
    Play();
    ASSERT_TRUE(frontEnd->Finished());
    const std::vector<std::string> topics = frontEnd->topics;
    const std::vector<std::string> tail(topics.end() - 7, topics.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"6", "6", "8", "6", "7", "7", "1"}));
    EXPECT_EQ(frontEnd->Bells(), 1) << "Esc";
    const Screen& table = frontEnd->waits[frontEnd->waits.size() - 5];
    EXPECT_EQ(RowOf(table, 0, 14, 47), "Результаты работы за предыдущие партии (блок N:");
    const Screen& question = frontEnd->waits[frontEnd->waits.size() - 4];
    EXPECT_EQ(WindowLine(question, nelb::WIN_MESSAGE, 0), " Вы банкрот !!! Повторить игру");
    EXPECT_EQ(WindowLine(question, nelb::WIN_PLAYER_RESULTS, 6), "  Наличность         :  -845.6    577.2");
    const Screen& save = frontEnd->waits[frontEnd->waits.size() - 2];
    EXPECT_EQ(WindowLine(save, nelb::WIN_MESSAGE, 0), "     Сохpанить pезультаты?");
    // The next block: from column 0 again, its information question up.
    EXPECT_EQ(session->history.historySlot, 0);
    EXPECT_EQ(session->model.turn, 0);
    EXPECT_TRUE(ui::WindowIsOpen(nelb::WIN_INFO_QUESTION));
    EXPECT_FALSE(ui::WindowIsOpen(nelb::WIN_PLAYER_RESULTS));
    EXPECT_FALSE(programEnded);
}

TEST_F(BlockEnd, BankruptcyAnsweredНЕТEndsTheProgramWithCode0) {
    Script(BANKRUPT + Keys{K(RIGHT), K(ENTER)} + SAVE_NO);
    Play();
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(Count(frontEnd->topics, "7"), 1);
}

// The last block fills the table: block 20 starts in column 318, its first turn takes the last
// column 319. The next turn is refused with its message; saving the block finds no room for a
// block after it, so block 20 is played again over its own columns.
TEST_F(BlockEnd, FullHistory) {
    nelb::CompetitionHistory& h = session->history;
    h.blockCount = nelb::HISTORY_BLOCKS;
    h.blockTable[static_cast<std::size_t>(nelb::HISTORY_BLOCKS)] = 317;
    h.historySlot = 318;
    Script(INFO + TURN + NEXT + RESTART + SAVE_YES + FILE_YES);
    Play();
    ASSERT_TRUE(frontEnd->Finished());
    std::vector<std::vector<std::string>> messages;
    for (const auto& d : frontEnd->delays) {
        if (d.ms != 4000) continue;
        messages.push_back(
            {WindowLine(d.screen, nelb::WIN_MESSAGE, 0), WindowLine(d.screen, nelb::WIN_MESSAGE, 1)});
    }
    const std::vector<std::vector<std::string>> expected = {
        {"  Места для партий больше нет.", "  F9-начало блока, F10-выход"},
        {"  Места для нового блока нет.", "  Блок будет сыгран заново."},
    };
    EXPECT_EQ(messages, expected);
    EXPECT_EQ(frontEnd->Bells(), 2);
    EXPECT_EQ(h.blockCount, nelb::HISTORY_BLOCKS);
    EXPECT_EQ(h.historySlot, 318);
    EXPECT_EQ(h.blockTable[static_cast<std::size_t>(nelb::HISTORY_BLOCKS) + 1], 318);
    EXPECT_EQ(session->model.turn, 0);
}

}  // namespace
}  // namespace nelbtest
