// PC Screen Font files (PSF1 and PSF2, gzip-compressed or plain) with their Unicode tables.
#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace fontgen {

struct PsfFont {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    std::vector<std::vector<uint8_t>> glyphs;  // bytesPerRow * height bytes each
    std::map<char32_t, int> glyphOfChar;       // first glyph listed for a code point
};

// Parses the bytes of an uncompressed PSF1 or PSF2 file. False and a message on a malformed file.
bool PsfFontParse(std::span<const uint8_t> data, PsfFont& font, std::string& error);
// Reads a file (gzip-compressed or plain) and parses it.
bool PsfFontLoad(const std::string& path, PsfFont& font, std::string& error);

// The glyph of a code point, or -1 when the font has none.
int PsfFontGlyphIndex(const PsfFont& font, char32_t cp);

}  // namespace fontgen
