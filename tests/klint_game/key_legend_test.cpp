// The key lines: row 24 of each context as it stands, in attribute 0x70 with exactly its key names
// (F1 .. F10, "Alt+F3", "<--", "-->", "ВК", "ESC", "ПРОБЕЛ") again in 0x74; other contexts paint
// nothing.
#include <cstring>
#include <string>

#include "game_fixture.h"
#include "globals.h"
#include "klint/key_lines.h"
#include "screen.h"

namespace klinttest {
namespace {

// Where the line's key names stand: true for each of their cells. "Alt+F3" is one name, so its F3
// is not another; a name is followed by '-' or ' ' in these lines.
std::string KeyCellsOf(const std::string& line) {
    static const char* const NAMES[] = {"Alt+F3", "ПРОБЕЛ", "<--", "-->", "ESC", "ВК", "F10",
                                        "F1",     "F3",     "F4",  "F5",  "F6",  "F7", "F9"};
    std::string cells(line.size(), '.');
    for (std::size_t x = 0; x < line.size();) {
        std::size_t len = 0;
        for (const char* name : NAMES) {
            const std::size_t n = std::strlen(name);
            const bool atStart = x == 0 || line[x - 1] == ' ';
            if (atStart && line.compare(x, n, name) == 0 &&
                (x + n == line.size() || line[x + n] == '-' || line[x + n] == ' ')) {
                len = n;
                break;
            }
        }
        if (len == 0) {
            ++x;
            continue;
        }
        cells.replace(x, len, len, 'K');
        x += len;
    }
    return cells;
}

class KeyLegendTest : public GameTest {};

TEST_F(KeyLegendTest, EachContextsLineAndItsKeyNames) {
    struct Case {
        int16_t context;
        const char* line;
        int keys;
    };
    const Case cases[] = {
        {0, " F1-помощь F3-задания F5-описание F6-себестоимость Alt+F3-калькулятор F10-выход ", 6},
        {1, "  F1-помощь  F3-задания  F5-описание  Alt+F3-калькулятор  F9-начало  F10-выход  ", 6},
        {2, "  F1-помощь F3-задания F4-история F5-описание Alt+F3-кальк. F9-начало F10-выход ", 7},
        {3, "F1-помощь F4-блок Alt+F3-калькулятор <-- начало  --> конец  F6-гpафики F10-выход", 7},
        {4, "F1-помощь  <--  --> -выбор блока ВК-просмотреть блок ESC-выход F10-выход из игры", 6},
        {5, "F1-помощь ПРОБЕЛ-выбор показателя ВК-построить график ESC-выход F10-вых. из игры", 5},
        {6, " F1-помощь F3-задания F4-история F5-описание F7-сохранение F9-начало  F10-выход ", 7},
        {7, "   F1-помощь    F3-задания    F5-описание    Alt+F3-калькулятор    F10-выход    ", 5},
        {13, "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     ", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        ui::DesktopFill(0x71);
        klint::KeyLegendShow(c.context);
        const Screen s = ScreenNow();
        EXPECT_EQ(ui::keyLegendContext, c.context);
        EXPECT_EQ(RowOf(s, 24), c.line);
        const std::string cells = KeyCellsOf(c.line);
        int runs = 0;
        for (int x = 0; x < 80; ++x) {
            const bool key = cells[static_cast<std::size_t>(x)] == 'K';
            EXPECT_EQ(AttrOf(s, x, 24), key ? 0x74 : 0x70) << x;
            runs += key && (x == 0 || cells[static_cast<std::size_t>(x - 1)] != 'K') ? 1 : 0;
        }
        EXPECT_EQ(runs, c.keys);
        EXPECT_EQ(AttrOf(s, 0, 0), 0x71);  // row 0 is left alone
    }
}

TEST_F(KeyLegendTest, ContextsWithoutALinePaintNothing) {
    for (int16_t context : {8, 9, 10, 12, 14, -1}) {
        ui::DesktopFill(0x71);
        const Screen before = ScreenNow();
        ui::keyLegendContext = 7;
        klint::KeyLegendShow(context);
        EXPECT_EQ(ScreenNow(), before) << context;
        EXPECT_EQ(ui::keyLegendContext, 7) << context;
    }
}

}  // namespace
}  // namespace klinttest
