// A program's start-up wiring of the framework: settings, hooks, calculator and exit key, in the one
// order that works (FrameworkInit puts every hook back to its start, so the hooks follow it).
#pragma once
#include <functional>

#include "keyreader.h"
#include "menu.h"
#include "program_profile.h"

namespace shell {

// The program's own routines the framework calls back.
struct ProgramHooks {
    ui::ExitHandler exitHandler;             // F10
    ui::KeyLegendPainter keyLegendPainter;   // the program's key line
    std::function<void()> closeFiles;        // Ctrl-Q, where the settings close files
    std::function<void()> emergencyCleanup;  // Ctrl-Q: the program's own clean-up first
    ui::MenuSelector vMenuSelect;            // the program's own menu selection (empty: the framework's)
    ui::MenuSelector hMenuSelect;
};

// FrameworkInit with the profile's settings, the hooks, the adapter's font restored on Ctrl-Q, the
// calculator on Alt-F3 (where the profile has one, with the framework's help-topic key) and F10
// armed with the exit handler.
void InstallProgram(const ProgramProfile& profile, const ProgramHooks& hooks);

}  // namespace shell
