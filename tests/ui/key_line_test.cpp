// A program's table of key lines: the line of a context found and painted with its names brightened.
#include "key_line.h"

#include "key_marks.h"
#include "ui_fixture.h"

namespace {

using uitest::AttrAt;
using uitest::RowText;

enum class Context : int16_t { Top = 0, Bottom = 3, Unused = 7 };

constexpr const char* TOP = "  F2-расчет  Alt+F3-калькулятор";
constexpr const char* BOTTOM = " F1-помощь  F2-расчет  F10-выход";

constexpr ui::KeyLineEntry<Context> LINES[] = {
    {Context::Top, 0, TOP, ui::KeyMarksIn(TOP, {"F2", "Alt+F3"})},
    {Context::Bottom, 24, BOTTOM, ui::KeyMarksAt(BOTTOM, {{"F1", 1}, {"F2", 12}, {"F10", 23}})},
};

// Names found left to right, each after the one before; "F1" of "F10" is not taken for "F1".
constexpr auto FOUND = ui::KeyMarksIn(BOTTOM, {"F2", "F1"});
static_assert(FOUND[0].column == 12 && FOUND[1].column == 23);
static_assert(ui::KeyMarksAt(BOTTOM, {{"F10", 23}})[1].name == nullptr);

class KeyLineTableTest : public uitest::UiTest {};

TEST_F(KeyLineTableTest, TheContextsLineIsPaintedAtItsRow) {
    EXPECT_EQ(ui::KeyLineOf<Context>(LINES, Context::Unused), nullptr);
    const auto* bottom = ui::KeyLineOf<Context>(LINES, Context::Bottom);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->text, BOTTOM);

    ui::KeyLinePaint(*bottom, {.lineAttr = 0x70, .keyAttr = 0x74, .width = 80});
    EXPECT_EQ(RowText(24, 0, 80), std::string(BOTTOM) + std::string(80 - 32, ' '));
    for (int x : {1, 2, 12, 13, 23, 24, 25}) EXPECT_EQ(AttrAt(x, 24), 0x74) << x;
    for (int x : {0, 3, 14, 26, 79}) EXPECT_EQ(AttrAt(x, 24), 0x70) << x;

    ui::KeyLinePaint(*ui::KeyLineOf<Context>(LINES, Context::Top), {.lineAttr = 0x70, .keyAttr = 0x74});
    EXPECT_EQ(RowText(0, 0, 31), TOP);
    EXPECT_EQ(AttrAt(13, 0), 0x74);  // "Alt+F3"
    EXPECT_EQ(AttrAt(19, 0), 0x70);
}

}  // namespace
