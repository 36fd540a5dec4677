// The short-string input: the keys it takes, ignores and ends on, its echo and cursor.
#include <array>
#include <cstring>

#include "construction_fixture.h"
#include "keyreader.h"
#include "pc.h"
#include "zemb/screens.h"

namespace constest {
namespace {

namespace kw = pc::keyword;
using pctest::Keys;

constexpr int16_t X = 30, Y = 12;
constexpr uint8_t ATTR = 52;

struct InputCase {
    const char* name;
    int16_t maxLen;
    int16_t mask;
    std::vector<pctest::ScriptItem> keys;
    const char* buffer;  // expected contents
    int16_t result;
    const char* cells;  // the field's cells afterwards
};

class ShortInputTest : public ConstructionTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(ShortInputTest, TakesListedKeysOnly) {
    const InputCase& c = GetParam();
    RecordingFrontEnd* fe = Script(c.keys);
    std::array<char, 20> buffer;
    buffer.fill('#');
    const int16_t result = zemb::InputAtXY(X, Y, c.maxLen, buffer.data(), ATTR, c.mask);
    EXPECT_TRUE(fe->Finished()) << "keys left over";
    EXPECT_EQ(result, c.result);
    EXPECT_STREQ(buffer.data(), c.buffer);
    EXPECT_EQ(RowNow(Y, X, c.maxLen), c.cells);
    for (int i = 0; i < c.maxLen; ++i) EXPECT_EQ(AttrAt(ScreenNow(), X + i, Y), ATTR) << i;
    // The console cursor stands after the last character taken.
    EXPECT_EQ(pc::wherex(), X + 1 + static_cast<int>(std::strlen(c.buffer)));
    EXPECT_EQ(pc::wherey(), Y + 1);
}

const InputCase INPUT_CASES[] = {
    {"masked", 5, 1, Keys("abc") + K(kw::ENTER), "abc", 1, "***  "},
    {"plain", 5, 0, Keys("abc") + K(kw::ENTER), "abc", 1, "abc  "},
    {"enterFirst", 5, 1, {K(kw::ENTER)}, "", 0, "     "},
    {"escFirst", 5, 1, {K(kw::ESC)}, "", 0, "     "},
    {"escKeepsTyped", 5, 0, Keys("ab") + K(kw::ESC), "ab", 1, "ab   "},
    {"fullEndsByItself", 8, 0, Keys("abcdefgh"), "abcdefgh", 1, "abcdefgh"},
    {"backspaceOnEmpty", 4, 0, std::vector<pctest::ScriptItem>{K(kw::BACKSPACE)} + Keys("x") + K(kw::ENTER),
     "x", 1, "x   "},
    {"backspace", 4, 0, Keys("ab") + K(kw::BACKSPACE) + Keys("c") + K(kw::ENTER), "ac", 1, "ac  "},
    {"backspaceBlanksCell", 4, 0, Keys("abc") + K(kw::BACKSPACE) + K(kw::ENTER), "ab", 1, "ab  "},
    {"cursorAndFunctionKeys", 6, 0,
     Keys("a") + K(kw::LEFT) + K(kw::RIGHT) + K(kw::UP) + K(kw::DOWN) + K(kw::HOME) + K(kw::END) +
         K(kw::PGUP) + K(kw::PGDN) + K(kw::INS) + K(kw::DEL) + K(kw::KEYPAD5) + K(kw::F(2)) + K(kw::F(4)) +
         K(kw::F(6)) + K(kw::F(9)) + Keys("b") + K(kw::ENTER),
     "ab", 1, "ab    "},
    // Keys the input does not list are not taken as characters.
    {"unlistedKeys", 6, 0,
     Keys("a") + K(kw::F(7)) + K(kw::F(8)) + K(kw::TAB) + K(kw::CtrlF(4)) + K(kw::ShiftF(1)) +
         K(kw::AltF(7)) + K(kw::CTRL_Z) + Keys("b") + K(kw::ENTER),
     "ab", 1, "ab    "},
    // The letter ю has the code of Alt-F7 (238) but is typed, so it is taken.
    {"cyrillic", 6, 0, Keys("пароль"), "пароль", 1, "пароль"},
    {"cyrillicSameCodeAsKey", 3, 0, Keys("ю") + K(kw::ENTER), "ю", 1, "ю  "},
};

INSTANTIATE_TEST_SUITE_P(Keys, ShortInputTest, ::testing::ValuesIn(INPUT_CASES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ConstructionTest, CursorPosKeepPutsTheCursorBack) {
    pc::gotoxy(12, 7);
    zemb::CursorPosKeep(session, 0);
    pc::gotoxy(40, 20);
    zemb::CursorPosKeep(session, 0);  // a second save overwrites the first
    pc::gotoxy(1, 1);
    zemb::CursorPosKeep(session, 1);
    EXPECT_EQ(pc::wherex(), 40);
    EXPECT_EQ(pc::wherey(), 20);
}

}  // namespace
}  // namespace constest
