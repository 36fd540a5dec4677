// The competition game's profile: its records for the framework, the title, the calculator, the chart, the
// results dialogs and the block chooser.
#pragma once
#include "block_chooser.h"
#include "calc.h"
#include "chart.h"
#include "confirm_exit.h"
#include "confirm_restart.h"
#include "graph_axes_turn.h"
#include "history_graph_parts.h"
#include "history_graph_screens.h"
#include "indicator_picker.h"
#include "program_profile.h"
#include "results_game.h"
#include "settings.h"
#include "title.h"

namespace nelb {

extern const ui::FrameworkSettings kFrameworkSettings;
extern const tools::TitleGame kTitle;
extern const tools::CalcSettings kCalcSettings;
extern const tools::ChartGameSpec kChartSpec;
extern const shell::ResultsGame kResults;
extern const shell::BlockChooserGame kBlockChooser;
extern const shell::RestartQuestion kRestartQuestion;
extern const shell::ExitQuestion kExitQuestion;
// The one-window graph's picker and the block graph's, which takes five indicators.
extern const shell::IndicatorPicker kPicker;
extern const shell::IndicatorPicker kBlockPicker;
extern const shell::DynamicsGraph kDynamicsGraph;
extern const shell::BlockGraph kBlockGraph;
extern const shell::GraphAxesTurnForm kAxesTurn;  // the one-window graph's axes
extern const shell::HistoryGraphStyle kGraphStyle;
// The records InstallProgram takes.
extern const shell::ProgramProfile kProfile;

}  // namespace nelb
