// The plan preview: what it shows and what it leaves for the turn.
#include "zemb/model/plan_preview.h"

#include "game_fixture.h"
#include "zemb/play/plan.h"

namespace zembtest {
namespace {

using pc::keyword::ESC;

TEST_F(GameTest, PreviewKeepsTakesRepaymentsAndBalance) {
    session.state.creditTake = {0, 500, 0};
    session.state.creditRepay = {0, 0, 0};
    const zemb::PlanPreview p = zemb::PlanComputePreview(session.config, session.state, 0);
    Script({K(ESC)});
    zemb::ShowPlanPreview(session);
    EXPECT_FLOAT_EQ(session.state.creditTakenTotal, 500.0f);
    EXPECT_FLOAT_EQ(session.state.repaidTotal, 0.0f);
    EXPECT_FLOAT_EQ(session.state.projectedBalance, static_cast<float>(p.inflows - p.costs));
    // Window 38 from row 1: the heading, then the inflows, "%10.1f" from window column 28.
    EXPECT_EQ(ScreenRow(3, 4, 27), "Начальный оборотный капитал");
    EXPECT_EQ(ScreenRow(3, 31, 10), "   50000.0");
    EXPECT_EQ(ScreenRow(4, 4, 6), "Kредит");
    EXPECT_EQ(ScreenRow(4, 31, 10), "     500.0");
    EXPECT_EQ(ScreenRow(24, 0, 80),
              "F1-помощь    F3-задания     F4-история     F5-описание    ESC-возврат  F10-выход");
}

}  // namespace
}  // namespace zembtest
