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

namespace firma {

extern const ui::FrameworkSettings kFrameworkSettings;
extern const tools::TitleGame kTitle;
extern const tools::CalcSettings kCalcSettings;
extern const tools::ChartGameSpec kChartSpec;
extern const shell::ResultsGame kResults;
extern const shell::BlockChooserGame kBlockChooser;
extern const shell::IndicatorPicker kPicker;
// The views by the graph kind (the chart's common-scale flag).
extern const shell::BlockGraph kBlockGraph;
// The history graph's parts (the shell's numbered graph parts in this game's form).
extern const shell::GraphNumberedStyle kGraphStyle;
// The records InstallProgram takes.
extern const shell::ProgramProfile kProfile;

}  // namespace firma
