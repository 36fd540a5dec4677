// The viewers' status bar on row 24.
#pragma once

namespace ui {

void StatusBarShow();     // saves row 24 (and row 0 while topRowInUse) and writes the program's line
void StatusBarRestore();  // puts back exactly the rows the matching StatusBarShow saved

void StatusBarReset();

}  // namespace ui
