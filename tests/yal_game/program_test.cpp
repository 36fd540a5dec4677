// The securities game run whole, headless, with the clock fixed: two turns with trades by both
// players, Esc at a prompt, a refusal, F10 with its save question.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "random.h"
#include "run_program.h"

namespace {

constexpr long START_SECONDS = 946728000;  // PC_TIME

// Player 1 buys 2 ЮПИТЕР shares and 1 САТУРН bond and is refused 9 САТУРН shares (at most 8 are
// offered); player 2, after Esc at the prompt, buys 1 ВЕНЕРА share and 0 МАРС shares. In turn 2
// player 1 sells 1 ЮПИТЕР share; player 2 sells the ВЕНЕРА share and buys 1 МАРС bond.
const std::string SCRIPT = R"(wait 30000
dump start
Esc
dump esc
Enter Enter Enter
dump t1shares
Enter "2" Enter Enter
trace refused
"9" Enter
Esc Esc Down Enter
dump t1bonds
Enter Enter "1" Enter Esc Esc Esc Down Enter
dump p2prompt
Enter Enter Enter
dump p2shares
Enter Down Down "1" Enter Down "0" Enter Esc Esc Esc Down Enter
dump t2prompt
Enter
dump t2credited
Enter Enter
dump t2shares
Esc Down Enter
dump t2bonds
Esc Enter Down Enter "1" Enter Esc Esc Esc Down Enter
Enter Enter Enter Down Enter Down Down "1" Enter Esc Esc Down Enter Enter Up "1" Enter
Esc Esc Esc Down Enter
dump t3
F10
dump exit
Right Enter
dump save
Right Enter
wait 500 Esc
)";

using pctest::DumpCells;

// The four values of a market row, under the company names.
std::string Ints(const std::array<int, 4>& v) {
    char s[96];
    std::snprintf(s, sizeof s, "%10d     %11d    %12d   %13d", v[0], v[1], v[2], v[3]);
    return s;
}
std::string Reals(const char* format, const std::array<double, 4>& v) {
    char s[96];
    std::snprintf(s, sizeof s, format, v[0], v[1], v[2], v[3]);
    return s;
}
std::string Money(double v) {
    char s[16];
    std::snprintf(s, sizeof s, "%8.0f", v);
    return s;
}

// A turn's counts when every profit has risen, drawn after srand(seed): per company share demand
// 10 + r(8), share offer 1 + r(8), bond offer 5 + r(11), bond demand 1 + r(8).
struct Counts {
    std::array<int, 4> shareDemand, shareOffer, bondDemand, bondOffer;
};
Counts RisenCounts(uint32_t seed) {
    pc::srand(seed);
    pc::ProgramRandom r;
    Counts c{};
    for (int k = 0; k < 4; ++k) {
        c.shareDemand[k] = 10 + pc::RandomScaled(r, 8);
        c.shareOffer[k] = 1 + pc::RandomScaled(r, 8);
        c.bondOffer[k] = 5 + pc::RandomScaled(r, 11);
        c.bondDemand[k] = 1 + pc::RandomScaled(r, 8);
    }
    return c;
}

// The four r(16) of a price update after srand(seed).
std::array<int, 4> DivisorDraws(uint32_t seed) {
    pc::srand(seed);
    pc::ProgramRandom r;
    std::array<int, 4> d{};
    for (int& v : d) v = pc::RandomScaled(r, 16);
    return d;
}

// The draws are seeded with the clock's seconds; the seed is the second whose counts the market
// screens show (one in the first ten minutes).
uint32_t SeedShowing(const std::vector<std::string>& shares, const std::vector<std::string>& bonds,
                     uint32_t from) {
    uint32_t found = 0;
    int matches = 0;
    for (uint32_t s = from; s < from + 600; ++s) {
        const Counts c = RisenCounts(s);
        if (DumpCells(shares[4], 15, 58) == Ints(c.shareDemand) &&
            DumpCells(shares[5], 15, 58) == Ints(c.shareOffer) &&
            DumpCells(bonds[4], 15, 58) == Ints(c.bondDemand) &&
            DumpCells(bonds[5], 15, 58) == Ints(c.bondOffer)) {
            found = s;
            ++matches;
        }
    }
    EXPECT_EQ(matches, 1);
    return found;
}

double Dividend(double profit, int sharesHeld, int draw) {
    return 1.5 * std::sqrt(profit / (sharesHeld + 5 + draw));
}

class YalProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new pctest::Run(
            pctest::RunProgram("yal", SCRIPT, {.env = {{"PC_TIME", std::to_string(START_SECONDS)}}}));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static pctest::Run* run;
};
pctest::Run* YalProgram::run = nullptr;

TEST_F(YalProgram, EndsWithExitCodeZero) {
    EXPECT_EQ(run->exitCode, 0) << run->stderrText;
    EXPECT_FALSE(run->HasFile("yal.rez"));
}

TEST_F(YalProgram, StartScreen) {
    const auto s = run->Screen("start");
    ASSERT_EQ(s.size(), 25u);
    EXPECT_EQ(s[1], "░╔════════════════Ю П И Т Е Р═════С А Т У Р Н══════В Е Н Е Р А══════М А Р С═══╗░");
    EXPECT_EQ(s[2], "░║ ПРИБЫЛЬ           2100.0          1500.0           900.0          2300.0   ║░");
    EXPECT_EQ(DumpCells(s[10], 25, 27), "║    ВАШ ХОД, ИГРОК 1     ║");
    EXPECT_EQ(s[14], "░╔══════ ИГРОК 1 ══A═══O══╗░╔══════ ИГРОК 2 ══A═══O══╗░░░░░░░░░░░░░░░░░░░░░░░░░░");
    EXPECT_EQ(DumpCells(s[15], 1, 26), "║ЮПИТЕР       :   0   0  ║");
    EXPECT_EQ(DumpCells(s[19], 28, 26), "║Наличность   :      500 ║");
    EXPECT_EQ(DumpCells(s[21], 55, 24), "║      ПАРТИЯ  1       ║");
    // The turn loop's key line is longer than the row; the row ends where the screen does.
    EXPECT_EQ(s[24], "F1-помощь F3-задания F4-история F5-описание ALT+F3-калькулятор F9-начало F10-вых");
    // Esc at the prompt: the prompt again, the same player.
    EXPECT_EQ(run->Screen("esc"), s);
}

TEST_F(YalProgram, TwoTurnsAsWorkedByHand) {
    const uint32_t first = SeedShowing(run->Screen("t1shares"), run->Screen("t1bonds"), START_SECONDS);
    const Counts c1 = RisenCounts(first);
    EXPECT_EQ(DumpCells(run->Screen("t1shares")[6], 15, 58), Ints({82, 75, 139, 105}));
    EXPECT_EQ(DumpCells(run->Screen("t1bonds")[6], 15, 58), Ints({108, 87, 121, 112}));
    // The first player's 2 ЮПИТЕР shares are gone for the second.
    std::array<int, 4> offer = c1.shareOffer;
    offer[0] -= 2;
    EXPECT_EQ(DumpCells(run->Screen("p2shares")[5], 15, 58), Ints(offer));
    EXPECT_EQ(DumpCells(run->Screen("refused-1")[11], 23, 41), "    Такого числа акций нет в продаже!    ");

    // Turn 1's update; profits do not depend on the draws:
    //   ЮПИТЕР 2000 + 500 sin(6.28 / 20 + 0.1) = 2201.1373 + 2 x 82 = 2365.1373
    //   САТУРН 1500 + 400 sin(0.828) = 1794.6321 + 1 bond x 87 = 1881.6321
    //   ВЕНЕРА 1400 + 300 sin(0.418667) = 1521.9628 + 1 x 139 = 1660.9628
    //   МАРС   2400 + 600 sin(1.028) = 2913.7606
    // Dividends 1.5 sqrt(profit / (shares held + 5 + r(16))); share prices
    // F = (profit / 53 + dividend) / 2.25 times 3 (ЮПИТЕР and САТУРН, not traded in the second move),
    // 5.5 x 2.5 (ВЕНЕРА bought), 5.5 (МАРС: 0 bought counts); bonds untraded x 0.9.
    const std::array<double, 4> profit1 = {2365.1373, 1881.6321, 1660.9628, 2913.7606};
    const std::array<int, 4> held1 = {2, 0, 1, 0};
    const std::array<double, 4> factor1 = {3, 3, 5.5 * 2.5, 5.5};
    const auto t2 = run->Screen("t2shares");
    const uint32_t second = SeedShowing(t2, run->Screen("t2bonds"), first);  // turn 2's counts and the update
    const std::array<int, 4> r = DivisorDraws(second);
    std::array<double, 4> dividend{}, price{};
    for (int k = 0; k < 4; ++k) {
        dividend[k] = Dividend(profit1[k], held1[k], r[k]);
        price[k] = (profit1[k] / 53 + dividend[k]) / 2.25 * factor1[k];
    }
    const auto prompt = run->Screen("t2prompt");
    EXPECT_EQ(DumpCells(prompt[2], 3, 72), "ПРИБЫЛЬ  " + Reals("%15.1f %15.1f %15.1f %15.1f", profit1));
    EXPECT_EQ(DumpCells(t2[6], 15, 58),
              Reals("%10.0f     %11.0f    %12.0f   %13.0f", {price[0], price[1], price[2], price[3]}));
    EXPECT_EQ(DumpCells(run->Screen("t2bonds")[6], 15, 58), Ints({97, 78, 109, 101}));
    EXPECT_EQ(DumpCells(prompt[21], 55, 24), "║      ПАРТИЯ  2       ║");

    // Incomes shown before the credit, cash after it: player 1 2 shares and 1 САТУРН bond
    // (200 x 0.10), player 2 1 ВЕНЕРА share.
    EXPECT_EQ(DumpCells(prompt[19], 17, 8), Money(249));  // 500 - 164 - 87
    EXPECT_EQ(DumpCells(prompt[20], 17, 8), Money(2 * dividend[0]));
    EXPECT_EQ(DumpCells(prompt[21], 17, 8), Money(20));
    EXPECT_EQ(DumpCells(prompt[19], 44, 8), Money(361));  // 500 - 139
    EXPECT_EQ(DumpCells(prompt[20], 44, 8), Money(dividend[2]));
    const auto credited = run->Screen("t2credited");
    const double cash1 = 249 + 2 * dividend[0] + 20;
    const double cash2 = 361 + dividend[2];
    EXPECT_EQ(DumpCells(credited[19], 17, 8), Money(cash1));
    EXPECT_EQ(DumpCells(credited[20], 17, 8), Money(0));
    EXPECT_EQ(DumpCells(credited[19], 44, 8), Money(cash2));

    // Turn 2: player 1 sells 1 ЮПИТЕР share, player 2 the ВЕНЕРА share and buys a МАРС bond at 100.8.
    // Turn 2's profits with the holdings left (ЮПИТЕР 1 share, САТУРН 1 bond at 78.3, МАРС 1 bond):
    //   ЮПИТЕР 2000 + 500 sin(0.728) = 2332.6890 + the share's price; САТУРН 1897.3673 + 78.3;
    //   ВЕНЕРА 1622.8582; МАРС 2997.8234 + 100.8.
    const auto t3 = run->Screen("t3");
    EXPECT_EQ(DumpCells(t3[2], 12, 63),
              Reals("%15.1f %15.1f %15.1f %15.1f", {2332.6890 + price[0], 1975.6673, 1622.8582, 3098.6234}));
    EXPECT_EQ(DumpCells(t3[19], 17, 8), Money(cash1 + price[0]));
    EXPECT_EQ(DumpCells(t3[19], 44, 8), Money(cash2 + price[2] - 100.8));
    EXPECT_EQ(DumpCells(t3[15], 1, 26), "║ЮПИТЕР       :   1   0  ║");
    EXPECT_EQ(DumpCells(t3[18], 28, 26), "║МАРС         :   0   1  ║");
    EXPECT_EQ(DumpCells(t3[21], 2, 23), "Дивиденды  O :       20");
    EXPECT_EQ(DumpCells(t3[21], 55, 24), "║      ПАРТИЯ  3       ║");
}

TEST_F(YalProgram, ExitAsksToSaveAfterAPlayedTurn) {
    const auto exit = run->Screen("exit");
    EXPECT_EQ(DumpCells(exit[11], 29, 31), "   Вы хотите выйти из игры ?   ");
    EXPECT_EQ(DumpCells(exit[12], 36, 15), "  НЕТ     ДА   ");
    const auto save = run->Screen("save");
    EXPECT_EQ(DumpCells(save[11], 29, 31), "  Сохранить результаты игры ?  ");
    EXPECT_EQ(DumpCells(save[12], 36, 15), "  ДА      НЕТ  ");
}

}  // namespace
