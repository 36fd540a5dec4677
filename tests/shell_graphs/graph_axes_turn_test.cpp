// The turn axis in a game's own graph area, in the demand game's form and the competition game's,
// on the alternate display (640 x 480) where the two differ.
#include "graph_axes_turn.h"

#include <gtest/gtest.h>

#include "all_profiles.h"
#include "chart.h"
#include "font.h"
#include "graph_mode.h"
#include "graph_pixels.h"
#include "graphics.h"
#include "text_adapter.h"
#include "video.h"

namespace {

using pctest::AnyOf;
using pctest::Pixel;

class AxesTurnTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::SetAdapterForTest(pc::AdapterKind::Alt);
        pc::GraphicsResetForTest();
        tools::altDisplay = 1;
        int driver = pc::DETECT, mode = 0;
        pc::initgraph(&driver, &mode, " ");
        tools::GraphModeSet(tools::GRAPH_MODES_SCREENS, driver);
        tools::FontInstallGraphics();
        // The chart's globals elsewhere: the axes keep to the area given.
        tools::chartLeft = 300;
        tools::chartBottom = 100;
    }
    void TearDown() override {
        tools::altDisplay = 0;
        pc::GraphicsResetForTest();
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
    }
};

// Area 25..489 by 10..311 on a 479-row layout: ten grid columns 464 / 10 = 46 apart from x 26 and
// rows 301 / 10 = 30 apart, or five: 92 and 60 apart; each row doubled one lower.
TEST_F(AxesTurnTest, BothForms) {
    struct Case {
        const shell::GraphAxesTurnForm* form;
        bool tenColumns;
        int captionX;
    };
    const Case cases[] = {{&klint::kAxesTurn, false, 510}, {&nelb::kAxesTurn, true, 500}};
    const shell::GraphArea area{.left = 25, .right = 489, .top = 10, .bottom = 311, .maxX = 639, .maxY = 479};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.captionX);
        pc::cleardevice();
        shell::GraphDrawAxesTurn(*c.form, area);
        EXPECT_EQ(Pixel(25, 150), 9);   // the y axis in colour 9 on the alternate display
        EXPECT_EQ(Pixel(494, 311), 9);  // the x axis to right + 5
        EXPECT_EQ(Pixel(300, 251), 9);  // a grid row of both forms in 0x39, doubled
        EXPECT_EQ(Pixel(300, 252), 9);
        EXPECT_EQ(Pixel(118, 100), 9);  // a column of both forms
        EXPECT_EQ(Pixel(72, 100) == 9, c.tenColumns);
        EXPECT_EQ(Pixel(300, 281) == 9, c.tenColumns);  // as many rows as columns
        // "N партии" at (captionX, bottom + 5) in colour 1.
        EXPECT_TRUE(AnyOf(1, c.captionX, 316, c.captionX + 7, 323));
        EXPECT_EQ(AnyOf(1, 500, 316, 501, 323), c.captionX == 500);
    }
}

// A layout lower than 340 rows has five grid rows.
TEST_F(AxesTurnTest, FiveRowsOnALowLayout) {
    pc::cleardevice();
    shell::GraphDrawAxesTurn(nelb::kAxesTurn,
                             {.left = 25, .right = 489, .top = 10, .bottom = 131, .maxX = 639, .maxY = 199});
    // 121 / 5 = 24 apart: 107, 83, ...
    EXPECT_EQ(Pixel(300, 107), 9);
    EXPECT_NE(Pixel(300, 119), 9);
}

}  // namespace
