// The game's message box and its exit question.
#include "confirm_exit.h"
#include "pc.h"
#include "qem/game.h"
#include "qem/profile.h"
#include "qem/screens.h"
#include "window.h"

namespace qem {
namespace {

// Each line is placed by its own leading spaces, since GameShowMessage prints from column 0; the
// empty second line is skipped.
constexpr shell::ModelMessage MSG_NOTHING_TO_POST = {"       Нет данных для регистрации", "", 1300, false};

}  // namespace

void GameShowMessage(const shell::ModelMessage& message) {
    // Character 7 is the ASCII bell.
    if (message.bell) pc::putch(7);
    ui::WinOpen(WIN_MESSAGE);
    ui::WinGotoXY(WIN_MESSAGE, 0, 0);
    ui::WinPuts(WIN_MESSAGE, message.line1);
    // A one-line message may pass either null or an empty string here.
    if (message.line2 != nullptr && message.line2[0] != '\0') {
        ui::WinGotoXY(WIN_MESSAGE, 0, 1);
        ui::WinPuts(WIN_MESSAGE, message.line2);
    }
    // The box needs no key: it stays for message.ms milliseconds and then closes.
    pc::delay(static_cast<unsigned>(message.ms));
    ui::WinClose(WIN_MESSAGE);
}

void LedgerShowNothingToPost() {
    GameShowMessage(MSG_NOTHING_TO_POST);
}

void GameConfirmExit(Session& s) {
    // The callbacks hold the session by reference, so they see its state when called. Results
    // count as unsaved once a month has been computed in the block; GameEndBlock sets that counter
    // back to 0.
    shell::GameConfirmExit(kExitQuestion,
                           {.resultsUnsaved = [&s] { return s.model.month.monthsInBlock != 0; },
                            .writeReport = [&s] { ResultsAppendBlock(s); },
                            .graphDriver = s.graphDriver});
}

}  // namespace qem
