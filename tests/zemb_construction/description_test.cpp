// The configuration-file description viewer: index, paging, hints, messages, Alt-F7; the shipped
// description and example configurations.
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "construction_fixture.h"
#include "cursor.h"
#include "globals.h"
#include "help.h"
#include "keyreader.h"
#include "run_program.h"
#include "window.h"
#include "zemb/construction/config_description.h"
#include "zemb/model/config_file.h"
#include "zemb/model/turn_calc.h"

namespace constest {
namespace {

namespace kw = pc::keyword;
using Items = std::vector<pctest::ScriptItem>;

const std::string RUN(24, '\xCD');  // ═ in code page 866
const std::string PGDN_HINT = "PgDn-следующая страница";
const std::string PGUP_HINT = "PgUp-предыдущая страница";

// Window 25 is (10,3)-(70,21): interior rows 4..20, columns 11..69.
std::string Interior(const Screen& s, int row) {
    return Trim(RowText(s, 4 + row, 11, 59));
}

class DescriptionTest : public ConstructionTest {
protected:
    void Open(const std::string& text) {
        const std::string path = WriteFile("zemb.ofk", text);
        zemb::ConfigDescriptionOpen(session, path.c_str());
    }
    // The viewer from the key reader, as Alt-F7 in the chooser starts it.
    void View(Items keys) {
        ui::altF7Flag = 1;
        keys.insert(keys.begin(), K(kw::AltF(7)));
        keys.push_back(pctest::Keys("x")[0]);
        Script(keys);
        EXPECT_EQ(ui::GetKey(), 'x');
        ui::altF7Flag = 0;
    }
    Screen AtKey(std::size_t i) const { return frontEnd->KeyScreens().at(i); }
};

const char* THREE_PAGES =
    "skipped\n"
    "<1\n"
    "page one\n"
    "second line\n"
    "<2 the rest of a mark line is ignored\n"
    "page two\n"
    "<3\n"
    "page three\n"
    "<end>\n"
    "after the end\n";

TEST_F(DescriptionTest, IndexesPagesAfterTheFirstMark) {
    Open(THREE_PAGES);
    EXPECT_EQ(session.description.pageCount, 3);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DescriptionTest, PagesThroughThreePages) {
    Open(THREE_PAGES);
    const std::string bottom = RowNow(24);
    View({K(kw::PGUP), K(kw::PGDN), K(kw::PGDN), K(kw::PGDN), K(kw::ESC)});
    // Key 1 (PgUp) is read on page 1.
    const Screen& first = AtKey(1);
    EXPECT_EQ(Interior(first, 1), "page one");
    EXPECT_EQ(Interior(first, 2), "second line");
    EXPECT_EQ(RowText(first, 21, 15, 24), RUN);
    EXPECT_EQ(AttrAt(first, 15, 21), 0x7F);
    EXPECT_EQ(RowText(first, 21, 45, 23), PGDN_HINT);
    EXPECT_EQ(AttrAt(first, 45, 21), 0x75);
    EXPECT_EQ(RowText(first, 3, 17, 47), " ОПИСАНИЕ ФАЙЛОВ КОНФИГУРАЦИИ  [ESC - возврат] ");
    EXPECT_EQ(Trim(RowText(first, 24)), "F10-выход из игры");
    EXPECT_EQ(AttrAt(first, 5, 24), 0x74);
    // PgUp on the first page leaves it.
    EXPECT_EQ(Interior(AtKey(2), 1), "page one");
    // Page 2: both hints.
    const Screen& second = AtKey(3);
    EXPECT_EQ(Interior(second, 1), "page two");
    EXPECT_EQ(Interior(second, 2), "");
    EXPECT_EQ(RowText(second, 21, 15, 24), PGUP_HINT);
    EXPECT_EQ(RowText(second, 21, 45, 23), PGDN_HINT);
    // Page 3, the last: PgUp hint left, the run right; a further PgDn stays.
    for (std::size_t k : {4u, 5u}) {
        const Screen& last = AtKey(k);
        EXPECT_EQ(Interior(last, 1), "page three");
        EXPECT_EQ(RowText(last, 21, 15, 24), PGUP_HINT);
        EXPECT_EQ(RowText(last, 21, 45, 24), RUN);
    }
    // Esc: the screen and the bottom row as they were, the next view opens on page 1.
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_DESCRIPTION));
    EXPECT_EQ(RowNow(24), bottom);
    EXPECT_EQ(session.description.currentPage, 0);
    View({K(kw::ESC)});
    EXPECT_EQ(Interior(AtKey(1), 1), "page one");
}

TEST_F(DescriptionTest, OnePageShowsTheNextHintAndStays) {
    Open("<1\nonly\n");
    View({K(kw::PGDN), K(kw::ESC)});
    EXPECT_EQ(RowText(AtKey(1), 21, 45, 23), PGDN_HINT);
    EXPECT_EQ(Interior(AtKey(2), 1), "only");
    EXPECT_EQ(frontEnd->Bells(), 0);
}

TEST_F(DescriptionTest, OtherKeysRingAndKeepThePage) {
    Open(THREE_PAGES);
    View({K(kw::PGDN), K(kw::ENTER), K(kw::F(2)), K(kw::ESC)});
    EXPECT_EQ(frontEnd->Bells(), 2);
    EXPECT_EQ(Interior(AtKey(3), 1), "page two");
}

TEST_F(DescriptionTest, AltF7OutsideTheChooserDoesNothing) {
    Open(THREE_PAGES);
    Script({K(kw::AltF(7)), pctest::Keys("x")[0]});
    EXPECT_EQ(ui::GetKey(), 'x');
    EXPECT_EQ(frontEnd->KeyScreens().size(), 2u);
    EXPECT_EQ(RowText(frontEnd->KeyScreens()[1], 3, 17, 9), RowText(frontEnd->KeyScreens()[0], 3, 17, 9));
}

TEST_F(DescriptionTest, NothingRunsPastTheFrame) {
    std::string text = "<1\n";
    text += std::string(70, 'a') + "\n";
    for (int i = 2; i <= 20; ++i) text += "line " + std::to_string(i) + "\n";
    Open(text);
    View({K(kw::ESC)});
    const Screen& s = AtKey(1);
    EXPECT_EQ(RowText(s, 5, 11, 59), std::string(59, 'a'));  // the long line cut at the frame
    EXPECT_EQ(Interior(s, 2), "line 2");                     // the next line on its own row
    EXPECT_EQ(Interior(s, 16), "line 16");                   // the last interior row
    for (int row = 4; row <= 20; ++row) EXPECT_EQ(RowText(s, row, 70, 1), "\xBA") << row;  // ║
    EXPECT_EQ(RowText(s, 21, 11, 4), RUN.substr(0, 4));
    EXPECT_EQ(RowText(s, 22, 11, 10), RowText(frontEnd->KeyScreens()[0], 22, 11, 10));  // below the window
}

TEST_F(DescriptionTest, LongLinesAreReadInPiecesOf79) {
    // The second piece of a long line begins with "<": it is a mark line.
    Open("<1\n" + std::string(79, 'b') + "<2\nnext\n");
    EXPECT_EQ(session.description.pageCount, 2);
}

TEST_F(DescriptionTest, AtMostSeventyPages) {
    std::string text;
    for (int i = 0; i < 75; ++i) text += "<\np\n";
    Open(text);
    EXPECT_EQ(session.description.pageCount, 70);
}

TEST_F(DescriptionTest, TheFileIsOpenedOncePerPath) {
    Open(THREE_PAGES);
    WriteFile("zemb.ofk", "<1\n");
    zemb::ConfigDescriptionOpen(session, (dir + "/zemb.ofk").c_str());
    EXPECT_EQ(session.description.pageCount, 3);
}

TEST_F(DescriptionTest, AMissingFileIsReportedAtOpenAndAtAltF7) {
    ui::CursorShow();
    zemb::ConfigDescriptionOpen(session, (dir + "/none.ofk").c_str());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Не могу открыть файл zemb.ofk!"});
    ASSERT_EQ(timedMessages.size(), 1u);
    EXPECT_EQ(timedMessages[0].ms, 2000u);
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_EQ(ui::cursorVisible, 1);
    View({});
    EXPECT_EQ(Messages(), std::vector<std::string>{"Файл zemb.ofk не найден!"});
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_DESCRIPTION));
}

// In place of the file a FIFO is not waited on, a device or a huge file not read for ever: each is
// reported as a file that cannot be opened.
TEST_F(DescriptionTest, SpecialAndHugeFilesAreReportedAsMissing) {
    ASSERT_EQ(::mkfifo((dir + "/pipe.ofk").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", (dir + "/zero.ofk").c_str()), 0);
    ASSERT_EQ(::mkdir((dir + "/dir.ofk").c_str(), 0755), 0);
    const std::string huge = WriteFile("huge.ofk", "<1\npage\n");
    ASSERT_EQ(::truncate(huge.c_str(), ui::HELP_FILE_MAX_BYTES + 1), 0);
    for (const char* name : {"pipe.ofk", "zero.ofk", "dir.ofk", "huge.ofk"}) {
        session.description.Close();
        Script({});
        zemb::ConfigDescriptionOpen(session, (dir + "/" + name).c_str());
        EXPECT_EQ(Messages(), std::vector<std::string>{"Не могу открыть файл zemb.ofk!"}) << name;
        EXPECT_EQ(session.description.pageCount, 0) << name;
    }
    ::unlink((dir + "/pipe.ofk").c_str());
    ::unlink((dir + "/zero.ofk").c_str());
    ::rmdir((dir + "/dir.ofk").c_str());
}

TEST_F(DescriptionTest, AFileWithoutPagesIsNotFound) {
    for (const char* text : {"no mark line\n", "text\n<end>\n<1\npage\n", ""}) {
        session.description.Close();
        Open(text);
        EXPECT_EQ(session.description.pageCount, 0) << text;
        View({});
        EXPECT_EQ(Messages(), std::vector<std::string>{"Файл zemb.ofk не найден!"}) << text;
    }
}

// --- the shipped files ---

std::string Shipped(const std::string& name) {
    return pctest::ReadFileBytes(std::string(PC_SOURCE_DIR) + "/data/zemb/" + name);
}

TEST_F(DescriptionTest, TheShippedDescriptionFitsTheWindow) {
    const std::string text = Shipped("zemb.ofk");
    ASSERT_FALSE(text.empty());
    Open(text);
    EXPECT_GE(session.description.pageCount, 5);
    // Every page: at most 16 lines of at most 58 characters (interior rows 1..16, one cell spare).
    std::istringstream in(text);
    int pageLines = -1;
    bool ended = false;
    for (std::string line; !ended && std::getline(in, line);) {
        ended = line.rfind("<end>", 0) == 0;
        if (line.rfind("<", 0) == 0) {
            pageLines = 0;
            continue;
        }
        EXPECT_LE(line.size(), 58u) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos);
        if (pageLines >= 0) {
            EXPECT_LE(++pageLines, 16) << line;
        }
    }
    EXPECT_TRUE(ended);
}

// The example of the description is the shipped example file, and both examples are playable.
TEST_F(DescriptionTest, TheShippedExamplesReadAndOpenABlock) {
    const std::string text = Shipped("zemb.ofk");
    std::string example;
    std::istringstream in(text);
    bool inExample = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("<", 0) == 0) {
            inExample = line.rfind("<10", 0) == 0 || line.rfind("<11", 0) == 0;
            continue;
        }
        if (inExample && line.rfind("  ", 0) == 0) example += line.substr(1) + "\n";
    }
    EXPECT_EQ(example, Shipped("rynok3.fki"));
    for (const char* name : {"rynok3.fki", "konkur3.fki"}) {
        zemb::EnterpriseConfig c;
        const std::string path = WriteFile(name, Shipped(name));
        ASSERT_EQ(zemb::ConfigRead(path.c_str(), c).status, zemb::ConfigStatus::ok) << name;
        zemb::EnterpriseState s;
        zemb::GameStartBlock(c, s, 1);
        EXPECT_EQ(zemb::GameComputeOpening(c, s, session.Random()).code, zemb::TurnCode::ok) << name;
    }
}

}  // namespace
}  // namespace constest
