// The accounting exercise run whole, headless: an automatic quarter through the turnover sheet,
// Esc from the sheet to the typed pages with the entries kept, the quarter's end; a manual month of
// one role with a wrong posting first, then the right one.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

using pctest::DumpCells;

constexpr long START_SECONDS = 946728000;  // PC_TIME
const std::string START = "wait 30000\n";
const std::string EXIT_NO_SAVE = "F10 Enter Right Enter\nwait 500 Esc\n";

// Three months without production at the start price 40 and no investment. The stock of 31 is
// sold in the first month (demand 49 + 20.5 + 27.52 with the clock's shifts 7, 6.5, 6.52), nothing
// after it. Unit cost 15, K 1000, 880, 774.4:
//   1: revenue 1240, VAT 206.6667, depreciation 120, property tax 0.015 * 880 = 13.2, other taxes
//      0.004 * 1033.3333 = 4.1333, profit tax 0.38 * (0.996 * 1240 / 1.2 - 120) = 345.496,
//      sold at cost 465, written off 137.3333, 46 closes with 1240 - 465 - 206.6667 - 137.3333 = 431
//   2: depreciation 105.6, property tax 11.616, written off 117.216, 25: -117.216 (a loss)
//   3: depreciation 92.928, property tax 10.2221, written off 103.1501, 25: -103.1501
// Quarter: 25 = 210.6339 (credit of 80), 24 = 357.6994, 11 = 318.528, 21 = 35.0381.
//   80: 345.496 - 210.6339 = 134.8621 debit; 20: 357.6994 both sides; 40: 465 - 465;
//   46: 465 + 206.6667 + 357.6994 + 210.6339 = 1240 both sides; 51: 645 + 1240 - 206.6667 = 1678.3333;
//   02: 318.528 credit; 68: 591.3341 - 206.6667 = 384.6674 credit.
//   Turnovers 3389.8621 a side; closing balances 2703.1954 a side.
const std::string AUTOMATIC_QUARTER = R"(trace month
Enter Enter Down Down Down Enter F2
Down Enter Enter
Enter F2
Down Enter Enter
Enter F2
Down Enter
trace pages
Enter
dump sheet1
PgDn dump sheet2
PgDn dump sheet3
Esc
dump pages
PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn PgDn dump page85
F2
dump sheetagain
F2
dump quarterend
Enter
dump after
)";

class QemAutomaticQuarter : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new pctest::Run(
            pctest::RunProgram("qem", START + AUTOMATIC_QUARTER + EXIT_NO_SAVE,
                               {.args = {"auto"}, .env = {{"PC_TIME", std::to_string(START_SECONDS)}}}));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    // The sheet's row of an account (its first line) from the name on.
    static std::string SheetRow(const std::string& line) { return DumpCells(line, 6, 73); }
    static pctest::Run* run;
};

pctest::Run* QemAutomaticQuarter::run = nullptr;

TEST_F(QemAutomaticQuarter, EndsWithExitCodeZero) {
    EXPECT_EQ(run->exitCode, 0) << run->stderrText;
    EXPECT_EQ(run->TracedWith("month", "Расчет произведен"), 3);
    EXPECT_GE(run->TracedWith("pages", "Все  счета  заполнены  !"), 1);
}

TEST_F(QemAutomaticQuarter, TurnoverSheetFromTheQuarter) {
    const auto p1 = run->Screen("sheet1");
    ASSERT_EQ(p1.size(), 25u);
    EXPECT_EQ(p1[0], "   F2-баланс    PgUp,PgDn-листать счета    ESC-возврат    Alt+F3-калькулятор    ");
    EXPECT_EQ(SheetRow(p1[8]), "01 ОСНОВНЫЕ       │    890 │      0 │      0 │      0 │    890 │      0 │");
    EXPECT_EQ(SheetRow(p1[12]), "80 ПРИБЫЛИ И      │      0 │      0 │    345 │    211 │    135 │      0 │");
    EXPECT_EQ(SheetRow(p1[16]), "20 ОСНОВНОЕ       │      0 │      0 │    358 │    358 │      0 │      0 │");
    const auto p2 = run->Screen("sheet2");
    EXPECT_EQ(SheetRow(p2[8]), "40 ГОТОВАЯ        │    465 │      0 │      0 │    465 │      0 │      0 │");
    EXPECT_EQ(SheetRow(p2[10]), "46 РЕАЛИЗАЦИЯ     │      0 │      0 │   1240 │   1240 │      0 │      0 │");
    EXPECT_EQ(SheetRow(p2[14]), "51 РАСЧЕТНЫЙ      │    645 │      0 │   1240 │    207 │   1678 │      0 │");
    const auto p3 = run->Screen("sheet3");
    EXPECT_EQ(SheetRow(p3[8]), "02 ИЗНОС ОСНОВН.  │      0 │      0 │      0 │    319 │      0 │    319 │");
    EXPECT_EQ(SheetRow(p3[12]), "68 РАСЧЕТЫ С      │      0 │      0 │    207 │    591 │      0 │    385 │");
    EXPECT_EQ(DumpCells(p3[19], 25, 54), "   2000 │   2000 │   3390 │   3390 │   2703 │   2703 │");
}

// Esc on the sheet: the typed pages with the program's balances kept (85: 2000 credit), F2 ends
// them and the sheet comes again.
TEST_F(QemAutomaticQuarter, EscBackToThePagesWithTheEntriesKept) {
    const auto pages = run->Screen("pages");
    EXPECT_EQ(pages[0], "F2-обор. ведомость PgUp,PgDn-листать счета <-,->-дебет/кредит Alt+F3-калькулятор");
    EXPECT_EQ(DumpCells(pages[3], 20, 16), "01 ОСНОВНЫЕ     ");
    EXPECT_EQ(DumpCells(pages[18], 34, 7), "      0");
    const auto p85 = run->Screen("page85");
    EXPECT_EQ(DumpCells(p85[3], 20, 16), "85 УСТАВНЫЙ     ");
    EXPECT_EQ(DumpCells(p85[7], 34, 4), "2000");  // the opening credit
    EXPECT_EQ(DumpCells(p85[18], 34, 7), "   2000");
    EXPECT_EQ(run->ScreenText("sheetagain"), run->ScreenText("sheet1"));
}

// The balance after the accepted sheet, from the carried balances.
TEST_F(QemAutomaticQuarter, QuarterEndBalance) {
    const auto b = run->Screen("quarterend");
    EXPECT_EQ(DumpCells(b[5], 2, 74),
              " 01 Основные средства          890  │  85 Уставный фонд              2000 ");
    EXPECT_EQ(DumpCells(b[6], 2, 74),
              " 08 Капитальные вложения         0  │  02 Износ основных средств      319 ");
    EXPECT_EQ(DumpCells(b[8], 2, 74),
              " 20 Основное производство        0  │  68 Расчеты с бюджетом          385 ");
    EXPECT_EQ(DumpCells(b[9], 2, 74),
              " 40 Готовая продукция            0  │  69 Расчеты по страхованию        0 ");
    EXPECT_EQ(DumpCells(b[11], 2, 74),
              " 51 Расчетный счет            1678  │  80 Прибыль ( доход )             0 ");
    EXPECT_EQ(DumpCells(b[13], 2, 74),
              " 80 Прибыль ( убытки )         135  │                                     ");
    EXPECT_EQ(DumpCells(b[15], 2, 74),
              "    БАЛАНС                    2703  │       БАЛАНС                   2703 ");
    EXPECT_NE(run->ScreenText("quarterend").find(" Нажмите клавишу ENTER "), std::string::npos);
    EXPECT_EQ(b[24], "   F1-помощь   F3-задания   F4-история   F5-описание   F9-начало   F10-выход    ");
    // Enter: back in the main menu.
    EXPECT_NE(run->ScreenText("after").find("Хозяйственные операции"), std::string::npos);
}

// The sales accountant (5: 40/20, 6: 46/40, 7: 51/46, 8: 46/68) posts 5 the wrong way round first:
// the check refuses; 5 mended (credit 20, then debit 40) the journal is written and the month
// counted, so the accounting item has nothing left to post.
TEST(QemManualMonth, WrongPostingThenTheRightOne) {
    const std::string script = START + R"(Enter F2
Down Enter
Down Down Down Enter
Down Down Down Down Enter Right Down Enter
Down Enter Right Up Enter
Down Down Down Enter Right Up Up Enter
Enter Right Down Down Down Down Down Down Enter
dump posted
trace wrong
F2
PgUp PgUp PgUp Right Up Up Up Up Up Up Up Up Enter PgUp Down Enter
dump mended
trace written
F2
trace nothing
Down Enter
)" + EXIT_NO_SAVE;
    const pctest::Run r =
        pctest::RunProgram("qem", script, {.env = {{"PC_TIME", std::to_string(START_SECONDS)}}});
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(r.TracedWith("wrong", "  Бухгалтерская проводка содержит ошибки"), 1);
    EXPECT_EQ(r.TracedWith("written", "содержит ошибки"), 0);
    EXPECT_EQ(r.TracedWith("nothing", "       Нет данных для регистрации"), 1);
    const auto posted = r.Screen("posted");
    EXPECT_EQ(DumpCells(posted[10], 1, 78),
              "│ 5│ ГОТОВАЯ ПРОДУКЦИЯ          │      900 │20 ОСНОВНОЕ     │40 ГОТОВАЯ      │");
    const auto mended = r.Screen("mended");
    EXPECT_EQ(DumpCells(mended[10], 45, 33), "40 ГОТОВАЯ      │20 ОСНОВНОЕ     ");
}

}  // namespace
