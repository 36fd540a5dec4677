// The accounting game's profile: its records for the framework, the title, the calculator, the chart, the
// results dialogs and the block chooser.
#pragma once
#include "block_chooser.h"
#include "block_restart.h"
#include "calc.h"
#include "chart.h"
#include "confirm_exit.h"
#include "history_graph_screens.h"
#include "indicator_picker.h"
#include "menu_select_help.h"
#include "program_profile.h"
#include "results_game.h"
#include "settings.h"
#include "title.h"

namespace qem {

extern const ui::FrameworkSettings kFrameworkSettings;
extern const tools::TitleGame kTitle;
extern const tools::CalcSettings kCalcSettings;
extern const tools::ChartGameSpec kChartMonths;
extern const tools::ChartGameSpec kChartQuarters;
extern const shell::ResultsGame kResults;
extern const shell::BlockChooserGame kBlockChooser;
// The main menu and the five-item menu through the menu loop with topics (Space not served).
extern const shell::HelpMenu kMainMenu;
extern const shell::HelpMenu kFiveItemMenu;
extern const shell::BlockRestartQuestion kBlockRestart;
extern const shell::ExitQuestion kExitQuestion;
// The month and the quarter picker, and their graphs.
extern const shell::IndicatorPicker kPicker;
extern const shell::BlockGraph kBlockGraph;
// The records InstallProgram takes.
extern const shell::ProgramProfile kProfile;

}  // namespace qem
