// Entry points of the enterprise game's screens, called from the game loop and its menus.
#pragma once
#include <cstdint>

#include "results_report.h"
#include "short_input.h"

namespace zemb {

struct Session;

// History (history.cpp).
// Copies the indicators of the turn just computed into slot lastSlot of the history table and
// its market results into slot turnsPlayed of the block market table.
void HistoryRecordTurn(Session& s);
// F4 in play: the history table of any block of the run, by pages, leading to the graphs.
void HistoryShowTable(Session& s);
// The indicator picker (history_picker.cpp): the 58 captions in window 10; the picked history rows
// go into the chart's ChartSlotTable (count and indicator). 0 when at least one was picked, -1 on Esc.
int ChartPickIndicators(Session& s);

// Indicator graph (graphs.cpp): the rows picked into the chart's ChartSlotTable over the turns of
// chosenBlock, with a scale per line (commonScale 0, F6) or one scale (1, F7); xStep is the pixel
// step between turns. Returns when the player leaves the graph; after the F7 graphs the history
// table puts the plot frame back to 25..489.
void GraphShowPicked(Session& s, int16_t commonScale, int16_t xStep);

// Results report (report.cpp): appends the current block to the report (asking for the file on
// the first save of the run; a failed write is shown and the file asked for again).
shell::ResultsAppend ResultsAppendBlock(Session& s);

// Information screens on the last turn (info_screens.cpp).
void ShowMarketStatistics(Session& s);
void ShowFinances(Session& s);
void ShowOperationalInfo(Session& s);
// F4 on the market statistics: menu 4 leads to the turn tables of one market or one good of the
// current block (info_screens_history.cpp).
void ChooseMarketOrGood(Session& s);
void ShowMarketHistory(Session& s, int16_t market);
void ShowGoodHistory(Session& s, int16_t good);

// Construction mode (construction.cpp): the instructor's menu; runs GameLoop when the
// instructor goes to play and takes control again when the player comes back. Never returns.
[[noreturn]] void ConfigMenuRun(Session& s);

// Plan screens (plan_menu.cpp and beside it).
void PlanMenu(Session& s);

// Short-string input: the shell's (stars with maskFlag 1; 1 when at least one character was taken).
using shell::InputAtXY;
// flag 0 keeps the console cursor position, any other value puts it back.
void CursorPosKeep(Session& s, int16_t flag);

}  // namespace zemb
