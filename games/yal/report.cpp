/*
 * Turns the session's history and turn state into text for the report kept in the session.
 */
#include "yal/report.h"

#include "results_report.h"
#include "yal/model/report_format.h"

namespace yal {

void ResultsAppendBlock(Session& s) {
    if (s.model.engine.turn == 0) return;
    shell::ResultsAppendText(s.report, ResultsFormatBlock(s.model.history, s.model.engine));
}

}  // namespace yal
