// Two turns played through the screens, with draws chosen and figures worked by hand.
#include <cstdio>

#include "game_fixture.h"
#include "yal/model/history.h"

namespace yaltest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;

constexpr int JUPITER = 0, SATURN = 1, VENUS = 2, MARS = 3;

// Market rows of window 0 from screen column 15: four values under the company names.
std::string Ints(int a, int b, int c, int d) {
    char s[96];
    std::snprintf(s, sizeof s, "%10d     %11d    %12d   %13d", a, b, c, d);
    return s;
}
std::string Reals(const char* format, double a, double b, double c, double d) {
    char s[96];
    std::snprintf(s, sizeof s, format, a, b, c, d);
    return s;
}

// A script with the places to look at.
struct Builder {
    std::vector<pctest::ScriptItem> items;
    Builder& Add(const std::vector<pctest::ScriptItem>& more) {
        items = items + more;
        return *this;
    }
    std::size_t Here() const { return items.size(); }  // the wait before the next key
};

std::vector<pctest::ScriptItem> Keys(std::initializer_list<uint16_t> words) {
    std::vector<pctest::ScriptItem> v;
    for (uint16_t w : words) v.push_back(K(w));
    return v;
}

// Turn 1, counts drawn at 16384 (every profit risen: share demand 10 + 4, share offer 1 + 4, bond
// offer 5 + 5, bond demand 1 + 4), update draws 0, 16384, 32767, 8192 (r(16) = 0, 8, 15, 4).
//   Player 1 buys 3 ЮПИТЕР shares at 82 (254 left), is refused 6 more (2 offered), buys 2 САТУРН
//   bonds at 87 (80 left).
//   Player 2, Esc at the prompt first, sees 2 ЮПИТЕР shares offered, is refused 3, buys 2 (164),
//   1 ВЕНЕРА share (139), 0 МАРС shares, 1 ЮПИТЕР bond (108): 89 left.
// Update of turn 1 (holdings: ЮПИТЕР 5 shares and 1 bond, САТУРН 2 bonds, ВЕНЕРА 1 share):
//   ЮПИТЕР 2000 + 500 sin(0.414) = 2201.1373 + 5 x 82 + 108 = 2719.1372, divisor 10,
//          dividend 1.5 sqrt(271.91372) = 24.73471; bought in the second move:
//          5.5 x (51.30448 + 24.73471) / 2.25 = 185.8736; bond 108 x 1.1 = 118.8
//   САТУРН 1500 + 294.6321 + 2 x 87 = 1968.6321, divisor 13, dividend 18.45873;
//          untraded: 3 x 24.71233 = 74.1370; bond 87 x 0.9 = 78.3
//   ВЕНЕРА 1400 + 121.9628 + 139 = 1660.9628, divisor 21, dividend 13.34018;
//          bought: 5.5 x 2.5 x 19.85738 = 273.0389; bond 121 x 0.9 = 108.9
//   МАРС   2400 + 513.7606 = 2913.7605, divisor 9, dividend 26.98963; 0 bought counts as bought:
//          5.5 x 36.42944 = 200.3619; bond 112 x 0.9 = 100.8
// Turn 2, counts drawn at 0 (every profit risen again: demand 10, offer 1, bond offer 5, bond
// demand 1). Incomes: player 1 3 x 24.73471 = 74.2041 and 2 x 200 x 0.10 = 40, credited at the
// first Enter: 80 + 114.2041 = 194.2041; player 2 2 x 24.73471 + 13.34018 = 62.8096 and
// 100 x 0.23 = 23: 89 + 85.8096 = 174.8096.
//   Player 1 sells 3 ЮПИТЕР shares at 185.8736: 751.8249. Player 2 is refused 3 (holds 2), sells 2
//   (546.5568) and the ЮПИТЕР bond at 118.8: 665.3568.
// Update of turn 2, draws 0 (holdings: САТУРН 2 bonds, ВЕНЕРА 1 share):
//   ЮПИТЕР 2000 + 500 sin(0.728) = 2332.6890; САТУРН 1500 + 397.3673 + 2 x 78.3 = 2053.9673;
//   ВЕНЕРА 1400 + 222.8582 + 273.0389 = 1895.8971; МАРС 2400 + 597.8234 = 2997.8234.
//   ЮПИТЕР only sold: dividend 1.5 sqrt(2332.6890 / 5) = 32.39923, 4.5 x 33.96099 = 152.8245;
//   its bond sold: 118.8 x 0.8 = 95.04.
class TwoTurns : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::vector<int> draws(16, 16384);
        draws.insert(draws.end(), {0, 16384, 32767, 8192});
        draws.insert(draws.end(), 16, 0);
        random = pctest::ScriptedRandom(draws);

        Builder b;
        // Turn 1, player 1.
        start = b.Here();
        b.Add(Keys({ENTER, ENTER, ENTER}));
        firstMarket = b.Here();
        b.Add(Keys({ENTER})).Add(Type("3"));
        b.Add(Type("6"));
        b.Add(Keys({ESC, ESC, DOWN, ENTER, ENTER, ENTER})).Add(Type("2"));
        b.Add(Keys({ESC, ESC, ESC, DOWN, ENTER}));
        // Player 2.
        secondPrompt = b.Here();
        b.Add(Keys({ESC}));
        secondPromptAgain = b.Here();
        b.Add(Keys({ENTER, ENTER, ENTER}));
        secondMarket = b.Here();
        b.Add(Keys({ENTER})).Add(Type("3")).Add(Type("2"));
        b.Add(Keys({DOWN, DOWN})).Add(Type("1")).Add(Keys({DOWN})).Add(Type("0"));
        b.Add(Keys({ESC, ESC, DOWN, ENTER, ENTER})).Add(Type("1"));
        b.Add(Keys({ESC, ESC, ESC, DOWN, ENTER}));
        // Turn 2, player 1.
        turnTwo = b.Here();
        b.Add(Keys({ENTER}));
        credited = b.Here();
        b.Add(Keys({ENTER, ENTER}));
        turnTwoShares = b.Here();
        b.Add(Keys({DOWN, ENTER})).Add(Type("3"));
        b.Add(Keys({ESC, ESC, DOWN, ENTER}));
        turnTwoBonds = b.Here();
        b.Add(Keys({ESC, ESC, ESC, DOWN, ENTER}));
        // Player 2.
        b.Add(Keys({ENTER, ENTER, ENTER, DOWN, ENTER})).Add(Type("3")).Add(Type("2"));
        b.Add(Keys({ESC, ESC, DOWN, ENTER, DOWN, ENTER})).Add(Type("1"));
        b.Add(Keys({ESC, ESC, ESC, DOWN, ENTER}));
        turnThree = b.Here();
        Script(b.items);
        PlayUntilScriptEnds();
        ASSERT_TRUE(frontEnd->Finished());
    }
    const Shot& At(std::size_t i) const { return frontEnd->keyShots.at(i); }
    // The messages shown in window 8 with their times, trailing blanks cut.
    std::vector<std::pair<std::string, uint32_t>> Messages() const {
        std::vector<std::pair<std::string, uint32_t>> out;
        for (const auto& d : frontEnd->delayShots) out.emplace_back(Trim(d.shot.Row(11, 23, 41)), d.ms);
        return out;
    }

    std::size_t start = 0, firstMarket = 0, secondPrompt = 0, secondPromptAgain = 0, secondMarket = 0;
    std::size_t turnTwo = 0, credited = 0, turnTwoShares = 0, turnTwoBonds = 0, turnThree = 0;
};

TEST_F(TwoTurns, MarketScreensShowTheDrawnCountsAndWhatTheFirstPlayerLeft) {
    const Shot& first = At(firstMarket);
    EXPECT_EQ(first.Row(3, 3, 74),
              "        Р Ы Н О К    А К Ц И Й     ( банковский процент      25 % )       ");
    EXPECT_EQ(first.Row(4, 3, 70), "СПРОС       " + Ints(14, 14, 14, 14));
    EXPECT_EQ(first.Row(5, 3, 70), "ПРЕДЛОЖЕНИЕ " + Ints(5, 5, 5, 5));
    EXPECT_EQ(first.Row(6, 3, 70), "КУРС        " + Ints(82, 75, 139, 105));
    // The second player finds the 3 ЮПИТЕР shares gone.
    EXPECT_EQ(At(secondMarket).Row(5, 15, 58), Ints(2, 5, 5, 5));
}

TEST_F(TwoTurns, RefusalsAreShownInTheMessageWindow) {
    // At columns 3, 3 and 2 of window 8.
    const std::vector<std::pair<std::string, uint32_t>> expected = {
        {"    Такого числа акций нет в продаже!", 2500},
        {"    Такого числа акций нет в продаже!", 2500},
        {"     Такого числа акций у Вас нет!", 2500},
    };
    EXPECT_EQ(Messages(), expected);
}

TEST_F(TwoTurns, PromptsAndHeaders) {
    EXPECT_EQ(At(start).Row(10, 26, 25), "    ВАШ ХОД, ИГРОК 1     ");
    EXPECT_EQ(At(secondPrompt).Row(10, 26, 25), "    ВАШ ХОД, ИГРОК 2     ");
    EXPECT_EQ(At(secondPromptAgain).Row(10, 26, 25), "    ВАШ ХОД, ИГРОК 2     ");  // Esc skips nobody
    EXPECT_EQ(At(secondPromptAgain).engine.moveStep, 2);
    // The player in play has the bright header.
    EXPECT_EQ(At(firstMarket).Attr(8, 14), 0x1E);
    EXPECT_EQ(At(firstMarket).Attr(35, 14), 0x74);
    EXPECT_EQ(At(secondMarket).Attr(8, 14), 0x74);
    EXPECT_EQ(At(secondMarket).Attr(46, 14), 0x1E);
    EXPECT_EQ(At(start).Row(21, 55, 24), "║      ПАРТИЯ  1       ║");
    EXPECT_EQ(At(turnTwo).Row(21, 55, 24), "║      ПАРТИЯ  2       ║");
    EXPECT_EQ(At(turnThree).Row(21, 55, 24), "║      ПАРТИЯ  3       ║");
}

TEST_F(TwoTurns, IncomesAreShownThenCreditedAtTheFirstEnter) {
    const Shot& prompt = At(turnTwo);
    EXPECT_EQ(prompt.Row(15, 2, 22), "ЮПИТЕР       :   3   0");
    EXPECT_EQ(prompt.Row(16, 2, 22), "САТУРН       :   0   2");
    EXPECT_EQ(prompt.Row(19, 2, 23), "Наличность   :       80");
    EXPECT_EQ(prompt.Row(20, 2, 23), "Дивиденды  A :       74");
    EXPECT_EQ(prompt.Row(21, 2, 23), "Дивиденды  O :       40");
    EXPECT_EQ(prompt.Row(15, 29, 22), "ЮПИТЕР       :   2   1");
    EXPECT_EQ(prompt.Row(17, 29, 22), "ВЕНЕРА       :   1   0");
    EXPECT_EQ(prompt.Row(18, 29, 22), "МАРС         :   0   0");
    EXPECT_EQ(prompt.Row(19, 29, 23), "Наличность   :       89");
    EXPECT_EQ(prompt.Row(20, 29, 23), "Дивиденды  A :       63");
    EXPECT_EQ(prompt.Row(21, 29, 23), "Дивиденды  O :       23");
    const Shot& after = At(credited);
    EXPECT_EQ(after.Row(19, 17, 8), "     194");
    EXPECT_EQ(after.Row(20, 17, 8), "       0");
    EXPECT_EQ(after.Row(21, 17, 8), "       0");
    EXPECT_EQ(after.Row(19, 44, 8), "     175");
    EXPECT_EQ(after.Row(20, 44, 8), "       0");
}

TEST_F(TwoTurns, PricesAndProfitsAfterEachUpdate) {
    EXPECT_EQ(At(turnTwo).Row(2, 3, 72),
              "ПРИБЫЛЬ  " + Reals("%15.1f %15.1f %15.1f %15.1f", 2719.1, 1968.6, 1661.0, 2913.8));
    EXPECT_EQ(At(turnTwoShares).Row(4, 15, 58), Ints(10, 10, 10, 10));
    EXPECT_EQ(At(turnTwoShares).Row(5, 15, 58), Ints(1, 1, 1, 1));
    EXPECT_EQ(At(turnTwoShares).Row(6, 15, 58), Ints(186, 74, 273, 200));
    EXPECT_EQ(At(turnTwoBonds).Row(3, 3, 74),
              "    Р Ы Н О К    О Б Л И Г А Ц И Й   ( банковский процент      25 % )     ");
    EXPECT_EQ(At(turnTwoBonds).Row(4, 15, 58), Ints(1, 1, 1, 1));
    EXPECT_EQ(At(turnTwoBonds).Row(5, 15, 58), Ints(5, 5, 5, 5));
    EXPECT_EQ(At(turnTwoBonds).Row(6, 15, 58), Ints(119, 78, 109, 101));
    EXPECT_EQ(At(turnThree).Row(2, 12, 63),
              Reals("%15.1f %15.1f %15.1f %15.1f", 2332.7, 2054.0, 1895.9, 2997.8));
    const yal::CompanyState& jupiter = session->model.market.companies[JUPITER];
    EXPECT_NEAR(jupiter.sharePrice, 152.8245, 1e-2);
    EXPECT_NEAR(jupiter.bondPrice, 95.04, 1e-3);
}

TEST_F(TwoTurns, CashAfterTheSecondTurnsSales) {
    const Shot& end = At(turnThree);
    EXPECT_EQ(end.Row(19, 17, 8), "     752");  // 751.8249
    EXPECT_EQ(end.Row(15, 2, 22), "ЮПИТЕР       :   0   0");
    EXPECT_EQ(end.Row(19, 44, 8), "     665");  // 665.3568
    EXPECT_NEAR(session->model.market.players[0].cash, 751.8249, 1e-2);
    EXPECT_NEAR(session->model.market.players[1].cash, 665.3568, 1e-2);
}

TEST_F(TwoTurns, DrawsAreSeededBeforeTheCountsAndBeforeTheUpdate) {
    // 16 draws of counts and 4 of the update a turn; turn 3's counts drawn before its prompt.
    EXPECT_EQ(random.SeedsAtDraws(), (std::vector<std::size_t>{0, 16, 20, 36, 40}));
    EXPECT_EQ(random.DrawCount(), 56u);
}

TEST_F(TwoTurns, EachTurnLeavesItsColumn) {
    using yal::HistoryCompanyRow;
    using yal::HistoryPlayerRow;
    const auto& h = session->model.history.value;
    const yal::TurnState& e = session->model.engine;
    EXPECT_EQ(e.turn, 2);
    EXPECT_EQ(e.historySlot, 2);
    EXPECT_EQ(e.blockTable[2], 2);
    // Column 0: the block's start with turn 1's counts; column 1: after turn 1, cash before the credit.
    EXPECT_EQ(h[HistoryCompanyRow(JUPITER, yal::ROW_SHARE_OFFER)][0], 5);
    EXPECT_EQ(h[HistoryCompanyRow(MARS, yal::ROW_SHARE_PRICE)][0], 105);
    EXPECT_EQ(h[HistoryPlayerRow(0, yal::ROW_CASH)][1], 80);
    EXPECT_NEAR(h[HistoryPlayerRow(0, yal::ROW_SHARE_INCOME)][1], 74.2041, 1e-3);
    EXPECT_NEAR(h[HistoryPlayerRow(1, yal::ROW_BOND_INCOME)][1], 23, 1e-4);
    EXPECT_EQ(h[HistoryPlayerRow(1, yal::ROW_BONDS_HELD + JUPITER)][1], 1);
    EXPECT_NEAR(h[HistoryCompanyRow(VENUS, yal::ROW_SHARE_PRICE)][1], 273.0389, 1e-2);
    EXPECT_NEAR(h[HistoryCompanyRow(SATURN, yal::ROW_PROFIT)][1], 1968.6321, 1e-2);
    EXPECT_NEAR(h[yal::ROW_TOTAL_PROFIT][1], 9262.4926, 1e-1);
    // Column 2 is written when turn 3 starts.
    EXPECT_NEAR(h[HistoryPlayerRow(0, yal::ROW_CASH)][2], 751.8249, 1e-2);
}

}  // namespace
}  // namespace yaltest
