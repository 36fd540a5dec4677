// Video helpers of the games: display probe, text mode, cell writes, graphics text, the advert box.
#pragma once
#include <cstdint>

namespace tools {

// 1 on the alternate display: set once at start-up from VideoProbeAltDisplay.
extern uint8_t altDisplay;

// INT 10h AX=1402h: 0 when AL still holds 2 on return, else 1.
uint8_t VideoProbeAltDisplay();
// 80x25 colour text mode (INT 10h AX=0003h).
void VideoSetTextMode();
// Writes a cell (character low, attribute high) at byte offset of the text memory at B800h.
void VideoPutCell(uint16_t offset, uint16_t cell);
// Graphics text in the current colour, transparent: 8x8 glyphs, or 8x16 glyphs with doubled
// rows on the alternate display.
void VideoDrawText(int x, int y, const char* text);
// Graphics text from the glyph table of font 0 (8 rows), 1 (14) or 2 (16), each glyph pixel
// as a block of scaleX x scaleY screen pixels.
void VideoDrawBitmapText(int x, int y, const char* text, int font, uint16_t scaleX, uint16_t scaleY);
// The text-mode box shown on exit on the alternate display; waits for a key.
void VideoShowAdvert();

}  // namespace tools
