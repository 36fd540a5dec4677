/*
 * Answers the video, disk and port calls of an old PC from the text adapter's state: its cursor,
 * character generator and glyph height. Port writes land in a small copy of the sequencer and
 * graphics controller registers. Only the A000h read consults that copy, so a caller has to
 * program the graphics registers before it can read glyph bytes back.
 */
#include "bios.h"

#include <cstring>

#include "text_adapter.h"

namespace pc {

void ResetTextMode();  // text_adapter.cpp

namespace {

uint8_t selectedFontBlock = 0;

// EGA/VGA registers that select how the A000h window addresses the planes.
struct VgaPorts {
    uint8_t sequencerIndex = 0;
    std::array<uint8_t, 8> sequencer{0, 0, 0x03, 0, 0x03, 0, 0, 0};
    uint8_t graphicsIndex = 0;
    // Register 6 starts as 0x0E, whose bits 2 and 3 give 3, not 1, so A000h reads return 0xFF
    // until a program remaps the window.
    std::array<uint8_t, 9> graphics{0, 0, 0, 0, 0x00, 0x10, 0x0E, 0, 0xFF};
};
VgaPorts ports;

}  // namespace

void BiosSetVideoMode(uint8_t mode) {
    if (mode == 3 || mode == 2 || mode == 7) ResetTextMode();
}

void BiosSetCursorShape(uint16_t cx) {
    Cursor().startLine = static_cast<uint8_t>(cx >> 8);
    Cursor().endLine = static_cast<uint8_t>(cx & 0xFF);
}

void BiosSetCursorPos(uint8_t row, uint8_t column) {
    Cursor().row = row;
    Cursor().column = column;
}

void BiosGetCursorPos(uint8_t& row, uint8_t& column) {
    row = Cursor().row;
    column = Cursor().column;
}

void BiosLoadUserFont(const uint8_t* glyphs, uint16_t count, uint16_t first, uint8_t block, uint8_t bytesPerGlyph,
                      bool activate) {
    if (Adapter() == AdapterKind::Cga || glyphs == nullptr) return;
    if ((block & 7) != 0) return;  // one font block is modelled
    // A glyph taller than its slot is cut to the slot, while the source still advances by the full
    // bytesPerGlyph, so later glyphs stay aligned.
    const int rows = bytesPerGlyph > GLYPH_SLOT_BYTES ? GLYPH_SLOT_BYTES : bytesPerGlyph;
    uint8_t* gen = CharGenerator();
    // Loading stops at code 255: first 250 with count 10 loads six glyphs.
    for (int i = 0; i < count && first + i < 256; ++i) {
        std::memcpy(gen + (first + i) * GLYPH_SLOT_BYTES, glyphs + i * bytesPerGlyph, rows);
    }
    if (activate && rows > 0) SetTextGlyphHeight(rows);
}

void BiosSelectFontBlock(uint8_t bl) { selectedFontBlock = bl; }
uint8_t BiosSelectedFontBlock() { return selectedFontBlock; }

uint16_t BiosGetFontInfo(uint8_t bh, const uint8_t** pointer) {
    const uint8_t* p = nullptr;
    switch (bh) {
        case 0: p = GraphicsCharTable(); break;
        case 1: p = RomFont8x8(); break;
        case 2: p = RomFont8x14(); break;
        case 3: p = RomFont8x8(); break;
        // The upper half starts after 128 glyphs of 8 bytes, 1024 bytes in.
        case 4: p = RomFont8x8() + 128 * 8; break;
        case 6: p = RomFont8x16(); break;
        default: break;
    }
    if (pointer != nullptr) *pointer = p;
    return static_cast<uint16_t>(TextGlyphHeight());
}

uint16_t BiosGetEgaInfo(uint16_t bx) {
    if (Adapter() == AdapterKind::Cga) return bx;
    return 0x0003;  // colour monitor, 256 KB
}

uint8_t BiosProbeAltDisplay() { return Adapter() == AdapterKind::Alt ? 0x00 : 0x02; }

uint8_t BiosDiskReset(uint8_t) { return DISK_NOT_READY; }
uint8_t BiosDiskVerify(uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) { return DISK_NOT_READY; }

void outportb(uint16_t port, uint8_t value) {
    switch (port) {
        case 0x3C4: ports.sequencerIndex = value & 7; break;
        case 0x3C5: ports.sequencer[ports.sequencerIndex] = value; break;
        // The remainder keeps the index within the nine registers, as the mask does for the
        // sequencer's eight.
        case 0x3CE: ports.graphicsIndex = value % 9; break;
        case 0x3CF: ports.graphics[ports.graphicsIndex] = value; break;
        default: break;
    }
}

// Plane 2 reads through A000h when the character generator is mapped there for reading.
uint8_t ReadVideoA000(uint16_t offset) {
    // Register 4 must select plane 2, and bit 3 of register 5 must be clear, which is read mode 0.
    const bool planeRead = ports.graphics[4] == 0x02 && (ports.graphics[5] & 0x08) == 0;
    const bool mappedAtA000 = ((ports.graphics[6] >> 2) & 3) == 1;
    if (!planeRead || !mappedAtA000 || Adapter() == AdapterKind::Cga) return 0xFF;
    if (offset >= 256 * GLYPH_SLOT_BYTES) return 0;
    return CharGenerator()[offset];
}

}  // namespace pc
