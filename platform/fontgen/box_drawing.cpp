/*
 * Describes box-drawing characters by the kind of line leaving each of their four sides, and tests
 * glyph bitmaps against that description. BoxMetricsFromGlyphs first measures a font's straight
 * lines; the resulting BoxMetrics then tells BoxGlyphJoins and BoxStrokeRows where the strokes of
 * other pieces belong. Rows are single bytes, with 0x80 as the leftmost pixel and 0x01 as the
 * rightmost.
 */
#include "box_drawing.h"

#include <algorithm>
#include <array>

namespace fontgen {
namespace {

struct BoxChar {
    char32_t cp;
    BoxArms arms;
};

constexpr BoxLine N = BoxLine::NONE;
constexpr BoxLine S = BoxLine::SINGLE;
constexpr BoxLine D = BoxLine::DOUBLE;

// Arms: up, down, left, right.
constexpr std::array<BoxChar, 40> kBoxChars = {{
    {0x2500, {N, N, S, S}}, {0x2502, {S, S, N, N}}, {0x250C, {N, S, N, S}}, {0x2510, {N, S, S, N}},
    {0x2514, {S, N, N, S}}, {0x2518, {S, N, S, N}}, {0x251C, {S, S, N, S}}, {0x2524, {S, S, S, N}},
    {0x252C, {N, S, S, S}}, {0x2534, {S, N, S, S}}, {0x253C, {S, S, S, S}}, {0x2550, {N, N, D, D}},
    {0x2551, {D, D, N, N}}, {0x2552, {N, S, N, D}}, {0x2553, {N, D, N, S}}, {0x2554, {N, D, N, D}},
    {0x2555, {N, S, D, N}}, {0x2556, {N, D, S, N}}, {0x2557, {N, D, D, N}}, {0x2558, {S, N, N, D}},
    {0x2559, {D, N, N, S}}, {0x255A, {D, N, N, D}}, {0x255B, {S, N, D, N}}, {0x255C, {D, N, S, N}},
    {0x255D, {D, N, D, N}}, {0x255E, {S, S, N, D}}, {0x255F, {D, D, N, S}}, {0x2560, {D, D, N, D}},
    {0x2561, {S, S, D, N}}, {0x2562, {D, D, S, N}}, {0x2563, {D, D, D, N}}, {0x2564, {N, S, D, D}},
    {0x2565, {N, D, S, S}}, {0x2566, {N, D, D, D}}, {0x2567, {S, N, D, D}}, {0x2568, {D, N, S, S}},
    {0x2569, {D, N, D, D}}, {0x256A, {S, S, D, D}}, {0x256B, {D, D, S, S}}, {0x256C, {D, D, D, D}},
}};

// NONE gives 0, so an edge row without an arm has to be blank to compare equal.
uint8_t ColumnsOf(BoxLine line, const BoxMetrics& m) {
    if (line == BoxLine::SINGLE) return m.singleColumns;
    if (line == BoxLine::DOUBLE) return m.doubleColumns;
    return 0;
}

// NONE gives an empty list, which is also what RowsWithBit returns for a blank edge column.
std::vector<int> RowsOf(BoxLine line, const BoxMetrics& m) {
    if (line == BoxLine::SINGLE) return m.singleRows;
    if (line == BoxLine::DOUBLE) return m.doubleRows;
    return {};
}

// The byte every row of a vertical line repeats; 0 when the rows differ or are empty.
uint8_t ConstantRow(const std::vector<uint8_t>& glyph) {
    // A blank first row is refused here, so a result of 0 means failure and is not mistaken for a
    // column mask.
    if (glyph.empty() || glyph[0] == 0) return 0;
    return std::all_of(glyph.begin(), glyph.end(), [&](uint8_t row) { return row == glyph[0]; }) ? glyph[0]
                                                                                                 : 0;
}

// The rows of a horizontal line; empty unless every row is either full or blank.
std::vector<int> FullRows(const std::vector<uint8_t>& glyph) {
    std::vector<int> rows;
    for (std::size_t r = 0; r < glyph.size(); ++r) {
        if (glyph[r] == 0xFF) {
            rows.push_back(static_cast<int>(r));
        } else if (glyph[r] != 0) {
            // One partly filled row, such as 0x7E, discards the rows gathered so far; the caller
            // then sees the same empty list as for a blank glyph.
            return {};
        }
    }
    return rows;
}

std::vector<int> RowsWithBit(const std::vector<uint8_t>& glyph, uint8_t bit) {
    std::vector<int> rows;
    for (std::size_t r = 0; r < glyph.size(); ++r) {
        if (glyph[r] & bit) rows.push_back(static_cast<int>(r));
    }
    return rows;
}

}  // namespace

// A result of nullopt tells callers that neither the joining test nor stroke anchors apply to the
// character.
std::optional<BoxArms> BoxDrawingArms(char32_t cp) {
    for (const BoxChar& box : kBoxChars) {
        if (box.cp == cp) return box.arms;
    }
    return std::nullopt;
}

bool BoxMetricsFromGlyphs(const std::vector<uint8_t>& vertical, const std::vector<uint8_t>& verticalDouble,
                          const std::vector<uint8_t>& horizontal,
                          const std::vector<uint8_t>& horizontalDouble, BoxMetrics& metrics,
                          std::string& error) {
    // All four fields are overwritten before any check, so metrics holds partial results when the
    // function returns false.
    metrics.singleColumns = ConstantRow(vertical);
    metrics.doubleColumns = ConstantRow(verticalDouble);
    metrics.singleRows = FullRows(horizontal);
    metrics.doubleRows = FullRows(horizontalDouble);
    if (metrics.singleColumns == 0 || metrics.doubleColumns == 0) {
        error = "the vertical lines are not straight";
        return false;
    }
    // A double line needs at least two full rows: {6, 8} passes, while {7} is refused.
    if (metrics.singleRows.empty() || metrics.doubleRows.size() < 2) {
        error = "the horizontal lines do not run from edge to edge";
        return false;
    }
    return true;
}

bool BoxGlyphJoins(const std::vector<uint8_t>& glyph, const BoxArms& arms, const BoxMetrics& metrics) {
    if (glyph.empty()) return false;
    // The match is exact: with singleColumns 0x18, a top row of 0x3C fails for a SINGLE up arm,
    // and any pixel in that row fails for NONE.
    return glyph.front() == ColumnsOf(arms.up, metrics) && glyph.back() == ColumnsOf(arms.down, metrics) &&
           RowsWithBit(glyph, 0x80) == RowsOf(arms.left, metrics) &&
           RowsWithBit(glyph, 0x01) == RowsOf(arms.right, metrics);
}

std::vector<int> BoxStrokeRows(const BoxArms& arms, const BoxMetrics& metrics) {
    // A glyph's horizontal arms are all single or all double in these code pages.
    if (arms.left == BoxLine::DOUBLE || arms.right == BoxLine::DOUBLE) return metrics.doubleRows;
    if (arms.left == BoxLine::SINGLE || arms.right == BoxLine::SINGLE) return metrics.singleRows;
    // With vertical arms alone, as in 0x2502, there are no rows to hold in place.
    return {};
}

}  // namespace fontgen
