// The single and double line box-drawing characters, and how their strokes must lie so that
// neighbouring cells join.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fontgen {

enum class BoxLine : uint8_t { NONE, SINGLE, DOUBLE };

struct BoxArms {
    BoxLine up = BoxLine::NONE;
    BoxLine down = BoxLine::NONE;
    BoxLine left = BoxLine::NONE;
    BoxLine right = BoxLine::NONE;
};

// Where the strokes lie in one glyph height: the row byte of a vertical line, the rows of a
// horizontal line.
struct BoxMetrics {
    uint8_t singleColumns = 0;
    uint8_t doubleColumns = 0;
    std::vector<int> singleRows;
    std::vector<int> doubleRows;
};

// The arms of a box-drawing character of code pages 437 and 866; none for any other character.
std::optional<BoxArms> BoxDrawingArms(char32_t cp);

// Takes the metrics from a font's glyphs of │ ║ ─ ═ (8 pixels wide, one byte per row).
bool BoxMetricsFromGlyphs(const std::vector<uint8_t>& vertical, const std::vector<uint8_t>& verticalDouble,
                          const std::vector<uint8_t>& horizontal,
                          const std::vector<uint8_t>& horizontalDouble, BoxMetrics& metrics,
                          std::string& error);

// True when the glyph's strokes meet the cell edges exactly where the arms ask: the top and bottom
// rows hold the vertical lines, the leftmost and rightmost columns the horizontal ones.
bool BoxGlyphJoins(const std::vector<uint8_t>& glyph, const BoxArms& arms, const BoxMetrics& metrics);

// The rows of the glyph's horizontal strokes (those a change of height must keep in line).
std::vector<int> BoxStrokeRows(const BoxArms& arms, const BoxMetrics& metrics);

}  // namespace fontgen
