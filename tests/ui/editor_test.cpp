// Line editors: key sequences -> buffer and result, per editor form and program.
#include <cstring>

#include "all_profiles.h"
#include "ui_fixture.h"

namespace {

using pctest::Key;
using pctest::Keys;
using pctest::ScriptItem;
using uitest::AttrAt;
using uitest::RowText;
namespace kw = pc::keyword;

// Feeds scripted keys to the line editors and checks the code each returns, the text left in the
// buffer and, in many cases, what the screen shows. A table row names the program settings, the
// editor form, a limit and the keys; Check passes each row to Run, which builds a new window,
// loads the script and calls the matching editor. The tests share one buffer, so a test that needs
// more than the returned code reads it right after Run. Cases that need another start position, a
// hot key or a prefilled buffer make the same calls themselves: settings, window, script, then
// editor.
enum class Form { Number, NumberInteger, Fixed, Text, Limited };

struct EditCase {
    const char* name;
    const ui::FrameworkSettings* settings;
    Form form;
    // Fixed and Text take no limit from the case, so their rows give 0 here.
    int16_t limit;  // maxDigits, maxChars or maxLen
    std::vector<ScriptItem> keys;
    const char* buffer;  // nullptr: not looked at (a key handed back)
    // What a number means depends on form and program: 2 follows a typed point in one number
    // editor and a full field in another. A key handed back gives its low byte, or 128 plus its
    // high byte when the low byte is zero.
    int16_t result;
};

class EditorTest : public uitest::UiTest {
protected:
    // Window 1: interior of 30 columns and 3 rows at (11, 6).
    int16_t Run(const EditCase& c, std::size_t bufferSize = sizeof buffer_, int16_t x2 = 41) {
        Use(*c.settings);
        // An editor can react to text left in the buffer, as the last test shows, so each case
        // must start from an empty one.
        std::memset(buffer_, 0, sizeof buffer_);
        // The interior runs from column 11 to x2 - 1, so its width is x2 - 11: 41 gives 30
        // columns, 21 gives 10 and 16 gives 5.
        ui::WinDefine(1, nullptr, 0, 10, 5, x2, 9, 1, 0x1E, 0x1F);
        ui::WinOpen(1);
        ui::WinGotoXY(1, 0, 0);
        Script(c.keys);
        switch (c.form) {
            case Form::Number:
                return ui::WinInputNumber(1, buffer_, bufferSize, c.limit, 0);
            // The last argument 1 refuses the point, so "1.5" is entered as "15".
            case Form::NumberInteger:
                return ui::WinInputNumber(1, buffer_, bufferSize, c.limit, 1);
            case Form::Fixed:
                return ui::WinInputNumberFixed(1, buffer_, bufferSize, 0);
            case Form::Text:
                return ui::WinInputText(1, buffer_, bufferSize);
            case Form::Limited:
                return ui::WinInputLimited(1, buffer_, bufferSize, c.limit);
        }
        // Reached only with a value outside the enum; no case expects -99, so such a case fails.
        return -99;
    }
    void Check(const std::vector<EditCase>& cases) {
        for (const EditCase& c : cases) {
            EXPECT_EQ(Run(c), c.result) << c.name;
            if (c.buffer != nullptr) {
                // RowText takes the row first and then the column, while CharAt and AttrAt take
                // the column first.
                EXPECT_STREQ(buffer_, c.buffer) << c.name;
                // the field shows what the buffer holds
                EXPECT_EQ(RowText(6, 11, static_cast<int>(std::strlen(c.buffer))), c.buffer) << c.name;
                // The cell after the text must be blank, which catches an erased or rejected
                // character still on screen: "0\b5" has to leave "5" and a space.
                EXPECT_EQ(uitest::CharAt(11 + static_cast<int>(std::strlen(c.buffer)), 6), ' ') << c.name;
            }
        }
    }
    char buffer_[64] = {};
};

// Wraps raw key words, such as function keys and arrows, as script items that can be joined with
// Keys(...) by +.
std::vector<ScriptItem> K(std::initializer_list<uint16_t> words) {
    std::vector<ScriptItem> out;
    for (uint16_t w : words) out.push_back(Key(w));
    return out;
}

// The pointer has the same name as the namespace. Lookup of a name before :: skips variables, so
// kvl::kFrameworkSettings still works below; the local pointers named after other programs rely on
// the same rule.
const ui::FrameworkSettings* const kvl = &kvl::kFrameworkSettings;

// The limit counts the digits before the point: with a limit of 2, "12.3" is still taken whole.
// One decimal is kept, so "12.56" gives "12.5". The result is 2 once a point was accepted, even if
// it was erased again ("1.\b23" gives "123" and 2), and -3 for a single "0" but not for "07".
TEST_F(EditorTest, NumberField) {
    Check({
        {"four digits", kvl, Form::Number, 4, Keys("12345\r"), "1234", 0},
        {"one decimal", kvl, Form::Number, 4, Keys("12.56\r"), "12.5", 2},
        {"no leading point", kvl, Form::Number, 4, Keys(".5\r"), "5", 0},
        {"empty", kvl, Form::Number, 4, Keys("\r"), "", 13},
        {"lone zero", kvl, Form::Number, 4, Keys("0\r"), "0", -3},
        {"leading zero", kvl, Form::Number, 4, Keys("07\r"), "07", 0},
        {"zero erased", kvl, Form::Number, 4, Keys("0\b5\r"), "5", 0},
        {"zero erased then zero", kvl, Form::Number, 4, Keys("0\b0\r"), "0", -3},
        {"letters rejected", kvl, Form::Number, 4, Keys("a1b2\r"), "12", 0},
        {"second point", kvl, Form::Number, 4, Keys("1..5\r"), "1.5", 2},
        {"point after decimal", kvl, Form::Number, 4, Keys("1.5.\r"), "1.5", 2},
        {"point erased", kvl, Form::Number, 4, Keys("1.\b23\r"), "123", 2},
        {"backspace on empty", kvl, Form::Number, 4, Keys("\b\b7\r"), "7", 0},
        {"letter then enter", kvl, Form::Number, 4, Keys("x\r"), "", 13},
        {"point allowed after digits", kvl, Form::Number, 2, Keys("12.3\r"), "12.3", 2},
        {"integer only", kvl, Form::NumberInteger, 4, Keys("1.5\r"), "15", 0},
        {"cyrillic letter", &dorv::kFrameworkSettings, Form::Number, 4, Keys("п3\r"), "3", 0},
    });
}

TEST_F(EditorTest, NumberFieldStopsAtTheFieldAndTheBuffer) {
    // The two runs expect different texts, so the case carries no buffer and each text is checked
    // after its run.
    const EditCase wide{"long", kvl, Form::Number, 12, Keys("123456789012\r"), nullptr, 0};
    EXPECT_EQ(Run(wide, sizeof buffer_, 16), 0);  // five interior columns
    EXPECT_STREQ(buffer_, "12345");
    // Only the size told to the editor shrinks; three digits and the terminator fill the four
    // bytes.
    EXPECT_EQ(Run(wide, 4), 0);  // a buffer of four bytes
    EXPECT_STREQ(buffer_, "123");
}

TEST_F(EditorTest, EnterMovesTheWindowCursorToTheNextRow) {
    Run({"row", kvl, Form::Number, 4, Keys("12\r"), nullptr, 0});
    EXPECT_EQ(ui::WindowAt(1).curCol, 0);
    EXPECT_EQ(ui::WindowAt(1).curRow, 1);
    Use(*kvl);
    ui::WinDefine(1, nullptr, 0, 10, 5, 41, 9, 1, 0x1E, 0x1F);
    ui::WinOpen(1);
    // Interior (4, 2) is screen (15, 8). With no row below, Enter returns the cursor to column 0
    // but keeps row 2, and the "7" stays where it was typed, so the window has not scrolled.
    ui::WinGotoXY(1, 4, 2);  // the last interior row
    Script(Keys("7\r"));
    EXPECT_EQ(ui::WinInputNumber(1, buffer_, sizeof buffer_, 4, 0), 0);
    EXPECT_EQ(ui::WindowAt(1).curCol, 0);
    EXPECT_EQ(ui::WindowAt(1).curRow, 2);
    EXPECT_EQ(RowText(8, 15, 1), "7");
    EXPECT_EQ(AttrAt(15, 8), 0x1F);
}

// Keys each program's number field hands back; every other key of the list is rejected.
TEST_F(EditorTest, NumberFieldPassThroughByProgram) {
    struct Program {
        const ui::FrameworkSettings* settings;
        std::vector<uint16_t> handedBack;
    };
    const uint16_t esc = kw::ESC, space = kw::SPACE, f2 = kw::F(2), f4 = kw::F(4), f7 = kw::F(7),
                   f8 = kw::F(8), f9 = kw::F(9), up = kw::UP, left = kw::LEFT, right = kw::RIGHT,
                   down = kw::DOWN, pgUp = kw::PGUP, pgDn = kw::PGDN, cf4 = kw::CtrlF(4), f6 = kw::F(6),
                   del = kw::DEL, home = kw::HOME;
    // F6, Del and Home are in no program's list below, so they check rejection in all of them.
    const std::vector<uint16_t> all{esc,  space, f2,   f4,   f6,   f7,  f8,  f9,  up,
                                    left, right, down, pgUp, pgDn, cf4, del, home};
    const Program programs[] = {
        {&kvl::kFrameworkSettings, {esc, space, f2, f4, f7, f8, f9, up, left, right, down, cf4}},
        {&yal::kFrameworkSettings, {esc, space, f2, f4, f7, f8, f9, up, down, cf4}},
        {&dorv::kFrameworkSettings, {f2, f4, f7, f8, f9, up, down, cf4}},
        {&qem::kFrameworkSettings, {esc, f2, f4, f9, up, pgUp, left, right, down, pgDn}},
        {&tev::kFrameworkSettings, {esc, f2, f4, f9, up, pgUp, left, right, down, pgDn}},
        {&klint::kFrameworkSettings, {esc, f4, f7, f9, up, left, right, down}},
        {&nelb::kFrameworkSettings, {f4, f9}},
        {&zemb::kFrameworkSettings, {up, left, right, down}},  // Esc gives 1 (below)
        {&firma::kFrameworkSettings, {f2, f4, f9, up, down}},
    };
    for (const Program& p : programs) {
        for (uint16_t word : all) {
            const bool back = std::find(p.handedBack.begin(), p.handedBack.end(), word) != p.handedBack.end();
            // The code a handed-back key is expected to give: Esc has a low byte and gives 27, F4
            // has none and gives 128 + 0x3E = 190.
            const int16_t code = static_cast<int16_t>((word & 0xFF) != 0 ? (word & 0xFF) : 128 + (word >> 8));
            // Enter follows the key in the script. A key handed back ends the editor before Enter
            // is read; a rejected one leaves the field empty, and Enter then gives 13.
            int16_t expected = back ? code : 13;  // rejected or ignored: then Enter on an empty field
            if (p.settings == &zemb::kFrameworkSettings && word == esc) expected = 1;
            const EditCase c{"pass", p.settings, Form::Number, 4, K({word, kw::ENTER}), nullptr, 0};
            EXPECT_EQ(Run(c), expected) << p.settings->baseName << " key " << std::hex << word;
        }
    }
}

// In these programs a point is taken anywhere, even first or repeated, and a lone "0" gives 0
// instead of -3. A full field ends the entry without Enter and gives 2, so here 2 says nothing
// about a point.
TEST_F(EditorTest, OlderNumberForm) {
    const ui::FrameworkSettings* zemb = &zemb::kFrameworkSettings;
    const ui::FrameworkSettings* firma = &firma::kFrameworkSettings;
    Check({
        {"points anywhere", zemb, Form::Number, 10, Keys("1.2.3\r"), "1.2.3", 0},
        {"full ends at once", zemb, Form::Number, 3, Keys("1234"), "123", 2},
        {"empty", zemb, Form::Number, 5, Keys("\r"), "", 13},
        {"letters ignored", zemb, Form::Number, 5, Keys("a5b\r"), "5", 0},
        {"backspace", zemb, Form::Number, 5, Keys("12\b3\r"), "13", 0},
        {"leading point", firma, Form::Number, 5, Keys(".5\r"), ".5", 0},
        {"lone zero is a number", firma, Form::Number, 5, Keys("0\r"), "0", 0},
    });
    EXPECT_EQ(Run({"esc", zemb, Form::Number, 5, K({kw::ESC}), nullptr, 0}), 1);
    // This program rejects Esc, so the script needs an Enter to end the entry; the one above ends
    // on Esc itself.
    EXPECT_EQ(Run({"esc", firma, Form::Number, 5, K({kw::ESC, kw::ENTER}), nullptr, 0}), 13);
    // The limit allows ten characters, but four bytes hold three and the terminator, so the
    // smaller bound ends the entry.
    EXPECT_EQ(Run({"buffer", zemb, Form::Number, 10, Keys("123456"), nullptr, 0}, 4),
              2);  // the buffer fills first
    EXPECT_STREQ(buffer_, "123");
}

// This form stops at four digits without being given a limit, and drops further keys until Enter.
// It rejects Esc and Left, which the same program's ordinary number field hands back.
TEST_F(EditorTest, FixedNumberFormOfTheDemandGame) {
    const ui::FrameworkSettings* klint = &klint::kFrameworkSettings;
    Check({
        {"four digits", klint, Form::Fixed, 0, Keys("123456\r"), "1234", 0},
        {"esc rejected", klint, Form::Fixed, 0, K({kw::ESC, kw::ENTER}), "", 13},
        {"left rejected", klint, Form::Fixed, 0, K({kw::LEFT, kw::ENTER}), "", 13},
    });
    EXPECT_EQ(Run({"f4", klint, Form::Fixed, 0, K({kw::F(4)}), nullptr, 0}), 190);
    EXPECT_EQ(Run({"f9", klint, Form::Fixed, 0, K({kw::F(9)}), nullptr, 0}), 195);
}

// Accepted text gives -1. Enter on an empty field depends on the program: 13 in one, -1 in the
// other. F7, F8 and Ctrl+F4 are ignored here, although the number field of the same program hands
// them back.
TEST_F(EditorTest, TextFieldAsWideAsTheWindow) {
    const ui::FrameworkSettings* dorv = &dorv::kFrameworkSettings;
    const ui::FrameworkSettings* zemb = &zemb::kFrameworkSettings;
    const uint16_t ctrlF4 = kw::CtrlF(4);
    Check({
        {"name", dorv, Form::Text, 0, Keys("zemb.rez\r"), "zemb.rez", -1},
        {"empty", dorv, Form::Text, 0, Keys("\r"), "", 13},
        {"enterprise game empty", zemb, Form::Text, 0, Keys("\r"), "", -1},
        {"backspace", dorv, Form::Text, 0, Keys("ab\bc\r"), "ac", -1},
        {"backspace to empty", dorv, Form::Text, 0, Keys("a\b\r"), "", 13},
        {"backspace on empty", dorv, Form::Text, 0, Keys("\b\bx\r"), "x", -1},
        {"unlisted keys are no characters", dorv, Form::Text, 0,
         Keys("a") + K({kw::F(7), kw::F(8), kw::INS, kw::DEL, ctrlF4, kw::F(1)}) + Keys("b\r"), "ab", -1},
        {"only unlisted keys", dorv, Form::Text, 0, K({kw::F(7), kw::ENTER}), "", 13},
        {"cyrillic с is a letter", dorv, Form::Text, 0, Keys("сс\r"), "сс", -1},
        {"drive and path", dorv, Form::Text, 0, Keys("a:\\r1.txt\r"), "a:\\r1.txt", -1},
    });
    // No Enter follows, so each of these keys must end the entry by itself, even after text has
    // been typed.
    for (uint16_t word : {kw::ESC, kw::F(2), kw::F(4), kw::F(6), kw::F(9), kw::HOME, kw::UP, kw::PGUP,
                          kw::KEYPAD5, kw::END, kw::DOWN, kw::PGDN, kw::LEFT, kw::RIGHT}) {
        const int16_t code = static_cast<int16_t>((word & 0xFF) != 0 ? (word & 0xFF) : 128 + (word >> 8));
        EXPECT_EQ(Run({"back", dorv, Form::Text, 0, Keys("ab") + K({word}), nullptr, 0}), code)
            << std::hex << word;
    }
}

TEST_F(EditorTest, TextFieldStopsAtTheFieldWidthAndTheBufferSize) {
    const ui::FrameworkSettings* dorv = &dorv::kFrameworkSettings;
    // Sixteen letters exceed both bounds tried below. Surplus letters are dropped and the entry
    // goes on until Enter, hence -1.
    const EditCase longName{"long", dorv, Form::Text, 0, Keys("abcdefghijklmnop\r"), nullptr, -1};
    EXPECT_EQ(Run(longName, sizeof buffer_, 16), -1);  // five columns
    EXPECT_STREQ(buffer_, "abcde");
    EXPECT_EQ(RowText(6, 11, 5), "abcde");
    EXPECT_EQ(Run(longName, 8), -1);  // a buffer of eight bytes in a wide window
    EXPECT_STREQ(buffer_, "abcdefg");
    EXPECT_EQ(RowText(6, 11, 8), "abcdefg ");
    // a field that starts inside the window is shorter
    Use(*dorv);
    // The buffer still holds "abcdefg" from the run above, longer than the four columns left to
    // this field, and such leftover text would affect the entry.
    std::memset(buffer_, 0, sizeof buffer_);
    ui::WinDefine(1, nullptr, 0, 10, 5, 21, 9, 1, 0x1E, 0x1F);
    ui::WinOpen(1);
    // Starting at column 6 of ten leaves four, so "123456" is cut to "1234".
    ui::WinGotoXY(1, 6, 1);
    Script(Keys("123456\r"));
    EXPECT_EQ(ui::WinInputText(1, buffer_, sizeof buffer_), -1);
    EXPECT_STREQ(buffer_, "1234");
}

// This editor takes ten characters, and the next one ends the entry without Enter, giving 0, or 2
// if the text has a point. Space or Enter before any character gives 208, the same code as Down.
// Left moves back without erasing, so the next character overwrites: "ab", Left, "c" gives "ac".
TEST_F(EditorTest, TextFieldOfTenKeys) {
    Check({
        {"name", kvl, Form::Text, 0, Keys("abc\r"), "abc", -1},
        {"space first", kvl, Form::Text, 0, Keys(" abc"), nullptr, 208},
        {"enter first", kvl, Form::Text, 0, Keys("\r"), nullptr, 208},
        {"space later is a character", kvl, Form::Text, 0, Keys("a b\r"), "a b", -1},
        {"eleventh key ends it", kvl, Form::Text, 0, Keys("abcdefghijk"), "abcdefghij", 0},
        {"with a point", kvl, Form::Text, 0, Keys("1.23456789x"), "1.23456789", 2},
        {"left overwrites", kvl, Form::Text, 0, Keys("ab") + K({kw::LEFT}) + Keys("c\r"), "ac", -1},
        {"left at the start", kvl, Form::Text, 0, K({kw::LEFT}) + Keys("\r"), nullptr, 208},
        {"backspace", kvl, Form::Text, 0, Keys("ab\bc\r"), "ac", -1},
        {"unlisted keys", kvl, Form::Text, 0, Keys("a") + K({kw::F(7), kw::DEL}) + Keys("b\r"), "ab", -1},
    });
    EXPECT_EQ(Run({"down", kvl, Form::Text, 0, Keys("ab") + K({kw::DOWN}), nullptr, 0}), 208);
    EXPECT_EQ(Run({"f2", kvl, Form::Text, 0, Keys("ab") + K({kw::F(2)}), nullptr, 0}), 188);
    EXPECT_EQ(Run({"esc", kvl, Form::Text, 0, K({kw::ESC}), nullptr, 0}), 27);
    // Two Lefts go to the start, Right steps over the "a", and "x" replaces the "b".
    EXPECT_EQ(Run({"right", kvl, Form::Text, 0, Keys("ab") + K({kw::LEFT, kw::LEFT, kw::RIGHT}) + Keys("x\r"),
                   nullptr, 0}),
              -1);
    EXPECT_STREQ(buffer_, "ax");
    // With five bytes the buffer is full after four characters, and the fifth ends the entry just
    // as the eleventh does in a large buffer.
    const EditCase small{"small buffer", kvl, Form::Text, 0, Keys("abcdefghijk"), nullptr, 0};
    EXPECT_EQ(Run(small, 5), 0);
    EXPECT_STREQ(buffer_, "abcd");
}

// Characters past the limit are dropped and Backspace makes room again: "abcd" keeps "abc", two
// Backspaces leave "a", then "x" and "y" fit and "z" does not. An empty field gives 13 here, not
// the 208 of this program's text field, and F2 is ignored instead of handed back.
TEST_F(EditorTest, LimitedTextField) {
    Check({
        {"three", kvl, Form::Limited, 3, Keys("abcd\r"), "abc", -1},
        {"empty", kvl, Form::Limited, 3, Keys("\r"), "", 13},
        {"backspace frees room", kvl, Form::Limited, 3, Keys("abcd\b\bxyz\r"), "axy", -1},
        {"erased to empty", kvl, Form::Limited, 3, Keys("ab\b\b\r"), "", 13},
        {"unlisted keys", kvl, Form::Limited, 10, Keys("a") + K({kw::F(7), kw::F(2)}) + Keys("b\r"), "ab",
         -1},
    });
    for (uint16_t word : {kw::ESC, kw::F(4), kw::HOME, kw::UP, kw::PGUP, kw::LEFT, kw::RIGHT, kw::END,
                          kw::DOWN, kw::PGDN, kw::INS, kw::DEL}) {
        const int16_t code = static_cast<int16_t>((word & 0xFF) != 0 ? (word & 0xFF) : 128 + (word >> 8));
        EXPECT_EQ(Run({"back", kvl, Form::Limited, 10, K({word}), nullptr, 0}), code) << std::hex << word;
    }
    // Three bytes leave room for two characters. Unlike in the ten-key field, a full buffer does
    // not end the entry; Enter does, with -1.
    EXPECT_EQ(Run({"buffer", kvl, Form::Limited, 10, Keys("abcdef\r"), nullptr, 0}, 3), -1);
    EXPECT_STREQ(buffer_, "ab");
}

// F1 is pressed between two digits: its handler must run once, while the entry goes on and the key
// leaves nothing in the buffer.
TEST_F(EditorTest, HotKeysWorkWhileAFieldHasTheFocus) {
    static int help = 0;
    Use(dorv::kFrameworkSettings);
    // The lambda captures nothing and can reach the counter only because that is static.
    ui::HotKeyArm(ui::hotKeyHelp, [] { ++help; });
    ui::hotKeyHelp.fileOpen = 1;
    ui::WinDefine(1, nullptr, 0, 10, 5, 41, 9, 1, 0x1E, 0x1F);
    ui::WinOpen(1);
    Script(Keys("1") + K({kw::F(1)}) + Keys("2\r"));
    EXPECT_EQ(ui::WinInputNumber(1, buffer_, sizeof buffer_, 4, 0), 0);
    EXPECT_STREQ(buffer_, "12");
    EXPECT_EQ(help, 1);
}

// The editor is called directly because Run would clear the buffer. Twenty characters stand in a
// field of ten columns, so the first key is stored and ends the entry with 0, and "b" and Enter
// play no part.
TEST_F(EditorTest, AStaleLongerBufferEndsTheEntry) {
    // the caller's buffer still holds a text longer than the interior beyond the write position
    Use(dorv::kFrameworkSettings);
    ui::WinDefine(1, nullptr, 0, 10, 5, 21, 9, 1, 0x1E, 0x1F);  // ten interior columns
    ui::WinOpen(1);
    std::memset(buffer_, 'z', 20);
    buffer_[20] = '\0';
    Script(Keys("ab\r"));
    EXPECT_EQ(ui::WinInputText(1, buffer_, sizeof buffer_), 0);
    EXPECT_STREQ(buffer_, "a");
}

}  // namespace
