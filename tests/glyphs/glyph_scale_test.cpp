// Fitting a glyph into fewer rows, and the join check of box-drawing pieces.
#include "glyph_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "box_drawing.h"

namespace {

using Rows = std::vector<uint8_t>;

TEST(GlyphScale, KeepsEveryStrokeOfThreeLinesInHalfTheRows) {
    // ≡ in 16 rows: lines at rows 4, 7 and 10. In 8 rows all three must stay, a blank row between.
    const Rows triple = {0, 0, 0, 0, 0xFE, 0, 0, 0xFE, 0, 0, 0xFE, 0, 0, 0, 0, 0};
    const Rows out = fontgen::GlyphScaleRows(triple, 8, {});
    ASSERT_EQ(8u, out.size());
    std::vector<int> lines;
    for (int r = 0; r < 8; ++r) {
        if (out[r] == 0xFE)
            lines.push_back(r);
        else
            EXPECT_EQ(0, out[r]) << r;
    }
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(2, lines[1] - lines[0]);
    EXPECT_EQ(2, lines[2] - lines[1]);
}

TEST(GlyphScale, DropsRepeatedRowsBeforeDistinctOnes) {
    // 16 -> 14 of a shape whose rows all differ but for two repeats: only the repeats go.
    const Rows shape = {0x81, 0x42, 0x24, 0x18, 0x3C, 0x3C, 0x66, 0x66,
                        0xC3, 0xFF, 0xC3, 0x99, 0xA5, 0x5A, 0x7E, 0xE7};
    const Rows out = fontgen::GlyphScaleRows(shape, 14, {});
    const Rows expected = {0x81, 0x42, 0x24, 0x18, 0x3C, 0x66, 0xC3,
                           0xFF, 0xC3, 0x99, 0xA5, 0x5A, 0x7E, 0xE7};
    EXPECT_EQ(expected, out);
}

TEST(GlyphScale, AnchorsPutStrokesOnTheGivenRows) {
    // ╤ in 16 rows (═ at rows 6 and 8, │ below) into 8 rows with ═ at rows 2 and 4.
    const Rows tee = {0, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18};
    const Rows out = fontgen::GlyphScaleRows(tee, 8, {{2, 6}, {4, 8}});
    EXPECT_EQ((Rows{0, 0, 0xFF, 0, 0xFF, 0x18, 0x18, 0x18}), out);
    // A selection can keep at most one row per target row, in order.
    EXPECT_TRUE(fontgen::GlyphScaleRows(tee, 8, {{2, 8}, {4, 6}}).empty());
    EXPECT_TRUE(fontgen::GlyphScaleRows(tee, 8, {{0, 15}}).empty());
    EXPECT_TRUE(fontgen::GlyphScaleRows(tee, 17, {}).empty());
}

fontgen::BoxMetrics Metrics8() {
    // The 8x8 lines: │ 0x18, ║ 0x36, ─ at row 4, ═ at rows 2 and 4.
    fontgen::BoxMetrics m;
    std::string error;
    EXPECT_TRUE(fontgen::BoxMetricsFromGlyphs(Rows(8, 0x18), Rows(8, 0x36), Rows{0, 0, 0, 0, 0xFF, 0, 0, 0},
                                              Rows{0, 0, 0xFF, 0, 0xFF, 0, 0, 0}, m, error))
        << error;
    return m;
}

TEST(BoxDrawing, JoinCheckWantsTheStrokesOfThePlainLines) {
    const fontgen::BoxMetrics m = Metrics8();
    const auto arms = fontgen::BoxDrawingArms(U'\u2562');  // ╢: double up and down, single left
    ASSERT_TRUE(arms.has_value());
    EXPECT_TRUE(fontgen::BoxGlyphJoins({0x36, 0x36, 0x36, 0x36, 0xF6, 0x36, 0x36, 0x36}, *arms, m));
    // Thin strokes that miss the neighbours' columns; a single line standing in for the double one.
    EXPECT_FALSE(fontgen::BoxGlyphJoins({0x14, 0x14, 0x14, 0x14, 0xF4, 0x14, 0x14, 0x14}, *arms, m));
    EXPECT_FALSE(fontgen::BoxGlyphJoins({0x18, 0x18, 0x18, 0x18, 0xF8, 0x18, 0x18, 0x18}, *arms, m));
    // Left arm on the wrong row.
    EXPECT_FALSE(fontgen::BoxGlyphJoins({0x36, 0x36, 0x36, 0xF6, 0x36, 0x36, 0x36, 0x36}, *arms, m));
    EXPECT_FALSE(fontgen::BoxDrawingArms(U'A').has_value());
}

TEST(BoxDrawing, MetricsRefuseCrookedLines) {
    fontgen::BoxMetrics m;
    std::string error;
    EXPECT_FALSE(fontgen::BoxMetricsFromGlyphs(Rows{0x18, 0x18, 0x10, 0x18}, Rows(4, 0x36),
                                               Rows{0, 0xFF, 0, 0}, Rows{0xFF, 0, 0xFF, 0}, m, error));
    EXPECT_FALSE(fontgen::BoxMetricsFromGlyphs(Rows(4, 0x18), Rows(4, 0x36), Rows{0, 0x7F, 0, 0},
                                               Rows{0xFF, 0, 0xFF, 0}, m, error));
}

}  // namespace
