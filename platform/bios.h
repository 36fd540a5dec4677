// BIOS services that the programs call, one small function each.
#pragma once
#include <cstdint>

namespace pc {

// INT 10h, AH=00h. Mode 3 clears the cell memory to 0720h, homes and shows the cursor
// and reloads the power-on font; other modes are the graphics adapter's.
void BiosSetVideoMode(uint8_t mode);
// INT 10h, AH=01h: CH start line (bit 5 hides the cursor), CL end line.
void BiosSetCursorShape(uint16_t cx);
// INT 10h, AH=02h/03h, page 0.
void BiosSetCursorPos(uint8_t row, uint8_t column);
void BiosGetCursorPos(uint8_t& row, uint8_t& column);
// INT 10h, AX=1100h (load user font) and AX=1110h (load and activate: the glyph height becomes bytesPerGlyph).
void BiosLoadUserFont(const uint8_t* glyphs, uint16_t count, uint16_t first, uint8_t block,
                      uint8_t bytesPerGlyph, bool activate);
// INT 10h, AX=1103h.
void BiosSelectFontBlock(uint8_t bl);
uint8_t BiosSelectedFontBlock();
// INT 10h, AX=1130h: the font pointer for BH (0 vector 1Fh, 1 vector 43h, 2 ROM 8x14,
// 3 ROM 8x8 lower half, 4 ROM 8x8 upper half, 6 ROM 8x16); returns CL, the current glyph height.
uint16_t BiosGetFontInfo(uint8_t bh, const uint8_t** pointer);
// INT 10h, AH=12h BL=10h: BX on return (unchanged on adapters without EGA information).
uint16_t BiosGetEgaInfo(uint16_t bx);
// INT 10h, AX=1402h: AL on return (2 unless the alternate display answers).
uint8_t BiosProbeAltDisplay();
// INT 13h on diskette drives 0 (A:) and 1 (B:): there are none; both report "not ready" (80h).
uint8_t BiosDiskReset(uint8_t drive);
uint8_t BiosDiskVerify(uint8_t drive, uint8_t head, uint8_t track, uint8_t sector, uint8_t count);
constexpr uint8_t DISK_NOT_READY = 0x80;

// Ports of the EGA/VGA sequencer and graphics controller, and the A000h window onto plane 2.
void outportb(uint16_t port, uint8_t value);
uint8_t ReadVideoA000(uint16_t offset);
inline void disable() {}
inline void enable() {}

}  // namespace pc
