// Putting together one 256-glyph table of a code page from a set of console fonts.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "box_drawing.h"
#include "psf_font.h"

namespace fontgen {

struct FontFace {
    std::string name;  // file name without extension, e.g. "FullCyrSlav-VGA16"
    PsfFont font;
};

// Faces in order of preference; the box-drawing metrics of each height come from its first face.
struct FontSet {
    std::vector<FontFace> faces;
    std::map<int, BoxMetrics> metrics;
};

struct GlyphTableSpec {
    std::string name;  // e.g. "866x16"
    char32_t (*toUnicode)(uint8_t);
    int height;
};

struct GlyphTable {
    int height = 0;
    std::vector<uint8_t> rows;               // 256 * height
    std::array<std::string, 256> fills;      // the face a glyph came from, unless the first face's own
    std::array<char32_t, 256> lookAlikes{};  // the character whose glyph stands in, when not the code's own
};

// Takes the box-drawing metrics of every height from its first face.
bool FontSetPrepare(FontSet& set, std::string& error);

// Codes 0, 32 and 255 stay blank; every other code gets the glyph of its character from the first face
// that has a proper one, then the same with a look-alike character, then a taller face's glyph with
// rows dropped. False when a code finds no glyph.
bool GlyphTableBuild(const GlyphTableSpec& spec, const FontSet& set, GlyphTable& table, std::string& error);

}  // namespace fontgen
