// The viewers' status bar and the whole-screen save.
#include "all_profiles.h"
#include "ui_fixture.h"

namespace {

using uitest::AttrAt;
using uitest::CharAt;
using uitest::RowText;
using uitest::ScreenBytes;

// Adds nothing to UiTest but a suite name; each test starts with control's settings, and those
// that need another program call Use first.
class StatusTest : public uitest::UiTest {};

// n must be at least s.size(): the subtraction is unsigned, so a longer text would wrap to a huge
// count and make the string constructor throw. Lengths are bytes, which equal screen cells because
// the texts use one byte per character.
std::string Padded(const std::string& s, std::size_t n) {
    return s + std::string(n - s.size(), ' ');
}

TEST_F(StatusTest, KnowledgeTestTexts) {
    // With a pattern in the cells, a cell the status bar skips can be told from one it painted.
    uitest::FillPattern();
    const uint8_t lastCell = CharAt(79, 24);
    ui::StatusBarShow();
    EXPECT_EQ(RowText(24, 0, 79), Padded("   ESC-возврат   F10-выход", 79));
    EXPECT_EQ(CharAt(79, 24), lastCell);  // padded to 79 only
    EXPECT_EQ(AttrAt(0, 24), 0x70);
    // The key name is highlighted and the rest is not: after three blanks ESC fills columns 3 to
    // 5, the hyphen is at 6, and F10 starts at 3 + 3 + 1 + 7 + 3 = 17.
    EXPECT_EQ(AttrAt(3, 24), 0x74);
    EXPECT_EQ(AttrAt(5, 24), 0x74);
    EXPECT_EQ(AttrAt(6, 24), 0x70);
    EXPECT_EQ(AttrAt(17, 24), 0x74);
    ui::StatusBarRestore();

    // The same call now picks the exit dialog's text, which starts one column in and fills the
    // whole row, column 79 included.
    ui::exitDialogActive = 1;
    ui::StatusBarShow();
    EXPECT_EQ(RowText(24), Padded(" ESC-выход", 80));
    EXPECT_EQ(AttrAt(1, 24), 0x74);
    EXPECT_EQ(AttrAt(4, 24), 0x70);
    EXPECT_EQ(AttrAt(79, 24), 0x70);
    ui::StatusBarRestore();
}

TEST_F(StatusTest, GameTexts) {
    for (const ui::FrameworkSettings* s :
         {&kvl::kFrameworkSettings, &dorv::kFrameworkSettings, &qem::kFrameworkSettings,
          &klint::kFrameworkSettings, &tev::kFrameworkSettings, &yal::kFrameworkSettings,
          &nelb::kFrameworkSettings}) {
        Use(*s);
        // Set on each pass because the second half of the previous one leaves the flag at 1.
        ui::exitDialogActive = 0;
        ui::StatusBarShow();
        EXPECT_EQ(RowText(24), Padded("   F10-выход из игры", 80)) << s->baseName;
        EXPECT_EQ(AttrAt(3, 24), 0x74);
        EXPECT_EQ(AttrAt(6, 24), 0x70);
        ui::StatusBarRestore();
        ui::exitDialogActive = 1;
        ui::StatusBarShow();
        EXPECT_EQ(RowText(24), std::string(80, ' '));
        // Foreground and background are both 7 here, so the row is a plain bar: these programs
        // offer no key while the exit dialog is up.
        EXPECT_EQ(AttrAt(40, 24), 0x77);
        ui::StatusBarRestore();
    }
    // For this program StatusBarShow must leave the screen byte for byte as it was, so the pattern
    // is the whole expectation.
    Use(zemb::kFrameworkSettings);  // its viewers write their own line
    uitest::FillPattern();
    const auto before = ScreenBytes();
    ui::StatusBarShow();
    EXPECT_EQ(ScreenBytes(), before);
    ui::StatusBarRestore();
}

// Which rows come back is decided when they are saved. Both directions are tried: the flag is
// cleared after row 0 was saved, then set after it was not.
TEST_F(StatusTest, RestorePutsBackExactlyTheRowsItSaved) {
    Use(dorv::kFrameworkSettings);
    uitest::FillPattern();
    const auto before = ScreenBytes();
    ui::topRowInUse = 1;
    ui::StatusBarShow();
    EXPECT_EQ(RowText(0), std::string(80, ' '));
    EXPECT_EQ(AttrAt(10, 0), 0x77);
    ui::topRowInUse = 0;  // changed while the viewer runs
    ui::StatusBarRestore();
    EXPECT_EQ(ScreenBytes(), before);

    ui::topRowInUse = 0;
    ui::StatusBarShow();
    ui::ScrPutText(0, 0, "the program writes row 0", 0x1F);
    const auto written = ScreenBytes();
    ui::topRowInUse = 1;
    ui::StatusBarRestore();  // row 0 was not saved: it stays as written, only row 24 comes back
    auto expected = written;
    // A row is 80 cells of 2 bytes, so row 24 starts at byte 24 * 160 = 3840. The expected screen
    // is the written one with that last row taken from the pattern.
    std::copy(before.begin() + 24 * 160, before.end(), expected.begin() + 24 * 160);
    EXPECT_EQ(ScreenBytes(), expected);
}

// Saved rows form a stack: the newest copy comes back first.
TEST_F(StatusTest, NestedShowsComeBackInOrder) {
    Use(kvl::kFrameworkSettings);
    uitest::FillPattern();
    const auto before = ScreenBytes();
    ui::StatusBarShow();
    ui::exitDialogActive = 1;
    ui::StatusBarShow();
    ui::StatusBarRestore();
    // exitDialogActive is still 1, so redrawing would give a blank bar; the F10 text proves that
    // the row came from the saved copy.
    EXPECT_EQ(RowText(24), Padded("   F10-выход из игры", 80));
    ui::StatusBarRestore();
    EXPECT_EQ(ScreenBytes(), before);
    ui::StatusBarRestore();  // nothing saved: nothing happens
    EXPECT_EQ(ScreenBytes(), before);
}

TEST_F(StatusTest, ScreenSaveBlanksAndRestoreBringsItBack) {
    uitest::FillPattern();
    const auto before = ScreenBytes();
    ui::ScreenSave();
    // A sample is enough: rows 0, 6, 12, 18 and 24, and columns 0 to 77 in steps of 7, which
    // include the top left cell and the bottom row.
    for (int y = 0; y < 25; y += 6) {
        for (int x = 0; x < 80; x += 7) {
            EXPECT_EQ(CharAt(x, y), ' ');
            EXPECT_EQ(AttrAt(x, y), 0);
        }
    }
    // Overwrites the blanked screen, so the restore has to rewrite the cells and can't rely on
    // what ScreenSave left there.
    ui::DesktopFill();
    ui::ScreenRestore();
    EXPECT_EQ(ScreenBytes(), before);
    ui::DesktopFill();
    const auto filled = ScreenBytes();
    ui::ScreenRestore();  // the copy is gone
    EXPECT_EQ(ScreenBytes(), filled);
}

}  // namespace
