// The key lines of the game's contexts on row 24.
#include "game_fixture.h"
#include "globals.h"

namespace yaltest {
namespace {

struct LegendCase {
    int16_t context;
    const char* line;
    std::vector<std::pair<int, int>> keys;  // column and length of each key name
};

TEST_F(GameTest, KeyLinesOfTheContexts) {
    const LegendCase cases[] = {
        {1,
         " <── влево ──> вправо PgDn-вниз PgUp-вверх F4-блоки  F6,F7-графики  Esc-возврат ",
         {{1, 3}, {11, 3}, {22, 4}, {32, 4}, {43, 2}, {53, 5}, {68, 3}}},
        // Two characters longer than the row: the row ends with "F10-вых".
        {2,
         "F1-помощь F3-задания F4-история F5-описание ALT+F3-калькулятор F9-начало F10-вых",
         {{0, 2}, {10, 2}, {21, 2}, {32, 2}, {44, 6}, {63, 2}, {73, 3}}},
        {3,
         "   выбрать показатель - ПРОБЕЛ     построить графики - ВК     выход - Esc       ",
         {{24, 6}, {55, 2}, {70, 3}}},
        {4,
         "  F1-помощь   F3-задания   F5-описание   ENTER-продолжение игры      F10-выход  ",
         {{2, 2}, {14, 2}, {27, 2}, {41, 5}, {69, 3}}},
    };
    for (const LegendCase& t : cases) {
        SCOPED_TRACE(t.context);
        yal::KeyLegendShow(t.context);
        EXPECT_EQ(RowNow(24), t.line);
        EXPECT_EQ(ui::keyLegendContext, t.context);
        std::vector<bool> bright(80, false);
        for (auto [column, length] : t.keys)
            for (int x = column; x < column + length; ++x) bright[x] = true;
        for (int x = 0; x < 80; ++x) EXPECT_EQ(AttrNow(x, 24), bright[x] ? 0x74 : 0x70) << x;
    }
    // The calculator's and the key reader's contexts leave the row as it is.
    for (int16_t context : {5, 13}) {
        yal::KeyLegendShow(context);
        EXPECT_EQ(RowNow(24), cases[3].line);
    }
}

}  // namespace
}  // namespace yaltest
