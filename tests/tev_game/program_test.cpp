// The auction game run whole, headless: the title, the kind menu with the help of each item, the
// seller names, a grid with two cards chosen, Esc back to the menu, the exit question both ways.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "run_program.h"

namespace {

using pctest::DumpCells;

// A cell's attribute from a dump's .attr lines.
int AttrOf(const pctest::Run& run, const std::string& dump, int x, int y) {
    const std::string all = run.Attributes(dump);
    std::size_t start = 0;
    for (int row = 0; row < y; ++row) start = all.find('\n', start) + 1;
    return std::stoi(all.substr(start + static_cast<std::size_t>(x) * 2, 2), nullptr, 16);
}

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

class TevProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new pctest::Run(pctest::RunProgram("tev", R"(shot title
wait 30000
dump menu
F1 dump help0 Esc
Down F1 dump help1 Esc
Up F8 dump names
"ЛУНА" Enter dump named
Esc dump back
Enter dump grid
Space Right Space dump two
Esc dump esc
F10 dump exit
Right Enter dump no
F10 Enter
wait 500 Esc
)",
                                                 {.env = {{"PC_TIME", "1000000000"}}}));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static pctest::Run* run;
};

pctest::Run* TevProgram::run = nullptr;

TEST_F(TevProgram, EndsWithExitCodeZero) {
    EXPECT_EQ(run->exitCode, 0) << run->stderrText;
}

// A PNG's width and height, from its header.
std::pair<int, int> PngSize(const std::string& png) {
    auto at = [&png](std::size_t i) {
        return static_cast<int>(static_cast<unsigned char>(png.at(i))) << 24 |
               static_cast<int>(static_cast<unsigned char>(png.at(i + 1))) << 16 |
               static_cast<int>(static_cast<unsigned char>(png.at(i + 2))) << 8 |
               static_cast<int>(static_cast<unsigned char>(png.at(i + 3)));
    };
    return {at(16), at(20)};
}

TEST_F(TevProgram, TheTitleInGraphicsMode) {
    // The title's first wait: the graphics screen of EGA/VGA mode 1.
    ASSERT_TRUE(run->HasFile("dump/title.png"));
    EXPECT_EQ(PngSize(run->File("dump/title.png")), std::make_pair(640, 350));
}

TEST_F(TevProgram, TheKindMenuAndTheHelpOfEachItem) {
    const auto s = run->Screen("menu");
    ASSERT_EQ(s.size(), 25u);
    EXPECT_EQ(DumpCells(s[6], 33, 11), " ВИД ТОРГА ");
    EXPECT_EQ(DumpCells(s[9], 19, 40), "              Американский              ");
    EXPECT_EQ(s[24], "  F1-помощь  F3-задания  F4-история  F5-описание  F8-названия фирм  F10-выход   ");
    EXPECT_EQ(DumpCells(s[0], 0, 3), "░░░");
    EXPECT_TRUE(Has(*run, "help0", "АМЕРИКАНСКИЙ ТОРГ"));
    EXPECT_TRUE(Has(*run, "help1", "ГОЛЛАНДСКИЙ ТОРГ"));
}

TEST_F(TevProgram, SellerNames) {
    EXPECT_TRUE(Has(*run, "names", "1. Ценные бумаги фирмы :  МЕРКУРИЙ"));
    EXPECT_TRUE(Has(*run, "named", "1. Ценные бумаги фирмы :      ЛУНА"));
    EXPECT_EQ(AttrOf(*run, "named", 46, 8), 0x1F);  // the field on row 2
    EXPECT_EQ(run->ScreenText("back"), run->ScreenText("menu"));
}

TEST_F(TevProgram, TheGridWithTwoCardsChosen) {
    const auto s = run->Screen("two");
    EXPECT_EQ(DumpCells(s[0], 4, 12), "ПРОБЕЛ-выбор");
    EXPECT_EQ(DumpCells(s[3], 3, 11), "Заявка N 1 ");
    EXPECT_EQ(DumpCells(s[4], 3, 17), "Компания     ЛУНА");
    EXPECT_EQ(DumpCells(s[4], 22, 17), "Компания   ВЕНЕРА");
    EXPECT_EQ(AttrOf(*run, "two", 3, 3), 0x5F);  // card 1 chosen
    EXPECT_EQ(AttrOf(*run, "two", 22, 3), 0x1F);
    EXPECT_EQ(AttrOf(*run, "two", 41, 3), 0x5F);  // card 3 chosen
    EXPECT_EQ(AttrOf(*run, "two", 60, 3), 0x74);  // the cursor on card 4
    EXPECT_EQ(run->ScreenText("esc"), run->ScreenText("menu"));
}

TEST_F(TevProgram, TheExitQuestionBothWays) {
    EXPECT_TRUE(Has(*run, "exit", "Вы хотите выйти из игры?"));
    EXPECT_EQ(run->ScreenText("no"), run->ScreenText("menu"));
}

}  // namespace
