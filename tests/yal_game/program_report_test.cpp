// The securities game run whole, headless: two turns, the history table paged, the one-window
// chart, F9 with saving, two more turns, F10 with saving. The report holds both blocks as the
// tables showed them, byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cp866.h"
#include "run_program.h"

namespace {

// Turn 1: player 1 buys 2 ЮПИТЕР shares, player 2 ends the move; turn 2 without trades. The table
// of block 1 on its three row pages and back to the first, F6 with two indicators; F9, saved
// under the offered name. Block 2: two turns without trades, its table; F10, saved.
const std::string SCRIPT = R"(wait 30000
Enter Enter Enter Enter "2" Enter Esc Esc Esc Down Enter
Enter Down Enter
Enter Down Enter Enter Down Enter
F4
dump b1-page1
PgDn
dump b1-page2
PgDn
dump b1-page3
PgDn
dump b1-again
F6 Space Down Space Enter
shot f6
Enter
dump after-f6
Esc
F9 Enter Enter
dump name
Enter
Enter Down Enter Enter Down Enter
Enter Down Enter Enter Down Enter
F4
dump b2-page1
PgDn
dump b2-page2
PgDn
dump b2-page3
Esc
F10 Right Enter Enter
wait 500 Esc
)";

class YalReport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new pctest::Run(pctest::RunProgram("yal", SCRIPT, {.env = {{"PC_TIME", "946728000"}}}));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static pctest::Run* run;

    // A table's line of indicator row `row` (0 to 51) from the dumps of its three row pages.
    static std::string TableLine(const std::string& block, int row) {
        const int page = row < 14 ? 1 : row < 30 ? 2 : 3;
        const int first = page == 1 ? 0 : page == 2 ? 14 : 30;
        return run->Screen(block + "-page" + std::to_string(page))
            .at(static_cast<std::size_t>(2 + row - first));
    }
    // The block as the report writes it, read off its table: the caption (screen columns 2 to 29)
    // and the values of its three columns ("%8.0f" from column 29 + 8k).
    static std::string BlockFromTable(const std::string& block, int number) {
        std::string out(66, '-');
        out += "\n\n           Результаты игры в блоке N: " + std::to_string(number) + " \n\n";
        out += "\n          N  партии        :       1       2       3\n";
        for (int row = 0; row < 52; ++row) {
            const std::string line = TableLine(block, row);
            EXPECT_EQ(pctest::DumpCells(line, 29, 1), " ")
                << row;  // the caption's last blank under the first value
            out += "\n" + pctest::DumpCells(line, 2, 27) + " ";
            for (std::size_t k = 0; k < 3; ++k) out += pctest::DumpCells(line, 29 + 8 * k, 8);
            EXPECT_EQ(pctest::DumpCells(line, 53, 8), "        ") << row;  // no fourth column
        }
        out += "\n\n";
        return out;
    }
};
pctest::Run* YalReport::run = nullptr;

TEST_F(YalReport, EndsWithExitCodeZero) {
    EXPECT_EQ(run->exitCode, 0) << run->stderrText;
}

TEST_F(YalReport, TablePagesOfTheFirstBlock) {
    const auto p1 = run->Screen("b1-page1");
    ASSERT_EQ(p1.size(), 25u);
    EXPECT_EQ(pctest::DumpCells(p1[0], 20, 39), " Сведения об AO и игроках (блок N: 1 ) ");
    EXPECT_EQ(pctest::DumpCells(p1[1], 9, 44), "Номер биржевого дня :      1       2       3");
    EXPECT_EQ(pctest::DumpCells(p1[2], 2, 35), " ЮПИТЕР: прибыль               2100");
    EXPECT_EQ(pctest::DumpCells(p1[3], 2, 35), " ЮПИТЕР: курс акций              82");
    const auto p3 = run->Screen("b1-page3");
    // The first player's cash and ЮПИТЕР shares: before the purchase, then 500 - 2 x 82 and 2.
    EXPECT_EQ(pctest::DumpCells(p3[2], 2, 43), " ИГРОК 1: наличность            500     336");
    EXPECT_EQ(pctest::DumpCells(p3[5], 2, 51), "   И.1 кол. акций: ЮПИТЕР         0       2       2");
    EXPECT_EQ(pctest::DumpCells(p3[13], 2, 35), " ИГРОК 2: наличность            500");
    EXPECT_EQ(run->Screen("b1-again"), p1);
    EXPECT_EQ(pctest::DumpCells(run->Screen("b1-page2")[16], 2, 35), " Банковский процент              25");
}

TEST_F(YalReport, TheTableComesBackAfterTheChart) {
    EXPECT_TRUE(run->HasFile("dump/f6.png"));
    const auto after = run->Screen("after-f6");
    EXPECT_EQ(after, run->Screen("b1-again"));
}

TEST_F(YalReport, TheFirstSaveAsksTheName) {
    const auto name = run->Screen("name");
    EXPECT_EQ(pctest::DumpCells(name[9], 11, 52), "    Результаты записать в файл с именем    yal.rez ?");
}

TEST_F(YalReport, BothBlocksAsTheTablesShowedThem) {
    const auto b2 = run->Screen("b2-page3");
    ASSERT_EQ(b2.size(), 25u);
    EXPECT_EQ(pctest::DumpCells(run->Screen("b2-page1")[0], 20, 39),
              " Сведения об AO и игроках (блок N: 2 ) ");
    // Block 2 starts afresh: the first player's cash and shares of its first column.
    EXPECT_EQ(pctest::DumpCells(b2[2], 2, 35), " ИГРОК 1: наличность            500");
    EXPECT_EQ(pctest::DumpCells(b2[5], 2, 35), "   И.1 кол. акций: ЮПИТЕР         0");
    const std::string expected = BlockFromTable("b1", 1) + BlockFromTable("b2", 2);
    EXPECT_EQ(run->File("yal.rez"), pc::Utf8ToCp866(expected));
}

}  // namespace
