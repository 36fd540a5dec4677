// The market-equilibrium game's profile: its records for the framework, the title, the calculator, the chart,
// the results dialogs and the block chooser, and for the shell's menu loop, questions, picker and
// history graphs.
#pragma once
#include "block_chooser.h"
#include "calc.h"
#include "chart.h"
#include "confirm_exit.h"
#include "confirm_restart.h"
#include "history_graph_parts.h"
#include "history_graph_screens.h"
#include "indicator_picker.h"
#include "menu_select_help.h"
#include "program_profile.h"
#include "results_game.h"
#include "settings.h"
#include "title.h"
#include "turn_paged_table.h"

namespace dorv {

extern const ui::FrameworkSettings kFrameworkSettings;
extern const tools::TitleGame kTitle;
extern const tools::CalcSettings kCalcSettings;
extern const tools::ChartGameSpec kChartSpec;
// The forecast history's chart row: no missing-value mark.
extern const tools::ChartGameSpec kForecastChartSpec;
extern const shell::ResultsGame kResults;
extern const shell::BlockChooserGame kBlockChooser;
// The start menu and the demand-model menu.
extern const shell::HelpMenu kStartMenu;
extern const shell::HelpMenu kModelMenu;
extern const shell::RestartQuestion kRestartQuestion;
extern const shell::ExitQuestion kExitQuestion;
// The firm history's picker, and the forecast history's, which sets its topic and key line itself.
extern const shell::IndicatorPicker kPicker;
extern const shell::IndicatorPicker kForecastPicker;
extern const shell::DynamicsGraph kDynamicsGraph;
extern const shell::BlockGraph kBlockGraph;
extern const shell::HistoryGraphStyle kGraphStyle;
// The firm history's table.
extern const shell::TurnPagedTable kHistoryTable;
// The forecast history's, a row lower, with the one-window graph only.
extern const shell::TurnPagedTable kForecastTable;
// The records InstallProgram takes.
extern const shell::ProgramProfile kProfile;

}  // namespace dorv
