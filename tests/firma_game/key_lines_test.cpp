// The key lines on row 24: the form's keys in the gaps of its line; contexts without a line.
#include "firma/key_lines.h"

#include "game_fixture.h"
#include "globals.h"
#include "text_adapter.h"

namespace firmatest {
namespace {

TEST_F(FirmaTest, KeyLines) {
    struct Case {
        int16_t context;
        const char* line;
    };
    const Case cases[] = {
        {1, "F1-помощь  F2-pасчет  F3-задания  F4-история  F5-описание  F9-начало  F10-выход "},
        {2, " <── начало  ──> конец  F4-блоки F6, F7-графики  Alt+F3-калькулятор ESC-возврат "},
        {3, "  ПРОБЕЛ - выбрать показатель;   ВК - построить графики;    ESC - возврат       "},
        {4, "  F1-помощь   F3-задания   F5-описание   ENTER-продолжение игры      F10-выход  "},
        {13, "     F1-помощь     F3-задания     F5-описание     ESC-возврат     F10-выход     "},
    };
    for (const Case& c : cases) {
        firma::KeyLegendShow(c.context);
        EXPECT_EQ(RowNow(24), c.line) << c.context;
        EXPECT_EQ(ui::keyLegendContext, c.context);
    }
    // The key names are brightened: "F10" of the form's line.
    firma::KeyLegendShow(firma::KeyLine::Form);
    EXPECT_EQ(pctest::AttrNow(70, 24), 116);
    EXPECT_EQ(pctest::AttrNow(73, 24), 112);
    // Another context paints nothing.
    const std::string before = RowNow(24);
    firma::KeyLegendShow(5);
    EXPECT_EQ(RowNow(24), before);
}

}  // namespace
}  // namespace firmatest
