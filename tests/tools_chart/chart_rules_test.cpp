// Block rules, plot bottoms, rotation, flat and missing series, and the views' keys.
#include <gtest/gtest.h>

#include "all_profiles.h"
#include "chart_fixture.h"
#include "scripted_frontend.h"

namespace {

using chart_test::ChartTest;
using tools::ChartBlockRule;
using tools::ChartTraceKind;

// A span for block n lies between entries n and n + 1 of the table. For block 1 these are 4 and 9:
// the four rules give columns 5 to 8, 5 to 9, 6 to 9 and 5 to 9, in the order of the cases. Two
// equal entries, as for block 3 (15 and 15), give a count of 0 and not -1.
TEST(ChartBlockRange, RulesOnATableOfBlockStarts) {
    const std::array<int16_t, 5> table = {-1, 4, 9, 15, 15};
    struct Case {
        ChartBlockRule rule;
        int block;
        int first;
        int count;
    };
    const std::vector<Case> cases = {
        {ChartBlockRule::BeforeNextEntry, 1, 5, 4},
        {ChartBlockRule::BeforeNextEntry, 2, 10, 5},
        {ChartBlockRule::BeforeNextEntry, 3, 16, 0},
        {ChartBlockRule::ToNextEntrySkippingLaterOpenings, 1, 5, 5},
        {ChartBlockRule::ToNextEntrySkippingLaterOpenings, 2, 11, 5},
        {ChartBlockRule::ToNextEntrySkippingLaterOpenings, 3, 17, 0},
        {ChartBlockRule::BeforeNextEntrySkippingOpenings, 1, 6, 4},
        {ChartBlockRule::BeforeNextEntrySkippingOpenings, 2, 11, 5},
        {ChartBlockRule::BeforeNextEntrySkippingOpenings, 3, 17, 0},
        {ChartBlockRule::ToNextEntry, 1, 5, 5},
        {ChartBlockRule::ToNextEntry, 2, 10, 6},
        {ChartBlockRule::ToNextEntry, 3, 16, 0},
        // No next entry, or no block: nothing to show.
        {ChartBlockRule::BeforeNextEntry, 4, 0, 0},
        {ChartBlockRule::ToNextEntry, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const tools::ChartBlockSpan span = tools::ChartBlockRangeOf(c.rule, table, c.block);
        EXPECT_EQ(span.count, c.count) << static_cast<int>(c.rule) << " block " << c.block;
        // An empty span has no meaningful start, so the first columns 16 and 17 written in the
        // cases of count 0 are not compared.
        if (c.count > 0) {
            EXPECT_EQ(span.first, c.first) << static_cast<int>(c.rule) << " block " << c.block;
        }
    }
}

TEST_F(ChartTest, BlockRangeStaysWithinTheRows) {
    blockTable_ = {-1, 4, 20};  // rule A: columns 5 to 19 of rows of 8
    tools::ChartComputeBlockRange(chart);
    EXPECT_EQ(chart.chartFirstColumn, 5);
    // The table alone would give 20 - 4 - 1 = 15 turns, running past the row. With 8 columns to a
    // row just 5, 6 and 7 remain.
    EXPECT_EQ(chart.chartTurnCount, 3);
}

// The expected bottoms are distances up from the last screen line. For kvl on the 349-line screen,
// 3 slots give 349 - 53 = 296 and 4 slots give 349 - 49 = 300. On the alternate display another
// 130 comes off: 479 - 49 - 130 = 300 for 2 slots.
TEST_F(ChartTest, PlotBottomPerGameAndSlotCount) {
    struct Case {
        const tools::ChartGameSpec* game;
        int alt;
        int slots;
        int bottom;
    };
    const std::vector<Case> cases = {
        {&zemb::kChartSpec, 0, 4, 284},  {&zemb::kChartSpec, 1, 3, 479 - 65 - 100},
        {&kvl::kChartSpec, 0, 3, 296},   {&kvl::kChartSpec, 0, 4, 300},
        {&kvl::kChartSpec, 1, 1, 296},   {&kvl::kChartSpec, 1, 2, 300},
        {&dorv::kChartSpec, 0, 3, 281},  {&qem::kChartQuarters, 1, 2, 311},
        {&yal::kChartSpec, 0, 3, 299},   {&yal::kChartSpec, 1, 2, 299},
        {&nelb::kChartSpec, 0, 4, 281},  {&nelb::kChartSpec, 0, 5, 277},
        {&nelb::kChartSpec, 1, 1, 307},  {&firma::kChartSpec, 0, 3, 296},
        {&firma::kChartSpec, 0, 4, 300}, {&firma::kChartSpec, 1, 2, 350},
    };
    for (const Case& c : cases) {
        tools::ChartBinding binding = chart.binding;
        binding.spec = c.game;
        tools::ChartBind(chart, binding);
        // The display globals change after ChartBind, so the expected value comes out only if
        // ChartViewBottom reads them, and the slot count, at the time of the call.
        tools::altDisplay = static_cast<uint8_t>(c.alt);
        tools::screenMaxY = static_cast<int16_t>(c.alt == 1 ? 479 : 349);
        chart.ChartSlotTable.count = static_cast<int16_t>(c.slots);
        EXPECT_EQ(tools::ChartViewBottom(chart), c.bottom) << c.game->yLabelFormat << " alt " << c.alt;
    }
}

TEST_F(ChartTest, FirstViewScalesWithTheBottomItsAxesUse) {
    // The securities game: start-up bottom 349 - 68 = 281, the view's axes use 299.
    const std::array<float, 3> values = {0, 0, 8};
    const std::array<const char*, 1> captions = {" прибыль"};
    const std::array<int16_t, 3> table = {-1, 0, 2};  // rule D: columns 1 and 2
    tools::ChartBinding binding;
    binding.spec = &yal::kChartSpec;
    binding.values = values;
    binding.rowStride = 3;
    binding.captions = captions;
    binding.blockTable = table;
    binding.blockNumber = &block_;
    tools::ChartBind(chart, binding);
    PickSlots({0});
    // Checked before the view runs, so that the 299 found afterwards is known to come from the
    // view and not from the binding.
    ASSERT_EQ(tools::chartBottom, 281);
    // The view waits for keys, so the script has to end with one that leaves it.
    pctest::UseScript({pctest::Key(pc::keyword::ESC)});
    tools::ChartShowBars(chart);
    EXPECT_EQ(tools::chartBottom, 299);
    // h = 299 - 10 - 25 = 264, range 0 to 8: 33 pixels per unit; the bar of 8 reaches 299 - 264
    // (with the start-up bottom it would be 246 / 8 and reach only 299 - 246).
    EXPECT_EQ(chart.ChartSeriesRange[0].scale, 33.0F);
    // One slot over columns 1 and 2 gives two bars. A value of 0 still yields a box, with its top
    // on its base line; only a missing value yields none. In the recorded arguments, 1 is the base
    // y and 3 the top y.
    const std::vector<chart_test::Call> boxes = OfKind(ChartTraceKind::Box);
    ASSERT_EQ(boxes.size(), 2U);
    EXPECT_EQ(boxes[0].args[1], 299);
    EXPECT_EQ(boxes[0].args[3], 299);
    EXPECT_EQ(boxes[1].args[3], 35);
    // The top y label, 10 grid steps of 264 / 10 up, names the maximum.
    const std::vector<chart_test::Call> texts = OfKind(ChartTraceKind::Text);
    // The grid step is a whole number: 264 / 10 gives 26, and ten steps give 260. The top label
    // therefore sits at y = 39, four pixels below the top of the bar of 8 at 35.
    EXPECT_EQ(texts[10].args[1], 299 - 260);
    EXPECT_EQ(texts[10].text, "       8");
}

struct Rotation {
    int count;
    int turns;  // Up when positive, Down when negative
    // The row expected in each slot after the turns. Slots from count on take no part and keep
    // their own row.
    std::vector<int16_t> indicators;
};

class ChartRotationTest : public ChartTest, public ::testing::WithParamInterface<Rotation> {};

// Up moves the last shown slot to the front and shifts the others back by one. For count 4 and one
// turn, slot 0 ends with row 3, minimum 13, maximum 23, edge colour 5 and fill colour 61, but
// still has scale 0.
TEST_P(ChartRotationTest, MovesIndicatorRangeAndColoursButNotTheScale) {
    const Rotation& r = GetParam();
    tools::ChartBinding binding = chart.binding;
    binding.spec = r.count == 5 ? &nelb::kChartSpec : &kvl::kChartSpec;
    tools::ChartBind(chart, binding);
    chart.ChartSlotTable.count = static_cast<int16_t>(r.count);
    // Each slot gets a different minimum, maximum and scale, so a value found later tells which
    // slot it came from. All five are filled, even when fewer are shown, to catch a rotation that
    // reaches too far.
    for (std::size_t s = 0; s < 5; ++s) {
        chart.ChartSlotTable.indicator[s] = static_cast<int16_t>(s);
        chart.ChartSeriesRange[s] = {static_cast<float>(10 + s), static_cast<float>(20 + s),
                                     static_cast<float>(s)};
    }
    for (int i = 0; i < std::abs(r.turns); ++i) {
        if (r.turns > 0) {
            tools::ChartRotateUp(chart);
        } else {
            tools::ChartRotateDown(chart);
        }
    }
    // Both colour tables are indexed by the row and not by the slot, because a row keeps its
    // colours wherever it is moved.
    const std::array<int16_t, 5> edgeOf = {2, 4, 1, 5, 56};
    const std::array<int16_t, 5> fillOf = {58, 60, 57, 61, 7};
    for (std::size_t s = 0; s < 5; ++s) {
        const int16_t k = r.indicators[s];
        EXPECT_EQ(chart.ChartSlotTable.indicator[s], k) << s;
        EXPECT_EQ(chart.ChartSeriesRange[s].min, 10.0F + static_cast<float>(k)) << s;
        EXPECT_EQ(chart.ChartSeriesRange[s].max, 20.0F + static_cast<float>(k)) << s;
        // The scale belongs to the position: it is compared with s, where the minimum and maximum
        // are compared with k.
        EXPECT_EQ(chart.ChartSeriesRange[s].scale, static_cast<float>(s)) << s;
        EXPECT_EQ(chart.ChartEdgeColors[s], edgeOf[static_cast<std::size_t>(k)]) << s;
        EXPECT_EQ(chart.ChartFillColors[s], fillOf[static_cast<std::size_t>(k)]) << s;
    }
}

// The cases cover both directions, a full circle (four turns of four slots change nothing), a
// single slot, which has nowhere to go, and counts below five, where the tail must stay as it was.
INSTANTIATE_TEST_SUITE_P(Orders, ChartRotationTest,
                         ::testing::Values(Rotation{4, 1, {3, 0, 1, 2, 4}}, Rotation{4, -1, {1, 2, 3, 0, 4}},
                                           Rotation{4, 2, {2, 3, 0, 1, 4}}, Rotation{3, 1, {2, 0, 1, 3, 4}},
                                           Rotation{3, -1, {1, 2, 0, 3, 4}}, Rotation{1, 1, {0, 1, 2, 3, 4}},
                                           Rotation{5, 1, {4, 0, 1, 2, 3}}, Rotation{4, 4, {0, 1, 2, 3, 4}}));

TEST_F(ChartTest, UpThenDownRestoresTheOrder) {
    tools::ChartRotateUp(chart);
    tools::ChartRotateDown(chart);
    for (std::size_t s = 0; s < 4; ++s) EXPECT_EQ(chart.ChartSlotTable.indicator[s], static_cast<int16_t>(s));
}

// Single-slot series of one block of three turns; h = bottom - 10 - 25.
struct Series {
    const tools::ChartGameSpec* game;
    std::array<float, 3> values;
    float min;
    float max;
    // The scale ChartComputeSlotRange gives the slot from its own values, before
    // ChartComputeRanges replaces it with the common one.
    float slotScale;
    float commonScale;
    // Kept apart from the slot's range because the two differ when every value is missing: the
    // slot then holds -10 and the common range 0.
    float commonMin;
    float commonMax;
};

class ChartSeriesTest : public ChartTest, public ::testing::WithParamInterface<Series> {};

TEST_P(ChartSeriesTest, Ranges) {
    const Series& c = GetParam();
    // Column 0 lies outside the block. Its 99 would become the maximum if a range calculation
    // started one column early.
    const std::array<float, 4> row = {99, c.values[0], c.values[1], c.values[2]};
    tools::ChartBinding binding = chart.binding;
    binding.spec = c.game;
    binding.values = row;
    binding.rowStride = 4;
    tools::ChartBind(chart, binding);
    // Columns 1 to 3: the investment game's block 1 after entry 0; the enterprise game's after its
    // opening state in column 0 (entry -1).
    if (c.game->blockRule == tools::ChartBlockRule::BeforeNextEntrySkippingOpenings) {
        // Entry 1 is -1 and this rule starts two columns after it, at 1. The count is 3 - (-1) - 1
        // = 3.
        blockTable_ = {0, -1, 3};
    } else {
        // Entry 1 is 0, so the block starts at column 1, and 4 - 0 - 1 = 3 columns follow.
        blockTable_ = {-1, 0, 4};
    }
    PickSlots({0});
    // No view runs here to set the bottom, and the scales are worked out from it, so it is fixed
    // by hand before the calculations.
    tools::chartBottom = 300;
    tools::ChartComputeBlockRange(chart);
    ASSERT_EQ(chart.chartTurnCount, 3);
    tools::ChartComputeSlotRange(chart, 0);
    // Must be read before the next call, which overwrites the scale in the same field.
    EXPECT_FLOAT_EQ(chart.ChartSeriesRange[0].scale, c.slotScale);
    tools::ChartComputeRanges(chart);
    EXPECT_EQ(chart.ChartSeriesRange[0].min, c.min);
    EXPECT_EQ(chart.ChartSeriesRange[0].max, c.max);
    EXPECT_FLOAT_EQ(chart.ChartSeriesRange[0].scale, c.commonScale);
    EXPECT_EQ(chart.chartCommonMin, c.commonMin);
    EXPECT_EQ(chart.chartCommonMax, c.commonMax);
}

// Plot height of 265 pixels for one slot and the bottom of 300 set in the test. Dividing it by the
// span gives pixels per unit: values 4 and 2 after a gap give 265 / 2 = 132.5.
constexpr float H = 300 - 10 - 25;
INSTANTIATE_TEST_SUITE_P(
    FlatAndMissing, ChartSeriesTest,
    ::testing::Values(
        // Equal values not 0: divided by the value itself.
        Series{&zemb::kChartSpec, {5, 5, 5}, 5, 5, H / 5, H / 5, 5, 5},
        // All 0: 10 for the slot, 0.5 for the common scale.
        Series{&zemb::kChartSpec, {0, 0, 0}, 0, 0, H / 10, H / 0.5F, 0, 0},
        // Without a marker a negative value counts; equal negatives are scaled by the value.
        Series{&zemb::kChartSpec, {-10, -10, -10}, -10, -10, H / -10, H / -10, -10, -10},
        // A gap: the first value that is not the marker starts the range.
        Series{&kvl::kChartSpec, {chart_test::M, 4, 2}, 2, 4, H / 2, H / 2, 2, 4},
        // All missing: the slot keeps the marker; the common range has no value and is 0.
        Series{&kvl::kChartSpec,
               {chart_test::M, chart_test::M, chart_test::M},
               -10,
               -10,
               H / -10,
               H / 0.5F,
               0,
               0}));

TEST_F(ChartTest, AllMissingSeriesDrawsNoBarNoRibbonNoLegendButTheTurnNumbers) {
    PickSlots({2});
    // One ESC for each of the two views; each takes its own key from the script.
    pctest::UseScript({pctest::Key(pc::keyword::ESC), pctest::Key(pc::keyword::ESC)});
    tools::ChartShowBars(chart);
    tools::ChartShowLines(chart);
    EXPECT_TRUE(OfKind(ChartTraceKind::Box).empty());
    EXPECT_TRUE(OfKind(ChartTraceKind::Ribbon).empty());
    int turnNumbers = 0;
    for (const chart_test::Call& c : OfKind(ChartTraceKind::Text)) {
        EXPECT_NE(c.text, "min=");
        // Turn numbers stand 5 pixels below the plot bottom, so their y of 301 tells them from the
        // other texts.
        if (c.args[1] == 296 + 5) ++turnNumbers;  // one slot: bottom 349 - 53
    }
    // Two views, each numbering all four turns although none has a value.
    EXPECT_EQ(turnNumbers, 2 * 4);
    const std::vector<chart_test::Call> texts = OfKind(ChartTraceKind::Text);
    // Texts 0 and 10 are the lowest and highest y labels of the first view. Both read 0.0 because
    // the common range is empty and falls back to 0.
    EXPECT_EQ(texts[0].text, "     0.0");
    EXPECT_EQ(texts[10].text, "     0.0");
}

TEST_F(ChartTest, BlocksOfOneAndOfNoTurns) {
    // One turn: one bar per slot at x0 with step (489 - 100 - 70) / 2 = 159; no ribbon.
    blockTable_ = {-1, 2, 4};  // rule A: column 3 only
    pctest::UseScript({pctest::Key(pc::keyword::ESC), pctest::Key(pc::keyword::ESC)});
    tools::ChartShowBars(chart);
    const std::vector<chart_test::Call> boxes = OfKind(ChartTraceKind::Box);
    ASSERT_EQ(boxes.size(), 3U);  // slot 2 is missing
    // Slots are drawn from the back plane to the front, so the last of the three boxes is slot 0,
    // standing at the left edge of the plot.
    EXPECT_EQ(boxes[2].args[0], 70);
    EXPECT_EQ(boxes[2].args[2], 70 + 111);  // trunc(0.7 x 159)
    EXPECT_EQ(chart.chartTurnStep, 159);
    tools::ChartShowLines(chart);
    EXPECT_TRUE(OfKind(ChartTraceKind::Ribbon).empty());

    // No turns: nothing read, nothing divided by zero.
    blockTable_ = {-1, 2, 3};
    // The boxes of the one-turn views are still in the record and would make the check for no
    // boxes fail.
    recorded.clear();
    pctest::UseScript({pctest::Key(pc::keyword::ESC), pctest::Key(pc::keyword::ESC)});
    tools::ChartShowBars(chart);
    tools::ChartShowLines(chart);
    EXPECT_EQ(chart.chartTurnCount, 0);
    EXPECT_EQ(chart.chartTurnStep, 0);
    EXPECT_TRUE(OfKind(ChartTraceKind::Box).empty());
}

TEST_F(ChartTest, BlockOfNoTurnsWithoutAMarkerHasAZeroRange) {
    tools::ChartBinding binding = chart.binding;
    binding.spec = &firma::kChartSpec;
    tools::ChartBind(chart, binding);
    blockTable_ = {-1, 2, 3};
    tools::chartBottom = tools::ChartViewBottom(chart);
    tools::ChartComputeRanges(chart);
    EXPECT_EQ(chart.chartTurnCount, 0);
    // With no column to take a first value from, the range must still be defined, and is 0 to 0.
    EXPECT_EQ(chart.ChartSeriesRange[0].min, 0.0F);
    EXPECT_EQ(chart.ChartSeriesRange[0].max, 0.0F);
}

struct ViewKeys {
    bool lines;
    std::vector<uint16_t> keys;
    // The value left in chartNextView: 27 after ESC, or 0, 1 or 2 after an arrow, depending on the
    // view being left.
    int16_t next;
    // Number of screen clears, which stands for the number of times the view was drawn, the first
    // drawing included.
    int drawings;
};

class ChartKeyTest : public ChartTest, public ::testing::WithParamInterface<ViewKeys> {};

TEST_P(ChartKeyTest, LeavesWithTheNextView) {
    const ViewKeys& c = GetParam();
    std::vector<pctest::ScriptItem> script;
    for (uint16_t key : c.keys) script.push_back(pctest::Key(key));
    pctest::UseScript(script);
    // A key already waiting is thrown away.
    pc::KeyboardPush(pc::keyword::ESC);
    if (c.lines) {
        tools::ChartShowLines(chart);
    } else {
        tools::ChartShowBars(chart);
    }
    // The cases that end with an arrow prove the waiting ESC was dropped: had it been read, the
    // result would be 27 after a single drawing.
    EXPECT_EQ(chart.chartNextView, c.next);
    EXPECT_EQ(static_cast<int>(OfKind(ChartTraceKind::Clear).size()), c.drawings);
}

using namespace pc::keyword;
// The low byte of a plain key is its character: 0x254B ends in 0x4B, which is 75. UP, DOWN, UP and
// ESC give one first drawing and three more, so 4.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChartKeyTest,
    ::testing::Values(ViewKeys{false, {ESC}, 27, 1}, ViewKeys{false, {LEFT}, 0, 1},
                      ViewKeys{false, {RIGHT}, 2, 1}, ViewKeys{true, {ESC}, 27, 1},
                      ViewKeys{true, {LEFT}, 1, 1}, ViewKeys{true, {RIGHT}, 0, 1},
                      // Plain keys whose codes are those of the arrows act alike: K is 75, M is 77.
                      ViewKeys{false, {0x254B}, 0, 1}, ViewKeys{true, {0x324D}, 0, 1},
                      // Up and Down redraw; F1, F10, Enter and letters are ignored.
                      ViewKeys{false, {UP, DOWN, UP, ESC}, 27, 4},
                      ViewKeys{true, {F(1), F(10), ENTER, 0x1E61, LEFT}, 1, 1}));

TEST_F(ChartTest, LeavingPutsTheSlotsBackAndKeepsTheFrame) {
    chart.ChartSeriesRange[0] = {111, 222, 0};
    // Two Ups and one Down leave the slots one step out of order, so the checks below fail unless
    // leaving the view undoes the rotation.
    pctest::UseScript({pctest::Key(UP), pctest::Key(UP), pctest::Key(DOWN), pctest::Key(LEFT)});
    tools::ChartShowBars(chart);
    for (std::size_t s = 0; s < 4; ++s) EXPECT_EQ(chart.ChartSlotTable.indicator[s], static_cast<int16_t>(s));
    // The view computes its own range over the 111 and 222 set above, so finding them again shows
    // that the earlier values were saved and put back.
    EXPECT_EQ(chart.ChartSeriesRange[0].min, 111.0F);
    EXPECT_EQ(chart.ChartSeriesRange[0].max, 222.0F);
    EXPECT_EQ(chart.ChartEdgeColors, (std::array<int16_t, 5>{2, 4, 1, 5, 56}));
    EXPECT_EQ(chart.ChartFillColors, (std::array<int16_t, 5>{58, 60, 57, 61, 7}));
    EXPECT_EQ(commonScaleFlag_, 1);
    EXPECT_EQ(tools::chartLeft, 70);
    EXPECT_EQ(tools::chartRight, 489);
    EXPECT_EQ(tools::chartTop, 10);
    EXPECT_EQ(tools::chartBottom, 300);
}

TEST_F(ChartTest, RotationRedrawsTheRotatedSlotsOnTheirNewPlanes) {
    pctest::UseScript({pctest::Key(UP), pctest::Key(ESC)});
    tools::ChartShowBars(chart);
    // After Up: slot 0 row 3, slot 1 row 0, slot 2 row 1, slot 3 row 2 (missing, skipped).
    std::vector<chart_test::Call> boxes;
    int clears = 0;
    for (const chart_test::Call& c : recorded) {
        if (c.kind == ChartTraceKind::Clear) ++clears;
        // The first clear belongs to the picture before Up. Only boxes recorded after the second
        // clear show the rotated slots.
        if (clears == 2 && c.kind == ChartTraceKind::Box) boxes.push_back(c);
    }
    // Three slots of four turns have room for 12 bars; two of those places get none. The back
    // plane comes first, so box 0 is in slot 2 and box 8 in slot 0.
    ASSERT_EQ(boxes.size(), 10U);
    // Row 1 on plane 2 at (120, 250), turn 2: x = 120 + 63, y = 250 - 3 x 19, in row 1's colours.
    EXPECT_EQ(boxes[0].args, (std::array<int, 8>{183, 250, 227, 193, 10, 10, 4, 60}));
    // Row 3 on the front plane, turn 3: y = 300 - 7 x 19, in its own colours.
    EXPECT_EQ(boxes[8].args, (std::array<int, 8>{196, 300, 240, 167, 10, 10, 5, 61}));
}

TEST_F(ChartTest, EnterpriseBottomOnEntryAndOnLeaving) {
    const std::array<const char*, 4> captions = {"a", "b", "c", "d"};
    tools::ChartBinding binding = chart.binding;
    binding.spec = &zemb::kChartSpec;
    binding.captions = captions;
    tools::ChartBind(chart, binding);
    pctest::UseScript({pctest::Key(ESC)});
    tools::ChartShowBars(chart);
    // The axes are drawn down to 284, the view's own bottom, while after leaving chartBottom is
    // back at the start-up value of 281. The two must not be mixed up when scaling.
    EXPECT_EQ(OfKind(ChartTraceKind::Line)[0].args[3], 349 - 65);
    EXPECT_EQ(tools::chartBottom, 349 - 68);
}

TEST_F(ChartTest, InvestmentLayoutBottomOnTheAlternateDisplay) {
    chart_test::OpenGraphics(pc::AdapterKind::Alt, pc::VGA, pc::VGAHI);
    tools::altDisplay = 1;
    // Starts at the height of the ordinary screen on purpose: the view itself has to raise it to
    // 479 before working out the bottom. With 349 the result would be 349 - 49 - 130 = 170 instead
    // of 300.
    tools::screenMaxY = 349;
    pctest::UseScript({pctest::Key(ESC)});
    tools::ChartShowBars(chart);
    EXPECT_EQ(tools::screenMaxY, 479);
    EXPECT_EQ(tools::chartBottom, 479 - 49 - 130);
}

}  // namespace
