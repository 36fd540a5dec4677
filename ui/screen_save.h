// The whole-screen save that brackets a program's run.
#pragma once

namespace ui {

void ScreenSave();     // copies the screen and blanks it (blanks in attribute 0)
void ScreenRestore();  // puts the copy back; nothing when there is none

void ScreenSaveReset();

}  // namespace ui
