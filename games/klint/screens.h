// The demand game's two modes and the screens they open. The sales-plan mode and the history
// table are built by a later step: until then they stand in screens_pending.cpp and return at once.
#pragma once
#include "klint/model/segmentation.h"
#include "klint/session.h"

namespace klint {

// "ИССЛЕДОВАНИЕ  РЫНКОВ  СБЫТА": one research run; returns to the main menu.
void ResearchModeRun(Session& s);
// The run's save question and the block bookkeeping; nothing without a turn.
void BlockEnd(Session& s);

// Window 3 of the research: its heading and the last turn's row; the segmentation or the refusal.
void ResearchShowFirstResults(const Session& s);
void ResearchShowTurnRow(const Session& s);
void ResearchShowSegmentation(const Session& s, const Segmentation& segmentation);

// F4 in the research mode: the history of the research blocks.
void HistoryShowTable(Session& s);
// "РАЗРАБОТКА  ПЛАНА  СБЫТА": one plan run; returns to the main menu.
void PlanModeRun(Session& s);
// Whether the plan run in play has a plan recorded and not saved.
bool PlanRunUnsaved(const Session& s);
// Appends the plan run in play to the plan report.
void ResultsAppendPlan(Session& s);

}  // namespace klint
