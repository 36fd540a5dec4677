// The operative report and the demand panel: the start of a block, a computed turn, the wide assets.
#include "firma/report_screen.h"

#include "firma/game.h"
#include "firma/windows.h"
#include "game_fixture.h"

namespace firmatest {
namespace {

using firma::ReportRowOf;
using firma::WIN_DEMAND;
using firma::WIN_REPORT;

// Value and change of history row r as the report shows them.
std::string ReportCells(int historyRow) {
    return WindowRow(WIN_REPORT, ReportRowOf(historyRow), 24, 15);
}

std::string DemandCells(int market) {
    return WindowRow(WIN_DEMAND, market + 2, 12, 16);
}

TEST_F(FirmaTest, StartOfABlockShowsTheStartValuesWithoutChange) {
    const char* expected[16] = {"      64      0", "      60      0", "     900      0", "      15      0",
                                "       0      0", "       0      0", "     100      0", "     140      0",
                                "      40      0", "      47      0", "      31      0", "     264      0",
                                "     343      0", "     743      0", "     890      0", "    2873      0"};
    for (int row = 0; row < 16; ++row) EXPECT_EQ(ReportCells(row), expected[row]) << row;
    EXPECT_EQ(DemandCells(0), "   2          0 ");
    EXPECT_EQ(DemandCells(1), "  22          0 ");
    EXPECT_EQ(DemandCells(2), "  23          0 ");
    EXPECT_EQ(DemandCells(3), "  47          0 ");
    // The fixed texts, the form's heading and the turn heading.
    EXPECT_EQ(WindowRow(WIN_REPORT, 0), "       ОПЕРАТИВНЫЙ ОТЧЕТ   (факт)       ");
    EXPECT_EQ(WindowRow(WIN_REPORT, 1), " показатель             значение  рост  ");
    EXPECT_EQ(WindowRow(WIN_REPORT, 9, 0, 24), " капвлож. в pазвитие    ");
    EXPECT_EQ(RowNow(12, 1, 42), "╠" + std::string(40, '\xCD') + "╣");
    EXPECT_EQ(WindowRow(WIN_DEMAND, 5, 0, 12), " ИТОГО      ");
    EXPECT_EQ(WindowRow(firma::WIN_FORM, 0), std::string(24, ' ') + "ПЛАН" + std::string(3, ' '));
    EXPECT_EQ(WindowRow(firma::WIN_TURN_HEADING, 0), " начало игры ");
}

// Turn 1 with the start decisions (worked in the model's tests): capacity 63.85 (change -0.15),
// depreciation 110.4, stock 44 (+13), storage 374 (+110), profit 224 (-119), cash 967 (+224),
// K' 920 (+30), assets 3647 (+774). Demand 2, 24, 21 as computed; the total row's change is of the
// rounded sums 47 and 47.
TEST_F(FirmaTest, ComputedTurnShowsValuesAndChanges) {
    firma::GameRunTurn(session);
    const char* expected[16] = {"      64     -0", "      60      0", "     900      0", "      15      0",
                                "     110    110", "       0      0", "     100      0", "     140      0",
                                "      40      0", "      47      0", "      44     13", "     374    110",
                                "     224   -119", "     967    224", "     920     30", "    3647    774"};
    for (int row = 0; row < 16; ++row) EXPECT_EQ(ReportCells(row), expected[row]) << row;
    EXPECT_EQ(DemandCells(0), "   2          0 ");
    EXPECT_EQ(DemandCells(1), "  24          2 ");
    EXPECT_EQ(DemandCells(2), "  21         -2 ");
    EXPECT_EQ(DemandCells(3), "  47          0 ");
    EXPECT_EQ(WindowRow(firma::WIN_TURN_HEADING, 0), " партия :  1 ");
}

// The demand panel shows the demand as computed; its change is of the rows rounded to whole units.
// Demand 2.4, 24.6, 21.5 after a start of 2, 22, 23 rounds to 2, 25, 22 (sum 49).
TEST_F(FirmaTest, DemandAsComputedChangeOfTheRoundedRows) {
    firma::ManagerModelState& m = session.model;
    m.state.demand = {2.4f, 24.6f, 21.5f};
    m.state.turnsInBlock = 1;
    ASSERT_TRUE(shell::BlockSlotsAdvance(m.turnSlots, 1));
    firma::HistoryRecordTurn(m);
    firma::GameShowReport(session);
    EXPECT_EQ(DemandCells(0), "   2          0 ");
    EXPECT_EQ(DemandCells(1), "  25          3 ");
    EXPECT_EQ(DemandCells(2), "  22         -1 ");
    EXPECT_EQ(DemandCells(3), "  49          2 ");
}

// Assets above 999999 are shown "%10.0f%10.0f" from column 20; back at or below it the wide field
// is cleared. Start assets 2873.
TEST_F(FirmaTest, WideAssetsAndBack) {
    struct Case {
        float assets;
        const char* shown;  // columns 20 - 39
    };
    const Case cases[] = {
        {1000000, "   1000000    997127"},   {999999, "      999999 997126 "},
        {1234567.f, "   1234567   1231694"}, {3000, "        3000    127 "},
        {-1500000, "    -1500000 -150287"},  // the change runs into the frame, clipped there
    };
    firma::ManagerModelState& m = session.model;
    m.state.turnsInBlock = 1;
    ASSERT_TRUE(shell::BlockSlotsAdvance(m.turnSlots, 1));
    for (const Case& c : cases) {
        m.state.assets = c.assets;
        firma::HistoryRecordTurn(m);
        firma::GameShowReport(session);
        EXPECT_EQ(WindowRow(WIN_REPORT, 19, 20, 20), c.shown) << c.assets;
        EXPECT_EQ(WindowRow(WIN_REPORT, 19, 0, 20), " активы             ") << c.assets;
    }
}

}  // namespace
}  // namespace firmatest
