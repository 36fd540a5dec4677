// The accounting game's profile: its records for the framework, the title, the calculator, the chart, the
// results dialogs and the block chooser.
#pragma once
#include "block_chooser.h"
#include "block_restart.h"
#include "calc.h"
#include "chart.h"
#include "confirm_exit.h"
#include "graph_numbered.h"
#include "history_graph_screens.h"
#include "indicator_picker.h"
#include "menu_select_help.h"
#include "program_profile.h"
#include "results_game.h"
#include "settings.h"
#include "title.h"
#include "turn_paged_table.h"

namespace qem {

extern const ui::FrameworkSettings kFrameworkSettings;
extern const tools::TitleGame kTitle;
extern const tools::CalcSettings kCalcSettings;
extern const tools::ChartGameSpec kChartMonths;
extern const tools::ChartGameSpec kChartQuarters;
// The same tables as the history tables read them: a block's start state and its months (quarters).
extern const tools::ChartGameSpec kTableMonths;
extern const tools::ChartGameSpec kTableQuarters;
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
extern const shell::GraphNumberedStyle kMonthGraph;
extern const shell::GraphNumberedStyle kQuarterGraph;
// F4: the month table and, PgDn, the quarter table.
extern const shell::TurnPagedTable kMonthTable;
extern const shell::TurnPagedTable kQuarterTable;
// The records InstallProgram takes.
extern const shell::ProgramProfile kProfile;

}  // namespace qem
