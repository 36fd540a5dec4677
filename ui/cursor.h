// The hardware text cursor through the BIOS video service.
#pragma once
#include <cstdint>

namespace ui {

void CursorSetSize(int16_t n);  // n 0..7: scan lines 7-n..7; larger n changes nothing
void CursorHide();
void CursorShow();
void CursorSetPos(int16_t column, int16_t row);
void CursorGetPos(int16_t& column, int16_t& row);

}  // namespace ui
