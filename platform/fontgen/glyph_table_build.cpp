/*
 * Fills a 256-glyph table by trying several fonts for each character and refusing glyphs that are
 * unsuitable. FontSetPrepare must succeed first: it measures the box lines of each height, and the
 * later metrics.at() calls throw for a height that was not measured. GlyphTableBuild then asks
 * ProperGlyph for candidates in faces of the wanted height and, failing that, lets FitGlyph shrink
 * one from a taller face. It records where each substitute came from beside the rows.
 */
#include "glyph_table_build.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "glyph_scale.h"

namespace fontgen {
namespace {

// Stand-ins for characters no face has under their own code point.
constexpr std::array<std::pair<char32_t, char32_t>, 2> kLookAlikes = {{
    {0x25BA, 0x25B6},  // ► black right-pointing pointer: black right-pointing triangle
    {0x25C4, 0x25C0},  // ◄ black left-pointing pointer: black left-pointing triangle
}};

// Both members must match, so the same character stays usable in other faces.
struct WrongGlyph {
    const char* face;
    char32_t cp;
};

// Entries of the fonts' Unicode tables that name a glyph of another character.
constexpr std::array<WrongGlyph, 2> kWrongGlyphs = {{
    {"FullGreek-VGA14", 0x00BC},  // ¼ shows Œ
    {"FullGreek-VGA14", 0x207F},  // ⁿ shows ©
}};

constexpr char32_t BOX_VERTICAL = 0x2502;
constexpr char32_t BOX_VERTICAL_DOUBLE = 0x2551;
constexpr char32_t BOX_HORIZONTAL = 0x2500;
constexpr char32_t BOX_HORIZONTAL_DOUBLE = 0x2550;

// Returns a copy. The index is not checked, so callers must first rule out the -1 of
// PsfFontGlyphIndex.
std::vector<uint8_t> GlyphRows(const PsfFont& font, int index) {
    return font.glyphs[static_cast<std::size_t>(index)];
}

bool IsWrongGlyph(const std::string& face, char32_t cp) {
    return std::any_of(kWrongGlyphs.begin(), kWrongGlyphs.end(),
                       [&](const WrongGlyph& w) { return face == w.face && cp == w.cp; });
}

// A face's glyph for a code, unless it is missing, blank, a known wrong entry, shared with another
// character of the code page (the font's stand-in, as ║ drawn as │) or a box piece that would not join.
std::optional<std::vector<uint8_t>> ProperGlyph(const GlyphTableSpec& spec, const FontSet& set,
                                                const FontFace& face, int code, char32_t cp) {
    // For a look-alike, cp differs from the code's own character, while code still names the slot
    // being filled.
    const int index = PsfFontGlyphIndex(face.font, cp);
    if (index < 0 || IsWrongGlyph(face.name, cp)) return std::nullopt;
    std::vector<uint8_t> rows = GlyphRows(face.font, index);
    if (std::all_of(rows.begin(), rows.end(), [](uint8_t r) { return r == 0; })) return std::nullopt;
    for (int other = 1; other < 255; ++other) {
        if (other == code || other == ' ') continue;
        const char32_t otherCp = spec.toUnicode(static_cast<uint8_t>(other));
        // A missing character gives -1, which cannot equal index here. The code's own slot is
        // skipped above, so a look-alike may share its glyph with the character it replaces.
        if (otherCp != cp && PsfFontGlyphIndex(face.font, otherCp) == index) return std::nullopt;
    }
    // The arms come from the code's own character, not from cp, because the glyph has to join as
    // the character it will be shown for.
    if (auto arms = BoxDrawingArms(spec.toUnicode(static_cast<uint8_t>(code)))) {
        if (!BoxGlyphJoins(rows, *arms, set.metrics.at(face.font.height))) return std::nullopt;
    }
    return rows;
}

// The characters to look for a code under: its own, then its look-alike.
std::vector<char32_t> Candidates(char32_t cp) {
    // The order is the preference: 0x25BA gives {0x25BA, 0x25B6}, other characters just
    // themselves.
    std::vector<char32_t> out = {cp};
    for (const auto& [own, alike] : kLookAlikes) {
        if (own == cp) out.push_back(alike);
    }
    return out;
}

// Pads to at least four digits, so 0xBC becomes U+00BC in error messages.
std::string Hex(char32_t cp) {
    std::array<char, 16> buf{};
    std::snprintf(buf.data(), buf.size(), "U+%04X", static_cast<unsigned>(cp));
    return buf.data();
}

// Fits a taller glyph into the table's height, keeping the box strokes on the table's rows.
std::vector<uint8_t> FitGlyph(const std::vector<uint8_t>& rows, int fromHeight, int height, char32_t cp,
                              const FontSet& set) {
    RowAnchors anchors;
    if (auto arms = BoxDrawingArms(cp)) {
        const std::vector<int> from = BoxStrokeRows(*arms, set.metrics.at(fromHeight));
        const std::vector<int> to = BoxStrokeRows(*arms, set.metrics.at(height));
        // Strokes are paired in order from the top: source rows {6, 8} and table rows {3, 4} give
        // the anchors (3, 6) and (4, 8). With unequal counts there is no such pairing, and the
        // joining test below decides alone.
        if (from.size() == to.size()) {
            for (std::size_t i = 0; i < from.size(); ++i) anchors.emplace_back(to[i], from[i]);
        }
    }
    std::vector<uint8_t> out = GlyphScaleRows(rows, height, anchors);
    if (out.empty()) return out;
    // Anchors fix only the horizontal strokes. The kept top and bottom rows, or the column masks
    // of the two heights, may still disagree, so the result is tested against the table's own
    // metrics.
    if (auto arms = BoxDrawingArms(cp)) {
        if (!BoxGlyphJoins(out, *arms, set.metrics.at(height))) return {};
    }
    return out;
}

}  // namespace

bool FontSetPrepare(FontSet& set, std::string& error) {
    for (const FontFace& face : set.faces) {
        const int height = face.font.height;
        // Width 8 means one byte per row, which the box metrics and the table layout depend on. It
        // comes before the skip below so that every face is tested, not just the first of its
        // height.
        if (face.font.width != 8) {
            error = face.name + ": glyphs are not 8 pixels wide";
            return false;
        }
        // Later faces of this height are held to the first face's lines; their box pieces that
        // differ are refused in ProperGlyph.
        if (set.metrics.count(height)) continue;
        std::array<std::vector<uint8_t>, 4> lines;
        // The order must match the parameters of BoxMetricsFromGlyphs, which receives lines[0] to
        // lines[3].
        const std::array<char32_t, 4> cps = {BOX_VERTICAL, BOX_VERTICAL_DOUBLE, BOX_HORIZONTAL,
                                             BOX_HORIZONTAL_DOUBLE};
        for (std::size_t i = 0; i < cps.size(); ++i) {
            const int index = PsfFontGlyphIndex(face.font, cps[i]);
            if (index < 0) {
                error = face.name + ": no glyph for " + Hex(cps[i]);
                return false;
            }
            lines[i] = GlyphRows(face.font, index);
        }
        BoxMetrics metrics;
        if (!BoxMetricsFromGlyphs(lines[0], lines[1], lines[2], lines[3], metrics, error)) {
            error = face.name + ": " + error;
            return false;
        }
        set.metrics[height] = metrics;
    }
    return true;
}

bool GlyphTableBuild(const GlyphTableSpec& spec, const FontSet& set, GlyphTable& table, std::string& error) {
    table = GlyphTable{};
    table.height = spec.height;
    // The zero fill is what leaves the skipped codes 0, 32 and 255 blank.
    table.rows.assign(static_cast<std::size_t>(256 * spec.height), 0);
    const FontFace* first = nullptr;
    std::vector<const FontFace*> same;
    std::vector<const FontFace*> taller;
    for (const FontFace& face : set.faces) {
        if (face.font.height == spec.height) {
            // Glyphs from this face under their own character leave the fills entry empty.
            if (first == nullptr) first = &face;
            same.push_back(&face);
        } else if (face.font.height > spec.height) {
            // Shorter faces are left out, since GlyphScaleRows can drop rows but not add them.
            taller.push_back(&face);
        }
    }
    if (first == nullptr) {
        error = spec.name + ": no font of height " + std::to_string(spec.height);
        return false;
    }
    // The tallest first: 16 rows halve cleanly into 8.
    std::stable_sort(taller.begin(), taller.end(),
                     [](const FontFace* a, const FontFace* b) { return a->font.height > b->font.height; });

    for (int code = 1; code < 255; ++code) {
        if (code == ' ') continue;
        const char32_t cp = spec.toUnicode(static_cast<uint8_t>(code));
        std::vector<uint8_t> glyph;
        std::string fill;
        char32_t lookAlike = 0;
        // Characters are the outer loop, so the own character in any face of this height wins over
        // a look-alike in the first face.
        for (char32_t want : Candidates(cp)) {
            for (const FontFace* face : same) {
                if (auto rows = ProperGlyph(spec, set, *face, code, want)) {
                    glyph = *rows;
                    if (face != first || want != cp) fill = face->name;
                    if (want != cp) lookAlike = want;
                    break;
                }
            }
            if (!glyph.empty()) break;
        }
        // Here faces are the outer loop: a look-alike in the tallest face wins over the own
        // character in a less tall one. The loop does not run if a glyph was already found.
        for (std::size_t i = 0; glyph.empty() && i < taller.size(); ++i) {
            const FontFace& face = *taller[i];
            for (char32_t want : Candidates(cp)) {
                auto rows = ProperGlyph(spec, set, face, code, want);
                if (!rows) continue;
                // Passes cp rather than want, so that the strokes are anchored as the code's own
                // character needs. An empty result moves on to the next candidate.
                glyph = FitGlyph(*rows, face.font.height, spec.height, cp, set);
                if (glyph.empty()) continue;
                fill = face.name + ", rows " + std::to_string(face.font.height) + "->" +
                       std::to_string(spec.height);
                if (want != cp) lookAlike = want;
                break;
            }
        }
        if (glyph.empty()) {
            // The first code without a glyph ends the build, leaving the table filled only up to
            // that code.
            error =
                spec.name + ": no font has a glyph for code " + std::to_string(code) + " (" + Hex(cp) + ")";
            return false;
        }
        // The glyph has exactly spec.height bytes on either path. Code 65 at height 16 starts at
        // byte 1040.
        std::copy(glyph.begin(), glyph.end(), table.rows.begin() + code * spec.height);
        table.fills[static_cast<std::size_t>(code)] = fill;
        table.lookAlikes[static_cast<std::size_t>(code)] = lookAlike;
    }
    return true;
}

}  // namespace fontgen
