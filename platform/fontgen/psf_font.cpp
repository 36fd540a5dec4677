/*
 * Reads PSF console fonts, plain or gzip-compressed, into glyph bitmaps and a map from character
 * to glyph number. PsfFontLoad gathers the whole file in memory, and PsfFontParse picks the format
 * by its magic bytes. The format's parser checks the header, has ReadGlyphs copy the bitmaps, and
 * only then reads the Unicode table, whose parsers take their glyph count from font.glyphs.
 * Failures return false with a reason in error and may leave font partly filled.
 */
#include "psf_font.h"

#include <zlib.h>

#include <algorithm>
#include <array>

namespace fontgen {
namespace {

constexpr uint8_t PSF1_MAGIC0 = 0x36;
constexpr uint8_t PSF1_MAGIC1 = 0x04;
constexpr uint8_t PSF1_MODE512 = 0x01;
// Either this bit or PSF1_MODESEQ makes ParsePsf1 read a Unicode table.
constexpr uint8_t PSF1_MODEHASTAB = 0x02;
constexpr uint8_t PSF1_MODESEQ = 0x04;
constexpr uint16_t PSF1_SEPARATOR = 0xFFFF;
constexpr uint16_t PSF1_STARTSEQ = 0xFFFE;

constexpr std::array<uint8_t, 4> PSF2_MAGIC = {0x72, 0xB5, 0x4A, 0x86};
constexpr uint32_t PSF2_HAS_UNICODE_TABLE = 0x01;
// The bytes 0xFF and 0xFE do not occur in UTF-8, so they can mark structure between the
// characters.
constexpr uint8_t PSF2_SEPARATOR = 0xFF;
constexpr uint8_t PSF2_STARTSEQ = 0xFE;
constexpr uint32_t PSF2_MAX_GLYPHS = 65536;
// Caps a row at 8 bytes and a glyph at 512, which keeps the size products well inside their types.
constexpr uint32_t PSF2_MAX_SIDE = 64;

// Assembles the bytes singly, so the host's byte order does not matter. The caller must ensure
// that four bytes exist at the offset.
uint32_t ReadLe32(std::span<const uint8_t> d, std::size_t at) {
    return static_cast<uint32_t>(d[at]) | static_cast<uint32_t>(d[at + 1]) << 8 |
           static_cast<uint32_t>(d[at + 2]) << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

void AddChar(PsfFont& font, char32_t cp, int glyph) {
    font.glyphOfChar.emplace(cp, glyph);
}

bool ReadGlyphs(std::span<const uint8_t> data, std::size_t offset, uint32_t count, PsfFont& font,
                std::string& error) {
    // Both callers refuse a zero height and set at least one byte per row, so the division below
    // has a nonzero divisor.
    const std::size_t size = static_cast<std::size_t>(font.bytesPerRow) * font.height;
    // The offset is tested first so the subtraction cannot wrap. Whole glyphs are counted by
    // division: 256 glyphs of 16 bytes at offset 4 need 4100 bytes, and 4099 yield only 255.
    if (data.size() < offset || (data.size() - offset) / size < count) {
        error = "glyph data truncated";
        return false;
    }
    font.glyphs.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        auto first = data.begin() + static_cast<std::ptrdiff_t>(offset + i * size);
        font.glyphs[i].assign(first, first + static_cast<std::ptrdiff_t>(size));
    }
    return true;
}

// PSF1 table: per glyph, 16-bit code points, then sequences after 0xFFFE, ended by 0xFFFF.
bool ParsePsf1Table(std::span<const uint8_t> data, std::size_t at, PsfFont& font, std::string& error) {
    const int count = static_cast<int>(font.glyphs.size());
    for (int glyph = 0; glyph < count; ++glyph) {
        bool inSequence = false;
        for (;;) {
            // The last glyph's entry needs its end mark too; data that stops without it counts as
            // truncated.
            if (at + 2 > data.size()) {
                error = "Unicode table truncated";
                return false;
            }
            // Low byte first: 0x02 0x25 gives 0x2502.
            const auto value = static_cast<uint16_t>(data[at] | data[at + 1] << 8);
            at += 2;
            if (value == PSF1_SEPARATOR) break;
            if (value == PSF1_STARTSEQ) {
                // Stays set until the glyph's end mark, so code points inside sequences are
                // stepped over and not entered as characters of their own.
                inSequence = true;
            } else if (!inSequence) {
                AddChar(font, value, glyph);
            }
        }
    }
    return true;
}

// Decodes one UTF-8 character at data[at]; advances at. False on a malformed sequence.
bool DecodeUtf8(std::span<const uint8_t> data, std::size_t& at, char32_t& cp) {
    // The caller must have checked that at lies inside the data. On failure at keeps its old
    // value.
    const uint8_t lead = data[at];
    int extra = 0;
    if (lead < 0x80) {
        cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07;
        extra = 3;
    } else {
        // Reached by a continuation byte (0x80 to 0xBF) in lead position and by bytes from 0xF8
        // up.
        return false;
    }
    if (at + 1 + extra > data.size()) return false;
    for (int i = 1; i <= extra; ++i) {
        const uint8_t next = data[at + i];
        if ((next & 0xC0) != 0x80) return false;
        // Each continuation byte adds six bits: E2 94 82 goes from 0x2 through 0x94 to 0x2502.
        cp = cp << 6 | (next & 0x3F);
    }
    at += 1 + extra;
    return true;
}

// PSF2 table: per glyph, UTF-8 characters, then sequences after 0xFE, ended by 0xFF.
bool ParsePsf2Table(std::span<const uint8_t> data, std::size_t at, PsfFont& font, std::string& error) {
    const int count = static_cast<int>(font.glyphs.size());
    for (int glyph = 0; glyph < count; ++glyph) {
        bool inSequence = false;
        for (;;) {
            if (at >= data.size()) {
                error = "Unicode table truncated";
                return false;
            }
            // Both marks are tested before decoding, since DecodeUtf8 would reject them as lead
            // bytes.
            if (data[at] == PSF2_SEPARATOR) {
                ++at;
                break;
            }
            if (data[at] == PSF2_STARTSEQ) {
                inSequence = true;
                ++at;
                continue;
            }
            char32_t cp = 0;
            if (!DecodeUtf8(data, at, cp)) {
                error = "malformed UTF-8 in the Unicode table";
                return false;
            }
            // Characters in a sequence are still decoded, because that is what moves at past them;
            // malformed ones fail the font as well.
            if (!inSequence) AddChar(font, cp, glyph);
        }
    }
    return true;
}

bool ParsePsf1(std::span<const uint8_t> data, PsfFont& font, std::string& error) {
    if (data.size() < 4) {
        error = "header truncated";
        return false;
    }
    const uint8_t mode = data[2];
    font.width = 8;
    font.height = data[3];
    font.bytesPerRow = 1;
    // A zero height would make the glyph size zero, by which ReadGlyphs divides.
    if (font.height == 0) {
        error = "glyph height 0";
        return false;
    }
    const uint32_t count = (mode & PSF1_MODE512) ? 512 : 256;
    if (!ReadGlyphs(data, 4, count, font, error)) return false;
    // A font without a table is accepted, but its character map is empty and each lookup gives -1.
    if (!(mode & (PSF1_MODEHASTAB | PSF1_MODESEQ))) return true;
    // The table follows the last glyph directly: 256 glyphs of 16 rows put it at 4 + 4096 = 4100.
    return ParsePsf1Table(data, 4 + count * static_cast<std::size_t>(font.height), font, error);
}

bool ParsePsf2(std::span<const uint8_t> data, PsfFont& font, std::string& error) {
    if (data.size() < 32) {
        error = "header truncated";
        return false;
    }
    const uint32_t headerSize = ReadLe32(data, 8);
    const uint32_t flags = ReadLe32(data, 12);
    const uint32_t count = ReadLe32(data, 16);
    const uint32_t glyphSize = ReadLe32(data, 20);
    const uint32_t height = ReadLe32(data, 24);
    const uint32_t width = ReadLe32(data, 28);
    // These limits come before the values are converted to int and multiplied.
    if (width == 0 || height == 0 || width > PSF2_MAX_SIDE || height > PSF2_MAX_SIDE || count == 0 ||
        count > PSF2_MAX_GLYPHS) {
        error = "implausible header";
        return false;
    }
    font.width = static_cast<int>(width);
    font.height = static_cast<int>(height);
    // Rows are padded to whole bytes: width 8 takes one byte, width 9 takes two.
    font.bytesPerRow = static_cast<int>((width + 7) / 8);
    if (glyphSize != static_cast<uint32_t>(font.bytesPerRow) * height) {
        error = "glyph size does not match width and height";
        return false;
    }
    // The header may be longer than the 32 bytes read here; the glyphs start where headerSize
    // says.
    if (headerSize < 32 || headerSize > data.size()) {
        error = "header size out of range";
        return false;
    }
    if (!ReadGlyphs(data, headerSize, count, font, error)) return false;
    if (!(flags & PSF2_HAS_UNICODE_TABLE)) return true;
    // ReadGlyphs has confirmed that the glyph data fits, so this offset is at most data.size().
    return ParsePsf2Table(data, headerSize + static_cast<std::size_t>(count) * glyphSize, font, error);
}

}  // namespace

bool PsfFontParse(std::span<const uint8_t> data, PsfFont& font, std::string& error) {
    // Clears what an earlier parse left, so old characters cannot mix with the new font's.
    font = PsfFont{};
    if (data.size() >= 2 && data[0] == PSF1_MAGIC0 && data[1] == PSF1_MAGIC1)
        return ParsePsf1(data, font, error);
    if (data.size() >= 4 && std::equal(PSF2_MAGIC.begin(), PSF2_MAGIC.end(), data.begin()))
        return ParsePsf2(data, font, error);
    error = "not a PSF font";
    return false;
}

bool PsfFontLoad(const std::string& path, PsfFont& font, std::string& error) {
    // gzopen reads plain files as they are, so both forms load the same way.
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = path + ": cannot open";
        return false;
    }
    std::vector<uint8_t> data;
    std::array<uint8_t, 16384> buffer{};
    int got = 0;
    // gzread returns 0 at the end of the data and a negative number on error, so got is kept to
    // tell the two apart after the loop.
    while ((got = gzread(file, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0) {
        data.insert(data.end(), buffer.begin(), buffer.begin() + got);
    }
    const bool readFailed = got < 0;
    // Closed before either outcome is handled, so the error return does not leak the handle.
    gzclose(file);
    if (readFailed) {
        error = path + ": read error";
        return false;
    }
    if (!PsfFontParse(data, font, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// Returns -1 when the font's table does not name the character, which callers must test before
// indexing glyphs.
int PsfFontGlyphIndex(const PsfFont& font, char32_t cp) {
    auto it = font.glyphOfChar.find(cp);
    return it == font.glyphOfChar.end() ? -1 : it->second;
}

}  // namespace fontgen
