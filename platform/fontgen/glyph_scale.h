// Fitting an 8-pixel-wide glyph into fewer rows by keeping a selection of its rows.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace fontgen {

// Target row <- source row pairs that the selection must keep.
using RowAnchors = std::vector<std::pair<int, int>>;

// Keeps `height` of the glyph's rows (height <= glyph rows): each dropped row merges into the
// nearest kept row above or below it, and the selection loses the fewest pixels that way, ties
// going to an even spread. Empty when the anchors cannot all be kept.
std::vector<uint8_t> GlyphScaleRows(const std::vector<uint8_t>& glyph, int height, const RowAnchors& anchors);

}  // namespace fontgen
