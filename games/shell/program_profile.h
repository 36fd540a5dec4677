// What shell::InstallProgram takes from a program's profile.
#pragma once
#include "calc.h"
#include "settings.h"
#include "title.h"

namespace shell {

struct ProgramProfile {
    const ui::FrameworkSettings& framework;
    const tools::TitleGame* title = nullptr;    // the start-up title (nullptr: none)
    const tools::CalcSettings* calc = nullptr;  // the calculator on Alt-F3 (nullptr: none)
};

}  // namespace shell
