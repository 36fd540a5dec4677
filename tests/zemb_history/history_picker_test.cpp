// The indicator picker: captions in three columns, the marker, picks into the chart's slot table.
#include <gtest/gtest.h>

#include "chart.h"
#include "history_fixture.h"
#include "video.h"
#include "window.h"
#include "zemb/game.h"
#include "zemb/screens.h"

namespace zhtest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::RIGHT;
using pc::keyword::SPACE;
using pc::keyword::UP;

class PickerTest : public HistoryTest {
protected:
    int Pick(std::vector<pctest::ScriptItem> keys) {
        Script(std::move(keys));
        if (ui::WindowIsOpen(10)) ui::WinClose(10);
        ui::WinOpen(10);
        return zemb::ChartPickIndicators(session);
    }
    static int CaptionRow(int line) { return 2 + line; }
    static int CaptionCol(int column) { return 4 + 25 * column; }
};

TEST_F(PickerTest, FourPicksDrawAtOnce) {
    // Rows 0 and 1; 1 again (refused); row 21 in the second column; row 42 in the third.
    const int result = Pick({K(SPACE), K(SPACE), K(UP), K(SPACE), K(RIGHT), K(SPACE), K(RIGHT), K(SPACE)});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.count, 4);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.indicator[0], 0);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.indicator[1], 1);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.indicator[2], 21);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.indicator[3], 42);
    EXPECT_TRUE(frontEnd->Finished());

    const Cells& first = frontEnd->waits.at(0);
    EXPECT_EQ(Row(first, CaptionRow(0), CaptionCol(0), 24), " производство т1        ");
    EXPECT_EQ(Row(first, CaptionRow(19), CaptionCol(0), 24), " ср. цена т3 (игрок)    ");
    EXPECT_EQ(Row(first, CaptionRow(0), CaptionCol(1), 24), " потребность т1         ");
    EXPECT_EQ(Row(first, CaptionRow(17), CaptionCol(2), 24), " запасы на складах т3   ");
    EXPECT_EQ(Attr(first, 2, CaptionRow(0)), 68);
    EXPECT_EQ(Attr(first, CaptionCol(0) + 1, CaptionRow(0)), 31);

    // After the first pick: its caption in 52, the marker one line down, the old place in 17.
    const Cells& second = frontEnd->waits.at(1);
    EXPECT_EQ(Attr(second, CaptionCol(0) + 1, CaptionRow(0)), 52);
    EXPECT_EQ(Attr(second, 2, CaptionRow(0)), 17);
    EXPECT_EQ(Attr(second, 2, CaptionRow(1)), 68);

    // The refusal: a bell and the message for three seconds.
    EXPECT_EQ(frontEnd->Bells(), 1);
    ASSERT_EQ(frontEnd->delays.size(), 1u);
    EXPECT_EQ(frontEnd->delays[0].ms, 3000u);
    EXPECT_NE(Row(frontEnd->delays[0].screen, 10, 23, 37).find("Показатель уже выбран"), std::string::npos);
    EXPECT_FALSE(ui::WindowIsOpen(26));
}

TEST_F(PickerTest, ThreePicksOnTheAlternateDisplay) {
    tools::altDisplay = 1;
    EXPECT_EQ(Pick({K(SPACE), K(SPACE), K(SPACE)}), 0);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.count, 3);
    EXPECT_TRUE(frontEnd->Finished());
}

TEST_F(PickerTest, EnterNeedsAPickAndEmptyLinesPickNothing) {
    // Enter with nothing picked; line 19 of the third column has no indicator; Down from there
    // wraps to line 0, Up to line 17 (row 57), picked, then Enter.
    const int result =
        Pick({K(ENTER), K(UP), K(RIGHT), K(RIGHT), K(SPACE), K(ENTER), K(DOWN), K(UP), K(SPACE), K(ENTER)});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.count, 1);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.indicator[0], 57);
    EXPECT_TRUE(frontEnd->Finished());
}

TEST_F(PickerTest, EscClearsTheWindowAndPicksAreForgottenNextTime) {
    EXPECT_EQ(Pick({K(SPACE), K(ESC)}), -1);
    EXPECT_EQ(Row(ScreenNow(), CaptionRow(0), 1, 78), std::string(78, ' '));
    EXPECT_EQ(Pick({K(SPACE), K(ENTER)}), 0);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.count, 1);
    EXPECT_EQ(session.dynamicsChart.ChartSlotTable.indicator[0], 0);
    EXPECT_EQ(Attr(frontEnd->waits.at(0), CaptionCol(0) + 1, CaptionRow(0)), 31);
}

}  // namespace
}  // namespace zhtest
