// Ranges of the history line graphs, case by case, worked out from their rules.
#include "graph_common_range.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace {

using shell::GraphRange;

// The expected min and max are the values as found, even where the scale comes from a substitute
// maximum. Zeros from -5 up to 0 report max 0, yet the scale is 100 / (10 + 5).
struct SeriesCase {
    const char* what;
    std::vector<float> row;  // one row; slots outside first .. first + count - 1 hold 1000
    // May lie before the row: first -3 with count 5 covers slots -3 to 1, so only slots 0 and 1
    // are read and the 1000 in slot 2 stays out.
    int first;
    int count;
    std::optional<float> marker;
    float min, max, scale;  // height 100
};

TEST(GraphSeriesRange, Cases) {
    const std::vector<SeriesCase> cases = {
        {"spread", {1000, 2, 8, 4, 1000}, 1, 3, {}, 2, 8, 100.0F / 6},
        {"all zero: maximum taken as 10", {1000, 0, 0, 0}, 1, 3, {}, 0, 0, 10},
        {"flat: scaled by its maximum", {5, 5, 5}, 0, 3, {}, 5, 5, 20},
        {"flat below zero", {-4, -4}, 0, 2, {}, -4, -4, -25},
        {"maximum 0 over negatives: 10 - (-5)", {-5, 0, 1000}, 0, 2, {}, -5, 0, 100.0F / 15},
        {"below the flatness threshold", {2, 2.0005F}, 0, 2, {}, 2, 2.0005F, 100.0F / 2.0005F},
        {"negative values count without a marker", {-1, 3, 7}, 0, 3, {}, -1, 7, 12.5F},
        {"marker values skipped", {-1, 3, -1, 7}, 0, 4, -1.0F, 3, 7, 25},
        {"only markers: the marker stays", {-1, -1}, 0, 2, -1.0F, -1, -1, -100},
        {"slots past the row are not read", {1000, 6, 9}, 1, 40, {}, 6, 9, 100.0F / 3},
        {"slots before the row are not read", {6, 9, 1000}, -3, 5, {}, 6, 9, 100.0F / 3},
    };
    for (const SeriesCase& c : cases) {
        std::vector<float> table(c.row);
        table.push_back(1000);  // a second row right after: must not count
        // The row width is the case's own length, without the extra 1000, so a count of 40 has to
        // stop at the row's end.
        const shell::GraphValues values{table, static_cast<int>(c.row.size()), c.marker};
        const GraphRange r = shell::GraphSeriesRange(values, 0, c.first, c.count, 100);
        EXPECT_FLOAT_EQ(r.min, c.min) << c.what;
        EXPECT_FLOAT_EQ(r.max, c.max) << c.what;
        EXPECT_FLOAT_EQ(r.scale, c.scale) << c.what;
    }
}

// The scales given in series are only placeholders, since the call replaces them. The height is
// 110 - 10 = 100, so a range of -2 to 8 gives 100 / 10 = 10.
struct CommonCase {
    const char* what;
    std::vector<GraphRange> series;
    std::optional<float> marker;
    float min, max, scale;  // top 10, bottom 110
};

// A series whose min and max both equal the marker counts as missing. An all-zero set divides by
// 0.5 here, giving 200, where a single all-zero series divides by 10.
TEST(GraphCommonRange, Cases) {
    const std::vector<CommonCase> cases = {
        {"one range over all", {{2, 8, 1}, {1, 3, 1}, {-2, 5, 1}}, {}, -2, 8, 10},
        {"later series widen it", {{0, 1, 1}, {0, 4, 1}}, {}, 0, 4, 25},
        {"all zero: divisor 0.5", {{0, 0, 10}, {0, 0, 10}}, {}, 0, 0, 200},
        {"all flat at 5: divisor 5", {{5, 5, 20}, {5, 5, 20}}, {}, 5, 5, 20},
        {"below the threshold: divisor the maximum", {{2, 2.0005F, 1}}, {}, 2, 2.0005F, 100.0F / 2.0005F},
        {"missing series left out", {{-1, -1, 0}, {3, 7, 0}, {-1, -1, 0}, {2, 4, 0}}, -1.0F, 2, 7, 20},
        {"without a marker -1 is a value", {{-1, -1, 0}, {3, 7, 0}}, {}, -1, 7, 12.5F},
        {"all missing: the marker", {{-1, -1, 0}, {-1, -1, 0}}, -1.0F, -1, -1, -100},
    };
    // Taken by copy because the call writes the common scale into the series, and the table of
    // cases is const.
    for (CommonCase c : cases) {
        const shell::GraphCommon common = shell::GraphCommonRange(c.series, 10, 110, c.marker);
        EXPECT_FLOAT_EQ(common.min, c.min) << c.what;
        EXPECT_FLOAT_EQ(common.max, c.max) << c.what;
        EXPECT_FLOAT_EQ(common.scale, c.scale) << c.what;
        // Missing series get the common scale too.
        for (std::size_t s = 0; s < c.series.size(); ++s)
            EXPECT_FLOAT_EQ(c.series[s].scale, c.scale) << c.what << s;
    }
}

TEST(GraphCommonRange, OfPickedRowsKeepsEachRowsOwnRange) {
    // Rows of four slots; the picked rows 2 and 0 over slots 1 and 2.
    const std::array<float, 12> table = {9, 1, 3, 9, 0, 0, 0, 0, 9, -2, 4, 9};
    // The order matters: out[0] belongs to row 2 and out[1] to row 0. The 9s in the outer slots
    // would show up as a maximum if the slot window slipped.
    const std::array<int16_t, 2> rows = {2, 0};
    std::array<GraphRange, 2> out{};
    const shell::GraphCommon c = shell::GraphCommonRangeOf({table, 4, std::nullopt}, rows, 1, 2, 10, 70, out);
    EXPECT_FLOAT_EQ(out[0].min, -2);
    EXPECT_FLOAT_EQ(out[0].max, 4);
    EXPECT_FLOAT_EQ(out[1].min, 1);
    EXPECT_FLOAT_EQ(out[1].max, 3);
    EXPECT_FLOAT_EQ(c.min, -2);
    EXPECT_FLOAT_EQ(c.max, 4);
    // The height is 70 - 10 = 60 and the joint range -2 to 4, so 60 / 6 = 10.
    EXPECT_FLOAT_EQ(c.scale, 10);
    EXPECT_FLOAT_EQ(out[0].scale, 10);
    EXPECT_FLOAT_EQ(out[1].scale, 10);
}

}  // namespace
