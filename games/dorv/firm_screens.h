// The firm mode's screens: the plan form with its preview, the turn's results, the refused turn,
// bankruptcy, the block's end and the firm history.
#pragma once
#include <string>

#include "dorv/session.h"

namespace dorv {

// How the plan form was left: the plan accepted (F2), or the block ended from it (F9 and yes).
enum class PlanOutcome { Accepted, BlockEnded };

// Price and output on the plan form, with the preview of what they bring.
PlanOutcome FirmEnterPlan(Session& s);
// Sales, costs and profit of the plan typed so far, beside the plan.
void ShowPlanPreview(Session& s);

// The turn just computed beside the turn before it, then the turn closed into the history.
void FirmShowTurnResults(Session& s);
// A turn refused because the history is full: the message asking for the block's end.
void FirmShowHistoryFull();
// Cash below 0: the question whether to play again. Returns for yes; no ends the program. Either
// way the block ends first.
void FirmBankruptcy(Session& s);

// The block's end with the save question (nothing to ask without a turn): saved, the block goes to
// the results report and stays in the history; not saved, its turns are given back.
void BlockEnd(Session& s);

// The firm history of the block in play, by pages, blocks and graphs; the notice instead when the
// block has no turn yet.
void HistoryShowTable(Session& s);
// "     В истории нет информации" for 1500 ms.
void ShowNoHistory();

// The results report's block of the firm block in play.
std::string ResultsFormatBlock(const Session& s);

}  // namespace dorv
