// The demand game's two modes and the screens they open.
#pragma once
#include "chart.h"
#include "klint/model/segmentation.h"
#include "klint/session.h"

namespace klint {

// "ИССЛЕДОВАНИЕ  РЫНКОВ  СБЫТА": one research run; returns to the main menu.
void ResearchModeRun(Session& s);
// The run's save question and the block bookkeeping; nothing without a turn.
void BlockEnd(Session& s);
// A saved block the history cannot keep: "  В истории уже 20 блоков:" in window 16, 2000 ms.
void ShowBlockNotKept();

// Window 3 of the research: its heading and the last turn's row; the segmentation or the refusal.
void ResearchShowFirstResults(const Session& s);
void ResearchShowTurnRow(const Session& s);
void ResearchShowSegmentation(const Session& s, const Segmentation& segmentation);

// F4 in the research mode: the history of the research blocks.
void HistoryShowTable(Session& s);
// F6 in the history: the picked indicators of the viewed block in one window.
void HistoryDrawGraph(Session& s);
// The histories as the paged table and the graph read them.
tools::ChartBinding ResearchHistoryBinding(const Session& s);
tools::ChartBinding PlanHistoryBinding(const Session& s);
// "РАЗРАБОТКА  ПЛАНА  СБЫТА": one plan run; returns to the main menu.
void PlanModeRun(Session& s);
// Whether the plan run in play has a plan recorded and not saved.
bool PlanRunUnsaved(const Session& s);
// Appends the plan run in play to the plan report: its first recorded plan.
void ResultsAppendPlan(Session& s);
// The plan run's save question, the report and the plan blocks; nothing without a recorded plan.
void PlanEndTurn(Session& s);
// F4 in the sales-plan mode: the recorded plans of the run in play.
void HistoryShowPlan(Session& s);
// The mode's messages in window 13 for 1000 ms.
void PlanShowInputError();
void PlanShowRecorded();
void PlanShowNotRecorded();

}  // namespace klint
