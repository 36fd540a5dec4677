// The market-equilibrium game's start-up, start menu, dialogues and windows.
#pragma once
#include <cstdint>

#include "dorv/session.h"
#include "dorv/windows.h"

namespace dorv {

// --- start-up ---
// The framework with the game's settings and hooks over the session; the missing-file windows;
// the drive test's siren.
void GameInstallFramework(Session& s);
// Display probe, framework, graphics, title, text mode and font, windows and menus, the viewer files.
void GameStart(Session& s, int argc, char** argv);
// Graphics by the driver detected, and the plot area of the graph screens.
void GameStartGraphics(Session& s);
void GameDefineMenus();
void GameDefineWindows();

// --- the start menu ---
// One pass: the desktop, the key line, the menu, and the mode chosen.
void StartMenuPass(Session& s);

// --- dialogues ---
// "  Переходим на начало игры ?": true for yes.
bool GameConfirmRestart();
// F10: the exit question, the save question when the mode in play holds unsaved results.
void GameConfirmExit(Session& s);
// Whether the exit question asks to save: a firm block with a turn, a forecast block with a forecast.
bool ExitResultsUnsaved(const Session& s);
// The report of the mode in play.
void ExitWriteReport(Session& s);
// A number outside its range.
void ShowOutOfRange();

}  // namespace dorv
