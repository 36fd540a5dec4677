// The key cap the graph screens share: the same cap for every style but the label's colour, the
// thickness it leaves for a caller that keeps one, and the chart's cap in its own style.
#include "key_cap.h"

#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "graphics.h"

namespace {

using chart_test::ChartTest;

int Pixel(int x, int y) {
    return static_cast<int>(pc::getpixel(x, y));
}

// The cap at (10, 10) and the one at (10, 110), cell by cell over a 60 x 45 area: the cells that
// differ, as (colour in the first, colour in the second).
std::vector<std::pair<int, int>> Differences() {
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < 45; ++y) {
        for (int x = 0; x < 60; ++x) {
            const int a = Pixel(10 + x, 10 + y), b = Pixel(10 + x, 110 + y);
            if (a != b) out.emplace_back(a, b);
        }
    }
    return out;
}

TEST_F(ChartTest, KeyCapStylesDifferOnlyInTheLabelColour) {
    tools::KeyCapDraw(10, 10, "ESC", {.labelColor = 1});
    tools::KeyCapDraw(10, 110, "ESC", {.labelColor = 0});
    const auto diff = Differences();
    EXPECT_GT(diff.size(), 10u);
    for (const auto& [a, b] : diff) {
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 0);
    }
}

TEST_F(ChartTest, ChartKeyCapIsTheCapWithItsLabelInTheAlternateFlagsColour) {
    for (const uint8_t alt : {0, 1}) {
        tools::altDisplay = alt;
        pc::cleardevice();
        tools::ChartDrawKeyCap(chart, 10, 10, "\x1A");
        tools::KeyCapDraw(10, 110, "\x1A", {.labelColor = alt});
        EXPECT_TRUE(Differences().empty()) << int{alt};
        EXPECT_EQ(Pixel(10 + 19, 10 + 16 + 21 * alt), 8)
            << int{alt};  // the bottom edge: 37 high on the alternate display
    }
}

TEST_F(ChartTest, KeyCapFramesInTheLineStyleInUse) {
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    tools::KeyCapDraw(10, 110, "F1", {.frameThickness = 0});
    tools::KeyCapDraw(10, 10, "F1", {});
    EXPECT_EQ(Pixel(20, 10 - 1), 0);    // thin: nothing above the top edge
    EXPECT_EQ(Pixel(20, 110 - 1), 15);  // thick: the top edge one pixel higher
    pc::line(100, 200, 200, 200);
    EXPECT_EQ(Pixel(150, 201), 0);  // the thin lines the first cap set are still in use
}

TEST_F(ChartTest, KeyCapLeavesThinLinesAndTheColourInUse) {
    int kept = pc::THICK_WIDTH;
    pc::setcolor(5);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    tools::KeyCapDraw(10, 10, "F1", {.keptThickness = &kept});
    EXPECT_EQ(kept, pc::NORM_WIDTH);
    EXPECT_EQ(pc::getcolor(), 5);
    pc::line(100, 100, 200, 100);
    EXPECT_EQ(Pixel(150, 101), 0);  // thin
}

}  // namespace
