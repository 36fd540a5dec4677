// Results report of the enterprise game: the current block appended to the report file.
#include "results_game.h"
#include "results_report.h"
#include "yes_no.h"
#include "zemb/game.h"
#include "zemb/play/report_format.h"
#include "zemb/profile.h"
#include "zemb/screens.h"

namespace zemb {

shell::ResultsAppend ResultsAppendBlock() {
    static shell::ResultsReport report(kResults);
    report.chosen = resultsFileChosen != 0;
    // The name question starts on the item of the last yes/no question.
    shell::chooserItem = hMenuItem;
    const shell::ResultsAppend result = shell::ResultsAppendText(report, ResultsFormatBlock(currentBlock));
    hMenuItem = shell::chooserItem;
    resultsFileChosen = report.chosen ? 1 : 0;
    return result;
}

}  // namespace zemb
