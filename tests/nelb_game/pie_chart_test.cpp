// The pie diagram (F8) and its chooser, on block 2 of the small history (columns 5 to 8).
// The slices start at 0 degrees and take floor(fraction x 359.9) degrees each, anticlockwise,
// on the top ellipse round (240, 160) with radii 230 and 100.
#include "nelb/pie_chart.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "expected_png.h"
#include "graphics.h"
#include "history_graph_fixture.h"
#include "nelb/history_captions.h"
#include "nelb/windows.h"
#include "screen.h"
#include "window.h"

namespace nelbtest {
namespace {

using namespace pc::keyword;

// Slice colours 58, 60, 62, 59, 61 as the adapter holds them.
constexpr std::array<int, 5> SLICE = {10, 12, 14, 11, 13};

class Pie : public HistoryGraphs {
protected:
    void SetUp() override {
        HistoryGraphs::SetUp();
        // Turn 1: demand 300 and offer 100: 0.75 and 0.25 of 400 -> 269 and 89 degrees.
        // Turn 2: no demand and no offer. Turn 4: demand 180, offer 120: 0.6 and 0.4 -> 215, 143.
        Set(0, 5, {300, 0, 0, 180});
        Set(1, 6, {0});
        // Shares of turn 4: the player 30 %, types 1 to 4 20, 10, 0 and 15 %: 107, 71, 35, 0 and
        // 53 degrees, from 0 to 266; 25 % sold to nobody stays empty.
        Set(8, 8, {30});
        Set(22, 8, {20});
        Set(23, 8, {10});
        Set(24, 8, {0});
        Set(25, 8, {15});
    }
    // The slice colours found near the point at the angle, 0.6 of the radii out.
    static std::vector<int> ColoursAt(double degrees) {
        const double t = degrees * std::numbers::pi / 180;
        const int x = 240 + static_cast<int>(std::lround(0.6 * 230 * std::cos(t)));
        const int y = 160 - static_cast<int>(std::lround(0.6 * 100 * std::sin(t)));
        std::vector<int> found;
        for (int k = 0; k < 5; ++k) {
            if (AnyOf(SLICE[static_cast<std::size_t>(k)], x - 4, y - 4, x + 4, y + 4)) found.push_back(k);
        }
        return found;
    }
};

// Keeps, at every key wait, the turn shown and the slice at 240 degrees.
class PieProbe : public pctest::ScriptedFrontEnd {
public:
    struct Seen {
        int turn, column;
        std::vector<int> at240;
    };
    void WaitForKey() override {
        if (seen.size() <= next) seen.push_back({session->pieTurn, session->pieColumn, probe(240)});
        ScriptedFrontEnd::WaitForKey();
    }
    const nelb::Session* session = nullptr;
    std::vector<int> (*probe)(double) = nullptr;
    std::vector<Seen> seen;
};

TEST_F(Pie, SliceAnglesInBothModes) {
    struct Case {
        int16_t mode;
        std::vector<std::pair<double, std::vector<int>>> at;  // angle, slices found there
    };
    const Case cases[] = {
        {nelb::PIE_DEMAND_OFFER, {{100, {0}}, {210, {0}}, {220, {1}}, {350, {1}}}},
        {nelb::PIE_SHARES, {{50, {0}}, {140, {1}}, {195, {2}}, {240, {4}}, {310, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        session->pieMode = c.mode;
        Script({});
        EXPECT_THROW(nelb::PieDrawTurn(*session), pctest::ScriptEnded);
        EXPECT_TRUE(pc::GraphicsShown());
        EXPECT_EQ(session->pieTurn, 4);
        for (const auto& [angle, slices] : c.at) EXPECT_EQ(ColoursAt(angle), slices) << angle;
    }
}

TEST_F(Pie, ArrowsGoRoundTheBlockAndEnterDraws) {
    auto fe = std::make_unique<PieProbe>();
    fe->session = session.get();
    fe->probe = &Pie::ColoursAt;
    // Right past the last turn to the first; Enter; Left before the first to the last; Left, Left,
    // Enter on a turn without demand and offer; a plain "K" (75) acts as Left; Esc.
    fe->items = {K(RIGHT), K(ENTER), K(LEFT), K(LEFT), K(LEFT), K(ENTER), pctest::Key('K'), K(ESC)};
    PieProbe* probe = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    session->pieMode = nelb::PIE_DEMAND_OFFER;
    nelb::PieDrawTurn(*session);
    ASSERT_EQ(probe->seen.size(), 8U);
    const std::vector<std::array<int, 2>> turns = {{4, 8}, {1, 5}, {1, 5}, {4, 8},
                                                   {3, 7}, {2, 6}, {2, 6}, {1, 5}};
    for (std::size_t i = 0; i < turns.size(); ++i) {
        EXPECT_EQ(probe->seen[i].turn, turns[i][0]) << i;
        EXPECT_EQ(probe->seen[i].column, turns[i][1]) << i;
    }
    // At 240 degrees: turn 4's offer; still so after Right; turn 1's demand after Enter; nothing
    // on the turn without demand and offer.
    EXPECT_EQ(probe->seen[0].at240, std::vector<int>{1});
    EXPECT_EQ(probe->seen[1].at240, std::vector<int>{1});
    EXPECT_EQ(probe->seen[2].at240, std::vector<int>{0});
    EXPECT_EQ(probe->seen[6].at240, std::vector<int>{});
    // Esc: the text screen as it was.
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_FALSE(ui::WindowIsOpen(nelb::WIN_GRAPH_COVER));
    EXPECT_EQ(RowOf(pctest::TextScreenNow(), 5, 0, 26), "the screen under the graph");
}

TEST_F(Pie, ChooserBetweenOfferAndShare) {
    // The captions at column 2 from row 2, as the history table shows them.
    for (std::size_t r = 0; r < nelb::TABLE_CAPTIONS.size(); ++r) {
        ui::ScrPutText(2, static_cast<int16_t>(2 + r), nelb::TABLE_CAPTIONS[r], 0x1E);
    }
    struct Case {
        const char* name;
        std::vector<pctest::ScriptItem> keys;
        int16_t result, mode;
        int markedRow;  // -1: none
    };
    const Case cases[] = {
        {"Enter on the offer", {K(ENTER)}, 0, nelb::PIE_DEMAND_OFFER, -1},
        {"Down to the share", {K(DOWN), K(ENTER)}, 0, nelb::PIE_SHARES, -1},
        {"Up from the offer to the share, Space", {K(UP), K(SPACE)}, 0, nelb::PIE_SHARES, 8},
        {"Down, Down, Space on the offer", {K(DOWN), K(DOWN), K(SPACE)}, 0, nelb::PIE_DEMAND_OFFER, 1},
        {"other keys ignored, Esc", {K(LEFT), pctest::Key('x'), K(ESC)}, -1, 99, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->pieMode = 99;
        TopicRecorder* fe = Script(c.keys);
        EXPECT_EQ(nelb::PieChooseSeries(*session, 2, 2), c.result);
        EXPECT_EQ(session->pieMode, c.mode);
        EXPECT_TRUE(fe->Finished());
        // The cursor (columns 1 and 2) on row 3 at the first key, topic "14" at every key; gone after.
        EXPECT_EQ(AttrOf(fe->waits[0], 1, 3), 0x55);
        for (const std::string& t : fe->topics) EXPECT_EQ(t, "14");
        const Screen now = pctest::TextScreenNow();
        EXPECT_EQ(AttrOf(now, 1, 3), 0x11);
        EXPECT_NE(AttrOf(now, 1, 10), 0x55);
        for (int row : {1, 8}) EXPECT_EQ(AttrOf(now, 3, 2 + row), row == c.markedRow ? 0x3E : 0x1E) << row;
        for (int row : {1, 8})
            ui::ScrPutText(2, static_cast<int16_t>(2 + row), nelb::TABLE_CAPTIONS[row], 0x1E);
    }
}

TEST_F(Pie, PictureAsExpected) {
    session->pieMode = nelb::PIE_SHARES;
    Script({});
    EXPECT_THROW(nelb::PieDrawTurn(*session), pctest::ScriptEnded);
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/pie_shares_vga350.png");
}

}  // namespace
}  // namespace nelbtest
