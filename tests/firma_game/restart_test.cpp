// F9: the restart question's answers and what they do with the block's slots and the report.

#include "firma/game.h"
#include "firma/results_block.h"
#include "firma/windows.h"
#include "game_fixture.h"
#include "run_program.h"
#include "window.h"

namespace firmatest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::RIGHT;
constexpr uint16_t F2 = pc::keyword::F(2);

struct RestartCase {
    const char* name;
    std::vector<pctest::ScriptItem> keys;  // after F9, three turns played
    int16_t block, slot, blockEnd, turns;  // the counters after it; blockEnd of the block now in play
    bool reportWritten;
};

class Restart : public FirmaTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(Restart, AnswersAndSlots) {
    const RestartCase& c = GetParam();
    for (int i = 0; i < 3; ++i) firma::GameRunTurn(session);
    const firma::ManagerModelState played = session.model;
    Script(c.keys);
    firma::GameStartOver(session);
    EXPECT_TRUE(frontEnd->Finished());
    const firma::ManagerModelState& m = session.model;
    EXPECT_EQ(m.blockNumber, c.block);
    EXPECT_EQ(m.turnSlots.index, c.slot);
    EXPECT_EQ(m.turnSlots.blockEnd[static_cast<std::size_t>(c.block)], c.blockEnd);
    EXPECT_EQ(m.state.turnsInBlock, c.turns);
    EXPECT_EQ(pctest::ReadFileBytes("firma.rez"), c.reportWritten ? firma::ResultsFormatBlock(played) : "");
    EXPECT_FALSE(ui::WindowIsOpen(firma::WIN_MESSAGE));
    if (c.turns == 0) {
        // A fresh block: the start state on screen and in its first slot, the turn heading reset.
        EXPECT_EQ(WindowRow(firma::WIN_TURN_HEADING, 0), " начало игры ");
        EXPECT_EQ(WindowRow(firma::WIN_REPORT, 19, 24, 15), "    2873      0");
        EXPECT_FLOAT_EQ(m.history[15][static_cast<std::size_t>(c.slot)], 2873);
        EXPECT_FLOAT_EQ(m.state.decision.price, 40);
    } else {
        EXPECT_EQ(WindowRow(firma::WIN_TURN_HEADING, 0), " партия :  3 ");
    }
}

const RestartCase RESTART_CASES[] = {
    // ДА, ДА, and ДА to the offered firma.rez: block 2 in fresh slots from slot 4.
    {"SavedGoesOnInFreshSlots", {K(ENTER), K(ENTER), K(ENTER)}, 2, 4, 4, 0, true},
    // ДА, НЕТ: block 1 again from slot 0.
    {"NotSavedPlaysTheBlockAgain", {K(ENTER), K(RIGHT), K(ENTER)}, 1, 0, 0, 0, false},
    {"EscToTheSaveQuestionIsNotSaved", {K(ENTER), K(ESC)}, 1, 0, 0, 0, false},
    {"NoGoesOnPlaying", {K(RIGHT), K(ENTER)}, 1, 3, 3, 3, false},
    {"EscGoesOnPlaying", {K(ESC)}, 1, 3, 3, 3, false},
    // Keys the bar hands back ask again.
    {"OtherKeysAskAgain", {K(F2), K(ENTER), K(F2), K(RIGHT), K(ENTER)}, 1, 0, 0, 0, false},
    // ДА to saving, then no report (Esc, НЕТ to creating one): the next block all the same.
    {"SavedButTheFileDeclined", {K(ENTER), K(ENTER), K(ESC), K(RIGHT), K(ENTER)}, 2, 4, 4, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, Restart, ::testing::ValuesIn(RESTART_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(FirmaTest, RestartQuestionsOnScreen) {
    firma::GameRunTurn(session);
    Script({K(ENTER), K(RIGHT), K(ENTER)});
    firma::GameStartOver(session);
    ASSERT_EQ(frontEnd->waits.size(), 3u);
    // Window 3: interior from screen column 23, row 13; the bar on row 15.
    EXPECT_EQ(Row(frontEnd->waits[0], 13, 23, 34), "     Переходим на начало игры ?   ");
    EXPECT_EQ(Row(frontEnd->waits[0], 15, 33, 15), "  ДА      НЕТ  ");
    EXPECT_EQ(topics[0], " F9     ");
    EXPECT_EQ(Row(frontEnd->waits[1], 13, 23, 34), "    Cохранить Ваши результаты ?   ");
    EXPECT_EQ(topics[1], " soh    ");
}

// The saved block 20 has no block after it: the message, and block 20 is played again in its
// slots. Blocks 1 - 19 of one turn each hold slots 0 - 37.
TEST_F(FirmaTest, NoBlockAfterTheTwentiethReplaysIt) {
    firma::ManagerModelState& m = session.model;
    for (int block = 1; block < shell::BLOCK_CAPACITY; ++block) {
        ASSERT_EQ(firma::GameComputeTurn(m).outcome, firma::TurnOutcome::computed);
        ASSERT_EQ(firma::GameEndBlock(m, true), shell::BlockEndOutcome::nextBlock);
        firma::GameStartBlock(m);
    }
    ASSERT_EQ(m.blockNumber, 20);
    firma::GameRunTurn(session);
    firma::GameRunTurn(session);
    Script({K(ENTER), K(ENTER), K(ENTER)});
    firma::GameStartOver(session);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Места для нового блока нет: | блок будет сыгран заново."});
    EXPECT_EQ(m.blockNumber, 20);
    EXPECT_EQ(m.turnSlots.index, 38);
    EXPECT_EQ(m.state.turnsInBlock, 0);
    EXPECT_NE(pctest::ReadFileBytes("firma.rez").find("Результаты игры в блоке  N: 20 "), std::string::npos);
}

}  // namespace
}  // namespace firmatest
