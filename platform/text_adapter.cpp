/*
 * Holds the adapter's whole state in one static object. The accessors to that state go through
 * Ready, which on first use picks the adapter, loads its font and blanks the cells, so callers
 * need no start call. TextMemory, CharGenerator and Cursor hand out the state itself, and writes
 * through them take effect at once. The graphics frame and the graphics character table are kept
 * as pointers, so their owners must keep them alive while they are set.
 */
#include "text_adapter.h"

#include <cstring>

#include "glyph_tables.h"
#include "platform_settings.h"

namespace pc {
namespace {

struct TextAdapter {
    // Set by SetAdapterForTest and kept by ResetTextAdapter, so a chosen adapter is not replaced
    // by the one from the settings.
    bool adapterChosen = false;
    AdapterKind adapter = AdapterKind::Vga;
    std::array<uint8_t, TEXT_MEMORY_SIZE> memory{};
    std::array<uint8_t, 256 * GLYPH_SLOT_BYTES> charGen{};
    int glyphHeight = 16;
    CursorState cursor;
    const uint8_t* graphicsCharTable = nullptr;
    const GraphicsFrame* shownGraphics = nullptr;
    bool initialised = false;
};

TextAdapter& State() {
    static TextAdapter state;
    return state;
}

int PowerOnGlyphHeight(AdapterKind kind) {
    switch (kind) {
        case AdapterKind::Vga: return 16;
        case AdapterKind::Ega: return 14;
        case AdapterKind::Cga:
        case AdapterKind::Alt: return 8;
    }
    return 16;
}

// The character ROM: code page 437 shapes on EGA, VGA and the alternate display, which the programs'
// font loader replaces; the alternative code page (866) on CGA, as the Russian-market adapters held it.
const uint8_t* PowerOnFont(AdapterKind kind, int glyphHeight) {
    if (kind == AdapterKind::Cga) return kGlyphs866x8;
    return glyphHeight == 16 ? kGlyphs437x16 : glyphHeight == 14 ? kGlyphs437x14 : kGlyphs437x8;
}

// Needs glyphHeight at its power-on value, as it selects the table and is also the step through
// it. The tables are packed while the slots take 32 bytes: at height 14, character 65 goes from
// offset 910 to offset 2080, and the rest of its slot stays zero.
void LoadPowerOnFont(TextAdapter& s) {
    s.charGen.fill(0);
    const uint8_t* rom = PowerOnFont(s.adapter, s.glyphHeight);
    for (int c = 0; c < 256; ++c) {
        std::memcpy(&s.charGen[c * GLYPH_SLOT_BYTES], rom + c * s.glyphHeight, s.glyphHeight);
    }
}

TextAdapter& Ready() {
    TextAdapter& s = State();
    if (!s.initialised) {
        s.initialised = true;
        if (!s.adapterChosen) s.adapter = SettingsAdapter();
        s.glyphHeight = PowerOnGlyphHeight(s.adapter);
        LoadPowerOnFont(s);
        for (std::size_t i = 0; i < s.memory.size(); i += 2) {
            s.memory[i] = ' ';
            s.memory[i + 1] = 0x07;
        }
        s.cursor = CursorState{};
        // Skips 128 glyphs of 8 bytes, since this table starts at character 128.
        s.graphicsCharTable = kGlyphs437x8 + 128 * 8;
    }
    return s;
}

}  // namespace

AdapterKind Adapter() { return Ready().adapter; }

void SetAdapterForTest(AdapterKind kind) {
    TextAdapter& s = State();
    s.adapter = kind;
    s.adapterChosen = true;
    s.initialised = false;
    Ready();
}

uint8_t* TextMemory() { return Ready().memory.data(); }
uint8_t* CharGenerator() { return Ready().charGen.data(); }
int TextGlyphHeight() { return Ready().glyphHeight; }
void SetTextGlyphHeight(int rows) {
    // Other heights are ignored: zero rows would show nothing and more than 32 would run into the
    // next glyph's slot.
    if (rows >= 1 && rows <= GLYPH_SLOT_BYTES) Ready().glyphHeight = rows;
}

CursorState& Cursor() { return Ready().cursor; }
bool CursorShown() {
    const CursorState& c = Ready().cursor;
    // The cursor is hidden by bit 5 or by a start line below its end line: 6 to 7 shows, 8 to 7
    // does not.
    return (c.startLine & 0x20) == 0 && (c.startLine & 0x1F) <= (c.endLine & 0x1F);
}

const uint8_t* GraphicsCharTable() { return Ready().graphicsCharTable; }
void SetGraphicsCharTable(const uint8_t* glyphs) { Ready().graphicsCharTable = glyphs; }

const uint8_t* RomFont8x8() { return kGlyphs437x8; }
const uint8_t* RomFont8x14() { return kGlyphs437x14; }
const uint8_t* RomFont8x16() { return kGlyphs437x16; }

bool GraphicsShown() { return Ready().shownGraphics != nullptr; }
const GraphicsFrame* ShownGraphics() { return Ready().shownGraphics; }
void ShowGraphics(const GraphicsFrame* frame) { Ready().shownGraphics = frame; }

void ResetTextAdapter() {
    State().initialised = false;
    // Ready leaves this pointer alone, so it is cleared here to return the display to text.
    State().shownGraphics = nullptr;
    Ready();
}

// Mode 3 as the BIOS sets it: cells cleared, cursor home and shown, power-on font.
void ResetTextMode() {
    // The adapter kind and the graphics character table keep their values, unlike in
    // ResetTextAdapter, which sets the table back too.
    TextAdapter& s = Ready();
    for (std::size_t i = 0; i < s.memory.size(); i += 2) {
        s.memory[i] = ' ';
        s.memory[i + 1] = 0x07;
    }
    s.glyphHeight = PowerOnGlyphHeight(s.adapter);
    LoadPowerOnFont(s);
    s.cursor = CursorState{};
    s.shownGraphics = nullptr;
}

}  // namespace pc
