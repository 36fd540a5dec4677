// F9 and F10: the restart questions and their block bookkeeping, the exit questions, and the
// history's capacity.
#include "game_fixture.h"
#include "globals.h"
#include "graphics.h"
#include "menu.h"
#include "window.h"

namespace yaltest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::RIGHT;

const pctest::ScriptItem F4 = K(pc::keyword::F(4));
const pctest::ScriptItem F9 = K(pc::keyword::F(9));
const pctest::ScriptItem F10 = K(pc::keyword::F(10));

// Both players move without trading: Enter at the prompt, then " Конец хода ".
std::vector<pctest::ScriptItem> QuietTurn() {
    return {K(ENTER), K(DOWN), K(ENTER), K(ENTER), K(DOWN), K(ENTER)};
}

// Window 8's two interior rows and window 5's, from their interior column 0.
std::string MessageRow(const Shot& s, int row = 0) {
    return Trim(s.Row(11 + row, 23, 41));
}
std::string QuestionRow(const Shot& s, int row = 0) {
    return Trim(s.Row(11 + row, 29, 31));
}

class Dialogs : public GameTest {
protected:
    // The messages that stood in window 8 during delays, with their times.
    std::vector<std::pair<std::string, uint32_t>> Messages() const {
        std::vector<std::pair<std::string, uint32_t>> out;
        for (const auto& d : frontEnd->delayShots) out.emplace_back(MessageRow(d.shot), d.ms);
        return out;
    }
    const Shot& At(std::size_t i) const { return frontEnd->keyShots.at(i); }
};

TEST_F(Dialogs, RestartBeforeTheFirstTurnOnlySaysSo) {
    Script({F9, F4, K(ESC), K(ENTER)});
    PlayUntilScriptEnds();
    const std::vector<std::pair<std::string, uint32_t>> expected = {
        {std::string(16, ' ') + "Начало игpы", 2500}};
    EXPECT_EQ(Messages(), expected);
    // The prompt came back after F9 and after the history table; Enter began the move.
    EXPECT_EQ(At(1).Row(10, 26, 20), "    ВАШ ХОД, ИГРОК 1");
    EXPECT_EQ(At(3).Row(10, 26, 20), "    ВАШ ХОД, ИГРОК 1");
    EXPECT_EQ(At(4).Row(9, 4, 20), " Начало хода        ");
    EXPECT_EQ(session->model.engine.blockCount, 1);
    EXPECT_FALSE(ui::WindowIsOpen(yal::WIN_MESSAGE));
}

struct RestartCase {
    const char* name;
    std::vector<pctest::ScriptItem> answers;  // after F9 at the second turn's first prompt
    int16_t result;
    int16_t blockCount, historySlot, turn;
    std::array<int16_t, 4> blockTable;  // entries 0 to 3
};

class Restart : public Dialogs, public ::testing::WithParamInterface<RestartCase> {};

// One turn played (columns 0 and 1), then F9 at the second turn's first prompt.
TEST_P(Restart, AnswersAndBlocks) {
    const RestartCase& t = GetParam();
    const std::size_t question = QuietTurn().size() + 1;
    Script(QuietTurn() + std::vector{F9} + t.answers);
    PlayUntilScriptEnds();
    ASSERT_TRUE(frontEnd->Finished());
    EXPECT_EQ(MessageRow(At(question)), "        Переходим на начало игры ?");
    EXPECT_EQ(At(question).Row(12, 36, 15), "  ДА      НЕТ  ");
    EXPECT_EQ(At(question).topic, " F9     ");
    if (t.result != yal::RESTART_CANCELLED) {
        EXPECT_EQ(MessageRow(At(question + 1)), "       Cохранить Ваши результаты ?");
    }
    EXPECT_EQ(session->restartResult, t.result);
    const yal::TurnState& e = session->model.engine;
    EXPECT_EQ(e.blockCount, t.blockCount);
    EXPECT_EQ(e.shownBlock, t.blockCount);
    EXPECT_EQ(e.historySlot, t.historySlot);
    EXPECT_EQ(e.turn, t.turn);
    EXPECT_FALSE(e.resetRequested);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(e.blockTable[b], t.blockTable[b]) << b;
    // The prompt again: of the same turn, or of a block's first.
    const Shot& last = frontEnd->keyShots.back();
    EXPECT_EQ(last.Row(10, 26, 20), "    ВАШ ХОД, ИГРОК 1");
    EXPECT_EQ(Trim(last.Row(21, 56, 22)), t.turn == 0 ? "      ПАРТИЯ  1" : "      ПАРТИЯ  2");
    EXPECT_FALSE(ui::WindowIsOpen(yal::WIN_MESSAGE));
    EXPECT_FALSE(ui::MenuAt(yal::MENU_YES_NO).isOpen);
}

const RestartCase RESTART_CASES[] = {
    // Saved: ДА to the offered report name too.
    {"SavedStartsTheNextBlock", {K(ENTER), K(ENTER), K(ENTER)}, yal::RESTART_SAVED, 2, 2, 0, {0, -1, 1, 0}},
    {"NotSavedPlaysTheBlockAgain",
     {K(ENTER), K(RIGHT), K(ENTER)},
     yal::RESTART_NOT_SAVED,
     1,
     0,
     0,
     {0, -1, 0, 0}},
    {"EscAtTheSaveQuestionDoesNotSave", {K(ENTER), K(ESC)}, yal::RESTART_NOT_SAVED, 1, 0, 0, {0, -1, 0, 0}},
    {"NoKeepsPlaying", {K(RIGHT), K(ENTER)}, yal::RESTART_CANCELLED, 1, 1, 1, {0, -1, 1, 0}},
    {"EscKeepsPlaying", {K(ESC)}, yal::RESTART_CANCELLED, 1, 1, 1, {0, -1, 1, 0}},
    // Keys the bar hands back ask again.
    {"FunctionKeysAskAgain", {F4, K(ESC)}, yal::RESTART_CANCELLED, 1, 1, 1, {0, -1, 1, 0}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Restart, ::testing::ValuesIn(RESTART_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Dialogs, RestartBetweenTheMovesLosesTheHalfPlayedTurn) {
    // The first player buys 1 ЮПИТЕР share in turn 2; F9 at the second player's prompt, saved.
    random = pctest::ScriptedRandom{16384};
    Script(QuietTurn() + std::vector{K(ENTER), K(ENTER), K(ENTER), K(ENTER)} + Type("1") +
           std::vector{K(ESC), K(ESC), K(ESC), K(DOWN), K(ENTER), F9, K(ENTER), K(ENTER), K(ENTER)});
    PlayUntilScriptEnds();
    const yal::TurnState& e = session->model.engine;
    EXPECT_EQ(e.blockCount, 2);
    EXPECT_EQ(e.historySlot, 2);  // block 1 keeps columns 0 and 1 only
    EXPECT_EQ(e.blockTable[2], 1);
    EXPECT_EQ(e.moveStep, 1);
    EXPECT_EQ(session->model.market.players[0].sharesHeld[0], 0);
    EXPECT_EQ(session->model.market.players[0].cash, 500);
    EXPECT_EQ(session->model.history.value[yal::HistoryPlayerRow(0, yal::ROW_CASH)][2], 500);
    EXPECT_EQ(frontEnd->keyShots.back().Row(19, 17, 8), "     500");
}

TEST_F(Dialogs, RestartFromTheQuantityEntryClosesEveryScreenOfTheMove) {
    Script(QuietTurn() +
           std::vector{K(ENTER), K(ENTER), K(ENTER), K(ENTER), F9, K(ENTER), K(RIGHT), K(ENTER)});
    PlayUntilScriptEnds();
    ASSERT_TRUE(frontEnd->Finished());
    EXPECT_EQ(session->restartResult, yal::RESTART_NOT_SAVED);
    for (int16_t w : {yal::WIN_QUANTITY, yal::WIN_MESSAGE}) EXPECT_FALSE(ui::WindowIsOpen(w)) << w;
    for (int16_t m : {yal::MENU_MOVE, yal::MENU_MARKET, yal::MENU_SHARE_OPERATION})
        EXPECT_FALSE(ui::MenuAt(m).isOpen) << m;
    const Shot& prompt = frontEnd->keyShots.back();
    EXPECT_EQ(prompt.Row(10, 26, 20), "    ВАШ ХОД, ИГРОК 1");
    // The market table is gone; the block's start profits stand in row 0.
    EXPECT_EQ(Trim(prompt.Row(3, 2, 76)), "");
    EXPECT_EQ(prompt.Row(2, 3, 7), "ПРИБЫЛЬ");
    EXPECT_EQ(prompt.Row(2, 12, 15), "         2100.0");
    EXPECT_EQ(Trim(prompt.Row(21, 56, 22)), "      ПАРТИЯ  1");
    EXPECT_EQ(prompt.Row(8, 3, 22), std::string(22, static_cast<char>(176)));  // the move menu is closed
}

class Exit : public Dialogs {
protected:
    void SetUp() override {
        Dialogs::SetUp();
        session->graphDriver = pc::CGA;  // no graphics exit screen
    }
    // Plays until the program ends; its exit code, or -1 when the script ran out first.
    int PlayToTheEnd() {
        try {
            PlayUntilScriptEnds();
        } catch (const ProgramEnded& end) {
            return end.code;
        }
        return -1;
    }
};

TEST_F(Exit, NoReturnsToTheScreenItCameFrom) {
    Script({F10, K(ENTER), F10, K(ESC), K(ENTER)});
    EXPECT_EQ(PlayToTheEnd(), -1);
    EXPECT_EQ(QuestionRow(At(1)), "   Вы хотите выйти из игры ?");
    EXPECT_EQ(At(1).Row(12, 36, 15), "  НЕТ     ДА   ");
    EXPECT_EQ(At(1).topic, " F10    ");
    for (std::size_t i : {2, 4}) {
        EXPECT_EQ(At(i).topic, " 0      ") << i;
        EXPECT_EQ(At(i).Row(10, 26, 20), "    ВАШ ХОД, ИГРОК 1") << i;
    }
    EXPECT_EQ(ui::exitDialogActive, 0);
    EXPECT_FALSE(ui::WindowIsOpen(yal::WIN_QUESTION));
    EXPECT_EQ(session->model.engine.moveStep, 1);
    EXPECT_EQ(frontEnd->keyShots.back().Row(9, 4, 20), " Начало хода        ");
}

TEST_F(Exit, FTenInsideTheQuestionRingsTheBell) {
    Script({F10, F10, K(ENTER)});
    EXPECT_EQ(PlayToTheEnd(), -1);
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_EQ(ui::exitDialogActive, 0);
}

TEST_F(Exit, BeforeTheFirstTurnNothingIsAskedAboutSaving) {
    Script({F10, K(RIGHT), K(ENTER)});
    EXPECT_EQ(PlayToTheEnd(), 0);
    EXPECT_TRUE(frontEnd->Finished());
}

TEST_F(Exit, AfterATurnTheSaveQuestionComes) {
    const std::size_t save = QuietTurn().size() + 3;
    Script(QuietTurn() + std::vector{F10, K(RIGHT), K(ENTER), K(RIGHT), K(ENTER)});
    EXPECT_EQ(PlayToTheEnd(), 0);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(QuestionRow(At(save)), "  Сохранить результаты игры ?");
    EXPECT_EQ(At(save).Row(12, 36, 15), "  ДА      НЕТ  ");
}

class Capacity : public Dialogs {
protected:
    // Block 20 of 15 turns, columns 304 to 319: the table's last column starts its sixteenth turn.
    void FillTheTable() {
        yal::TurnState& e = session->model.engine;
        e.blockCount = e.shownBlock = 20;
        e.blockTable[20] = 303;
        e.blockTable[21] = 319;
        e.historySlot = 319;
        e.turn = 15;
    }
};

TEST_F(Capacity, TheLastColumnIsWrittenButNoTurnIsPlayedPastIt) {
    FillTheTable();
    Script({K(ENTER), K(ENTER)});
    PlayUntilScriptEnds();
    const std::vector<std::pair<std::string, uint32_t>> full = {
        {"     Таблица истории игры заполнена !", 2500}, {"     Таблица истории игры заполнена !", 2500}};
    EXPECT_EQ(Messages(), full);
    EXPECT_EQ(session->model.history.value[yal::HistoryPlayerRow(0, yal::ROW_CASH)][319], 500);
    EXPECT_EQ(frontEnd->keyShots.back().Row(10, 26, 20), "    ВАШ ХОД, ИГРОК 1");
    EXPECT_EQ(session->model.engine.turn, 15);
    EXPECT_EQ(session->model.engine.historySlot, 319);
}

TEST_F(Capacity, AReplayMakesRoomAgain) {
    FillTheTable();
    Script({K(ENTER), F9, K(ENTER), K(RIGHT), K(ENTER), K(ENTER)});
    PlayUntilScriptEnds();
    const yal::TurnState& e = session->model.engine;
    EXPECT_EQ(e.historySlot, 304);
    EXPECT_EQ(e.blockTable[21], 304);
    EXPECT_EQ(frontEnd->keyShots.back().Row(9, 4, 20), " Начало хода        ");
}

TEST_F(Capacity, ABlockPastTheTwentiethWritesNothingAndCannotBePlayed) {
    FillTheTable();
    // Saved (into the offered report): block 21, which no column holds; its F9 has no turn to
    // restart; F10 leaves.
    session->graphDriver = pc::CGA;
    Script({F9, K(ENTER), K(ENTER), K(ENTER), K(ENTER), F9, F10, K(RIGHT), K(ENTER)});
    int code = -1;
    try {
        PlayUntilScriptEnds();
    } catch (const ProgramEnded& end) {
        code = end.code;
    }
    EXPECT_EQ(code, 0);
    const yal::TurnState& e = session->model.engine;
    EXPECT_EQ(e.blockCount, 21);
    EXPECT_EQ(e.historySlot, 320);
    const std::vector<std::pair<std::string, uint32_t>> shown = {
        {"     Таблица истории игры заполнена !", 2500}, {std::string(16, ' ') + "Начало игpы", 2500}};
    EXPECT_EQ(Messages(), shown);
    EXPECT_EQ(session->model.engine.blockTable[21], 319);  // block 20 keeps its columns
}

}  // namespace
}  // namespace yaltest
