// The demand game's start-up, main menu, cost-value entry and dialogues.
#pragma once
#include <cstddef>
#include <cstdint>

#include "klint/session.h"
#include "klint/windows.h"

namespace klint {

// --- start-up ---
// The framework with the game's settings and hooks over the session; the missing-file windows.
void GameInstallFramework(Session& s);
// Display probe, framework, graphics, title, text mode and font, windows and menus, the viewer files.
void GameStart(Session& s, int argc, char** argv);
// Graphics by the driver detected, and the graph area.
void GameStartGraphics(Session& s);
void GameDefineMenus();
void GameDefineWindows();

// --- the main menu ---
// One pass: the desktop, the key line, the menu, and the mode chosen or the cost value.
void MainMenuPass(Session& s);
// F6: the cost value typed until Esc.
void CostValueEntry(Session& s);
// The cost value's field: digits only (a point too without integerOnly), at most maxDigits; Backspace
// takes the last one back, every other key is ignored and leaves nothing shown. 13 for Enter, 27 for
// Esc, the buffer terminated.
int16_t EditTextField(int16_t window, char* buffer, std::size_t bufferSize, int maxDigits, bool integerOnly);

// --- dialogues ---
// "  Переходим на начало игры ?": true for yes.
bool GameConfirmRestart();
// F10: the exit question, the save question when the mode in play holds unsaved results.
void GameConfirmExit(Session& s);
// Whether the exit question asks to save: a research run with a turn, a plan run with a record.
bool ExitResultsUnsaved(const Session& s);
// The report of the mode in play.
void ExitWriteReport(Session& s);

}  // namespace klint
