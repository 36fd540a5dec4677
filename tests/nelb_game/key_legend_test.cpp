// The key lines: each context's row, the line in 0x70 with its key names again in 0x74, the
// calculator's row 0, and contexts without a line.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "globals.h"
#include "nelb/key_lines.h"
#include "screen.h"

namespace nelbtest {
namespace {

using nelb::KeyLine;

// The runs of cells in attribute 0x74 of a row.
std::vector<std::string> KeyRuns(const Screen& s, int row) {
    // Collects neighbouring cells of 0x74 into one string and closes it at the first cell of
    // another attribute, so "Alt+F3" counts as one key only if its plus sign is coloured too.
    std::vector<std::string> runs;
    std::string run;
    // Column 80 lies past the row and serves only to close a run that reaches column 79; the x <
    // 80 test keeps it from being read.
    for (int x = 0; x <= 80; ++x) {
        if (x < 80 && AttrOf(s, x, row) == 0x74) {
            run += RowOf(s, row, x, 1);
        } else if (!run.empty()) {
            runs.push_back(run);
            run.clear();
        }
    }
    return runs;
}

class KeyLegend : public GameTest {
protected:
    Screen Painted(KeyLine line) {
        // The fill's 0x71 differs from both 0x70 and 0x74, so a cell the key line leaves alone
        // cannot pass for part of it.
        ui::DesktopFill(0x71);
        nelb::KeyLegendShow(line);
        return pctest::TextScreenNow();
    }
};

TEST_F(KeyLegend, RowsAndKeys) {
    struct Case {
        KeyLine line;
        int row;
        // Listed from left to right, the order in which KeyRuns meets them.
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {KeyLine::BlockStart, 24, {"F1", "F3", "F5", "Alt+F3", "F10"}},
        {KeyLine::Plan, 24, {"F1", "F3", "F5", "Alt+F3", "F9", "F10"}},
        {KeyLine::Turn, 0, {"F2", "F4", "F6", "Alt+F3"}},
        {KeyLine::Game, 24, {"F1", "F3", "F5", "F9", "F10"}},
        {KeyLine::HistoryTable, 24, {"F1", "F4", "<--", "-->", "F6", "F7", "F8", "Alt+F3", "F10"}},
        {KeyLine::BlockChooser, 24, {"F1", "<--", "-->", "ВК", "ESC", "F10"}},
        {KeyLine::IndicatorPicker, 24, {"F1", "ПРОБЕЛ", "ВК", "ESC", "F10"}},
        {KeyLine::PieChooser, 24, {"F1", "ВК", "ESC", "F10"}},
        {KeyLine::Eight, 24, {"F1", "F3", "F5", "Alt+F3", "F10"}},
        {KeyLine::PlanChange, 0, {"F4", "Alt+F3"}},
        {KeyLine::Calculator, 24, {"F1", "F3", "F5", "ESC", "F10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.line));
        const Screen s = Painted(c.line);
        EXPECT_EQ(KeyRuns(s, c.row), c.keys);
        // The last column in 0x70 shows that the line is painted to the right edge, past its last
        // key.
        EXPECT_EQ(AttrOf(s, 79, c.row), 0x70);
        // 24 - row gives the opposite line: 0 for row 24 and 24 for row 0. The calculator case
        // holds only while ui::topRowInUse is 0.
        EXPECT_EQ(RowOf(s, 24 - c.row, 0, 1), "\xB0") << "the other row untouched";
        EXPECT_EQ(ui::keyLegendContext, static_cast<int16_t>(c.line));
    }
    EXPECT_EQ(Painted(KeyLine::Eight), Painted(KeyLine::BlockStart));
}

TEST_F(KeyLegend, CalculatorBlanksRowZeroOnlyWhileItIsInUse) {
    for (const int16_t inUse : {0, 1}) {
        ui::topRowInUse = inUse;
        const Screen s = Painted(KeyLine::Calculator);
        EXPECT_EQ(RowOf(s, 0), inUse ? std::string(80, ' ') : std::string(80, '\xB0'));
    }
    // The flag is global, so it is put back for the tests that follow.
    ui::topRowInUse = 0;
}

TEST_F(KeyLegend, ContextsWithoutALinePaintNothing) {
    ui::DesktopFill(0x71);
    const Screen before = pctest::TextScreenNow();
    for (const int16_t context : {-1, 10, 11, 12, 14}) nelb::KeyLegendShow(context);
    // Comparing whole screens catches a change in any row, not just rows 0 and 24.
    EXPECT_EQ(pctest::TextScreenNow(), before);
}

}  // namespace
}  // namespace nelbtest
