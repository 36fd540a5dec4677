// Program globals that the framework reads and each program keeps current.
#pragma once
#include <cstdint>

namespace ui {

extern int16_t keyLegendContext;  // the key-line context the program painted last
extern int16_t exitDialogActive;  // 1 while the exit handler's question is shown
extern int16_t topRowInUse;       // 1 while the program uses screen row 0 for a heading or key line
extern int16_t cursorVisible;     // 1 after CursorShow, 0 after CursorHide
extern int16_t helpViewerActive;  // 1 while the help viewer runs (where the settings keep it)
extern int16_t altF7Flag;  // 1 while Alt-F7 may run its viewer (the configuration file chooser is open)

}  // namespace ui
