// The chart's geometry for one small history, worked out by hand from the formulas.
// Investment binding (marker -10), 4 slots, VGA 640x350: bottom 349 - 49 = 300, top 10,
// h = 300 - 10 - 4 x 25 = 190; block 1 = columns 1 to 4.
// Ranges: row 0 {2, 8}, row 1 {1, 3}, row 2 all missing, row 3 {-2, 5}; common -2 to 8,
// scale 190 / 10 = 19 pixels per unit.
#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "scripted_frontend.h"

namespace {

using chart_test::Call;
using chart_test::ChartTest;
using tools::ChartTraceKind;

// Only the first two args, x and y, are compared for a text. The colour is written as the chart's
// own number and reduced modulo 16 before comparing, so 63 stands for 15 and 58 for 10 in the
// recorded call.
struct Expected {
    std::array<int, 8> args;
    int color;
    std::string text;
};

void ExpectTexts(const std::vector<Call>& got, const std::vector<Expected>& want) {
    // A size mismatch leaves this helper at once, which keeps the indexing below in range; the
    // calling test itself goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].args[0], want[i].args[0]) << i << " " << want[i].text;
        EXPECT_EQ(got[i].args[1], want[i].args[1]) << i << " " << want[i].text;
        EXPECT_EQ(got[i].text, want[i].text) << i;
        EXPECT_EQ(got[i].color, want[i].color % 16) << i << " " << want[i].text;
    }
}

// Compares all eight arguments but neither the colour nor the thickness of the call. Boxes and
// ribbons carry their edge and fill colours as the last two arguments, so those are checked here
// too.
void ExpectCalls(const std::vector<Call>& got, const std::vector<std::array<int, 8>>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i].args, want[i]) << "call " << i;
}

// Calls between the n-th screen clear and the next.
std::vector<Call> Drawing(const std::vector<Call>& recorded, int n) {
    std::vector<Call> out;
    // Starting at -1 makes n = 0 the calls after the first clear. Anything recorded before that
    // clear matches no n from 0 up, the clears themselves are left out, and an n beyond the last
    // clear gives an empty list.
    int clears = -1;
    for (const Call& c : recorded) {
        if (c.kind == ChartTraceKind::Clear) {
            ++clears;
            continue;
        }
        if (clears == n) out.push_back(c);
    }
    return out;
}

// Filters a list already cut down by Drawing, whereas the fixture's OfKind searches everything
// recorded. The order is kept, so the tests can address calls by position.
std::vector<Call> Only(const std::vector<Call>& calls, ChartTraceKind kind) {
    std::vector<Call> out;
    for (const Call& c : calls) {
        if (c.kind == kind) out.push_back(c);
    }
    return out;
}

TEST_F(ChartTest, RangesSkipTheMarkerAndShareOneScale) {
    // The set-up leaves the bottom at 349 - 68 = 281. The view's own bottom has to replace it
    // before the ranges are computed, because the scale depends on the height: 281 would leave 171
    // pixels for the 10 units instead of 190.
    tools::chartBottom = tools::ChartViewBottom(chart);
    EXPECT_EQ(tools::chartBottom, 300);
    tools::ChartComputeRanges(chart);
    EXPECT_EQ(chart.chartFirstColumn, 1);
    EXPECT_EQ(chart.chartTurnCount, 4);
    // The all-missing row keeps the marker as both min and max. It must stay out of the common
    // range, which would otherwise begin at -10 instead of -2.
    const std::array<std::pair<float, float>, 4> ranges = {{{2, 8}, {1, 3}, {-10, -10}, {-2, 5}}};
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(chart.ChartSeriesRange[s].min, ranges[s].first) << s;
        EXPECT_EQ(chart.ChartSeriesRange[s].max, ranges[s].second) << s;
        EXPECT_EQ(chart.ChartSeriesRange[s].scale, 19.0F) << s;
    }
    EXPECT_EQ(chart.chartCommonMin, -2.0F);
    EXPECT_EQ(chart.chartCommonMax, 8.0F);
}

// Before the common range is applied, each slot is scaled by its own span: row 0 runs from 2 to 8,
// so 190 / 6. The all-missing row has a span of zero and is expected to divide by -10 instead,
// giving -19.
TEST_F(ChartTest, SlotScalesBeforeTheCommonRange) {
    tools::chartBottom = 300;
    // Comes before the slot ranges because it settles which columns belong to the block.
    tools::ChartComputeBlockRange(chart);
    const std::array<float, 4> scales = {190.0F / 6, 190.0F / 2, 190.0F / -10, 190.0F / 7};
    for (int s = 0; s < 4; ++s) {
        tools::ChartComputeSlotRange(chart, s);
        EXPECT_FLOAT_EQ(chart.ChartSeriesRange[static_cast<std::size_t>(s)].scale,
                        scales[static_cast<std::size_t>(s)])
            << s;
    }
}

// Shows the bar view once per test and keeps its first screen. The single Esc in the script ends
// the view, and each test then checks one part of the recorded calls.
class ChartBarViewTest : public ChartTest {
protected:
    void SetUp() override {
        // The base set-up has to run first: it binds the history and installs the trace that fills
        // the recorded calls.
        ChartTest::SetUp();
        pctest::UseScript({pctest::Key(pc::keyword::ESC)});
        tools::ChartShowBars(chart);
        drawing_ = Drawing(recorded, 0);
    }
    std::vector<Call> drawing_;
};

TEST_F(ChartBarViewTest, AxesPlanesAndGrid) {
    // The positions below follow the drawing order. Plane k, counted from 0, starts at 2 + 23k
    // with its receding line and two axes, then come pairs of grid lines, one for x and one for y,
    // for d = 1 to 10. The legend has three sample lines for four slots because the all-missing
    // row gets no entry.
    const std::vector<Call> lines = Only(drawing_, ChartTraceKind::Line);
    // 2 front axes, per plane 1 + 2 + 2 x 10, the back plane 2 + 2 x 10, the legend's 3 sample lines.
    ASSERT_EQ(lines.size(), 2U + 4 * 23 + 22 + 3);
    auto expectLine = [&](std::size_t i, std::array<int, 4> xy, int color, int thickness) {
        EXPECT_EQ(
            (std::array<int, 4>{lines[i].args[0], lines[i].args[1], lines[i].args[2], lines[i].args[3]}), xy)
            << "line " << i;
        EXPECT_EQ(lines[i].color, color % 16) << "line " << i;
        EXPECT_EQ(lines[i].thickness, thickness) << "line " << i;
    };
    expectLine(0, {70, 105, 70, 300}, 1, 3);   // front y axis from top + 25n - 5
    expectLine(1, {70, 300, 394, 300}, 1, 3);  // front x axis to right - 25n + 5
    // Plane 1: corner (95, 275); stepX = 319 / 10 = 31, stepY = 190 / 10 = 19.
    expectLine(2, {70, 300, 95, 275}, 1, 3);
    // Each plane lies 25 pixels right of and above the one before, so this axis ends at 105 - 25 =
    // 80.
    expectLine(3, {95, 275, 95, 80}, 57, 1);
    expectLine(4, {95, 275, 419, 275}, 57, 1);
    expectLine(5, {101, 300, 126, 275}, 57, 1);
    expectLine(6, {70, 281, 95, 256}, 57, 1);
    // Position 5 + 2 x 9 = 23, at x = 70 + 10 x 31 = 380. The step is cut to whole pixels, so the
    // last grid line stops short of 70 + 319 = 389.
    expectLine(23, {380, 300, 405, 275}, 57, 1);  // d = 10
    expectLine(24, {70, 110, 95, 85}, 57, 1);
    // Plane 4: corner (170, 200), its y axis to top - 5 and x axis to right + 5.
    expectLine(2 + 3 * 23, {145, 225, 170, 200}, 1, 3);
    expectLine(3 + 3 * 23, {170, 200, 170, 5}, 57, 1);
    expectLine(4 + 3 * 23, {170, 200, 494, 200}, 57, 1);
    // The back plane.
    const std::size_t back = 2 + 4 * 23;
    // The same two axes as plane 4, now thick and in colour 1; being drawn later, they cover the
    // thin ones.
    expectLine(back, {170, 200, 170, 5}, 1, 3);
    expectLine(back + 1, {170, 200, 494, 200}, 1, 3);
    expectLine(back + 2, {201, 200, 201, 5}, 57, 1);
    expectLine(back + 3, {170, 181, 494, 181}, 57, 1);
    expectLine(back + 20, {480, 200, 480, 5}, 57, 1);
    expectLine(back + 21, {170, 10, 494, 10}, 57, 1);
}

TEST_F(ChartBarViewTest, YLabelsEveryGridStep) {
    std::vector<Call> texts = Only(drawing_, ChartTraceKind::Text);
    // The y labels are the first eleven texts of the view. If fewer were drawn, the list would be
    // padded with empty calls, which then fail the text comparison.
    texts.resize(11);
    std::vector<Expected> want;
    for (int d = 0; d <= 10; ++d) {
        std::array<char, 16> text{};
        // The common range -2 to 8 over ten divisions gives one unit per label, 19 pixels apart.
        std::snprintf(text.data(), text.size(), "%8.1f", -2.0 + d);
        want.push_back({{0, 300 - 19 * d}, 63, text.data()});
    }
    EXPECT_EQ(want[0].text, "    -2.0");
    EXPECT_EQ(want[10].text, "     8.0");
    ExpectTexts(texts, want);
}

// Arguments are left, base, right, top, the two depth offsets, edge and fill. For slot 3, value 5
// gives 225 - 7 x 19 = 92, while -2, the common minimum, gives a flat box with top and base both
// 225. A missing value draws nothing but keeps its place: slot 1 starts at 95 + 63 = 158, its
// second turn. The order matters because nearer boxes paint over those behind.
TEST_F(ChartBarViewTest, BarBoxesBackPlaneFirstAndGapsForMissingValues) {
    // Step (489 - 100 - 70) / (4 + 1) = 63, width trunc(0.7 x 63) = 44.1; y = y0 - floor((v + 2) x 19).
    ExpectCalls(Only(drawing_, ChartTraceKind::Box), {
                                                         // slot 3 (row 3) at (145, 225)
                                                         {145, 225, 189, 187, 10, 10, 5, 61},
                                                         {208, 225, 252, 225, 10, 10, 5, 61},
                                                         {271, 225, 315, 92, 10, 10, 5, 61},
                                                         {334, 225, 378, 225, 10, 10, 5, 61},
                                                         // slot 2 is all missing; slot 1 at (95, 275)
                                                         {158, 275, 202, 218, 10, 10, 4, 60},
                                                         {221, 275, 265, 180, 10, 10, 4, 60},
                                                         {284, 275, 328, 218, 10, 10, 4, 60},
                                                         // slot 0 at (70, 300), turn 2 missing
                                                         {70, 300, 114, 224, 10, 10, 2, 58},
                                                         {196, 300, 240, 110, 10, 10, 2, 58},
                                                         {259, 300, 303, 186, 10, 10, 2, 58},
                                                     });
    EXPECT_EQ(chart.chartTurnStep, 63);
}

TEST_F(ChartBarViewTest, TurnNumbersLegendTitlesAndKeyHints) {
    std::vector<Call> texts = Only(drawing_, ChartTraceKind::Text);
    // Relies on the eleven y labels coming first. The min and max texts that follow show each
    // row's own range, not the common one, and entries start 47 pixels apart.
    texts.erase(texts.begin(), texts.begin() + 11);  // the y labels
    ExpectTexts(texts, {
                           {{70, 305}, 63, "1"},
                           {{133, 305}, 63, "2"},
                           {{196, 305}, 63, "3"},
                           {{259, 305}, 63, "4"},
                           // legend rows 12 apart from y 10; colours are the fills
                           {{460, 16}, 58, "Расчетный счет"},
                           {{500, 28}, 58, "min="},
                           {{540, 28}, 58, "2.00"},
                           {{500, 40}, 58, "max="},
                           {{540, 40}, 58, "8.00"},
                           {{460, 63}, 60, "Уровень депозита"},
                           {{500, 75}, 60, "min="},
                           {{540, 75}, 60, "1.00"},
                           {{500, 87}, 60, "max="},
                           {{540, 87}, 60, "3.00"},
                           {{460, 110}, 61, "Кредит"},
                           {{500, 122}, 61, "min="},
                           {{540, 122}, 61, "-2.00"},
                           {{500, 134}, 61, "max="},
                           {{540, 134}, 61, "5.00"},
                           {{100, 319}, 58, "Динамика деловой игры"},
                           {{280, 319}, 58, " -  блок N:"},
                           {{399, 310}, 58, "N биpжевого дня"},
                           {{370, 319}, 60, "1"},
                           {{55, 337}, 63, "- перемещение параметров"},
                           {{305, 337}, 63, "- вид графика"},
                           {{480, 337}, 63, "- возврат"},
                       });
    const std::vector<Call> samples = Only(drawing_, ChartTraceKind::Line);
    // The legend draws its sample lines after all axes and grids, so they are the last three. The
    // third belongs to slot 3, since slot 2 has no entry.
    const std::size_t first = samples.size() - 3;
    EXPECT_EQ(samples[first].args, (std::array<int, 8>{500, 10, 550, 10}));
    EXPECT_EQ(samples[first + 1].args, (std::array<int, 8>{500, 57, 550, 57}));
    EXPECT_EQ(samples[first + 2].args, (std::array<int, 8>{500, 104, 550, 104}));
    EXPECT_EQ(samples[first + 2].color, 61 % 16);
    EXPECT_EQ(samples[first + 2].thickness, 3);
    const std::vector<Call> caps = Only(drawing_, ChartTraceKind::KeyCap);
    ASSERT_EQ(caps.size(), 5U);
    // Each group of caps stands just left of its hint text: those at 5 and 30 before the text at
    // 55, those at 255 and 280 before 305, and ESC at 440 before 480.
    const std::array<std::pair<int, std::string>, 5> want = {
        {{5, "\x18"}, {30, "\x19"}, {255, "\x1B"}, {280, "\x1A"}, {440, "ESC"}}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(caps[i].args[0], want[i].first);
        EXPECT_EQ(caps[i].args[1], 334);
        EXPECT_EQ(caps[i].text, want[i].second);
    }
}

// A ribbon needs a value at both ends. Row 0 holds 2, missing, 8, 4, so only 8 to 4 is joined,
// from x = 70 + 2 x 79 = 228 to 307, and the lone 2 leaves no mark. Row 1 lacks its first turn and
// gives two ribbons; row 3 is complete and gives three.
TEST_F(ChartTest, RibbonsJoinOnlyNeighbouringValues) {
    pctest::UseScript({pctest::Key(pc::keyword::ESC)});
    tools::ChartShowLines(chart);
    const std::vector<Call> drawing = Drawing(recorded, 0);
    // Step (489 - 100 - 70) / 4 = 79.
    ExpectCalls(Only(drawing, ChartTraceKind::Ribbon), {
                                                           {145, 187, 224, 225, 20, 20, 5, 61},
                                                           {224, 225, 303, 92, 20, 20, 5, 61},
                                                           {303, 92, 382, 225, 20, 20, 5, 61},
                                                           {174, 218, 253, 180, 20, 20, 4, 60},
                                                           {253, 180, 332, 218, 20, 20, 4, 60},
                                                           {228, 110, 307, 186, 20, 20, 2, 58},
                                                       });
    std::vector<Call> texts = Only(drawing, ChartTraceKind::Text);
    texts.erase(texts.begin(), texts.begin() + 11);
    // Drops the legend, titles and key hints, leaving the four turn numbers at the ribbon step of
    // 79.
    texts.resize(4);
    ExpectTexts(texts,
                {{{70, 305}, 63, "1"}, {{149, 305}, 63, "2"}, {{228, 305}, 63, "3"}, {{307, 305}, 63, "4"}});
}

// The more turns a block has, the wider the gap between its labels: steps of 1, 2, 18 and 41 for
// 10, 25, 150 and 250 turns. Numbering starts at 1 in every case.
TEST_F(ChartTest, TurnLabelSteps) {
    // One row, turns 1 to N in a long table (rule A: T = -1, 0, N + 1).
    struct Case {
        int turns;
        std::vector<std::string> first;
    };
    const std::vector<Case> cases = {
        {10, {"1", "2", "3"}}, {25, {"1", "3", "5"}}, {150, {"1", "19", "37"}}, {250, {"1", "42", "83"}}};
    std::vector<float> values(260, 1.0F);
    for (const Case& c : cases) {
        // Starts from the fixture's binding so that the chart spec, captions, block number and
        // scale flag stay valid; only the values, stride and block table change.
        tools::ChartBinding binding = chart.binding;
        binding.values = values;
        binding.rowStride = 260;
        // The last entry is one past the final turn: 11 for ten turns, just as the fixture's 5
        // ends its four.
        const std::array<int16_t, 3> table = {-1, 0, static_cast<int16_t>(c.turns + 1)};
        binding.blockTable = table;
        tools::ChartBind(chart, binding);
        PickSlots({0});
        tools::chartBottom = tools::ChartViewBottom(chart);
        tools::ChartComputeRanges(chart);
        // With the record emptied and the bars drawn without the rest of the view, no y labels
        // come first and the first text is the first turn number.
        recorded.clear();
        tools::ChartDrawBars(chart);
        const std::vector<Call> texts = OfKind(ChartTraceKind::Text);
        ASSERT_GE(texts.size(), 3U) << c.turns;
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(texts[i].text, c.first[i]) << c.turns;
    }
}

}  // namespace
