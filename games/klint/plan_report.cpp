/*
 * Formats the first plan of the current plan run as one text section and appends it to the plan
 * report. ResultsAppendPlan passes the session's plan history to ResultsFormatPlan, which only
 * reads it and returns the finished text. Both PlanRunUnsaved and the append go by the run's turn
 * count.
 */
#include "klint/plan_report.h"

#include <cstdio>

#include "klint/screens.h"
#include "results_report.h"

namespace klint {

const std::array<const char*, PLAN_HISTORY_ROWS> PLAN_CAPTIONS = {
    "  цена    р.А ->           ", " продажи  р.В ->           ", " товара   р.С ->           ",
    "             р.А ->        ", " затраты на  р.В ->        ", "  маркетинг  р.С ->        ",
    "               р.А ->      ", " затраты на    р.В ->      ", " технологию    р.С ->      ",
    "                р.А ->     ", " затраты на     р.В ->     ", " производство   р.С ->     ",
    "                  р.А ->   ", " число заказов    р.В ->   ", "   (спрос)        р.С ->   ",
    "                    р.А -> ", "  прогноз           р.В -> ", "  прибыли           р.С -> ",
    " общее число заказов       ", " суммарная прибыль         ",
};

std::string ResultsFormatPlan(const PlanHistory& history) {
    // One slot serves all the rows, so later plans of the same run do not appear in the section.
    const int slot = PlanRunFirstSlot(history);
    std::string out = "------------------------------------------------------------------\n";
    out += "\n                Результаты игры за одну партию\n\n";
    out += "\n";
    for (int row = 0; row < PLAN_HISTORY_ROWS; ++row) {
        char value[64];
        // Right-aligned in 9 columns: 12.5 gets five spaces before it, and a longer number widens
        // the line.
        std::snprintf(value, sizeof value, "%9.1f", static_cast<double>(PlanHistoryAt(history, row, slot)));
        out += " \n";
        out += PLAN_CAPTIONS[static_cast<std::size_t>(row)];
        out += value;
    }
    out += "\n\n";
    return out;
}

bool PlanRunUnsaved(const Session& s) {
    return s.model.planHistory.runTurns > 0;
}

void ResultsAppendPlan(Session& s) {
    // Without a recorded plan the report is left untouched.
    if (s.model.planHistory.runTurns == 0) return;
    shell::ResultsAppendText(s.planReport, ResultsFormatPlan(s.model.planHistory));
}

}  // namespace klint
