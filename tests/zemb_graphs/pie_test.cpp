// The pie diagram: shares, sector angles and the drawing of one turn, and the turn choice.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "graph_fixture.h"
#include "screen.h"
#include "window.h"
#include "zemb/graphs/graphs.h"

namespace {

using graphtest::GraphTest;
using graphtest::K;
using graphtest::Pixel;

// Demand of good 1 (rows 0 to 4) as the pie's market set.
void PickDemandOfGood1(zemb::Session& session) {
    session.graphSeriesList.count = zemb::GRAPH_PIE_SET;
    // All five rows are filled whatever the number of markets in play; config.markets decides how
    // many of them count.
    for (int m = 0; m < 5; ++m)
        session.graphSeriesList.row[static_cast<std::size_t>(m)] = static_cast<int16_t>(m);
}

// The column is the turn number itself, counted from 1. Table rows 0 to 4 are written directly, so
// the values reach the pie only together with PickDemandOfGood1.
void SetTurn(zemb::Session& session, int turn, const std::array<float, 5>& values) {
    for (std::size_t m = 0; m < 5; ++m)
        session.BlockMarketTable[m][static_cast<std::size_t>(turn)] = values[m];
}

// One turn's values and the running end angle of each market's sector; markets out of play are
// expected to end at 0.
struct AngleCase {
    const char* what;
    int16_t markets;
    std::array<float, 5> values;
    std::array<int, 5> ends;
};

// Each width is cut to whole degrees before it is added. For 1, 1, 1, 1, 3 a seventh is 51.4, so
// the ends run 51, 102, 153, 204, and the last width of 154 would stop at 358; with five markets
// the last end becomes 360. With three markets 1, 1, 5 give 51 + 51 + 257 = 359, which stays. An
// all-zero turn must neither divide by its total nor close the circle.
TEST_F(GraphTest, PieSectorsAreWholeDegreesOfTheShares) {
    PickDemandOfGood1(session);
    const std::vector<AngleCase> cases = {
        {"tenths", 5, {100, 200, 300, 400, 0}, {36, 108, 216, 360, 360}},
        {"five markets: the last closes the circle", 5, {1, 1, 1, 1, 3}, {51, 102, 153, 204, 360}},
        {"thirds", 3, {1, 1, 1, 0, 0}, {120, 240, 360, 0, 0}},
        {"fewer than five: the lost degrees stay open", 3, {1, 1, 5, 0, 0}, {51, 102, 359, 0, 0}},
        {"markets out of play are not counted", 4, {10, 10, 0, 20, 999}, {90, 180, 180, 360, 0}},
        {"all zero: no sector has a width", 5, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        {"a last market of 0 gets no sliver", 5, {1, 1, 1, 0, 0}, {120, 240, 360, 360, 360}},
    };
    for (const AngleCase& c : cases) {
        session.config.markets = c.markets;
        SetTurn(session, 2, c.values);
        EXPECT_EQ(zemb::PieSectorEnds(session, 2), c.ends) << c.what;
    }
    session.config.markets = 5;
    SetTurn(session, 2, {100, 200, 300, 400, 0});
    // Shares are fractions of the turn's total: 100 / 1000 = 0.1.
    const std::array<double, 5> shares = zemb::PieShares(session, 2);
    EXPECT_DOUBLE_EQ(shares[0], 0.1);
    EXPECT_DOUBLE_EQ(shares[3], 0.4);
    EXPECT_DOUBLE_EQ(shares[4], 0.0);
}

class PieTest : public GraphTest {
protected:
    void SetUp() override {
        GraphTest::SetUp();
        session.config.markets = 2;
        session.turnsPlayed = 3;
        PickDemandOfGood1(session);
        SetTurn(session, 1, {5, 0, 0, 0, 0});  // all in the first market
        SetTurn(session, 3, {1, 1, 0, 0, 0});  // halves: 0 to 180 and 180 to 360
        ui::ScrPutText(0, 5, "the screen under the graph", 0x1F);
    }
};

// Centre (240, 160), radii 230 and 100: the upper half is the first market's solid sector.
TEST_F(PieTest, StartsAtTheLastTurnDrawnOnTheHiddenPage) {
    // With no keys, ScriptEnded is thrown at the first wait, which leaves the finished pie on the
    // page for Pixel to read.
    Script({});
    EXPECT_THROW(zemb::ChartDrawPie(session), pctest::ScriptEnded);
    EXPECT_EQ(session.pieTurn, 3);
    EXPECT_EQ(Pixel(240, 110), 10);
    // 140 left of the centre and 30 above it: well inside the ellipse, near the far end of the
    // first sector.
    EXPECT_EQ(Pixel(100, 130), 10);
    EXPECT_NE(Pixel(240, 210), 10);
    int hatched = 0;
    // A hatch leaves gaps, so a single pixel could miss it; 20 rows of one column are searched for
    // the second market's colour.
    for (int y = 200; y < 220; ++y) hatched += Pixel(240, y) == 12 ? 1 : 0;
    EXPECT_GT(hatched, 0);
    EXPECT_EQ(Pixel(490, 15), 10);  // the first market's legend box
}

TEST_F(PieTest, TurnWrapsAroundAndEnterRedraws) {
    // Right from turn 3 wraps to turn 1; Enter draws turn 1: the whole ellipse is the first market.
    Script({K(pc::keyword::RIGHT), K(pc::keyword::ENTER)});
    EXPECT_THROW(zemb::ChartDrawPie(session), pctest::ScriptEnded);
    EXPECT_EQ(session.pieTurn, 1);
    // This point below the centre belongs to the second market in turn 3, so colour 10 here shows
    // that the pie was drawn again.
    EXPECT_EQ(Pixel(240, 210), 10);
    EXPECT_EQ(Pixel(240, 110), 10);
}

TEST_F(PieTest, LeftWrapsFromTheFirstTurnToTheLast) {
    Script({K(pc::keyword::LEFT), K(pc::keyword::LEFT), K(pc::keyword::LEFT), K(pc::keyword::LEFT)});
    EXPECT_THROW(zemb::ChartDrawPie(session), pctest::ScriptEnded);
    // The arrows change pieTurn at once, without Enter.
    EXPECT_EQ(session.pieTurn, 2);  // 3, 2, 1, 3, 2
}

TEST_F(PieTest, EscLeavesTheGraphics) {
    Script({K(pc::keyword::ESC)});
    // Esc makes the call return by itself, so no exception is expected; Finished checks that the
    // key was taken.
    zemb::ChartDrawPie(session);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(graphtest::RowNow(5, 0, 26), "the screen under the graph");
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_BACKDROP));
}

}  // namespace
