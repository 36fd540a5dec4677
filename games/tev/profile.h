// The auction game's profile: its records for the framework, the title, the calculator, the chart, the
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

namespace tev {

extern const ui::FrameworkSettings kFrameworkSettings;
extern const tools::TitleGame kTitle;
extern const tools::CalcSettings kCalcSettings;
extern const tools::ChartGameSpec kChartSpec;
extern const shell::ResultsGame kResults;
extern const shell::BlockChooserGame kBlockChooser;
// The auction-kind menu through the menu loop with topics (Space not served).
extern const shell::HelpMenu kKindMenu;
extern const shell::BlockRestartQuestion kBlockRestart;
extern const shell::ExitQuestion kExitQuestion;
// Row 0 (the auction kind) cannot be picked.
extern const shell::IndicatorPicker kPicker;
extern const shell::BlockGraph kBlockGraph;
// F4's table of a block's turns.
extern const shell::TurnPagedTable kHistoryTable;
// The history graph's parts (the shell's numbered graph parts in this game's form).
extern const shell::GraphNumberedStyle kGraphStyle;
// The records InstallProgram takes.
extern const shell::ProgramProfile kProfile;

}  // namespace tev
