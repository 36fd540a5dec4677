// The manager game's profile: its records for the framework, the title, the calculator, the chart, the
// results dialogs and the block chooser.
#pragma once
#include "block_chooser.h"
#include "calc.h"
#include "chart.h"
#include "graph_numbered.h"
#include "history_graph_screens.h"
#include "indicator_picker.h"
#include "program_profile.h"
#include "results_game.h"
#include "settings.h"
#include "title.h"
#include "turn_paged_table.h"

namespace firma {

extern const ui::FrameworkSettings kFrameworkSettings;
extern const tools::TitleGame kTitle;
extern const tools::CalcSettings kCalcSettings;
// The chart over the block's turns 1 .. n (the graphs and the views); the history table's over its
// start state and turns 0 .. n.
extern const tools::ChartGameSpec kChartSpec;
extern const tools::ChartGameSpec kTableSpec;
extern const shell::ResultsGame kResults;
extern const shell::BlockChooserGame kBlockChooser;
extern const shell::IndicatorPicker kPicker;
// The views by the graph kind (the chart's common-scale flag).
extern const shell::BlockGraph kBlockGraph;
// The history graph's parts (the shell's numbered graph parts in this game's form).
extern const shell::GraphNumberedStyle kGraphStyle;
// The history table on the shell's paged table.
extern const shell::TurnPagedTable kHistoryTable;
// The records InstallProgram takes.
extern const shell::ProgramProfile kProfile;

}  // namespace firma
