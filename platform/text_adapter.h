// The stand-in PC's text adapter: cell memory, cursor, character generator, current video mode.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace pc {

enum class AdapterKind { Vga, Ega, Cga, Alt };

// Chosen once from PC_ADAPTER (vga, ega, cga, alt); VGA by default.
AdapterKind Adapter();
void SetAdapterForTest(AdapterKind kind);

constexpr std::size_t TEXT_MEMORY_SIZE = 32 * 1024;
constexpr int TEXT_COLUMNS = 80;
constexpr int TEXT_ROWS = 25;
constexpr std::size_t TEXT_VISIBLE_BYTES = TEXT_COLUMNS * TEXT_ROWS * 2;

// Segment B800h: cell (column x, row y) is at y * 160 + x * 2, character then attribute.
uint8_t* TextMemory();

// Character generator (plane 2): 256 glyph slots of 32 rows each, bit 7 the leftmost pixel. At power-on
// and on mode 3 it holds the adapter's character ROM: code page 437 shapes, 866 on CGA.
constexpr int GLYPH_SLOT_BYTES = 32;
uint8_t* CharGenerator();
// Rows per character of the current text font (16 VGA, 14 EGA, 8 CGA and the alternate display).
int TextGlyphHeight();
void SetTextGlyphHeight(int rows);

struct CursorState {
    uint8_t column = 0;
    uint8_t row = 0;
    uint8_t startLine = 6;  // CH of the cursor shape (bit 5 = hidden)
    uint8_t endLine = 7;    // CL of the cursor shape
};
CursorState& Cursor();
bool CursorShown();

// The interrupt vector 1Fh: glyphs 128..255 of the 8x8 graphics characters.
const uint8_t* GraphicsCharTable();
void SetGraphicsCharTable(const uint8_t* glyphs);

// ROM fonts of the adapter: code page 437 shapes, 256 glyphs each.
const uint8_t* RomFont8x8();
const uint8_t* RomFont8x14();
const uint8_t* RomFont8x16();

// A graphics page as the display shows it: palette indices and their colours.
struct GraphicsFrame {
    int width = 0;
    int height = 0;
    const uint8_t* pixels = nullptr;    // width * height palette indices
    std::array<uint32_t, 16> rgb{};     // 0x00RRGGBB per index
};

// The current video mode: text (mode 3) or a graphics frame set by the graphics adapter.
bool GraphicsShown();
const GraphicsFrame* ShownGraphics();
void ShowGraphics(const GraphicsFrame* frame);  // nullptr returns the display to text

// Put the whole adapter back as it is at power-on (tests).
void ResetTextAdapter();

}  // namespace pc
