// The F4 table's charts on VGA 640x350, worked out by hand from a small history: the one-window
// chart (F6) with a scale per indicator and the common-scale chart (F7) with the dynamics chart's
// views, their pixels, texts and an expected picture of each.
//
// F6: frame left 25 (start-up), right 639 - 180 = 459, top 10, bottom 349 - 68 = 281, height 271;
// three columns 434 / 3 = 144 pixels apart: x = 25, 169, 313. Rows picked 0 to 3:
//   A (row 0): 100, 271, 0    range 0 .. 271, scale 271 / 271 = 1; from the top: y 181, 10, 281
//   B (row 1): 50, 50, 50     flat: scale 271 / 50 = 5.42; y = top
//   C (row 2): 0, 0, 0        all 0: scale 271 / 10 = 27.1; y = top
//   D (row 3): -10, 100, 261  range -10 .. 261, scale 1; from the bottom: y 281, 171, 10
// Grid: rows every 271 / 10 = 27 pixels up from 281, columns every 434 / 10 = 43 from 26.
//
// F7: frame left 70, right 489, top 10, bottom 349 - 59 = 290, height 280; x = 70, 209, 348
// (419 / 3 = 139). Rows picked 0 and 1:
//   A (row 0): 100, 270, 0    own range 0 .. 270
//   D (row 1): -10, 100, 270  own range -10 .. 270
// Common range -10 .. 270, scale 280 / 280 = 1, from the bottom: A at y 180, 10, 280; D at 290,
// 180, 10. Labels -10 + 28 i at y 290 - 28 i.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <memory>
#include <string>
#include <utility>

#include "chart.h"
#include "chart_trace.h"
#include "expected_png.h"
#include "font.h"
#include "frontend.h"
#include "game_fixture.h"
#include "graphics.h"
#include "graphics_reset.h"
#include "text_adapter.h"
#include "video.h"
#include "yal/chart_parts.h"
#include "yal/history_table.h"

namespace yaltest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::LEFT;
using pc::keyword::RIGHT;
using pc::keyword::SPACE;
const pctest::ScriptItem F6 = K(pc::keyword::F(6));
const pctest::ScriptItem F7 = K(pc::keyword::F(7));

constexpr int WIDTH = 640;
constexpr int COLOR_A = 10, COLOR_B = 12, COLOR_C = 1, COLOR_D = 13;  // the series' colours
constexpr int LABEL = 4, TEXT = 1, GRID = 9;

int Pixel(int page, int x, int y) {
    return pc::GraphicsPage(page)[y * WIDTH + x];
}

// Every pixel the glyphs of text light at (x, y) has the colour.
::testing::AssertionResult TextAt(int page, int x, int y, int color, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        for (int r = 0; r < 8; ++r) {
            const uint8_t bits = tools::FontTable8x8[c * 8u + static_cast<unsigned>(r)];
            for (int b = 0; b < 8; ++b) {
                if ((bits >> (7 - b) & 1) == 0) continue;
                const int px =
                    x + 8 * static_cast<int>(i) + 1 + b;  // the graphics text's cells start one pixel in
                if (Pixel(page, px, y + r) != color) {
                    return ::testing::AssertionFailure()
                           << '"' << text << "\" at " << x << "," << y << ": pixel " << px << "," << y + r
                           << " is " << Pixel(page, px, y + r);
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Pixels the glyphs of text light.
int Ink(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) {
        for (int r = 0; r < 8; ++r)
            n += std::popcount(tools::FontTable8x8[c * 8u + static_cast<unsigned>(r)]);
    }
    return n;
}

// Pixels of a colour in rows y0 .. y1 - 1.
int CountColor(int page, int y0, int y1, int color) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < WIDTH; ++x) n += Pixel(page, x, y) == color ? 1 : 0;
    }
    return n;
}

class Charts : public GameTest {
protected:
    void SetUp() override {
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
        pc::GraphicsResetForTest();
        tools::altDisplay = 0;
        GameTest::SetUp();
        yal::GameStartGraphics(*session);
        tools::VideoSetTextMode();
        tools::FontLoadCyrillic();
    }
    void TearDown() override {
        tools::altDisplay = 0;
        pctest::GraphicsPowerOn();
    }
    // Block 1 in play; row r holds rows[r] from column 0, and 5000 in the column after the block.
    void Block(const std::vector<std::vector<float>>& rows) {
        const int count = static_cast<int>(rows[0].size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < count; ++c) session->model.history.value[r][c] = rows[r][c];
            session->model.history.value[r][count] = 5000;
        }
        yal::TurnState& e = session->model.engine;
        e.turn = static_cast<int16_t>(count - 1);
        e.historySlot = e.turn;
        e.blockTable[2] = e.turn;
    }
    // A chart from the first table page with rows 0 .. picked - 1, left on screen while it waits.
    void ShowChart(pctest::ScriptItem key, int picked) {
        std::vector<pctest::ScriptItem> keys = std::vector{key} + Repeat(SPACE, picked);
        if (picked < 4) keys.push_back(K(ENTER));
        Script(keys);
        EXPECT_THROW(yal::HistoryShowTable(*session), pctest::ScriptEnded);
        ASSERT_TRUE(pc::GraphicsShown());
    }
    void ShowDynamics() {
        Block({{100, 271, 0}, {50, 50, 50}, {0, 0, 0}, {-10, 100, 261}});
        ShowChart(F6, 4);
    }
    void ShowIndicators() {
        Block({{100, 270, 0}, {-10, 100, 270}});
        ShowChart(F7, 2);
    }
};

constexpr int F6_PAGE = 1;  // drawn behind the page shown, then shown
constexpr int F7_PAGE = 0;

TEST_F(Charts, DynamicsRangesOfEachKind) {
    ShowDynamics();
    EXPECT_EQ(tools::chartLeft, 25);
    EXPECT_EQ(tools::chartRight, 459);
    EXPECT_EQ(tools::chartBottom, 281);
    EXPECT_EQ(session->chart.chartXStep, 144);
    const std::array<std::array<float, 3>, 4> ranges = {
        {{0, 271, 1}, {50, 50, 5.42F}, {0, 0, 27.1F}, {-10, 261, 1}}};
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(session->chart.range[j].min, ranges[j][0]) << j;
        EXPECT_FLOAT_EQ(session->chart.range[j].max, ranges[j][1]) << j;
        EXPECT_FLOAT_EQ(session->chart.range[j].scale, ranges[j][2]) << j;
    }
}

TEST_F(Charts, DynamicsPoints) {
    ShowDynamics();
    EXPECT_EQ(Pixel(F6_PAGE, 25, 181), COLOR_A);
    EXPECT_EQ(Pixel(F6_PAGE, 313, 281), COLOR_A);
    EXPECT_EQ(Pixel(F6_PAGE, 25, 281), COLOR_D);
    EXPECT_EQ(Pixel(F6_PAGE, 169, 171), COLOR_D);
    EXPECT_EQ(Pixel(F6_PAGE, 313, 10), COLOR_D);
    // B and C along the top, C drawn over B and over A's top point.
    EXPECT_EQ(Pixel(F6_PAGE, 100, 10), COLOR_C);
    EXPECT_EQ(Pixel(F6_PAGE, 169, 10), COLOR_C);
    // Nothing past the last column.
    EXPECT_EQ(Pixel(F6_PAGE, 335, 190), 0);
    EXPECT_EQ(Pixel(F6_PAGE, 335, 10), 0);
}

// The point of a value: from the bottom when the minimum is negative, else from the top, each to
// the whole number below; top 10, bottom 281.
TEST_F(Charts, PointOfAValue) {
    tools::chartTop = 10;
    tools::chartBottom = 281;
    struct Case {
        shell::GraphRange range;
        double value;
        int y;
    };
    const Case cases[] = {
        {{0, 271, 1}, 100, 181},       {{50, 50, 5.42F}, 50, 10},   {{0, 0, 27.1F}, 0, 10},
        {{-10, 261, 1}, 100, 171},     {{-5, -5, -54.2F}, -5, 281}, {{0, 3, 271.0F / 3}, 1, 190},
        {{-1, 2, 271.0F / 3}, 0, 191}, {{0, 271, 1}, 1.0e30, 10},
    };
    for (const Case& c : cases) EXPECT_EQ(yal::ChartPointY(c.value, c.range), c.y) << c.value;
}

TEST_F(Charts, DynamicsAxesAndGrid) {
    ShowDynamics();
    // Thick axes in colour 1: up from the bottom to top - 5 at x 25, along the bottom to 464.
    for (int x : {24, 25, 26}) EXPECT_EQ(Pixel(F6_PAGE, x, 100), TEXT) << x;
    EXPECT_EQ(Pixel(F6_PAGE, 25, 5), TEXT);
    EXPECT_EQ(Pixel(F6_PAGE, 25, 3), 0);
    EXPECT_EQ(Pixel(F6_PAGE, 400, 281), TEXT);
    EXPECT_EQ(Pixel(F6_PAGE, 464, 281), TEXT);
    EXPECT_EQ(Pixel(F6_PAGE, 467, 281), 0);
    EXPECT_TRUE(TextAt(F6_PAGE, 510, 286, TEXT, "N партии"));
    // Grid rows from x 26 to 457, every 27 pixels.
    for (int y = 254; y >= 11; y -= 27) {
        EXPECT_EQ(Pixel(F6_PAGE, 440, y), GRID) << y;
        EXPECT_EQ(Pixel(F6_PAGE, 457, y), GRID) << y;
        EXPECT_EQ(Pixel(F6_PAGE, 458, y), 0) << y;
        EXPECT_EQ(Pixel(F6_PAGE, 440, y + 1), 0) << y;
    }
    // Grid columns from y 280 up to 10, every 43 pixels.
    for (int x = 69; x <= 456; x += 43) {
        EXPECT_EQ(Pixel(F6_PAGE, x, 265), GRID) << x;
        EXPECT_EQ(Pixel(F6_PAGE, x + 1, 265), 0) << x;
    }
    EXPECT_EQ(Pixel(F6_PAGE, 499, 265), 0);
}

TEST_F(Charts, DynamicsLegendAndTitles) {
    ShowDynamics();
    struct Entry {
        int y, color;
        const char* caption;
        const char* min;
        const char* max;
    };
    // Sample line at y, caption 6 below, min= and max= 12 pixels apart, the next group 17 further.
    const Entry entries[] = {
        {10, COLOR_A, "ЮПИТЕР: прибыль      ", "0", "271"},
        {57, COLOR_B, "ЮПИТЕР: курс акций   ", "50", "50"},
        {104, COLOR_C, "ЮПИТЕР: спрос на акц.", "0", "0"},
        {151, COLOR_D, "ЮПИТЕР: предлож. акц.", "-10", "261"},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(Pixel(F6_PAGE, 500, e.y), e.color) << e.y;
        EXPECT_EQ(Pixel(F6_PAGE, 550, e.y), e.color) << e.y;
        EXPECT_TRUE(TextAt(F6_PAGE, 460, e.y + 6, e.color, e.caption));
        EXPECT_TRUE(TextAt(F6_PAGE, 500, e.y + 18, e.color, "min="));
        EXPECT_TRUE(TextAt(F6_PAGE, 540, e.y + 18, e.color, e.min));
        EXPECT_TRUE(TextAt(F6_PAGE, 500, e.y + 30, e.color, "max="));
        EXPECT_TRUE(TextAt(F6_PAGE, 540, e.y + 30, e.color, e.max));
    }
    EXPECT_TRUE(TextAt(F6_PAGE, 150, 319, TEXT, "Динамика деловой игры"));
    EXPECT_TRUE(TextAt(F6_PAGE, 320, 319, TEXT, " -  блок N:"));
    EXPECT_TRUE(TextAt(F6_PAGE, 410, 319, LABEL, "1"));
    EXPECT_TRUE(TextAt(F6_PAGE, 100, 334, 5, "( Для выхода нажмите любую клавишу )"));
}

struct LabelCase {
    const char* name;
    int columns;
    int step;   // 434 / columns pixels between columns
    int every;  // columns between two numbers
};

class ColumnNumbers : public Charts, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(ColumnNumbers, UnderTheFirstIndicator) {
    const LabelCase& t = GetParam();
    std::vector<float> ramp;
    for (int c = 0; c < t.columns; ++c) ramp.push_back(static_cast<float>(c));
    Block({ramp});
    ShowChart(F6, 1);
    EXPECT_EQ(session->chart.chartXStep, t.step);
    int ink = 0;
    for (int k = 0; k < t.columns; k += t.every) {
        const std::string number = std::to_string(k + 1);
        EXPECT_TRUE(TextAt(F6_PAGE, 25 + k * t.step, 286, LABEL, number));
        ink += Ink(number);
    }
    // No other number.
    EXPECT_EQ(CountColor(F6_PAGE, 286, 294, LABEL), ink);
}

const LabelCase LABEL_CASES[] = {
    {"Ten", 10, 43, 1},
    {"Eleven", 11, 39, 1},  // 11 / 10
    {"HundredAndOne", 101, 4, 12},
    {"TwoHundredAndOne", 201, 2, 33},
};

INSTANTIATE_TEST_SUITE_P(Cases, ColumnNumbers, ::testing::ValuesIn(LABEL_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Charts, DynamicsLooksAsExpected) {
    ShowDynamics();
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/dynamics_vga350.png");
}

TEST_F(Charts, DynamicsReturnsAfterAnyKey) {
    Block({{1, 2, 3}});
    Script({F6, K(SPACE), K(ENTER), K(pc::keyword::F(4)), K(ESC)});
    yal::HistoryShowTable(*session);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_FALSE(pc::GraphicsShown());
    // The table came back with its key line.
    EXPECT_EQ(frontEnd->keyShots.at(4).Row(0, 20, 24), " Сведения об AO и игрока");
    EXPECT_EQ(frontEnd->keyShots.at(4).Row(24, 0, 12), " <── влево ─");
}

TEST_F(Charts, IndicatorsCommonRangeAndLabels) {
    ShowIndicators();
    EXPECT_EQ(tools::chartLeft, 70);
    EXPECT_EQ(tools::chartRight, 489);
    EXPECT_EQ(tools::chartBottom, 290);
    EXPECT_EQ(session->chart.chartXStep, 139);
    EXPECT_FLOAT_EQ(session->chart.common.min, -10);
    EXPECT_FLOAT_EQ(session->chart.common.max, 270);
    EXPECT_FLOAT_EQ(session->chart.common.scale, 1);
    const char* labels[] = {"     -10", "      18", "      46", "      74", "     102", "     130",
                            "     158", "     186", "     214", "     242", "     270"};
    for (int i = 0; i <= 10; ++i) EXPECT_TRUE(TextAt(F7_PAGE, 0, 290 - 28 * i, LABEL, labels[i]));
    // Both lines on the common range.
    EXPECT_EQ(Pixel(F7_PAGE, 70, 180), COLOR_A);
    EXPECT_EQ(Pixel(F7_PAGE, 209, 10), COLOR_A);
    EXPECT_EQ(Pixel(F7_PAGE, 348, 280), COLOR_A);
    EXPECT_EQ(Pixel(F7_PAGE, 70, 290), COLOR_B);
    EXPECT_EQ(Pixel(F7_PAGE, 209, 180), COLOR_B);
    EXPECT_EQ(Pixel(F7_PAGE, 348, 10), COLOR_B);
    EXPECT_TRUE(TextAt(F7_PAGE, 510, 295, TEXT, "N партии"));
    for (const auto& [x, number] : {std::pair{70, "1"}, {209, "2"}, {348, "3"}})
        EXPECT_TRUE(TextAt(F7_PAGE, x, 295, LABEL, number));
}

TEST_F(Charts, IndicatorsLegendAndKeys) {
    ShowIndicators();
    // Each indicator's own range, its table caption.
    EXPECT_EQ(Pixel(F7_PAGE, 545, 10), COLOR_A);
    EXPECT_TRUE(TextAt(F7_PAGE, 470, 13, COLOR_A, " ЮПИТЕР: прибыль            "));
    EXPECT_TRUE(TextAt(F7_PAGE, 530, 21, COLOR_A, "min="));
    EXPECT_TRUE(TextAt(F7_PAGE, 570, 21, COLOR_A, "0"));
    EXPECT_TRUE(TextAt(F7_PAGE, 530, 29, COLOR_A, "max="));
    EXPECT_TRUE(TextAt(F7_PAGE, 570, 29, COLOR_A, "270"));
    EXPECT_EQ(Pixel(F7_PAGE, 545, 41), COLOR_B);
    EXPECT_TRUE(TextAt(F7_PAGE, 470, 44, COLOR_B, " ЮПИТЕР: курс акций"));
    EXPECT_TRUE(TextAt(F7_PAGE, 570, 52, COLOR_B, "-10"));
    EXPECT_TRUE(TextAt(F7_PAGE, 570, 60, COLOR_B, "270"));
    EXPECT_TRUE(TextAt(F7_PAGE, 100, 319, TEXT, "Динамика деловой игры"));
    EXPECT_TRUE(TextAt(F7_PAGE, 280, 319, TEXT, " -  блок N:"));
    EXPECT_TRUE(TextAt(F7_PAGE, 370, 319, LABEL, "1"));
    // The key caps with their labels in colour 1, and what the keys do.
    for (const auto& [x, label] : {std::pair{5, "\x1B"}, {30, "\x1A"}, {200, "ESC"}}) {
        EXPECT_EQ(Pixel(F7_PAGE, x, 332), 15) << x;  // the cap's light edge
        EXPECT_TRUE(TextAt(F7_PAGE, x + 7, 337, TEXT, label));
    }
    EXPECT_TRUE(TextAt(F7_PAGE, 55, 337, TEXT, "- вид графика"));
    EXPECT_TRUE(TextAt(F7_PAGE, 245, 337, TEXT, "- возврат"));
}

TEST_F(Charts, IndicatorsLookAsExpected) {
    ShowIndicators();
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/indicators_vga350.png");
}

// Which screen stood at each key: the table (text), the own view, the bar or the line view of the
// dynamics chart (the drawing calls traced since the previous key).
class ViewFrontEnd : public RecordingFrontEnd {
public:
    using RecordingFrontEnd::RecordingFrontEnd;
    void WaitForKey() override {
        if (views.size() <= next) {
            char view = 'T';
            if (pc::GraphicsShown()) view = boxes > 0 ? 'B' : ribbons > 0 ? 'L' : 'O';
            views.push_back(view);
            boxes = ribbons = 0;
        }
        RecordingFrontEnd::WaitForKey();
    }
    std::string views;
    static int boxes, ribbons;
};
int ViewFrontEnd::boxes = 0;
int ViewFrontEnd::ribbons = 0;

void CountViewCalls(const tools::ChartTraceCall& call) {
    if (call.kind == tools::ChartTraceKind::Box) ++ViewFrontEnd::boxes;
    if (call.kind == tools::ChartTraceKind::Ribbon) ++ViewFrontEnd::ribbons;
}

struct ViewCase {
    const char* name;
    std::vector<pctest::ScriptItem> keys;  // from the own view to the table
    const char* views;                     // the screen at each key from F7 on
};

class ViewCycle : public Charts, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewCycle, Screens) {
    const ViewCase& t = GetParam();
    Block({{100, 270, 0}, {-10, 100, 270}});
    auto fe = std::make_unique<ViewFrontEnd>(*session);
    fe->items = std::vector{F7, K(SPACE), K(ENTER)} + t.keys + std::vector{K(ESC)};
    ViewFrontEnd* views = fe.get();
    ViewFrontEnd::boxes = ViewFrontEnd::ribbons = 0;
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    session->dynamicsChart.trace = CountViewCalls;
    yal::HistoryShowTable(*session);
    EXPECT_TRUE(views->Finished());
    EXPECT_EQ(views->views, std::string("TTT") + t.views + "T");
    EXPECT_FALSE(pc::GraphicsShown());
    // The picked indicators in their order again.
    EXPECT_EQ(session->dynamicsChart.ChartSlotTable.count, 1);
    EXPECT_EQ(session->dynamicsChart.ChartSlotTable.indicator[0], 0);
}

const ViewCase VIEW_CASES[] = {
    {"LeftCycles", {K(LEFT), K(LEFT), K(LEFT), K(ESC)}, "OLBO"},
    {"RightCycles", {K(RIGHT), K(RIGHT), K(RIGHT), K(ESC)}, "OBLO"},
    {"EscFromTheLineView", {K(LEFT), K(ESC)}, "OL"},
    {"EscFromTheBarView", {K(RIGHT), K(ESC)}, "OB"},
    {"OtherKeysIgnored", {K(ENTER), K(pc::keyword::F(4)), K(ESC)}, "OOO"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ViewCycle, ::testing::ValuesIn(VIEW_CASES),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace yaltest
