// The game's questions on the shell's routines: the restart question, the exit with its save rule
// and report writers, the out-of-range message.
#include "confirm_exit.h"
#include "confirm_restart.h"
#include "dorv/game.h"
#include "dorv/profile.h"
#include "dorv/screens.h"
#include "out_of_range.h"

namespace dorv {

bool GameConfirmRestart() {
    return shell::GameConfirmRestart(kRestartQuestion);
}

bool ExitResultsUnsaved(const Session& s) {
    switch (s.playMode) {
        case PlayMode::Firm:
            return s.model.firm.turnsInBlock > 0;
        case PlayMode::Forecast:
            // A visit from the firm mode also holds the firm block's turns.
            return ForecastBlockUnsaved(s) || (s.forecastFromStartMenu == 0 && s.model.firm.turnsInBlock > 0);
        case PlayMode::StartMenu:
            break;
    }
    return false;
}

void ExitWriteReport(Session& s) {
    if (s.playMode == PlayMode::Firm) ResultsAppendBlock(s);
    if (s.playMode != PlayMode::Forecast) return;
    if (ForecastBlockUnsaved(s)) ResultsAppendForecastBlock(s);
    if (s.forecastFromStartMenu == 0) ResultsAppendBlock(s);
}

void GameConfirmExit(Session& s) {
    shell::GameConfirmExit(kExitQuestion, {.resultsUnsaved = [&s] { return ExitResultsUnsaved(s); },
                                           .writeReport = [&s] { ExitWriteReport(s); },
                                           .graphDriver = s.graphDriver});
}

void ShowOutOfRange() {
    shell::ShowOutOfRange(WIN_MESSAGE);
}

}  // namespace dorv
