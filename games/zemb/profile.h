// The enterprise game's profile: its records for the framework, the title, the calculator, the chart, the
// results dialogs and the block chooser.
#pragma once
#include "block_chooser.h"
#include "calc.h"
#include "chart.h"
#include "password_prompt.h"
#include "program_profile.h"
#include "results_game.h"
#include "settings.h"
#include "title.h"

namespace zemb {

extern const ui::FrameworkSettings kFrameworkSettings;
extern const tools::TitleGame kTitle;
extern const tools::CalcSettings kCalcSettings;
extern const tools::ChartGameSpec kChartSpec;
extern const shell::ResultsGame kResults;
extern const shell::BlockChooserGame kBlockChooser;
// The password question on the way back into the construction mode.
extern const shell::PasswordPrompt kPasswordPrompt;
// The records InstallProgram takes.
extern const shell::ProgramProfile kProfile;

}  // namespace zemb
