// The configuration file chooser: grid moves, listing, choice and Esc; the menu's files item.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "construction_fixture.h"
#include "globals.h"
#include "keys.h"
#include "pc.h"
#include "window.h"
#include "zemb/construction/construction.h"
#include "zemb/model/config_file.h"

namespace constest {
namespace {

namespace kw = pc::keyword;

int Cell(int column, int line) {
    return column * zemb::CHOOSER_LINES + line;
}

struct MoveCase {
    int column, line;
    int key;
    int toColumn, toLine;
};

TEST(ChooserMove, FollowsTheGrid) {
    // Up and Down run through the columns as one sequence, except at the top: Up from cell 0 goes
    // to cell 9, while Down from the last cell, 39, returns to 0. Left and Right wrap within a
    // line. The two keys here that are not arrows give back the same cell.
    const MoveCase cases[] = {
        {0, 3, ui::KEY_UP, 0, 2},    {0, 3, ui::KEY_DOWN, 0, 4},
        {0, 0, ui::KEY_UP, 0, 9},  // the first column: its own last line
        {2, 0, ui::KEY_UP, 1, 9},    {3, 0, ui::KEY_UP, 2, 9},
        {0, 9, ui::KEY_DOWN, 1, 0},  {2, 9, ui::KEY_DOWN, 3, 0},
        {3, 9, ui::KEY_DOWN, 0, 0},  // the last column: round to the first
        {0, 5, ui::KEY_RIGHT, 1, 5}, {3, 5, ui::KEY_RIGHT, 0, 5},
        {0, 5, ui::KEY_LEFT, 3, 5},  {2, 7, ui::KEY_LEFT, 1, 7},
        {1, 4, 'a', 1, 4},           {1, 4, ui::KEY_PGDN, 1, 4},
    };
    for (const MoveCase& c : cases) {
        EXPECT_EQ(zemb::ChooserMove(Cell(c.column, c.line), c.key), Cell(c.toColumn, c.toLine))
            << "from " << c.column << "," << c.line << " key " << c.key;
    }
}

class ChooserTest : public ConstructionTest {
protected:
    void SetUp() override {
        // The base SetUp comes first: it fills dir, from which the program directory is built, and
        // sets a mask without a path that the next call replaces.
        ConstructionTest::SetUp();
        UseTempDirAsProgramDir();
    }
    void MakeFiles(int count) {
        for (int i = 0; i < count; ++i) {
            char name[16];
            // Two digits keep name order equal to number order, so f02.fki is expected in cell 2.
            std::snprintf(name, sizeof name, "f%02d.fki", i);
            WriteFile(name, "");
        }
    }
};

TEST_F(ChooserTest, TwelveFilesFillTheFirstColumnAndTwoOfTheSecond) {
    MakeFiles(12);
    // Does not match *.fki; if it were listed, it would take the thirteenth cell, which is checked
    // to be blank below.
    WriteFile("other.txt", "");
    Script({K(kw::ESC)});
    EXPECT_EQ(zemb::ConfigChooseFile(session), -1);
    // Screen i is the one on show when key i of the script was read, so 0 is the list before any
    // move.
    const Screen s = frontEnd->KeyScreens().at(0);
    EXPECT_EQ(Trim(RowText(s, 5, 20, 41)), "Список файлов конфигурации деловой игры");
    for (int line = 0; line < 10; ++line) {
        char name[16];
        std::snprintf(name, sizeof name, "f%02d.fki", line);
        EXPECT_EQ(RowText(s, 7 + line, 8, 7), name);
    }
    EXPECT_EQ(RowText(s, 7, 24, 7), "f10.fki");
    EXPECT_EQ(RowText(s, 8, 24, 7), "f11.fki");
    EXPECT_EQ(Trim(RowText(s, 9, 24, 16)), "");
    // The cursor: two cells left of the first name.
    EXPECT_EQ(AttrAt(s, 6, 7), 68);
    EXPECT_EQ(AttrAt(s, 7, 7), 68);
    // The key line of the chooser.
    EXPECT_NE(RowText(s, 24).find("-описание файлов конфигурации"), std::string::npos);
    EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_CHOOSER));
}

TEST_F(ChooserTest, TheCursorMovesAndLeavesTheOldPlace) {
    MakeFiles(3);
    Script({K(kw::DOWN), K(kw::RIGHT), K(kw::ESC)});
    zemb::ConfigChooseFile(session);
    const Screen s = frontEnd->KeyScreens().at(2);
    EXPECT_EQ(AttrAt(s, 6, 7), 51);
    EXPECT_EQ(AttrAt(s, 6, 8), 51);
    EXPECT_EQ(AttrAt(s, 22, 8), 68);
}

TEST_F(ChooserTest, EnterChoosesTheNameAtTheCursor) {
    MakeFiles(5);
    Script({K(kw::DOWN), K(kw::DOWN), K(kw::ENTER)});
    std::string chosen;
    EXPECT_EQ(zemb::ConfigChooseFile(session, &chosen), 0);
    EXPECT_EQ(chosen, dir + "/f02.fki");
    // Path and names follow only once the file has been read (the menu's files item).
    EXPECT_STREQ(session.configName.data(), zemb::BASE_VARIANT_NAME);
    EXPECT_STREQ(session.constructionConfigName.data(), zemb::BASE_VARIANT_NAME);
    EXPECT_STREQ(session.configPath.data(), zemb::WORK_CONFIG_FILE);
}

TEST_F(ChooserTest, ACursorBeyondTheLastNameChoosesTheLast) {
    MakeFiles(12);
    // The cursor goes 0, 10, 20, 21, past the twelve names, and Enter falls back to the last one,
    // index 11.
    Script({K(kw::RIGHT), K(kw::RIGHT), K(kw::DOWN), K(kw::ENTER)});
    std::string chosen;
    EXPECT_EQ(zemb::ConfigChooseFile(session, &chosen), 0);
    EXPECT_EQ(chosen, dir + "/f11.fki");
}

TEST_F(ChooserTest, AtMostFortyNamesAreListed) {
    MakeFiles(45);
    EXPECT_EQ(zemb::ConfigListFiles(session).size(), 40u);
    // Up from cell 0 gives 9, and Left from column 0 wraps to column 3: 3 * 10 + 9 = 39, the last
    // of the forty names.
    Script({K(kw::UP), K(kw::LEFT), K(kw::ENTER)});  // the last cell of the grid
    std::string chosen;
    zemb::ConfigChooseFile(session, &chosen);
    EXPECT_EQ(chosen, dir + "/f39.fki");
}

TEST_F(ChooserTest, NoFilesIsShownAndNothingChanges) {
    Script({});
    // Preset so that the clearing shows. The result is 0 here as well as after a choice, so the
    // empty string is what tells the two apart.
    std::string chosen = "x";
    EXPECT_EQ(zemb::ConfigChooseFile(session, &chosen), 0);
    EXPECT_TRUE(chosen.empty());
    ASSERT_EQ(frontEnd->delays.size(), 1u);
    EXPECT_EQ(RowText(frontEnd->delays[0].screen, 5, 20, 23), "НЕТ ФАЙЛОВ КОНФИГУРАЦИИ");
    EXPECT_EQ(frontEnd->DelayedMs(), 800u);
    EXPECT_STREQ(session.configName.data(), zemb::BASE_VARIANT_NAME);
}

// The menu's files item reads the chosen file; Alt-F7 works only while the chooser is open.
TEST_F(ChooserTest, FilesItemReadsTheChosenFile) {
    zemb::EnterpriseConfig other;
    other.enterprises = 3;
    other.markets = 2;
    other.fixedCapital[0] = 10400;
    ASSERT_EQ(zemb::ConfigWrite((dir + "/two.fki").c_str(), other).status, zemb::ConfigStatus::ok);
    // Stays -1 if the first step throws, so the check for 0 also proves that the step returned.
    int flagInChooser = -1;
    session.vMenuItem = 0;
    // One Enter takes the files item, the next the only listed name, and Esc leaves the menu of
    // the second step.
    Script({K(kw::ENTER), K(kw::ENTER), K(kw::ESC)});
    try {
        zemb::ConfigMenuStep(session);  // the files item
        flagInChooser = ui::altF7Flag;
        zemb::ConfigMenuStep(session);  // the menu again, left with Esc
    } catch (const pctest::ScriptEnded&) {
    }
    EXPECT_EQ(flagInChooser, 0);
    EXPECT_EQ(session.config.enterprises, 3);
    EXPECT_EQ(session.config.markets, 2);
    EXPECT_STREQ(session.configName.data(), "two.fki");
    // The start values follow the file: capacity 10400 / 5200 x 20.
    EXPECT_FLOAT_EQ(session.state.cap[0][0], 40.0f);
    EXPECT_FLOAT_EQ(session.state.salesPlan[0][0][0], 10.0f);
}

TEST_F(ChooserTest, EscInTheChooserKeepsTheConfigurationAndUsesTheWorkingFile) {
    MakeFiles(2);
    // The path and the number of enterprises differ from their start values, so that resetting the
    // one and keeping the other both show.
    std::strcpy(session.configPath.data(), "other.fki");
    session.config.enterprises = 2;
    Script({K(kw::ENTER), K(kw::ESC), K(kw::ESC)});
    try {
        zemb::ConfigMenuStep(session);
        zemb::ConfigMenuStep(session);
    } catch (const pctest::ScriptEnded&) {
    }
    EXPECT_STREQ(session.configPath.data(), zemb::WORK_CONFIG_FILE);
    EXPECT_EQ(session.config.enterprises, 2);
}

// A chosen file that is read becomes the path and both names; a refused one leaves the
// configuration, the path and the names (the report prints the name) as they were.
TEST_F(ChooserTest, OnlyAFileThatIsReadBecomesThePathAndTheNames) {
    zemb::EnterpriseConfig good;
    good.markets = 2;
    ASSERT_EQ(zemb::ConfigWrite((dir + "/a_good.fki").c_str(), good).status, zemb::ConfigStatus::ok);
    std::string firstFive;
    {
        std::string text;
        FILE* f = std::fopen((dir + "/a_good.fki").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
        std::fclose(f);
        std::size_t end = 0;
        // end moves just past each newline, so the copy breaks off after the fifth line. The text
        // needs at least five newlines: a failed find gives npos, and npos + 1 is 0.
        for (int i = 0; i < 5; ++i) end = text.find('\n', end) + 1;
        firstFive = text.substr(0, end);
    }
    WriteFile("b_short.fki", firstFive);
    // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero has no end;
    // both must be refused rather than hang the chooser.
    ASSERT_EQ(::mkfifo((dir + "/c_pipe.fki").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", (dir + "/d_zero.fki").c_str()), 0);
    struct Case {
        int downs;  // the file's place in the list
        const char* name;
        zemb::ConfigStatus status;
    };
    // The prefixes a_ to d_ fix the list order, so two Downs lead to c_pipe.fki. The readable file
    // comes last, after the refused ones have been tried against the starting path and names.
    const Case cases[] = {
        {1, "b_short.fki", zemb::ConfigStatus::truncated},
        {2, "c_pipe.fki", zemb::ConfigStatus::cannotOpen},
        {3, "d_zero.fki", zemb::ConfigStatus::cannotOpen},
        {0, "a_good.fki", zemb::ConfigStatus::ok},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Copied into strings because the step may overwrite the session's buffers; kept pointers
        // would compare a buffer with itself.
        const std::string pathBefore = session.configPath.data(), nameBefore = session.configName.data();
        const int marketsBefore = session.config.markets;
        session.vMenuItem = 0;
        std::vector<pctest::ScriptItem> keys = {K(kw::ENTER)};
        for (int i = 0; i < k.downs; ++i) keys.push_back(K(kw::DOWN));
        keys.push_back(K(kw::ENTER));
        Script(keys);
        try {
            // A step that asks for a key after the script is used up ends in ScriptEnded; the
            // checks below run either way.
            zemb::ConfigMenuStep(session);  // the files item
        } catch (const pctest::ScriptEnded&) {
        }
        if (k.status == zemb::ConfigStatus::ok) {
            EXPECT_TRUE(Messages().empty());
            EXPECT_EQ(session.config.markets, 2);
            EXPECT_EQ(std::string(session.configPath.data()), dir + "/" + k.name);
            EXPECT_STREQ(session.configName.data(), k.name);
            EXPECT_STREQ(session.constructionConfigName.data(), k.name);
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{Trim(zemb::ConfigStatusText(k.status))});
            EXPECT_EQ(session.config.markets, marketsBefore);
            EXPECT_EQ(session.configPath.data(), pathBefore);
            EXPECT_EQ(session.configName.data(), nameBefore);
            // nameBefore was taken from configName; it serves here too because both names start
            // out equal and change together.
            EXPECT_EQ(session.constructionConfigName.data(), nameBefore);
        }
    }
}

TEST_F(ChooserTest, AMalformedFileIsRefusedWithAMessage) {
    // Two numbers and then the end of the file, hence the truncated status expected below.
    WriteFile("bad.fki", " 1 5\n");
    Script({K(kw::ENTER), K(kw::ENTER), K(kw::ESC)});
    try {
        zemb::ConfigMenuStep(session);
        zemb::ConfigMenuStep(session);
    } catch (const pctest::ScriptEnded&) {
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], Trim(zemb::ConfigStatusText(zemb::ConfigStatus::truncated)));
    EXPECT_EQ(session.config.enterprises, 1);
}

}  // namespace
}  // namespace constest
