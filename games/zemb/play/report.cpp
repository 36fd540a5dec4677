// Results report of the enterprise game: the current block appended to the report file.
#include "results_game.h"
#include "results_report.h"
#include "zemb/game.h"
#include "zemb/play/report_format.h"
#include "zemb/screens.h"

namespace zemb {

shell::ResultsAppend ResultsAppendBlock(Session& s) {
    s.report.chosen = s.resultsFileChosen != 0;
    // The name question starts on the item of the last yes/no question (hMenuItem is the shell's
    // chooser item).
    const shell::ResultsAppend result =
        shell::ResultsAppendText(s.report, ResultsFormatBlock(s, s.currentBlock));
    s.resultsFileChosen = s.report.chosen ? 1 : 0;
    return result;
}

}  // namespace zemb
