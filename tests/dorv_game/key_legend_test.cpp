// The key lines: each context's row, the line in attribute 112 and exactly the key names of the
// line again in 116 (the F-key names, "Alt+F3", "Ctrl+F4", "ESC", "<--", "-->", "ПРОБЕЛ", "ВК",
// "F6,F7"); the calculator's row 0; contexts without a line.
#include <cstring>
#include <string>
#include <vector>

#include "dorv/key_lines.h"
#include "game_fixture.h"
#include "globals.h"
#include "screen.h"

namespace dorvtest {
namespace {

// The key names of a line by the rule, in order.
std::vector<std::string> KeyNamesOf(const std::string& text) {
    const char* names[] = {"F6,F7", "Alt+F3", "Ctrl+F4", "ESC", "<--", "-->", "ПРОБЕЛ", "ВК"};
    std::vector<std::string> found;
    for (std::size_t i = 0; i < text.size();) {
        bool matched = false;
        for (const char* n : names) {
            if (text.compare(i, std::strlen(n), n) == 0) {
                found.emplace_back(n);
                i += std::strlen(n);
                matched = true;
                break;
            }
        }
        if (matched) continue;
        if (text[i] == 'F' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            std::size_t j = i + 1;
            while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
            found.push_back(text.substr(i, j - i));
            i = j;
            continue;
        }
        ++i;
    }
    return found;
}

// The runs of cells in attribute 116 of a row.
std::vector<std::string> RunsIn116(const Screen& s, int row) {
    std::vector<std::string> runs;
    std::string run;
    for (int x = 0; x < 80; ++x) {
        if (AttrOf(s, x, row) == 116) {
            run += RowOf(s, row, x, 1);
        } else if (!run.empty()) {
            runs.push_back(run);
            run.clear();
        }
    }
    if (!run.empty()) runs.push_back(run);
    return runs;
}

class KeyLegendTest : public GameTest {};

TEST_F(KeyLegendTest, EachContextsLineWithItsKeyNames) {
    struct Case {
        int16_t context;
        int row;
        std::size_t keys;
    };
    const Case cases[] = {{0, 0, 4},  {1, 24, 7}, {2, 0, 2},  {3, 24, 6}, {4, 0, 5},   {5, 0, 3},  {6, 24, 7},
                          {7, 24, 6}, {8, 24, 5}, {9, 24, 5}, {11, 0, 1}, {13, 24, 5}, {15, 24, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        ui::DesktopFill(0x71);
        dorv::KeyLegendShow(c.context);
        const Screen s = ScreenNow();
        EXPECT_EQ(ui::keyLegendContext, c.context);
        for (int x = 0; x < 80; ++x) {
            const uint8_t a = AttrOf(s, x, c.row);
            EXPECT_TRUE(a == 112 || a == 116) << x;
        }
        const std::vector<std::string> names = KeyNamesOf(RowOf(s, c.row));
        EXPECT_EQ(names.size(), c.keys);
        EXPECT_EQ(RunsIn116(s, c.row), names);
        EXPECT_EQ(AttrOf(s, 0, 24 - c.row), 0x71);  // the other row is left alone
    }
}

TEST_F(KeyLegendTest, ContextOneAndTheCalculatorsRowZero) {
    ui::DesktopFill(0x71);
    dorv::KeyLegendShow(dorv::KeyLine::Forecast);
    const Screen s = ScreenNow();
    EXPECT_EQ(RowOf(s, 24, 0, 42), " F1-помощь F3-задания F4,Ctrl+F4-история  ");
    EXPECT_EQ(AttrOf(s, 24, 24), 112);  // the comma between F4 and Ctrl+F4
    // While the top row is in use the calculator's line blanks it.
    ui::topRowInUse = 1;
    dorv::KeyLegendShow(dorv::KeyLine::Calculator);
    EXPECT_EQ(RowOf(ScreenNow(), 0), std::string(80, ' '));
    EXPECT_EQ(AttrOf(ScreenNow(), 40, 0), 112);
    ui::topRowInUse = 0;
    ui::DesktopFill(0x71);
    dorv::KeyLegendShow(dorv::KeyLine::Calculator);
    EXPECT_EQ(AttrOf(ScreenNow(), 40, 0), 0x71);
}

TEST_F(KeyLegendTest, ContextsWithoutALinePaintNothing) {
    for (int16_t context : {10, 12, 14, 16, -1}) {
        ui::DesktopFill(0x71);
        const Screen before = ScreenNow();
        ui::keyLegendContext = 9;
        dorv::KeyLegendShow(context);
        EXPECT_EQ(ScreenNow(), before) << context;
        EXPECT_EQ(ui::keyLegendContext, 9) << context;
    }
}

}  // namespace
}  // namespace dorvtest
