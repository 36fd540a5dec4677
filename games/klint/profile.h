// The demand game's profile: its records for the framework, the title, the calculator, the
// results dialogs and the block chooser.
#pragma once
#include "block_chooser.h"
#include "calc.h"
#include "confirm_exit.h"
#include "confirm_restart.h"
#include "graph_axes_turn.h"
#include "history_graph_screens.h"
#include "indicator_picker.h"
#include "menu_select_help.h"
#include "program_profile.h"
#include "results_game.h"
#include "settings.h"
#include "title.h"

namespace klint {

extern const ui::FrameworkSettings kFrameworkSettings;
extern const tools::TitleGame kTitle;
extern const tools::CalcSettings kCalcSettings;
extern const shell::ResultsGame kResults;
extern const shell::BlockChooserGame kBlockChooser;
extern const shell::HelpMenu kMainMenu;
extern const shell::RestartQuestion kRestartQuestion;
extern const shell::ExitQuestion kExitQuestion;
// The research history's picker, which sets its topic and key line itself, and its one-window graph.
extern const shell::IndicatorPicker kPicker;
extern const shell::DynamicsGraph kDynamicsGraph;
// The one-window graph's turn axis.
extern const shell::GraphAxesTurnForm kAxesTurn;
// The records InstallProgram takes.
extern const shell::ProgramProfile kProfile;

}  // namespace klint
