// The results report: the block in play appended to the file the player chose.
#include "results_report.h"

#include "kvl/model/results_format.h"
#include "kvl/screens.h"

namespace kvl {

bool ResultsAppendBlock(Session& s) {
    const InvestmentHistory& h = s.model.history;
    const std::string block = ResultsFormatBlock(h, s.model.configPath, h.blockCount, s.model.portfolio.turn);
    return shell::ResultsAppendText(s.report, block) == shell::ResultsAppend::Written;
}

}  // namespace kvl
