// Direct output into the colour text screen: cell writers and the desktop fill.
#pragma once
#include <cstdint>

namespace ui {

constexpr int SCREEN_COLUMNS = 80;
constexpr int SCREEN_ROWS = 25;

// Sets the video memory base (segment B800h); called once before any output.
void ScrInitVideo();
// The cell (x, y): character byte, then attribute byte. Out-of-memory addresses give nullptr.
uint8_t* ScrCell(int x, int y);

void ScrPutChar(int16_t x, int16_t y, uint8_t ch, uint8_t attr);
// Consecutive cells from (x, y); column 79 is followed by column 0 of the next row.
void ScrPutText(int16_t x, int16_t y, const char* s, uint8_t attr);
// A menu item: its second character brightened (attr | 8) when it is one of the hot letters.
void ScrPutTextHotkey(int16_t x, int16_t y, const char* hotkeys, const char* item, uint8_t attr);

// Every cell of the screen becomes character 176 in attr.
void DesktopFill(uint8_t attr);
void DesktopFill();  // in the program's desktop attribute

}  // namespace ui
