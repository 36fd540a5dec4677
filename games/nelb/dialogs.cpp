// The game's questions on the shell's routines, and its messages.
#include "confirm_exit.h"
#include "confirm_restart.h"
#include "nelb/game.h"
#include "nelb/profile.h"
#include "nelb/results_block.h"
#include "nelb/windows.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"

namespace nelb {
namespace {

constexpr unsigned MESSAGE_MS = 4000;
constexpr int16_t MESSAGE_COL = 1;

}  // namespace

bool GameConfirmRestart() {
    return shell::GameConfirmRestart(kRestartQuestion);
}

// The callbacks hold the session by reference and see its state when the shell calls them. Results
// count as unsaved once turn is not 0. The report is written directly, without BlockEnd's question
// or bookkeeping.
void GameConfirmExit(Session& s) {
    shell::GameConfirmExit(kExitQuestion, {.resultsUnsaved = [&s] { return s.model.turn != 0; },
                                           .writeReport = [&s] { ResultsAppendBlock(s); },
                                           .graphDriver = s.graphDriver});
}

// The delay blocks, and no key is read here. Callers that have WIN_MESSAGE open for a question
// close it first.
void GameMessage(const std::array<const char*, 2>& lines) {
    pc::Bell();
    ui::WinOpen(WIN_MESSAGE);
    ui::WinPutsAt(WIN_MESSAGE, MESSAGE_COL, 0, lines[0]);
    ui::WinPutsAt(WIN_MESSAGE, MESSAGE_COL, 1, lines[1]);
    pc::delay(MESSAGE_MS);
    ui::WinClose(WIN_MESSAGE);
}

}  // namespace nelb
