// The viewers: the help topic, the pages with their hints and wrap, keys inside, the screen given back.
#include "all_profiles.h"
#include "viewer_fixture.h"

namespace vt {
namespace {

using pctest::Keys;
// Feeds scripted keys to the help and page viewers and checks what was on the screen at each key
// read. A capture is taken before its key acts, so capture 0 shows the viewer as opened and
// capture n the effect of key n - 1. Tests either call a viewer directly, where Esc ends it, or go
// through GetKey, where F1 or F3 opens it and a final Enter is what GetKey returns. Comparing the
// screen bytes from before and after shows that the viewer put back what it covered.
const uint16_t kEsc = pc::keyword::ESC, kPgUp = pc::keyword::PGUP, kPgDn = pc::keyword::PGDN,
               kEnter = pc::keyword::ENTER;

class HelpViewerTest : public ViewerTest {};

// The text before the first mark and the text after "<next" both belong to other places in the
// file, so rows 0 and 3 must be empty. The pattern is filled in first, so that an empty row proves
// the viewer cleared it.
TEST_F(HelpViewerTest, TopicFromInteriorRowOne) {
    ui::HelpOpen(WriteFile("a.hlp", "plain text\n<demo\nline one\nline two\n<next\nother\n").c_str());
    ASSERT_EQ(ui::HelpSelectTopic("demo"), 1);
    FillPattern();
    const auto before = ScreenBytes();
    Script({Key(kEsc)});
    ui::HelpShow();
    ASSERT_EQ(frontEnd->KeyScreens().size(), 1u);
    const auto shot = frontEnd->KeyScreens()[0];
    EXPECT_EQ(InteriorRow(shot, 0), "");
    EXPECT_EQ(InteriorRow(shot, 1), "line one");
    EXPECT_EQ(InteriorRow(shot, 2), "line two");
    EXPECT_EQ(InteriorRow(shot, 3), "");
    const std::string title = " ПОМОЩЬ [ ESC - возврат ] ";
    EXPECT_EQ(RowText(shot, 3, 28, static_cast<int>(title.size())), title);
    EXPECT_EQ(AttrAt(shot, 28, 3), 0x75);
    EXPECT_EQ(TrimRight(RowText(shot, 24, 0, 79)), "   ESC-возврат   F10-выход");  // the knowledge test's bar
    EXPECT_EQ(ScreenBytes(), before);
}

// The last line has no line end and must still be shown. The marks and lines end in CR LF here,
// and no CR may reach the screen.
TEST_F(HelpViewerTest, TopicWithoutEndRunsToTheEndOfTheFile) {
    ui::HelpOpen(WriteFile("a.hlp", "<a\r\n1\r\n2\r\n3").c_str());
    ui::HelpSelectTopic("a");
    Script({Key(kEsc)});
    ui::HelpShow();
    const auto shot = frontEnd->KeyScreens().at(0);
    EXPECT_EQ(InteriorRow(shot, 1), "1");
    EXPECT_EQ(InteriorRow(shot, 2), "2");
    EXPECT_EQ(InteriorRow(shot, 3), "3");
}

// GetKey reads the first F1 and the final Enter, and the viewer reads the four keys between them.
// The callback runs at each read before the key acts, which gives the flags 0, 1, 1, 1, 1, 0. Esc
// closes the viewer without a bell.
TEST_F(HelpViewerTest, KeysInsideTheViewerRingTheBell) {
    ui::HelpOpen(WriteFile("a.hlp", "<demo\ntext\n").c_str());
    ui::HelpSelectTopic("demo");
    std::vector<int16_t> active;
    Script({Key(kF1), Key(kF1), Key(pc::keyword::F(3)), Key('a'), Key(kEsc), Key(kEnter)});
    frontEnd->onKey = [&] { active.push_back(ui::helpViewerActive); };
    EXPECT_EQ(ui::GetKey(), ui::KEY_ENTER);  // F1 opened the viewer and was consumed
    EXPECT_EQ(frontEnd->Bells(), 3);         // F1, F3 (not armed) and "a" inside the viewer
    EXPECT_EQ(active, (std::vector<int16_t>{0, 1, 1, 1, 1, 0}));
    EXPECT_EQ(ui::viewerBusy, 0);
}

// A failed selection leaves no current topic. F1 is still consumed, and the capture at Enter shows
// the screen unchanged.
TEST_F(HelpViewerTest, NoCurrentTopicShowsNothing) {
    ui::HelpOpen(WriteFile("a.hlp", "<demo\ntext\n").c_str());
    ui::HelpSelectTopic("other");
    const auto before = ScreenBytes();
    Script({Key(kF1), Key(kEnter)});
    EXPECT_EQ(ui::GetKey(), ui::KEY_ENTER);
    EXPECT_EQ(frontEnd->KeyScreens().at(1), before);
    EXPECT_EQ(ui::helpViewerActive, 0);
}

TEST_F(HelpViewerTest, CursorHiddenAndPutBack) {
    ui::HelpOpen(WriteFile("a.hlp", "<demo\ntext\n").c_str());
    ui::HelpSelectTopic("demo");
    ui::CursorShow();
    ui::CursorSetPos(7, 9);
    // Starts at a value that is neither hidden nor visible, so the check fails if the callback
    // never runs.
    int16_t during = -1;
    Script({Key(kEsc)});
    frontEnd->onKey = [&] { during = ui::cursorVisible; };
    ui::HelpShow();
    EXPECT_EQ(during, 0);
    EXPECT_EQ(ui::cursorVisible, 1);
    int16_t column = 0, row = 0;
    ui::CursorGetPos(column, row);
    EXPECT_EQ(column, 7);
    EXPECT_EQ(row, 9);
}

TEST_F(HelpViewerTest, TopRowBlankedWhileShownAndPutBack) {
    Use(dorv::kFrameworkSettings);
    ui::HelpOpen(WriteFile("a.hlp", "<demo\ntext\n").c_str());
    ui::HelpSelectTopic("demo");
    FillPattern();
    const auto before = ScreenBytes();
    ui::topRowInUse = 1;
    Script({Key(kEsc)});
    ui::HelpShow();
    const auto shot = frontEnd->KeyScreens().at(0);
    EXPECT_EQ(RowText(shot, 0), std::string(80, ' '));
    // Foreground and background are the same colour, so the row reads as an empty bar while the
    // viewer is up.
    EXPECT_EQ(AttrAt(shot, 0, 0), 0x77);
    EXPECT_EQ(TrimRight(RowText(shot, 24)), "   F10-выход из игры");
    EXPECT_EQ(ScreenBytes(), before);
}

// The base set-up must run first, since Use then replaces the settings it works with. Left and
// Right read the two hints in row 21, the window's bottom edge. Both are 24 cells wide, and
// shorter hints are padded so that they cover a longer one from the page before.
class PageViewerTest : public ViewerTest {
protected:
    void SetUp() override {
        ViewerTest::SetUp();
        Use(dorv::kFrameworkSettings);
    }
    static std::string Left(const std::vector<uint8_t>& shot) { return RowText(shot, 21, 15, 24); }
    static std::string Right(const std::vector<uint8_t>& shot) { return RowText(shot, 21, 45, 24); }
};

// Three pages: the intro line comes before any mark and belongs to none, text after "<" on the
// mark line does not matter, and "<end>" closes page 3 without starting a fourth.
const char* const kThreePages =
    "intro line\n<page 1\nfirst a\nfirst b\nfirst c\n<\nsecond\n<\nthird\n<end>\n";

TEST_F(PageViewerTest, ThreePagesWrapBothWays) {
    ui::AssignmentOpen(WriteFile("a.za", kThreePages).c_str());
    ASSERT_EQ(ui::AssignmentPageCount(), 3);
    FillPattern();
    const auto before = ScreenBytes();
    Script({Key(kPgUp), Key(kPgDn), Key(kPgDn), Key(kEsc)});
    ui::AssignmentShow();
    const auto& s = frontEnd->KeyScreens();
    ASSERT_EQ(s.size(), 4u);
    const std::string title = " ЗАДАНИЕ [ ESC - возврат ] ";
    EXPECT_EQ(RowText(s[0], 3, 27, static_cast<int>(title.size())), title);
    EXPECT_EQ(InteriorRow(s[0], 1), "first a");
    EXPECT_EQ(InteriorRow(s[0], 3), "first c");
    EXPECT_EQ(Left(s[0]), "PgUp-конец заданий      ");
    EXPECT_EQ(Right(s[0]), "PgDn-следующая страница ");
    EXPECT_EQ(AttrAt(s[0], 45, 21), 0x75);
    // PgUp on page 1 shows page 3, the interior cleared first.
    EXPECT_EQ(InteriorRow(s[1], 1), "third");
    EXPECT_EQ(InteriorRow(s[1], 2), "");
    EXPECT_EQ(InteriorRow(s[1], 3), "");
    EXPECT_EQ(Left(s[1]), "PgUp-предыдущая страница");
    EXPECT_EQ(Right(s[1]), "PgDn-начало заданий     ");
    // PgDn on page 3 shows page 1, then page 2 with the middle hints.
    EXPECT_EQ(InteriorRow(s[2], 1), "first a");
    EXPECT_EQ(InteriorRow(s[3], 1), "second");
    EXPECT_EQ(Left(s[3]), "PgUp-предыдущая страница");
    EXPECT_EQ(Right(s[3]), "PgDn-следующая страница ");
    EXPECT_EQ(ScreenBytes(), before);

    // The page last shown stays for the next F3.
    Script({Key(kF3), Key(kEsc), Key(kEnter)});
    EXPECT_EQ(ui::GetKey(), ui::KEY_ENTER);
    EXPECT_EQ(InteriorRow(frontEnd->KeyScreens().at(1), 1), "second");
    EXPECT_EQ(ui::AssignmentCurrentPage(), 1);
}

TEST_F(PageViewerTest, DescriptionHints) {
    ui::DescriptionOpen(WriteFile("a.op", kThreePages).c_str());
    // PgUp on the first page wraps to the last, so two captures are enough to see both wrap hints.
    Script({Key(kPgUp), Key(kEsc)});
    ui::DescriptionShow();
    const auto& s = frontEnd->KeyScreens();
    const std::string title = " ОПИСАНИЕ [ ESC - возврат ] ";
    EXPECT_EQ(RowText(s.at(0), 3, 27, static_cast<int>(title.size())), title);
    EXPECT_EQ(Left(s.at(0)), "PgUp-конец описания     ");
    EXPECT_EQ(Right(s.at(1)), "PgDn-начало описания    ");
}

// A single page is both first and last, and the hints of a first page win on both sides. PgDn and
// PgUp each wrap to the same page without a bell, so all four captures must look alike.
TEST_F(PageViewerTest, OnePage) {
    ui::AssignmentOpen(WriteFile("a.za", "<\nonly\n").c_str());
    Script({Key(kPgDn), Key(kPgUp), Key('x'), Key(kEsc)});
    ui::AssignmentShow();
    for (const auto& shot : frontEnd->KeyScreens()) {
        EXPECT_EQ(InteriorRow(shot, 1), "only");
        EXPECT_EQ(Left(shot), "PgUp-конец заданий      ");
        EXPECT_EQ(Right(shot), "PgDn-следующая страница ");
    }
    EXPECT_EQ(frontEnd->Bells(), 1);  // "x"
}

// The file opens but has no pages, so F3 is consumed without a window. The empty list of delays
// shows that no timed message came up either.
TEST_F(PageViewerTest, NoMarkLineReturnsAtOnce) {
    ui::AssignmentOpen(WriteFile("a.za", "text only\nmore\n").c_str());
    EXPECT_EQ(ui::hotKeyAssignment.fileOpen, 1);
    const auto before = ScreenBytes();
    Script({Key(kF3), Key(kEnter)});
    EXPECT_EQ(ui::GetKey(), ui::KEY_ENTER);
    EXPECT_EQ(frontEnd->KeyScreens().at(1), before);
    EXPECT_TRUE(frontEnd->DelayLengths().empty());
}

// Here the position is set and read through the console calls, not through the ui cursor functions
// as in the help viewer's cursor test.
TEST_F(PageViewerTest, CursorKeptByTheConsole) {
    ui::AssignmentOpen(WriteFile("a.za", kThreePages).c_str());
    ui::CursorShow();
    pc::gotoxy(12, 6);
    Script({Key(kPgDn), Key(kEsc)});
    ui::AssignmentShow();
    EXPECT_EQ(pc::wherex(), 12);
    EXPECT_EQ(pc::wherey(), 6);
    EXPECT_EQ(ui::cursorVisible, 1);
}

}  // namespace
}  // namespace vt
