// Vertical and horizontal menus: geometry, drawing, key sets per program, hot letters and wrap.
#include "all_profiles.h"
#include "menu_result_print.h"
#include "ui_fixture.h"

namespace {

using pctest::Key;
using pctest::Keys;
using uitest::AttrAt;
using uitest::CharAt;
using uitest::RowText;
using uitest::ScreenBytes;
namespace kw = pc::keyword;
using ui::MenuResult;
constexpr auto Item = MenuResult::Item;
constexpr auto KeyCode = MenuResult::Key;
constexpr MenuResult ESCAPE = MenuResult::Escape();
constexpr MenuResult OTHER = MenuResult::OtherKey();

// One byte per Cyrillic letter makes these items 8 columns wide, on which the coordinates below
// rest. The single leading blank puts the letter at the second character, the one the hot letter
// highlight tests.
const char* const kThree[] = {" первый ", " второй ", " третий "};
const char* const kBar[] = {"  ДА   ", "  НЕТ  ", " Выход "};

// A run reads its keys from the script loaded just before it, so the helpers pair the two steps:
// RunV for menu 1, RunH for menu 2. Call DefineBoth or define the menu in the test first, because
// an undefined menu gives ESCAPE.
class MenuTest : public uitest::UiTest {
protected:
    // The first run opens the menu and leaves it open after the choice. A later run selects on
    // what is already on the screen, until VMenuClose takes it down.
    MenuResult RunV(std::vector<pctest::ScriptItem> keys) {
        Script(std::move(keys));
        return ui::VMenuRun(1);
    }
    MenuResult RunH(std::vector<pctest::ScriptItem> keys) {
        Script(std::move(keys));
        return ui::HMenuRun(2);
    }
    // Hot letters belong to items by their position in the list: в is second in the vertical list
    // and third in the horizontal one, so it stands for item 1 there and item 2 here.
    void DefineBoth() {
        ui::VMenuDefine(1, kThree, "пвт", 1, 1, 3, 20, 5, 0x1E, 0x70);
        ui::HMenuDefine(2, kBar, "днв", 0, 3, 30, 15, 0x47, 0x70);
    }
};

TEST_F(MenuTest, VerticalGeometryAndWrap) {
    const char* const items[] = {"abc", "abcd"};
    ui::VMenuDefine(0, items, "", 1, 1, 2, 33, 11, 0x1E, 0x70);
    const ui::MenuSlot& m = ui::MenuAt(0);
    // The corners are inclusive: 33 + 4 + 1 for the widest item and the frame, and 11 + 2 + 1 for
    // two items and the frame.
    EXPECT_EQ(m.x2, 38);
    EXPECT_EQ(m.y2, 14);
    // Rows are items + shadow + frame, columns are widest item + shadow + frame, at two bytes a
    // cell: 5 * 7 * 2 = 70.
    EXPECT_EQ(m.saveBuf.size(), static_cast<std::size_t>((2 + 1 + 2) * (4 + 1 + 2) * 2));
    Script({Key(kw::UP), Key(kw::ENTER)});
    EXPECT_EQ(ui::VMenuRun(0), Item(1));  // Up on the first item: the last
    Script({Key(kw::DOWN), Key(kw::DOWN), Key(kw::ENTER)});
    EXPECT_EQ(ui::VMenuRun(0), Item(0));  // Down on the last: the first
    Script(Keys(" \r"));
    EXPECT_EQ(ui::VMenuRun(0), Item(1));  // Space moves down
}

TEST_F(MenuTest, VerticalDrawingHighlightAndClose) {
    // A pattern instead of blanks makes a wrongly restored cell show up in the comparison at the
    // end.
    uitest::FillPattern();
    const auto before = ScreenBytes();
    DefineBoth();
    EXPECT_EQ(RunV({Key(kw::DOWN), Key(kw::ENTER)}), Item(1));
    // 218 is the corner ┌ of code page 866. The frame takes column 20 and row 5, so the first
    // item's text starts at column 21 of row 6.
    EXPECT_EQ(CharAt(20, 5), 218);
    EXPECT_EQ(RowText(6, 21, 8), " первый ");
    EXPECT_EQ(AttrAt(22, 6), 0x1E | 8);  // hot letter п
    EXPECT_EQ(AttrAt(21, 7), 0x70);      // the chosen item stays highlighted
    EXPECT_EQ(AttrAt(21, 6), 0x1E);
    EXPECT_EQ(AttrAt(30, 8), 8);  // shadow column
    EXPECT_EQ(ui::MenuAt(1).isOpen, 1);
    EXPECT_EQ(RunV({Key(kw::ESC)}), ESCAPE);  // an open menu selects again without redrawing
    ui::VMenuClose(1);
    EXPECT_EQ(ScreenBytes(), before);
    EXPECT_EQ(ui::MenuAt(1).isOpen, 0);
}

TEST_F(MenuTest, HorizontalBarCoversItsPitchAndEnterLeavesNoHighlight) {
    uitest::FillPattern();
    const auto before = ScreenBytes();
    const char* const items[] = {"  ДА   ", "  НЕТ  ", "  ОК   "};
    ui::HMenuDefine(2, items, "", 0, 3, 30, 15, 0x47, 0x70);
    // The pitch is the item width and one gap column, 7 + 1. Three pitches give the 24 cells
    // saved, so the gap after the last item is covered too.
    EXPECT_EQ(ui::HMenuPitch(2), 8);
    EXPECT_EQ(ui::MenuAt(2).saveBuf.size(), 24u * 2);
    EXPECT_EQ(RunH({Key(kw::RIGHT), Key(kw::ENTER)}), Item(1));
    EXPECT_EQ(RowText(15, 30, 24), "  ДА      НЕТ     ОК    ");
    for (int x = 30; x < 54; ++x) {
        // Position 7 of a pitch is the gap: columns 37, 45 and 53 are left out here.
        if ((x - 30) % 8 < 7) {
            EXPECT_EQ(AttrAt(x, 15), 0x47) << x;  // no item highlighted
        }
    }
    // A cell is its character and then its attribute, so this is byte (15 * 80 + 37) * 2 + 1 =
    // 2475. The gap's character was blanked, as the row text above shows.
    EXPECT_EQ(AttrAt(37, 15), before[(15 * 80 + 37) * 2 + 1]);  // the gap keeps its attribute
    // 30 + 3 * 8 = 54 is the first column past the bar.
    EXPECT_EQ(CharAt(54, 15), before[(15 * 80 + 54) * 2]);
    ui::HMenuClose(2);
    EXPECT_EQ(ScreenBytes(), before);
}

TEST_F(MenuTest, HorizontalWrapAndStartAtTheFirstItem) {
    DefineBoth();
    EXPECT_EQ(RunH({Key(kw::LEFT), Key(kw::ENTER)}), Item(2));
    // The run before chose item 2. From item 0 three steps go 1, 2, 0; had the selection been
    // kept, they would end on item 2 again.
    EXPECT_EQ(RunH({Key(kw::RIGHT), Key(kw::RIGHT), Key(kw::RIGHT), Key(kw::ENTER)}), Item(0));
    EXPECT_EQ(RunH(Keys(" \r")), Item(1));
    EXPECT_EQ(RunH({Key(kw::ESC)}), ESCAPE);
}

TEST_F(MenuTest, HorizontalMenuOfOneItem) {
    uitest::FillPattern();
    const auto before = ScreenBytes();
    const char* const items[] = {" Продолжить "};
    ui::HMenuDefine(3, items, "", 0, 1, 10, 20, 0x47, 0x70);
    EXPECT_EQ(ui::HMenuPitch(3), 13);
    // Right on the one item wraps back to it.
    Script({Key(kw::RIGHT), Key(kw::ENTER)});
    EXPECT_EQ(ui::HMenuRun(3), Item(0));
    EXPECT_EQ(RowText(20, 10, 13), " Продолжить  ");
    ui::HMenuClose(3);
    EXPECT_EQ(ScreenBytes(), before);
}

// Results of each program's loops for one key: vertical, horizontal.
struct KeyRow {
    uint16_t word;
    int vertical;
    int horizontal;
};
struct ProgramKeys {
    const ui::FrameworkSettings* settings;
    std::vector<KeyRow> rows;
};

// A row's number as a result: an item below 10, a key code above, or O.
constexpr int O = -5;
constexpr int NONE = -100;  // ignored: the loop goes on (Enter then gives item 0)
// O and NONE are negative and so below 10 as well; they must be tested before the last line takes
// small numbers as items. There 1 becomes Item(1) and 188 becomes KeyCode(188).
MenuResult Expected(int v) {
    if (v == O) return OTHER;
    if (v == NONE) return Item(0);
    return v < 10 ? Item(v) : KeyCode(v);
}

TEST_F(MenuTest, KeySetsOfThePrograms) {
    const uint16_t f2 = kw::F(2), f4 = kw::F(4), f6 = kw::F(6), f7 = kw::F(7), f8 = kw::F(8), f9 = kw::F(9);
    const uint16_t cf4 = kw::CtrlF(4), f1 = kw::F(1), f5 = kw::F(5);
    // hot letter of vertical item 1 and of horizontal item 2
    const uint16_t letterV = pc::KeyWordForChar(static_cast<uint8_t>("в"[0]));
    // x is in neither hot letter list, so it shows what a loop does with an unknown letter:
    // control ends with OTHER, dorv reads on.
    const uint16_t letterX = pc::KeyWordForChar('x');
    const ProgramKeys programs[] = {
        {&control::kFrameworkSettings,
         {{f2, 188, 188},
          {f4, 190, 190},
          {f6, 192, 192},
          {f7, 193, 193},
          {f8, 194, 194},
          {f9, 195, 195},
          {cf4, O, O},
          {f1, O, O},
          {letterV, O, O},
          {letterX, O, O}}},
        {&kvl::kFrameworkSettings, {{f7, 193, 193}, {f8, 194, 194}, {cf4, O, O}, {letterV, O, O}}},
        {&zemb::kFrameworkSettings,
         {{f2, NONE, 188},
          {f9, NONE, 195},
          {f7, NONE, 193},
          {letterV, 1, O},
          {letterX, NONE, O},
          {cf4, NONE, O}}},
        {&dorv::kFrameworkSettings,
         {{f2, 188, 188},
          {f6, 192, 192},
          {f9, 195, 195},
          {cf4, 225, NONE},
          {f7, NONE, NONE},
          {f8, NONE, NONE},
          {letterV, 1, 2},
          {letterX, NONE, NONE},
          {f5, NONE, NONE}}},
        {&qem::kFrameworkSettings, {{cf4, 225, NONE}, {f7, NONE, NONE}, {letterV, 1, 2}}},
        {&nelb::kFrameworkSettings, {{cf4, 225, NONE}, {f4, 190, 190}, {f7, NONE, NONE}}},
        {&tev::kFrameworkSettings, {{cf4, 225, NONE}, {f7, NONE, 193}, {f8, NONE, NONE}}},
        {&klint::kFrameworkSettings, {{cf4, NONE, NONE}, {f2, 188, 188}, {f7, NONE, NONE}, {letterV, 1, 2}}},
        {&yal::kFrameworkSettings, {{cf4, NONE, NONE}, {f9, 195, 195}, {f8, NONE, NONE}}},
        {&firma::kFrameworkSettings,
         {{cf4, NONE, NONE}, {f6, 192, 192}, {f7, NONE, NONE}, {letterX, NONE, NONE}}},
    };
    for (const ProgramKeys& p : programs) {
        for (const KeyRow& row : p.rows) {
            Use(*p.settings);
            DefineBoth();
            // Enter stands behind the tested key to end a loop that ignores it: F7 in dorv gives
            // item 0 this way, while F2 ends the loop with 188 and Enter is never reached. The
            // horizontal run below needs its own script, free of such an unread Enter.
            EXPECT_EQ(RunV({Key(row.word), Key(kw::ENTER)}), Expected(row.vertical))
                << p.settings->baseName << " key " << row.word;
            EXPECT_EQ(RunH({Key(row.word), Key(kw::ENTER)}), Expected(row.horizontal))
                << p.settings->baseName << " key " << row.word;
        }
    }
}

TEST_F(MenuTest, HotLettersMatchLowerCaseOnlyByTheLibraryRule) {
    Use(dorv::kFrameworkSettings);
    const char* const items[] = {" alpha", " beta", " Гамма"};
    ui::VMenuDefine(1, items, "abг", 0, 1, 3, 20, 5, 0x1E, 0x70);
    // B is looked up as b, the second letter of the list, hence item 1.
    Script(Keys("B"));  // Latin capitals fold to lower case
    EXPECT_EQ(ui::VMenuRun(1), Item(1));
    EXPECT_EQ(AttrAt(21, 7), 0x1E);  // chosen by letter: not highlighted
    Script(Keys("Г\r"));             // a Cyrillic capital does not fold
    EXPECT_EQ(ui::VMenuRun(1), Item(0));
    Script(Keys("г"));
    EXPECT_EQ(ui::VMenuRun(1), Item(2));
}

TEST_F(MenuTest, KnowledgeTestMenuNeverSeesF1) {
    // An empty handler and a file marked open let F1 be served as a help call, after which the
    // menu gets Down and Enter.
    ui::hotKeyHelp.handler = [] {};
    ui::hotKeyHelp.fileOpen = 1;
    const char* const items[] = {" Орвинда ", " Ялмера  "};
    ui::VMenuDefine(0, items, "", 0, 1, 2, 20, 8, 0x1E, 0x74);
    Script({Key(kw::F(1)), Key(kw::DOWN), Key(kw::ENTER)});
    EXPECT_EQ(ui::VMenuRun(0), Item(1));
    // A key outside the set ends this loop at once. An F1 that got through to it in the same way
    // would have ended the run above before Down was read.
    Script(Keys("q"));
    EXPECT_EQ(ui::VMenuRun(0), OTHER);
    Script({Key(kw::ESC)});
    EXPECT_EQ(ui::VMenuRun(0), ESCAPE);
}

TEST_F(MenuTest, ProgramSelectionLoopsRunThroughTheRunners) {
    // Being static, it can be set by the lambda without a capture.
    static int seen = -1;
    ui::hooks.vMenuSelect = [](int menu) {
        seen = menu;
        return KeyCode(42);
    };
    DefineBoth();
    // No script is loaded, since the registered selection takes the place of the loop that reads
    // keys.
    EXPECT_EQ(ui::VMenuRun(1), KeyCode(42));
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(ui::MenuAt(1).isOpen, 1);  // shown by the runner
    // A selection passed to the runner goes before the registered one, which would give 42. The
    // runner hands its result on unchecked: 7 is no item of this three-item menu.
    EXPECT_EQ(ui::VMenuRun(1, [](int) { return Item(7); }), Item(7));
    Script({Key(kw::ENTER)});
    EXPECT_EQ(ui::HMenuRun(2), Item(0));  // no horizontal loop registered: the framework's
}

TEST_F(MenuTest, RedefinitionReusesTheBuffer) {
    for (int i = 0; i < 100; ++i) DefineBoth();
    // The size after a hundred definitions is that of one, 6 * 11 * 2 = 132 bytes.
    EXPECT_EQ(ui::MenuAt(1).saveBuf.size(), static_cast<std::size_t>((3 + 1 + 2) * (8 + 1 + 2) * 2));
}

// The result is the position counted from 1, which leaves 0 free for "not found"; the item index
// is one less.
TEST_F(MenuTest, HotkeyFind) {
    EXPECT_EQ(ui::MenuHotkeyFind("abc", 'a'), 1);
    EXPECT_EQ(ui::MenuHotkeyFind("abc", 'c'), 3);
    EXPECT_EQ(ui::MenuHotkeyFind("abc", 'd'), 0);
    // The character 0 must not match the terminator of the list, as a plain strchr would.
    EXPECT_EQ(ui::MenuHotkeyFind("abc", 0), 0);
    EXPECT_EQ(ui::MenuHotkeyFind(nullptr, 'a'), 0);
}

// HorizontalMenuOfOneItem defines menu 3, so this also needs each test to start without the menus
// of earlier ones.
TEST_F(MenuTest, UndefinedMenuReturnsEsc) {
    EXPECT_EQ(ui::VMenuRun(3), ESCAPE);
    EXPECT_EQ(ui::HMenuRun(3), ESCAPE);
    EXPECT_EQ(ui::VMenuRun(500), ESCAPE);
}

}  // namespace
