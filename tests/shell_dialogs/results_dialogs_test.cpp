// The name, overwrite, create and drive dialogs of the results report (enterprise game's record).
#include <sys/stat.h>

#include <string>

#include "all_profiles.h"
#include "help.h"
#include "keyreader.h"
#include "results_report.h"
#include "shell_fixture.h"
#include "window.h"
#include "yes_no.h"

namespace shelltest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::LEFT;
using pc::keyword::RIGHT;
using pctest::ScriptItem;

// Plays scripted keys through the results report dialogs and checks the answer, the report's name,
// the files on disk and the screen. A script must hold exactly the keys the dialog needs: if it
// runs short, ScriptEnded is thrown, which some tests use on purpose to look at a waiting
// question. The highlighted yes/no item is shared between questions through shell::chooserItem, so
// the meaning of a bare ENTER depends on how the previous question ended. The windows of the
// game's record are defined before a test body runs.
const shell::ResultsGame& g = zemb::kResults;
const shell::WindowSpec& nameBox = g.reports[0].nameBox;
const shell::WindowSpec& messageBox = g.messageBox;

class ResultsDialogs : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        shell::ResultsDefineWindows(g);
    }
    // Runs the dialog until the keys run out; the screen then shows the question that waits.
    void RunUntilWaiting(shell::ResultsReport& r) {
        // The expectation also fails if the dialog returns by itself, so the script must stop
        // before the answer that would finish it.
        EXPECT_THROW(shell::ResultsAskFileName(r), pctest::ScriptEnded);
    }
    // Built anew for each test, with zemb.rez as the name it offers.
    shell::ResultsReport report{g};
};

TEST_F(ResultsDialogs, FirstQuestionOffersTheDefaultName) {
    Script({});
    RunUntilWaiting(report);
    const Cells s = ScreenCells();
    // The prompt is 40 characters long and fills interior columns 0 to 39; the name is looked for
    // separately from column 43. A Cyrillic letter counts as one unit in these strings, so the
    // lengths given to substr are also cell counts.
    EXPECT_EQ(InteriorRow(s, nameBox, 1, 0).substr(0, 40), "    Результаты записать в файл с именем ");
    EXPECT_EQ(InteriorRow(s, nameBox, 1, 43).substr(0, 10), "zemb.rez ?");
    // the chooser of the name box at column 33, row 10, ДА highlighted
    EXPECT_EQ(RowText(s, 10, 33, 15), std::string("  ДА   ") + " " + "  НЕТ  ");
    // Each item is 7 cells wide with one blank between them, so НЕТ starts at 33 + 7 + 1 = 41.
    // AttrAt takes the column before the row, while RowText takes the row first.
    EXPECT_EQ(AttrAt(s, 33, 10), 0x1E);
    EXPECT_EQ(AttrAt(s, 41, 10), 0x74);
}

TEST_F(ResultsDialogs, YesOnANewNameCreatesAnEmptyFile) {
    // One key is enough because the file does not exist yet. An overwrite question would find the
    // script empty and throw.
    Script({K(ENTER)});
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    ASSERT_TRUE(Exists("zemb.rez"));
    EXPECT_EQ(ReadFile("zemb.rez"), "");
    EXPECT_FALSE(AnyWindowOpen());
}

TEST_F(ResultsDialogs, ExistingFileAsksBeforeOverwriting) {
    WriteFile("zemb.rez", "old block\n");
    Script({K(ENTER)});
    RunUntilWaiting(report);
    const Cells s = ScreenCells();
    EXPECT_EQ(InteriorRow(s, nameBox, 0).substr(0, 8), "  Файл  ");
    EXPECT_EQ(InteriorRow(s, nameBox, 0, 8).substr(0, 10), "zemb.rez  ");
    // x1 + 1 and y1 + 1 step over the frame, and 8 is the width of the word before the name. The
    // name field covers interior columns 8 to 57, which is 50 cells, so its first and last cells
    // are tested.
    EXPECT_EQ(AttrAt(s, nameBox.x1 + 1 + 8, nameBox.y1 + 1), 0x34);
    EXPECT_EQ(AttrAt(s, nameBox.x1 + 1 + 57, nameBox.y1 + 1), 0x34);  // padded to 50
    EXPECT_EQ(InteriorRow(s, nameBox, 1, 14).substr(0, 32), " уже  существует.  Переписать ? ");
    // Accepting the name alone must not touch the file; it may be emptied only after the second
    // question.
    EXPECT_EQ(ReadFile("zemb.rez"), "old block\n");
}

TEST_F(ResultsDialogs, OverwriteYesEmptiesTheFile) {
    WriteFile("zemb.rez", "old block\n");
    Script({K(ENTER), K(ENTER)});
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_EQ(ReadFile("zemb.rez"), "");
}

TEST_F(ResultsDialogs, OverwriteNoLeadsToTheNameEntry) {
    WriteFile("zemb.rez", "old block\n");
    // НЕТ to overwriting opens the name entry directly, without repeating the first question. The
    // vector type is spelled out because a bare braced list cannot be an operand of +.
    Script(std::vector<ScriptItem>{K(ENTER), K(RIGHT), K(ENTER)} + Line("other.rez"));
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_EQ(ReadFile("zemb.rez"), "old block\n");
    EXPECT_EQ(ReadFile("other.rez"), "");
    EXPECT_EQ(report.name, "other.rez");
}

TEST_F(ResultsDialogs, OverwriteQuestionIgnoresEsc) {
    WriteFile("zemb.rez", "old");
    // If ESC counted as НЕТ here, the dialog would move on to the name entry and zemb.rez would
    // keep its text.
    Script({K(ENTER), K(ESC), K(ESC), K(ENTER)});
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_EQ(ReadFile("zemb.rez"), "");
}

TEST_F(ResultsDialogs, EscThenYesToCreateReturnsToTheFirstQuestion) {
    // ESC opens the create question, the first ENTER answers ДА to it, and the second accepts the
    // offered name.
    Script({K(ESC), K(ENTER), K(ENTER)});
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_TRUE(Exists("zemb.rez"));
}

TEST_F(ResultsDialogs, EscThenNoToCreateDeclinesTheReport) {
    Script({K(ESC), K(RIGHT), K(ENTER)});
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::NoReport);
    EXPECT_FALSE(Exists("zemb.rez"));
    EXPECT_FALSE(AnyWindowOpen());
    EXPECT_EQ(report.name, "zemb.rez");
}

TEST_F(ResultsDialogs, CreateQuestionTexts) {
    Script({K(ESC)});
    RunUntilWaiting(report);
    EXPECT_EQ(InteriorRow(ScreenCells(), messageBox, 0, 2).substr(0, 29), " Создавать файл результатов ?");
    // This call reads the live screen instead of a saved copy of the cells.
    EXPECT_EQ(RowText(15, 36, 15), std::string("  ДА   ") + " " + "  НЕТ  ");
    // Compared as C strings, so the blanks that pad the key to eight characters count.
    EXPECT_STREQ(ui::currentTopicKey, " 34     ");
}

TEST_F(ResultsDialogs, CreateQuestionRingsTheBellForEachEsc) {
    // The first ESC only opens the create question, so three presses give two bells.
    Script({K(ESC), K(ESC), K(ESC), K(RIGHT), K(ENTER)});
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::NoReport);
    EXPECT_EQ(frontEnd->Bells(), 2);
}

TEST_F(ResultsDialogs, CreateQuestionStartsOnYes) {
    // The first question starts on НЕТ, but ESC leaves it without an answer. Had the create
    // question also started on НЕТ, the next ENTER would have declined the report. Instead it
    // returns to the first question, where RIGHT and ENTER choose НЕТ and lead to the name entry.
    shell::chooserItem = 1;
    Script(std::vector<ScriptItem>{K(ESC), K(ENTER), K(RIGHT), K(ENTER)} + Line("a.rez"));
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_TRUE(Exists("a.rez"));
}

TEST_F(ResultsDialogs, FirstQuestionStartsOnTheSharedItem) {
    // With НЕТ already highlighted, a bare ENTER refuses the offered name and opens the entry.
    shell::chooserItem = 1;  // the last yes/no question of the program ended on НЕТ
    Script(std::vector<ScriptItem>{K(ENTER)} + Line("mine.rez"));
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_TRUE(Exists("mine.rez"));
    EXPECT_FALSE(Exists("zemb.rez"));
}

TEST_F(ResultsDialogs, NameEntryScreen) {
    Script({K(RIGHT), K(ENTER)});
    RunUntilWaiting(report);
    const Cells s = ScreenCells();
    EXPECT_EQ(InteriorRow(s, nameBox, 1).substr(0, 43), "           Укажите  имя  файла  результатов");
    EXPECT_EQ(InteriorRow(s, nameBox, 2).substr(0, 34), "                  [ ESC - отказ ] ");
    EXPECT_TRUE(ui::WindowIsOpen(g.inputLine.number));
    EXPECT_STREQ(ui::currentTopicKey, " 32     ");
}

TEST_F(ResultsDialogs, NameEntryEscThenNoDeclines) {
    Script({K(RIGHT), K(ENTER), K(ESC), K(RIGHT), K(ENTER)});
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::NoReport);
    EXPECT_FALSE(AnyWindowOpen());
}

TEST_F(ResultsDialogs, NameEntryEscThenYesAsksTheNameAgain) {
    // ДА to the create question returns to where ESC was pressed. Here that is the name entry, so
    // b.rez is typed straight away, with no first question in between.
    Script(std::vector<ScriptItem>{K(RIGHT), K(ENTER), K(ESC), K(ENTER)} + Line("b.rez"));
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_TRUE(Exists("b.rez"));
}

TEST_F(ResultsDialogs, KeyHandedBackByTheEntryAsksAgain) {
    // UP ends the entry without accepting it, and the typed x is dropped: the new entry starts
    // empty, giving c.rez and not xc.rez.
    Script(std::vector<ScriptItem>{K(RIGHT), K(ENTER)} + pctest::Keys("x") +
           std::vector<ScriptItem>{K(pc::keyword::UP)} + Line("c.rez"));
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_TRUE(Exists("c.rez"));
    EXPECT_FALSE(Exists("x"));
}

TEST_F(ResultsDialogs, NameEntryTakesAtMost49Characters) {
    // The last 11 of the 60 characters are dropped, and ENTER still accepts the 49 that fit.
    const std::string typed(60, 'n');
    Script(std::vector<ScriptItem>{K(RIGHT), K(ENTER)} + Line(typed));
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_EQ(report.name, std::string(49, 'n'));
    EXPECT_TRUE(Exists(std::string(49, 'n')));
}

TEST_F(ResultsDialogs, TypedExistingNameAsksBeforeOverwriting) {
    // After kept.rez a bare ENTER takes НЕТ and reopens the entry. After gone.rez LEFT moves to ДА
    // first, so only that file is emptied.
    WriteFile("kept.rez", "kept");
    WriteFile("gone.rez", "gone");
    // the first НЕТ leaves the shared item on НЕТ, where the overwrite questions start
    Script(std::vector<ScriptItem>{K(RIGHT), K(ENTER)} + Line("kept.rez") +
           std::vector<ScriptItem>{K(ENTER)} + Line("gone.rez") + std::vector<ScriptItem>{K(LEFT), K(ENTER)});
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_EQ(ReadFile("kept.rez"), "kept");
    EXPECT_EQ(ReadFile("gone.rez"), "");
    EXPECT_EQ(report.name, "gone.rez");
}

// Names that cannot be opened for writing, that name no single file, hold a control character or
// are the program's own working or configuration files are refused with the message and asked again.
TEST_F(ResultsDialogs, BadNamesAreRefusedAndAskedAgain) {
    ASSERT_EQ(::mkdir("subdir", 0755), 0);
    WriteFile("plain.txt", "x");
    WriteFile("a1.rez", "wild");
    WriteFile("temp.tmp", "working configuration");
    WriteFile("base.fki", "configuration");
    // a*.rez and a?.rez would match a1.rez as patterns, and plain.txt/x.rez uses a regular file as
    // a directory. The temp.tmp forms vary case, drive and folder prefix. NEW.FKI is not on disk,
    // so its refusal cannot depend on the file being there.
    const char* names[] = {"a*.rez",           "a?.rez",   "subdir",   "nodir/x.rez", "plain.txt/x.rez",
                           "/proc/x.rez",      "",         "ab\tc",    "\x01.rez",    "x\x1f",
                           "temp.tmp",         "TEMP.TMP", "Temp.Tmp", "./temp.tmp",  "C:TEMP.TMP",
                           "subdir\\temp.tmp", "base.fki", "NEW.FKI"};
    for (const char* bad : names) {
        SCOPED_TRACE(bad);
        // After the refusal the entry opens again at once, so good.rez follows the bad name
        // directly. The file is removed at the end of each round, or the next one would meet an
        // overwrite question.
        SnapFrontEnd* fe = Script(std::vector<ScriptItem>{K(RIGHT), K(ENTER)} + Line(bad) + Line("good.rez"));
        // The previous round ended on НЕТ, while the script's RIGHT counts on starting from ДА.
        shell::chooserItem = 0;
        EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
        EXPECT_EQ(report.name, "good.rez");
        // An assertion that stops the test, because the following lines index delays[0].
        ASSERT_EQ(fe->delays.size(), 1u);
        EXPECT_EQ(fe->delays[0].ms, 3000u);
        // Read from the snapshot taken during the delay, since the dialog has moved on by the time
        // the call returns.
        EXPECT_EQ(InteriorRow(fe->delays[0].screen, messageBox, 0, 3).substr(0, 29),
                  " Файл не может быть записан. ");
        EXPECT_EQ(InteriorRow(fe->delays[0].screen, messageBox, 2, 5).substr(0, 21), " Неверно задано имя. ");
        EXPECT_EQ(fe->Bells(), 1);
        ::remove("good.rez");
    }
    EXPECT_EQ(ReadFile("a1.rez"), "wild");
    EXPECT_EQ(ReadFile("temp.tmp"), "working configuration");
    EXPECT_EQ(ReadFile("base.fki"), "configuration");
    EXPECT_FALSE(Exists("ab\tc"));
    // Both spellings are looked for, so a file created under a lower-case name would be noticed
    // too.
    EXPECT_FALSE(Exists("new.fki") || Exists("NEW.FKI") || Exists("subdir/temp.tmp"));
    EXPECT_FALSE(Exists("a*.rez"));
    EXPECT_FALSE(Exists("a?.rez"));
    // The struct keyword is needed because the function stat hides the type of the same name.
    struct stat st {};
    ASSERT_EQ(::stat("subdir", &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST_F(ResultsDialogs, OfferedNameThatCannotBeOpenedGoesToTheEntryWithoutAMessage) {
    // The folder does not exist, so the offered name cannot be opened. Unlike a typed name, it
    // leads to the entry with no message.
    report.name = "nodir/zemb.rez";
    SnapFrontEnd* fe = Script({K(ENTER)});
    RunUntilWaiting(report);
    EXPECT_TRUE(fe->delays.empty());
    EXPECT_EQ(InteriorRow(ScreenCells(), nameBox, 1).substr(0, 43),
              "           Укажите  имя  файла  результатов");
}

TEST_F(ResultsDialogs, NameOnADisketteShowsTheDriveMessage) {
    for (const char* name : {"A:rep.rez", "b:rep.rez"}) {
        SCOPED_TRACE(name);
        SnapFrontEnd* fe =
            Script(std::vector<ScriptItem>{K(RIGHT), K(ENTER)} + Line(name) + Line("good.rez"));
        shell::chooserItem = 0;
        EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
        ASSERT_EQ(fe->delays.size(), 1u);
        const Cells& s = fe->delays[0].screen;
        EXPECT_EQ(fe->delays[0].ms, 3000u);
        EXPECT_EQ(InteriorRow(s, messageBox, 0, 3).substr(0, 29), " Файл не может быть записан. ");
        // The message shows a capital letter even when the drive was typed in lower case.
        const std::string letter = (name[0] == 'A') ? "A" : "B";
        EXPECT_EQ(InteriorRow(s, messageBox, 2, 4).substr(0, 27), "   Ошибка на дисководe  " + letter + ". ");
        // The letter is the 25th character of a text starting at interior column 4, hence column 4
        // + 24 = 28. Interior row 2 lies at y1 + 1 + 2 = y1 + 3.
        EXPECT_EQ(AttrAt(s, messageBox.x1 + 1 + 28, messageBox.y1 + 3), 78);
        EXPECT_EQ(fe->Bells(), 1);
        // The drive prefix must not simply be dropped, which would create the file in the current
        // directory.
        EXPECT_FALSE(Exists("rep.rez"));
        ::remove("good.rez");
    }
}

TEST_F(ResultsDialogs, OfferedNameOnADisketteAsksTheFirstQuestionAgain) {
    report.name = "a:zemb.rez";
    // After the drive message the first question returns, not the entry, so НЕТ has to be chosen
    // before a name can be typed.
    SnapFrontEnd* fe = Script(std::vector<ScriptItem>{K(ENTER), K(RIGHT), K(ENTER)} + Line("zemb.rez"));
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_EQ(fe->delays.size(), 1u);
    EXPECT_TRUE(Exists("zemb.rez"));
}

TEST_F(ResultsDialogs, NameOnAnotherDriveIsNotTested) {
    report.name = "C:zemb.rez";
    EXPECT_EQ(shell::ResultsCheckDrive(report), shell::ResultsCheck::Passed);
    report.name = "A:zemb.rez";
    // The drive message ends after a delay and needs no key, so an empty script is enough.
    Script({});
    EXPECT_EQ(shell::ResultsCheckDrive(report), shell::ResultsCheck::Failed);
    EXPECT_FALSE(AnyWindowOpen());
}

TEST_F(ResultsDialogs, CheckWrittenLooksForThatExactName) {
    WriteFile("here.rez", "");
    report.name = "here.rez";
    EXPECT_EQ(shell::ResultsCheckWritten(report), shell::ResultsCheck::Passed);
    // The first two names would match here.rez as patterns, yet must fail because the name is
    // taken literally.
    for (const char* name : {"her?.rez", "*.rez", "missing.rez"}) {
        SCOPED_TRACE(name);
        report.name = name;
        SnapFrontEnd* fe = Script({});
        EXPECT_EQ(shell::ResultsCheckWritten(report), shell::ResultsCheck::Failed);
        ASSERT_EQ(fe->delays.size(), 1u);
        EXPECT_EQ(InteriorRow(fe->delays[0].screen, messageBox, 2, 5).substr(0, 18), "   Ошибка записи. ");
    }
}

int exitCalls = 0;
// A plain function, so that its address can be read back from the handler and compared.
void CountExit() {
    ++exitCalls;
}

TEST_F(ResultsDialogs, F10DoesNothingWhileTheDialogIsOpen) {
    exitCalls = 0;
    ui::hotKeyExit.handler = CountExit;
    const uint16_t f10 = pc::keyword::F(10);
    // F10 is pressed on both items of the first question, in the empty entry and after the x. It
    // must neither end the entry nor lose the x, so the name becomes x.rez. The last two items
    // stay unread until the dialog has returned.
    Script(std::vector<ScriptItem>{K(f10), K(RIGHT), K(f10), K(ENTER), K(f10)} + pctest::Keys("x") +
           std::vector<ScriptItem>{K(f10)} + Line(".rez") +
           std::vector<ScriptItem>{K(f10), pctest::Key(0x1E61)});
    EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
    EXPECT_EQ(exitCalls, 0);
    EXPECT_EQ(report.name, "x.rez");
    // target gives null if the handler is empty or holds another type of callable, and the next
    // line dereferences it.
    ASSERT_NE(ui::hotKeyExit.handler.target<void (*)()>(), nullptr);
    EXPECT_EQ(*ui::hotKeyExit.handler.target<void (*)()>(), &CountExit);
    // after the dialog F10 reaches the exit handler again
    EXPECT_EQ(ui::GetKey(), 'a');
    EXPECT_EQ(exitCalls, 1);
}

}  // namespace
}  // namespace shelltest
