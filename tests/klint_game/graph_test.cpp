// The research history's graph: its ranges and y rules, the label interval, and one graph drawn
// in process checked at pixels worked out by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expected_png.h"
#include "game_fixture.h"
#include "graphics.h"
#include "keyboard.h"
#include "klint/history_graph.h"
#include "text_adapter.h"
#include "video.h"

namespace klinttest {
namespace {

namespace kw = pc::keyword;
using Keys = std::vector<pctest::ScriptItem>;

// A plot of 272 pixels from y 10 to 282.
constexpr int TOP = 10, BOTTOM = 282;

TEST(KlintGraph, RangesAndYRules) {
    struct Case {
        const char* name;
        std::vector<float> values;
        float min, max, scale;
        float v;
        int y;
    };
    const Case cases[] = {
        // 272 / 30; 40 at the top, 10 at 10 + floor(30 x 9.067) = 282.
        {"rising", {10, 20, 30, 40}, 10, 40, 272.0f / 30, 40, TOP},
        // 20: 10 + floor(20 x 9.0667) = 10 + 181.
        {"inside", {10, 20, 30, 40}, 10, 40, 272.0f / 30, 20, 191},
        // All equal: 272 / 5 over M alone, drawn along the top.
        {"all equal", {5, 5, 5}, 5, 5, 272.0f / 5, 5, TOP},
        // All 0: M = 10, 272 / 10, along the top.
        {"all zero", {0, 0}, 0, 0, 27.2f, 0, TOP},
        // Negative minimum: from the bottom; 272 / 40 = 6.8, 10 at 282 - floor(20 x 6.8) = 146.
        {"negative", {-10, 30, 10}, -10, 30, 6.8f, 10, 146},
        {"negative, its minimum", {-10, 30, 10}, -10, 30, 6.8f, -10, BOTTOM},
        // Maximum 0 under a negative minimum: M = 10, 272 / 30; 0 at 282 - floor(20 x 9.067) = 101.
        {"maximum 0", {-20, 0}, -20, 0, 272.0f / 30, 0, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const shell::GraphRange r = klint::GraphTurnRangeOf(c.values, TOP, BOTTOM);
        EXPECT_EQ(r.min, c.min);
        EXPECT_EQ(r.max, c.max);
        EXPECT_FLOAT_EQ(r.scale, c.scale);
        EXPECT_EQ(klint::GraphTurnValueY(r, c.v, TOP, BOTTOM), c.y);
    }
}

TEST(KlintGraph, LabelInterval) {
    const std::vector<std::pair<int, int>> cases = {{2, 1},    {10, 1},   {11, 1},   {25, 2},  {100, 10},
                                                    {101, 12}, {200, 25}, {201, 33}, {300, 50}};
    for (const auto& [count, interval] : cases)
        EXPECT_EQ(klint::GraphTurnLabelInterval(count), interval) << count;
}

class GraphTest : public GameTest {
protected:
    void Use(pc::AdapterKind kind) {
        pc::SetAdapterForTest(kind);
        tools::altDisplay = kind == pc::AdapterKind::Alt ? 1 : 0;
        klint::GameStartGraphics(*session);
    }
    // Four price turns, F4, F6, price and sales picked: the graph waits for its key.
    void DrawPricesAndSales() {
        Keys keys{K(kw::ENTER), K(kw::ENTER), K(kw::ENTER)};
        keys = keys + Typed("10") + Typed("50") + Typed("20");
        for (const char* p : {"20", "30", "40"}) keys = keys + Keys{K(kw::ENTER)} + Typed(p);
        keys = keys + Keys{K(kw::F(4)), K(kw::F(6)), K(kw::SPACE), K(kw::DOWN), K(kw::DOWN),
                           K(kw::DOWN), K(kw::DOWN), K(kw::SPACE), K(kw::ENTER)};
        Script(keys);
        RunMainMenu();
    }
    static unsigned Pixel(int x, int y) { return pc::getpixel(x, y); }
    static bool AnyPixel(int x1, int y1, int x2, int y2, unsigned color) {
        for (int y = y1; y <= y2; ++y) {
            for (int x = x1; x <= x2; ++x) {
                if (Pixel(x, y) == color) return true;
            }
        }
        return false;
    }
};

// Prices 10, 20, 30, 40 and sales 540, 680, 420, 0 picked on VGA: plot 25 .. 489 by 10 .. 281 (the
// page's colour 0 is shown as the background 7),
// x step (489 - 25) div 3 = 154, points at x 25, 179, 333, 487. Price 40 (its maximum) at 487, 10
// in colour 10; sales 680 (its maximum) at 179, 10 in colour 12; the label "2" under x 179 in colour
// 4. Legend: h = 639 div 50 = 12, the sample lines at y 10 and 10 + 6 + 12 + 12 + 17 = 57.
TEST_F(GraphTest, OneGraphAtItsPixels) {
    Use(pc::AdapterKind::Vga);
    DrawPricesAndSales();
    ASSERT_EQ(session->graphArea.right, 489);
    ASSERT_EQ(session->graphArea.bottom, 281);
    EXPECT_EQ(pc::getbkcolor(), 7);
    EXPECT_EQ(Pixel(487, 10), 10u);
    // Halfway from 10 at 10 + floor(30 x 271 / 30) = 280 or so to 20 at 10 + floor(20 x 9.033) = 190.
    EXPECT_TRUE(AnyPixel(102, 231, 102, 239, 10));
    EXPECT_EQ(Pixel(179, 10), 12u);
    EXPECT_EQ(Pixel(487, 280), 12u);  // sales 0, the minimum: 10 + floor(680 x 271 / 680)
    EXPECT_TRUE(AnyPixel(179, 286, 186, 293, 4));
    EXPECT_TRUE(AnyPixel(25, 286, 32, 293, 4));
    EXPECT_EQ(Pixel(525, 10), 10u);
    EXPECT_EQ(Pixel(525, 57), 12u);
    EXPECT_TRUE(AnyPixel(370, 319, 377, 326, 4)) << "the block number";
}

// After the graph the table shows the block's first page again, its captions rewritten.
TEST_F(GraphTest, TableBackOnTheFirstPage) {
    Use(pc::AdapterKind::Vga);
    Keys keys{K(kw::ENTER), K(kw::ENTER), K(kw::ENTER)};
    keys = keys + Typed("1") + Typed("50") + Typed("20");
    for (int t = 2; t <= 12; ++t) keys = keys + Keys{K(kw::ENTER)} + Typed(std::to_string(t));
    Script(keys + Keys{K(kw::F(4)), K(kw::RIGHT), K(kw::F(6)), K(kw::SPACE), K(kw::ENTER), K(kw::ESC)});
    RunMainMenu();
    const auto& waits = frontEnd->waits;
    ASSERT_GE(waits.size(), 4u);
    EXPECT_EQ(RowOf(waits[waits.size() - 4], 10, 27, 52).substr(0, 8), "       6") << "the page before F6";
    const Screen& back = waits.back();
    EXPECT_EQ(RowOf(back, 10, 27, 52).substr(0, 16), "       1       2");
    EXPECT_EQ(RowOf(back, 11, 2, 27), " цена продажи товара       ");
    EXPECT_EQ(RowOf(back, 11, 27, 9), "      1.0");
}

// The same graph as shown on EGA and on the alternate display (480 lines, its own colours).
TEST_F(GraphTest, ShownOnEgaAndTheAlternateDisplay) {
    Use(pc::AdapterKind::Ega);
    DrawPricesAndSales();
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/graph_ega.png");

    Fresh();
    Use(pc::AdapterKind::Alt);
    DrawPricesAndSales();
    EXPECT_EQ(session->graphArea.bottom, 311);
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/graph_alt.png");
}

}  // namespace
}  // namespace klinttest
