// A program's start-up wiring of the framework: settings, hooks, calculator and exit key, in the one
// order that works (FrameworkInit puts every hook back to its start, so the hooks follow it).
#pragma once
#include "keyreader.h"
#include "menu.h"
#include "program_profile.h"

namespace shell {

// The program's own routines the framework calls back.
struct ProgramHooks {
    ui::ExitHandler exitHandler = nullptr;            // F10
    ui::KeyLegendPainter keyLegendPainter = nullptr;  // the program's key line
    void (*closeFiles)() = nullptr;                   // Ctrl-Q, where the settings close files
    ui::MenuSelector vMenuSelect = nullptr;  // the program's own menu selection (nullptr: the framework's)
    ui::MenuSelector hMenuSelect = nullptr;
};

// FrameworkInit with the profile's settings, the hooks, the adapter's font restored on Ctrl-Q, the
// calculator on Alt-F3 (where the profile has one, with the framework's help-topic key) and F10
// armed with the exit handler.
void InstallProgram(const ProgramProfile& profile, const ProgramHooks& hooks);

}  // namespace shell
