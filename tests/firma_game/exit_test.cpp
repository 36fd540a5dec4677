// F10 answered НЕТ or Esc goes back where it was; F10 inside a question only rings the bell.
#include "cursor.h"
#include "firma/decision_form.h"
#include "firma/game.h"
#include "firma/windows.h"
#include "game_fixture.h"
#include "globals.h"
#include "window.h"

namespace firmatest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::RIGHT;
constexpr uint16_t F10 = pc::keyword::F(10), F9 = pc::keyword::F(9), F2 = pc::keyword::F(2);

class ExitBack : public FirmaTest, public ::testing::WithParamInterface<uint16_t> {};

// From the innovation row: the question, then back into the same field with its topic and the
// cursor where it was.
TEST_P(ExitBack, ToTheFieldItCameFrom) {
    Script({K(DOWN), K(F10), K(GetParam())});
    RunForm();
    ASSERT_EQ(frontEnd->waits.size(), 4u);
    const Screen& question = frontEnd->waits[2];
    EXPECT_EQ(Row(question, 13, 23, 34), "    Вы хотите выйти из игры ?     ");
    EXPECT_EQ(Row(question, 15, 33, 15), "  НЕТ     ДА   ");
    EXPECT_EQ(topics[2], " F10    ");
    EXPECT_EQ(session.exitActive, 0);
    EXPECT_EQ(ui::exitDialogActive, 0);
    EXPECT_FALSE(ui::WindowIsOpen(firma::WIN_MESSAGE));
    EXPECT_EQ(topics[3], " ново   ");
    EXPECT_EQ(session.formRow, firma::FormRow::Innovation);
    EXPECT_EQ(ui::cursorVisible, 1);
    int16_t col = 0, row = 0;
    ui::CursorGetPos(col, row);
    const ui::WindowSlot& form = ui::WindowAt(firma::WIN_FORM);
    EXPECT_EQ(col, form.x1 + 1 + firma::FORM_FIELD_COL);
    EXPECT_EQ(row, form.y1 + 1 + firma::FormLineOf(firma::FormRow::Innovation));
    EXPECT_EQ(Row(frontEnd->waits[3], 13, 23, 34), Row(frontEnd->waits[1], 13, 23, 34));
}

INSTANTIATE_TEST_SUITE_P(Keys, ExitBack, ::testing::Values(ENTER, ESC));

TEST_F(FirmaTest, F10InsideTheExitQuestionRingsTheBell) {
    Script({K(F10), K(F10), K(ESC)});
    RunForm();
    EXPECT_EQ(frontEnd->Bells(), 1);
    ASSERT_EQ(frontEnd->waits.size(), 4u);
    EXPECT_EQ(frontEnd->waits[2], frontEnd->waits[1]);  // the question stays as it was
    EXPECT_EQ(session.exitActive, 0);
}

// The restart and save questions stand in the same box: F10 there rings the bell and the question
// goes on.
TEST_F(FirmaTest, F10InsideTheRestartQuestionRingsTheBell) {
    firma::GameRunTurn(session);
    Script({K(F9), K(F10), K(ENTER), K(F10), K(RIGHT), K(ENTER)});
    RunForm();
    EXPECT_EQ(frontEnd->Bells(), 2);
    EXPECT_EQ(session.model.state.turnsInBlock, 0);  // ДА, НЕТ: the block again
    EXPECT_EQ(session.model.blockNumber, 1);
    EXPECT_EQ(session.exitActive, 0);
}

}  // namespace
}  // namespace firmatest
