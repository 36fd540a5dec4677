// The game's questions on the shell's routines: the restart question, the exit with its save rule
// and report writers.
#include "confirm_exit.h"
#include "confirm_restart.h"
#include "klint/game.h"
#include "klint/profile.h"
#include "klint/research_report.h"
#include "klint/screens.h"

namespace klint {

bool GameConfirmRestart() {
    return shell::GameConfirmRestart(kRestartQuestion);
}

bool ExitResultsUnsaved(const Session& s) {
    switch (s.gameMode) {
        case GameMode::Research:
            return s.model.research.k > 0;
        case GameMode::Plan:
            return PlanRunUnsaved(s);
        case GameMode::MainMenu:
            break;
    }
    return false;
}

void ExitWriteReport(Session& s) {
    if (s.gameMode == GameMode::Research) ResultsAppendBlock(s);
    if (s.gameMode == GameMode::Plan) ResultsAppendPlan(s);
}

void GameConfirmExit(Session& s) {
    shell::GameConfirmExit(kExitQuestion, {.resultsUnsaved = [&s] { return ExitResultsUnsaved(s); },
                                           .writeReport = [&s] { ExitWriteReport(s); },
                                           .graphDriver = s.graphDriver});
}

}  // namespace klint
