// The investment game's profile: its records for the framework, the title, the calculator, the chart, the
// results dialogs and the block chooser.
#pragma once
#include "block_chooser.h"
#include "calc.h"
#include "chart.h"
#include "graph_axes.h"
#include "graph_legend.h"
#include "history_graph_screens.h"
#include "password_prompt.h"
#include "program_profile.h"
#include "results_game.h"
#include "settings.h"
#include "title.h"

namespace kvl {

extern const ui::FrameworkSettings kFrameworkSettings;
extern const tools::TitleGame kTitle;
extern const tools::CalcSettings kCalcSettings;
extern const tools::ChartGameSpec kChartSpec;
extern const shell::ResultsGame kResults;
extern const shell::BlockChooserGame kBlockChooser;
// The axes of both graphs, the legends of the one-window and the multi-view graph, and their screens.
extern const shell::GraphAxesStyle kGraphAxes;
extern const shell::GraphLegendStyle kDynamicsLegend;
extern const shell::GraphLegendIntStyle kGraphLegendInt;
extern const shell::DynamicsGraph kDynamicsGraph;
extern const shell::BlockGraph kBlockGraph;
// The password question on the way into the construction mode.
extern const shell::PasswordPrompt kPasswordPrompt;
// The records InstallProgram takes.
extern const shell::ProgramProfile kProfile;

}  // namespace kvl
