/*
 * Wires a program's settings and callbacks into the framework once at start-up, arming the exit
 * key last, when its handler is in place.
 */
#include "install_program.h"

#include "calc.h"
#include "font.h"
#include "help.h"
#include "settings.h"

namespace shell {

void InstallProgram(const ProgramProfile& profile, const ProgramHooks& hooks) {
    ui::FrameworkInit(profile.framework);
    ui::hooks.exitHandler = hooks.exitHandler;
    ui::hooks.keyLegendPainter = hooks.keyLegendPainter;
    ui::hooks.closeFiles = hooks.closeFiles;
    ui::hooks.emergencyCleanup = hooks.emergencyCleanup;
    ui::hooks.vMenuSelect = hooks.vMenuSelect;
    ui::hooks.hMenuSelect = hooks.hMenuSelect;
    ui::hooks.fontRestore = tools::FontRestore;
    // The calculator gets the address of the topic key, not the key's value at start-up.
    if (profile.calc != nullptr) tools::CalcInstall(*profile.calc, &ui::currentTopicKey);
    ui::ExitKeyArm();
}

}  // namespace shell
