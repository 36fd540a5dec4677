// The demand game's profile: its records for the framework, the title, the calculator, the
// results dialogs and the block chooser.
#pragma once
#include "block_chooser.h"
#include "calc.h"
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
// The records InstallProgram takes.
extern const shell::ProgramProfile kProfile;

}  // namespace klint
