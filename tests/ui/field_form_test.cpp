// The number-field form: key sequences against the values stored, the messages shown, the field the
// form ends on and how it ends, in the older and the digits number editor.
#include "field_form.h"

#include <array>
#include <string>
#include <vector>

#include "all_profiles.h"
#include "cursor.h"
#include "globals.h"
#include "help.h"
#include "ui_fixture.h"

namespace {

using pctest::Key;
using pctest::Keys;
using KeyList = std::vector<pctest::ScriptItem>;
using uitest::RowText;
namespace kw = pc::keyword;

constexpr int16_t WIN = 1;  // interior of 30 columns and 3 rows at screen (11, 6)

// Typed text and Enter.
KeyList Typed(const std::string& text) {
    return Keys(text + "\r");
}
const pctest::ScriptItem ENTER = Key(kw::ENTER), ESC = Key(kw::ESC), UP = Key(kw::UP), DOWN = Key(kw::DOWN),
                         LEFT = Key(kw::LEFT), RIGHT = Key(kw::RIGHT);

class FieldFormTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Use(zemb::kFrameworkSettings);  // the older editor: Esc gives 1, arrows handed back
        ui::WinDefine(WIN, nullptr, 0, 10, 5, 41, 9, 1, 0x1E, 0x1F);
        ui::WinOpen(WIN);
    }

    // Two rows of three real fields: row 0 at interior row 0, row 1 at row 2; Up and Down between
    // the rows.
    ui::FieldForm Grid() {
        ui::FieldForm form;
        for (int i = 0; i < 6; ++i) {
            ui::NumberField f;
            f.window = WIN;
            f.col = static_cast<int16_t>(10 * (i % 3));
            f.row = static_cast<int16_t>(2 * (i / 3));
            f.width = 5;
            f.format = "%6.1f";
            f.real = &values[static_cast<std::size_t>(i)];
            f.kind = static_cast<int16_t>(i / 3);
            f.item = static_cast<int16_t>(i % 3);
            f.up = i >= 3 ? i - 3 : -1;
            f.down = i < 3 ? i + 3 : -1;
            form.fields.push_back(f);
        }
        form.message = [this](const char* text) { messages.emplace_back(text); };
        return form;
    }

    ui::FormResult Run(const ui::FieldForm& form, KeyList keys, int first = 0) {
        Script(std::move(keys));
        return ui::FieldFormRun(form, first);
    }

    std::array<float, 6> values{};
    std::vector<std::string> messages;
};

// The values after each key sequence, and the field the form was left on.
TEST_F(FieldFormTest, KeysMoveAndTypedValuesAreStored) {
    struct Case {
        const char* name;
        KeyList keys;
        std::array<float, 6> values;
        int last;
    };
    const Case cases[] = {
        {"typed, on to the next", Typed("12") + Typed("3.5") + KeyList{ESC}, {12, 3.5f, 0, 0, 0, 0}, 2},
        {"Enter on an empty field moves on",
         KeyList{ENTER, ENTER} + Typed("7") + KeyList{ESC},
         {0, 0, 7, 0, 0, 0},
         3},
        {"Right and Left", KeyList{RIGHT, RIGHT, LEFT} + Typed("4") + KeyList{ESC}, {0, 4, 0, 0, 0, 0}, 2},
        {"Left from the first wraps to the last",
         KeyList{LEFT} + Typed("9") + KeyList{ESC},
         {0, 0, 0, 0, 0, 9},
         0},
        {"past the last wraps to the first",
         KeyList{LEFT, RIGHT} + Typed("8") + KeyList{ESC},
         {8, 0, 0, 0, 0, 0},
         1},
        {"Down and Up by the neighbours",
         KeyList{RIGHT, DOWN} + Typed("5") + KeyList{UP, UP} + Typed("6") + KeyList{ESC},
         {0, 0, 6, 0, 5, 0},
         3},
        {"Up without a neighbour stays", KeyList{UP} + Typed("1") + KeyList{ESC}, {1, 0, 0, 0, 0, 0}, 1},
        {"the editor ends a full field by itself; Esc drops what is typed",
         Keys("123456") + KeyList{ESC},
         {12345, 0, 0, 0, 0, 0},
         1},
    };
    for (const Case& c : cases) {
        values = {};
        const ui::FormResult r = Run(Grid(), c.keys);
        EXPECT_EQ(values, c.values) << c.name;
        EXPECT_EQ(r.exit, ui::FormExit::Left) << c.name;
        EXPECT_EQ(r.field, c.last) << c.name;
    }
}

TEST_F(FieldFormTest, ChecksAcceptRefuseKeepAndMoveOn) {
    ui::FieldForm form = Grid();
    int refreshes = 0;
    form.refresh = [&] { ++refreshes; };
    form.check = [this](const ui::NumberField& f, double& value) {
        if (value > 100) {
            messages.emplace_back("too much");
            return ui::FieldOutcome::Refuse();
        }
        if (value == 13) return ui::FieldOutcome::Keep();
        if (value == 50) return ui::FieldOutcome::MoveTo(5);
        if (f.item == 1) value /= 2;  // a check may change what is stored
        return ui::FieldOutcome::Accept();
    };
    values[2] = 2;
    const ui::FormResult r = Run(form, Typed("500") + Typed("10") + Typed("8") + Typed("13") + Typed("50") +
                                           Typed("30") + KeyList{ESC});
    // 500 refused, 10 stored, 8 halved, 13 keeps the 2, 50 stored and on to field 5, 30 past the last.
    EXPECT_EQ(values, (std::array<float, 6>{10, 4, 2, 50, 0, 30}));
    EXPECT_EQ(messages, std::vector<std::string>{"too much"});
    EXPECT_EQ(refreshes, 5);  // after the values stored or kept
    EXPECT_EQ(r.field, 0);
    EXPECT_EQ(RowText(6, 31, 6), "   2.0");  // the kept value shown again
}

TEST_F(FieldFormTest, RangesShowTheirMessageAndRefuseOrKeep) {
    ui::FieldForm form = Grid();
    form.fields[0].range = ui::FieldRange{.low = 1, .high = 20, .below = "low", .above = "high"};
    form.fields[1].range =
        ui::FieldRange{.low = 1, .high = 20, .below = "out", .outcome = ui::FieldCheck::Keep};
    form.fields[2].range = ui::FieldRange{.low = 0, .high = 5};  // no message
    int checked = 0;
    form.check = [&](const ui::NumberField&, double&) {
        ++checked;
        return ui::FieldOutcome::Accept();
    };
    values[1] = 3;
    Run(form, Typed("0") + Typed("25") + Typed("20") + Typed("30") + Typed("6") + Typed("5") + KeyList{ESC});
    EXPECT_EQ(values, (std::array<float, 6>{20, 3, 5, 0, 0, 0}));
    EXPECT_EQ(messages, (std::vector<std::string>{"low", "high", "out"}));
    EXPECT_EQ(checked, 2);  // the form's check sees only the values inside their ranges
}

TEST_F(FieldFormTest, WholeFieldsTakeTheWholePartAndShowTheirOffset) {
    std::array<int16_t, 2> whole{4, 0};
    ui::FieldForm form;
    form.blank = ui::FieldBlank::WidthOrValue;
    form.message = [this](const char* text) { messages.emplace_back(text); };
    for (int i = 0; i < 2; ++i) {
        ui::NumberField f;
        f.window = WIN;
        f.col = static_cast<int16_t>(10 * i);
        f.width = 4;
        f.format = "%3d";
        f.whole = &whole[static_cast<std::size_t>(i)];
        form.fields.push_back(f);
    }
    form.fields[0].shownAdd = 1;  // stored from 0, typed and shown from 1
    form.fields[0].range = ui::FieldRange{.low = 1, .high = 3, .below = "kind"};
    ui::FieldFormShowAll(form);
    EXPECT_EQ(RowText(6, 11, 3), "  5");
    Run(form, Typed("3.9") + Typed("7.8") + Typed("4") + KeyList{ESC});
    EXPECT_EQ(whole, (std::array<int16_t, 2>{2, 7}));       // 3.9 is kind 3 (stored 2); 7.8 stored 7
    EXPECT_EQ(messages, std::vector<std::string>{"kind"});  // the whole part of 4 is out of range
    EXPECT_EQ(RowText(6, 11, 3), "  3");
}

TEST_F(FieldFormTest, DisabledFieldsAreSkippedAndPastTheLastCanEnd) {
    ui::FieldForm form = Grid();
    form.fields[0].enabled = false;
    form.fields[4].enabled = false;
    form.pastLast = ui::PastLast::Ends;
    // From the disabled first field the form starts on field 1; Down to the disabled field 4 stays;
    // Left before field 1 goes round to the last; past the last the form ends.
    ui::FormResult r = Run(form, KeyList{DOWN} + Typed("1") + KeyList{LEFT, LEFT} + Typed("2"));
    EXPECT_EQ(values, (std::array<float, 6>{0, 1, 0, 0, 0, 2}));
    EXPECT_EQ(r.exit, ui::FormExit::Ended);
    EXPECT_EQ(r.field, 5);
    r = Run(form, Typed("3") + Typed("4"), 3);  // Next skips field 4
    EXPECT_EQ(values, (std::array<float, 6>{0, 1, 0, 3, 0, 4}));
    EXPECT_EQ(r.exit, ui::FormExit::Ended);
    for (ui::NumberField& f : form.fields) f.enabled = false;
    r = Run(form, {});
    EXPECT_EQ(r.exit, ui::FormExit::Ended);
    EXPECT_EQ(r.field, -1);
}

TEST_F(FieldFormTest, LeaveRuleSendsBackToAField) {
    ui::FieldForm form = Grid();
    int asked = 0;
    form.leave = [&] { return ++asked == 1 ? 4 : -1; };
    const ui::FormResult r = Run(form, KeyList{ESC} + Typed("6") + KeyList{ESC});
    EXPECT_EQ(values[4], 6);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(r.exit, ui::FormExit::Left);
    EXPECT_EQ(r.field, 5);
}

TEST_F(FieldFormTest, OnEnterComesBeforeEachFieldAndARefusalEntersAgain) {
    ui::FieldForm form = Grid();
    std::vector<int> entered;
    form.onEnter = [&](const ui::NumberField& f) { entered.push_back(f.kind * 3 + f.item); };
    form.check = [](const ui::NumberField&, double& v) {
        return v > 9 ? ui::FieldOutcome::Refuse() : ui::FieldOutcome::Accept();
    };
    Run(form, Typed("99") + Typed("1") + KeyList{DOWN, ESC});
    EXPECT_EQ(entered, (std::vector<int>{0, 0, 1, 4}));
}

// A field is blanked before it is typed into: as wide as its format writes 0, or as wide as it is
// typed or shown.
TEST_F(FieldFormTest, BlankingByTheFormsRule) {
    for (const ui::FieldBlank blank : {ui::FieldBlank::FormatWidth, ui::FieldBlank::WidthOrValue}) {
        ui::FieldForm form = Grid();
        form.blank = blank;
        values[0] = 99999;  // "99999.0": seven cells
        ui::FieldFormShowAll(form);
        EXPECT_EQ(RowText(6, 11, 7), "99999.0");
        Script({});
        EXPECT_THROW(ui::FieldFormRun(form), pctest::ScriptEnded);
        EXPECT_EQ(RowText(6, 11, 7), blank == ui::FieldBlank::FormatWidth ? "      0" : "       ");
        ui::WinClear(WIN);
    }
}

// A field typed in one place and shown in another: what was typed is emptied after the entry,
// whether it was stored or a key ended it, and the value stands at its own place.
TEST_F(FieldFormTest, ValueShownApartFromItsTypingPlace) {
    ui::FieldForm form;
    form.blank = ui::FieldBlank::WidthOrValue;
    for (int i = 0; i < 2; ++i) {
        ui::NumberField f;
        f.window = WIN;
        f.row = static_cast<int16_t>(i);
        f.col = 2;
        f.shownCol = 10;
        f.width = 4;
        f.format = "%.0f";
        f.real = &values[static_cast<std::size_t>(i)];
        form.fields.push_back(f);
    }
    values[0] = 1234;
    ui::FieldFormShowAll(form);
    EXPECT_EQ(RowText(6, 11, 16), "          1234  ");
    Script(Typed("75") + Keys("12") + KeyList{DOWN});
    EXPECT_THROW(ui::FieldFormRun(form), pctest::ScriptEnded);
    EXPECT_EQ(values[0], 75);
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(RowText(6, 11, 16), "          75    ");  // the value before it blanked
    EXPECT_EQ(RowText(7, 11, 16), "          0     ");  // "12" dropped by Down, the field emptied
}

TEST_F(FieldFormTest, LinksByPlaceGoToTheNearestRowAndColumnInTheWindow) {
    struct Place {
        int16_t window, col, row;
    };
    const Place places[] = {{WIN, 0, 0},  {WIN, 10, 0}, {WIN, 20, 0}, {WIN, 5, 2},
                            {WIN, 25, 2}, {WIN, 12, 5}, {2, 0, 1}};
    ui::FieldForm form;
    for (const Place& p : places) {
        ui::NumberField f;
        f.window = p.window;
        f.col = p.col;
        f.row = p.row;
        form.fields.push_back(f);
    }
    ui::FieldFormLinkByPlace(form);
    const std::vector<std::pair<int, int>> expected = {{-1, 3}, {-1, 3}, {-1, 4}, {0, 5},
                                                       {2, 5},  {3, -1}, {-1, -1}};  // (up, down)
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(form.fields[i].up, expected[i].first) << i;  // of two as near, the first
        EXPECT_EQ(form.fields[i].down, expected[i].second) << i;
    }
}

// The digits editor of a later game: the key table and the keys it does not name, a topic per
// field, the cursor while typing, the value shown on entry and the lone zero.
class DigitsFormTest : public FieldFormTest {
protected:
    void SetUp() override {
        FieldFormTest::SetUp();
        Use(kvl::kFrameworkSettings);  // Esc, Space, F2, F4, F7, F8, F9 and the arrows handed back
        ui::WinDefine(WIN, nullptr, 0, 10, 5, 41, 9, 1, 0x1E, 0x1F);
        ui::WinOpen(WIN);
    }
};

TEST_F(DigitsFormTest, KeyTableAndOtherKeys) {
    static constexpr ui::FormKey keys[] = {{ui::KEY_ENTER, ui::FieldMove::Below},
                                           {ui::KEY_SPACE, ui::FieldMove::Below},
                                           {ui::KEY_UP, ui::FieldMove::Above},
                                           {ui::KEY_ESC, ui::FieldMove::Leave}};
    ui::FieldForm form = Grid();
    form.keys = keys;
    std::vector<int16_t> others;
    form.onKey = [&](const ui::NumberField&, int16_t key) {
        others.push_back(key);
        if (key == ui::KEY_F2) return ui::FormStep{ui::FieldMove::End};
        if (key == ui::KEY_RIGHT) return ui::FormStep{ui::FieldMove::To, 2};
        return ui::FormStep{};
    };
    ui::FormResult r = Run(form, KeyList{Key(kw::F(4)), Key(kw::SPACE)} + Typed("5") + KeyList{RIGHT} +
                                     Typed("7") + KeyList{Key(kw::F(2))});
    EXPECT_EQ(values, (std::array<float, 6>{0, 0, 7, 5, 0, 0}));
    EXPECT_EQ(others, (std::vector<int16_t>{ui::KEY_F4, ui::KEY_RIGHT, ui::KEY_F2}));
    EXPECT_EQ(r.exit, ui::FormExit::Ended);
    EXPECT_EQ(r.field, 3);  // 7 typed into field 2 went on to field 3
    r = Run(form, KeyList{ESC});
    EXPECT_EQ(r.exit, ui::FormExit::Left);
}

TEST_F(DigitsFormTest, LoneZeroTopicCursorAndValueShown) {
    ui::FieldForm form = Grid();
    form.fields[0].topic = "first";
    form.fields[0].integerOnly = true;
    form.entry = ui::FieldEntry::ValueShown;
    form.cursorWhileTyping = true;
    std::vector<int> cursorWhileEntering;
    form.onEnter = [&](const ui::NumberField&) { cursorWhileEntering.push_back(ui::cursorVisible); };
    values = {4, 6, 0, 0, 0, 0};
    ui::CursorHide();
    Script({});
    EXPECT_THROW(ui::FieldFormRun(form), pctest::ScriptEnded);
    EXPECT_EQ(RowText(6, 11, 6), "   4.0");  // shown, not blanked
    EXPECT_EQ(ui::cursorVisible, 1);
    EXPECT_STREQ(ui::currentTopicKey, "first");

    ui::CursorHide();
    Run(form, Typed("0") + Typed("5") + KeyList{ESC});  // a lone 0 is a typed 0
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(values[1], 5);
    EXPECT_EQ(ui::cursorVisible, 0);  // hidden between the fields
    form.loneZeroTyped = false;
    values[0] = 4;
    Run(form, Typed("0") + Typed("3") + KeyList{ESC});  // ignored: the field is typed again
    EXPECT_EQ(values[0], 3);
    for (int v : cursorWhileEntering) EXPECT_EQ(v, 0);
}

// A range that takes 0 only as a lone "0"; the value shown in an attribute of its own and in another
// as the field is entered; the hook after each editing, before its result is dealt with.
TEST_F(DigitsFormTest, ZeroOnlyAloneValueAttributesAndAfterTyping) {
    ui::FieldForm form = Grid();
    form.fields[0].integerOnly = true;
    form.fields[0].range = ui::FieldRange{.low = 0, .high = 50, .below = "below", .zeroOnlyAlone = true};
    form.fields[0].valueAttr = 0x70;
    form.fields[0].enteredAttr = 0x4E;
    form.entry = ui::FieldEntry::ValueShown;
    form.blank = ui::FieldBlank::WidthOrValue;
    std::vector<int> messagesAfter;
    form.afterTyping = [&](const ui::NumberField& f) {
        messagesAfter.push_back(f.item * 100 + static_cast<int>(messages.size()));
    };
    values[0] = 4;
    Script({});
    EXPECT_THROW(ui::FieldFormRun(form), pctest::ScriptEnded);
    EXPECT_EQ(RowText(6, 11, 6), "   4.0");
    for (int x = 11; x < 17; ++x) EXPECT_EQ(uitest::AttrAt(x, 6), 0x4E) << x;

    // "00" lies below and is typed again; "0" alone is 0; "07" is 7.
    Run(form, Typed("00") + Typed("0") + KeyList{ESC});
    EXPECT_EQ(messages, std::vector<std::string>{"below"});
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(messagesAfter, (std::vector<int>{0, 1, 101}));  // each before its message
    EXPECT_EQ(RowText(6, 11, 6), "   0.0");
    for (int x = 11; x < 17; ++x) EXPECT_EQ(uitest::AttrAt(x, 6), 0x70) << x;
    EXPECT_EQ(uitest::AttrAt(21, 6), 0x1F);  // field 1 in the window's text attribute
    Run(form, Typed("07") + KeyList{ESC});
    EXPECT_EQ(values[0], 7);
}

}  // namespace
