// The knowledge test's profile: its framework settings.
#pragma once
#include "program_profile.h"
#include "settings.h"

namespace control {

extern const ui::FrameworkSettings kFrameworkSettings;
// The records InstallProgram takes: no title, no calculator.
extern const shell::ProgramProfile kProfile;

}  // namespace control
