// The configuration file chooser: grid moves, listing, choice and Esc; the menu's files item.
#include <cstdio>
#include <cstring>

#include "config_file.h"
#include "construction.h"
#include "construction_fixture.h"
#include "globals.h"
#include "keys.h"
#include "pc.h"
#include "window.h"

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
        ConstructionTest::SetUp();
        UseTempDirAsProgramDir();
    }
    void MakeFiles(int count) {
        for (int i = 0; i < count; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "f%02d.fki", i);
            WriteFile(name, "");
        }
    }
};

TEST_F(ChooserTest, TwelveFilesFillTheFirstColumnAndTwoOfTheSecond) {
    MakeFiles(12);
    WriteFile("other.txt", "");
    Script({K(kw::ESC)});
    EXPECT_EQ(zemb::ConfigChooseFile(), -1);
    const Screen& s = frontEnd->keyScreens.at(0);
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
    zemb::ConfigChooseFile();
    const Screen& s = frontEnd->keyScreens.at(2);
    EXPECT_EQ(AttrAt(s, 6, 7), 51);
    EXPECT_EQ(AttrAt(s, 6, 8), 51);
    EXPECT_EQ(AttrAt(s, 22, 8), 68);
}

TEST_F(ChooserTest, EnterChoosesTheNameAtTheCursor) {
    MakeFiles(5);
    Script({K(kw::DOWN), K(kw::DOWN), K(kw::ENTER)});
    std::string chosen;
    EXPECT_EQ(zemb::ConfigChooseFile(&chosen), 0);
    EXPECT_EQ(chosen, dir + "/f02.fki");
    EXPECT_STREQ(zemb::configName.data(), "f02.fki");
    EXPECT_STREQ(zemb::constructionConfigName.data(), "f02.fki");
    if (chosen.size() <= zemb::CONFIG_PATH_LEN) {
        EXPECT_EQ(std::string(zemb::configPath.data()), chosen);
    }
}

TEST_F(ChooserTest, ACursorBeyondTheLastNameChoosesTheLast) {
    MakeFiles(12);
    Script({K(kw::RIGHT), K(kw::RIGHT), K(kw::DOWN), K(kw::ENTER)});
    std::string chosen;
    EXPECT_EQ(zemb::ConfigChooseFile(&chosen), 0);
    EXPECT_EQ(chosen, dir + "/f11.fki");
}

TEST_F(ChooserTest, AtMostFortyNamesAreListed) {
    MakeFiles(45);
    EXPECT_EQ(zemb::ConfigListFiles().size(), 40u);
    Script({K(kw::UP), K(kw::LEFT), K(kw::ENTER)});  // the last cell of the grid
    std::string chosen;
    zemb::ConfigChooseFile(&chosen);
    EXPECT_EQ(chosen, dir + "/f39.fki");
}

TEST_F(ChooserTest, NoFilesIsShownAndNothingChanges) {
    Script({});
    std::string chosen = "x";
    EXPECT_EQ(zemb::ConfigChooseFile(&chosen), 0);
    EXPECT_TRUE(chosen.empty());
    ASSERT_EQ(frontEnd->delayScreens.size(), 1u);
    EXPECT_EQ(RowText(frontEnd->delayScreens[0], 5, 20, 23), "НЕТ ФАЙЛОВ КОНФИГУРАЦИИ");
    EXPECT_EQ(frontEnd->DelayedMs(), 800u);
    EXPECT_STREQ(zemb::configName.data(), zemb::BASE_VARIANT_NAME);
}

// The menu's files item reads the chosen file; Alt-F7 works only while the chooser is open.
TEST_F(ChooserTest, FilesItemReadsTheChosenFile) {
    zemb::EnterpriseConfig other;
    other.enterprises = 3;
    other.markets = 2;
    other.fixedCapital[0] = 10400;
    ASSERT_EQ(zemb::ConfigWrite((dir + "/two.fki").c_str(), other).status, zemb::ConfigStatus::ok);
    int flagInChooser = -1;
    zemb::vMenuItem = 0;
    Script({K(kw::ENTER), K(kw::ENTER), K(kw::ESC)});
    try {
        zemb::ConfigMenuStep();  // the files item
        flagInChooser = ui::altF7Flag;
        zemb::ConfigMenuStep();  // the menu again, left with Esc
    } catch (const pctest::ScriptEnded&) {
    }
    EXPECT_EQ(flagInChooser, 0);
    EXPECT_EQ(zemb::config.enterprises, 3);
    EXPECT_EQ(zemb::config.markets, 2);
    EXPECT_STREQ(zemb::configName.data(), "two.fki");
    // The start values follow the file: capacity 10400 / 5200 x 20.
    EXPECT_FLOAT_EQ(zemb::state.cap[0][0], 40.0f);
    EXPECT_FLOAT_EQ(zemb::state.salesPlan[0][0][0], 10.0f);
}

TEST_F(ChooserTest, EscInTheChooserKeepsTheConfigurationAndUsesTheWorkingFile) {
    MakeFiles(2);
    std::strcpy(zemb::configPath.data(), "other.fki");
    zemb::config.enterprises = 2;
    Script({K(kw::ENTER), K(kw::ESC), K(kw::ESC)});
    try {
        zemb::ConfigMenuStep();
        zemb::ConfigMenuStep();
    } catch (const pctest::ScriptEnded&) {
    }
    EXPECT_STREQ(zemb::configPath.data(), zemb::WORK_CONFIG_FILE);
    EXPECT_EQ(zemb::config.enterprises, 2);
}

TEST_F(ChooserTest, AMalformedFileIsRefusedWithAMessage) {
    WriteFile("bad.fki", " 1 5\n");
    Script({K(kw::ENTER), K(kw::ENTER), K(kw::ESC)});
    try {
        zemb::ConfigMenuStep();
        zemb::ConfigMenuStep();
    } catch (const pctest::ScriptEnded&) {
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], Trim(zemb::ConfigStatusText(zemb::ConfigStatus::truncated)));
    EXPECT_EQ(zemb::config.enterprises, 1);
}

}  // namespace
}  // namespace constest
