// The key lines: each context's row, the line in attribute 70 and exactly its key names (the
// words before "-" and the arrows) again in 74; the calculator's row 0; contexts without a line.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "globals.h"
#include "screen.h"
#include "tev/key_lines.h"

namespace tevtest {
namespace {

// The key names of a line by the rule: of each word, an arrow it begins with, or what stands
// before its first "-".
std::vector<std::string> KeyNamesOf(const std::string& text) {
    // For example "F6,F7-гpафики" gives "F6,F7" and "<--начало" gives "<--"; a word without a
    // dash, such as the second word of a caption, gives nothing.
    std::vector<std::string> names;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        // After the last word find returns npos, which min cuts to the text's length so that the
        // loop ends.
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string word = text.substr(i, end - i);
        i = end;
        bool arrow = false;
        // Arrows are tried before the dash rule, which would cut "<--начало" at its first "-" and
        // leave only "<".
        for (const char* a : {"<-,->", "<--", "-->"}) {
            if (word.rfind(a, 0) == 0) {
                names.emplace_back(a);
                arrow = true;
                break;
            }
        }
        const std::size_t dash = word.find('-');
        if (!arrow && dash != std::string::npos && dash > 0) names.push_back(word.substr(0, dash));
    }
    return names;
}

std::vector<std::string> RunsIn(const Screen& s, int row, uint8_t attr) {
    std::vector<std::string> runs;
    std::string run;
    // Column 80 lies past the screen and is never read; that extra pass closes a run that reaches
    // the right edge.
    for (int x = 0; x <= 80; ++x) {
        if (x < 80 && AttrOf(s, x, row) == attr) {
            run += RowOf(s, row, x, 1);
        } else if (!run.empty()) {
            runs.push_back(run);
            run.clear();
        }
    }
    return runs;
}

class KeyLegendTest : public GameTest {};

TEST_F(KeyLegendTest, EachLineWithItsKeyNames) {
    for (int16_t context = 1; context <= 15; ++context) {
        SCOPED_TRACE(context);
        // Repainted for each context, so the row that context 4 paints at the top cannot show up
        // in a later comparison.
        ui::DesktopFill(0x71);
        const Screen before = ScreenNow();
        tev::KeyLegendShow(context);
        const Screen after = ScreenNow();
        // Context 9 has no line, so the whole screen must stay as it was.
        if (context == 9) {
            EXPECT_EQ(after, before);
            continue;
        }
        const int row = context == 4 ? 0 : 24;
        const std::string text = RowOf(after, row);
        EXPECT_EQ(RunsIn(after, row, 0x74), KeyNamesOf(text)) << text;
        for (int x = 0; x < 80; ++x)
            EXPECT_TRUE(AttrOf(after, x, row) == 0x70 || AttrOf(after, x, row) == 0x74);
        // 24 - row is the opposite edge: row 24 for context 4, row 0 for the others. It must stay
        // untouched.
        EXPECT_EQ(RowOf(after, 24 - row, 0, 80), RowOf(before, 24 - row, 0, 80));
        EXPECT_EQ(ui::keyLegendContext, context);
    }
}

// The names are spelled out here, so a line with wrong text fails even if its colours agree with
// KeyNamesOf.
TEST_F(KeyLegendTest, SomeLinesByTheirKeys) {
    const struct {
        int16_t context;
        std::vector<std::string> keys;
    } cases[] = {
        {4, {"ПРОБЕЛ", "F2", "ESC"}},
        {8, {"F1", "Alt+F3", "F4", "<--", "-->", "F6,F7", "F10"}},
        {11, {"F1", "<-,->", "ВК", "ESC", "F10"}},
        {14, {"F1", "F3", "F4", "F5", "Alt+F3", "F9", "F10"}},
    };
    for (const auto& c : cases) {
        tev::KeyLegendShow(c.context);
        EXPECT_EQ(RunsIn(ScreenNow(), c.context == 4 ? 0 : 24, 0x74), c.keys) << c.context;
    }
    // Contexts 5 and 7 share one text.
    tev::KeyLegendShow(7);
    const std::string seven = RowOf(ScreenNow(), 24);
    tev::KeyLegendShow(5);
    EXPECT_EQ(RowOf(ScreenNow(), 24), seven);
}

TEST_F(KeyLegendTest, ContextsWithoutALinePaintNothing) {
    tev::KeyLegendShow(2);
    // 0 and 16 lie just outside the range 1 to 15, and 9 is the gap within it. None of them may
    // replace the remembered context 2.
    for (int16_t context : {0, 9, 16, -1}) {
        const Screen before = ScreenNow();
        tev::KeyLegendShow(context);
        EXPECT_EQ(ScreenNow(), before) << context;
    }
    EXPECT_EQ(ui::keyLegendContext, 2);
}

TEST_F(KeyLegendTest, TheCalculatorsLineBlanksRowZeroOnlyWhileItIsInUse) {
    tev::KeyLegendShow(4);
    tev::KeyLegendShow(13);
    EXPECT_EQ(RowOf(ScreenNow(), 0, 4, 6), "ПРОБЕЛ");
    ui::topRowInUse = 1;
    tev::KeyLegendShow(13);
    // The flag is global, so it is cleared again for whatever runs next.
    ui::topRowInUse = 0;
    EXPECT_EQ(RowOf(ScreenNow(), 0), std::string(80, ' '));
    EXPECT_EQ(AttrOf(ScreenNow(), 79, 0), 0x70);
    EXPECT_EQ(RowOf(ScreenNow(), 24, 5, 9), "F1-помощь");
}

}  // namespace
}  // namespace tevtest
