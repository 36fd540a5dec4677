// The operation screens driven by keys over the opening state of the defaults: (state, entry) ->
// (state, message). The defaults at dollar rate 2000 (scale 2000 / 1580): current account 50000,
// deposit 10000 (minimum 5000); 100 USD at 1960 / 2000 (minima 10, 10); 200 DM at
// 950 x scale x 0.98 = 1178.48 / 1202.53 (minimum sale 15, purchase 20); fund 0 at 700 x scale =
// 886.08 / 720 x scale = 911.39; 50 bonds at 12658.23 / 12974.68; liquidity 1 124 607.6. Every draw
// r(N) is N / 2: each bank offers term 3 at 20 % due at turn 4, bank 0 up to (2500 + 5000) x 1000.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "globals.h"
#include "help.h"
#include "keyboard.h"
#include "kvl/model/history_table.h"
#include "kvl/screens.h"
#include "menu.h"
#include "text_adapter.h"
#include "window.h"

namespace kvltest {
namespace {

using pc::keyword::CtrlF;
using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::F;
using pc::keyword::LEFT;
using pc::keyword::RIGHT;
using pc::keyword::SPACE;
using pc::keyword::UP;
using pctest::ScriptItem;

using Keys = std::vector<ScriptItem>;
using Lines = std::pair<std::string, std::string>;

// Only blanks are stripped, so frame characters stay in the result. The trailing ones go first, so
// from here on the string is either empty or ends in something other than a blank.
std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    const std::size_t first = s.find_first_not_of(' ');
    // npos comes up only for a string that is now empty, as a row of blanks is. Without the test,
    // substr would be called with npos and throw std::out_of_range.
    return first == std::string::npos ? std::string() : s.substr(first);
}

// A number typed and Enter.
Keys Type(const char* digits) {
    // The digits become single key presses and Enter is the last of them, so Type("100") is four
    // keys. Tests that index frontEnd->waits count on this. pctest::Keys is the function, the bare
    // Keys the vector alias above, hence the qualified call.
    return pctest::Keys(digits) + Keys{K(ENTER)};
}

// Window 8 (22,9-60,12): its two interior rows, screen rows 10 and 11 from column 23.
Lines MessageOf(const Screen& s) {
    // A pair is always returned. A message of one line has an empty second string, which is why
    // the expected lists below write {"...", ""}. Trimming makes the comparison independent of how
    // a line is placed within its row.
    return {Trim(RowOf(s, 10, 23, 37)), Trim(RowOf(s, 11, 23, 37))};
}

// Drives one operation screen at a time without the main loop. A test scripts the keys through
// Run, then compares the portfolio, the recorded screens and the messages. State carries over from
// one Run to the next within a test, so the tables of cases call Fresh() before each case.
class OperationScreens : public KvlGameTest {
protected:
    void SetUp() override {
        KvlGameTest::SetUp();
        StartBlock();
    }
    // Runs a screen with the keys, until it is left or the keys are used up.
    void Run(const std::function<void(kvl::Session&)>& screen, const Keys& keys) {
        // A screen ends in one of two ways. With enough Esc keys it returns by itself. Without
        // them the wait after the last key throws ScriptEnded, which is the normal end for tests
        // that look at a screen still standing: frontEnd->waits.back() then shows it with the keys
        // already served.
        Script(keys);
        try {
            screen(*session);
            // Reached only when the screen returned. Any exception other than ScriptEnded passes
            // through and fails the test.
            left = true;
        } catch (const pctest::ScriptEnded&) {
            left = false;
        }
    }
    // The messages shown (window 8 for 3 s), in order.
    std::vector<Lines> Shown3s() const {
        std::vector<Lines> out;
        for (const Shown& m : Messages(*frontEnd)) {
            // The duration is checked here so that callers compare texts only. It has to be
            // EXPECT: the ASSERT macros of GoogleTest return without a value and do not compile in
            // a function that returns a vector.
            EXPECT_EQ(m.ms, 3000u);
            out.push_back(MessageOf(m.screen));
        }
        return out;
    }
    // The portfolio is fetched anew at each call and handed out by reference, so tests use it both
    // to prepare a state and to read the result.
    kvl::PortfolioState& P() { return session->model.portfolio; }
    bool left = false;
};

// Each case starts from account 50000 and deposit 10000. The outcomes fix the order of the checks:
// 60000 exceeds only the account and gets the account message, while 2000000 exceeds both limits
// and gets the liquidity message alone.
TEST_F(OperationScreens, Deposit) {
    struct Case {
        const char* what;
        Keys keys;
        float account, deposit;
        std::vector<Lines> messages;
    };
    // The cursor starts in the field for paying in; Right and Left both lead to the one for taking
    // back, as there are only two. The minimum holds for paying in only: 4000 taken back gives
    // 54000 and 6000. Taking back 20000 is cut to the 10000 there are, which gives 60000 and 0.
    // Two payments add up: 50000 - 5000 - 6000 = 39000 and 10000 + 11000 = 21000.
    const Case cases[] = {
        {"exactly the current account", Type("50000"), 0, 60000, {}},
        {"exactly the minimum", Type("5000"), 45000, 15000, {}},
        {"beyond the account, within the liquidity",
         Type("60000"),
         50000,
         10000,
         {{"На расчетном счете", "нет такой суммы"}}},
        {"beyond the liquidity", Type("2000000"), 50000, 10000, {{"Ликвидность меньше указанного", ""}}},
        {"below the minimum",
         Type("4999"),
         50000,
         10000,
         {{"Сумма вклада должна быть", "не менее 5000.0 руб."}}},
        {"a lone 0 is an entry",
         Type("0"),
         50000,
         10000,
         {{"Сумма вклада должна быть", "не менее 5000.0 руб."}}},
        {"taken back in part", Keys{K(RIGHT)} + Type("4000"), 54000, 6000, {}},
        {"more than the deposit taken back", Keys{K(LEFT)} + Type("20000"), 60000, 0, {}},
        {"put in twice", Type("5000") + Type("6000"), 39000, 21000, {}},
        {"Enter on an empty field stays",
         Keys{K(ENTER), K(SPACE), K(UP), K(DOWN)} + Type("5000"),
         45000,
         15000,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a fresh state the trades of the previous case would still be in the account and
        // the absolute sums in the table would not hold.
        Fresh();
        Run(kvl::OperationDeposit, c.keys + Keys{K(ESC)});
        EXPECT_TRUE(left);
        EXPECT_EQ(P().currentAccount, c.account);
        EXPECT_EQ(P().deposit, c.deposit);
        // The whole list is compared, so a case with {} also proves that no message came up.
        EXPECT_EQ(Shown3s(), c.messages);
        for (int16_t w : {0, 1, 2, 8}) EXPECT_FALSE(ui::WindowIsOpen(w)) << w;
    }
}

TEST_F(OperationScreens, DepositScreenAsShown) {
    Run(kvl::OperationDeposit, Type("100") + Keys{K(RIGHT)});
    // Three digits, Enter and Right are five keys, and the sixth wait is the one at which the
    // script runs out. The 100 is below the minimum and brings up the one message examined below;
    // Right leaves the cursor in the second field.
    ASSERT_EQ(frontEnd->waits.size(), 6u);
    const Screen& s = frontEnd->waits[0];
    EXPECT_EQ(RowOf(s, 0, 19, 41), " Д Е П О Н И Р О В А Н И Е   В К Л А Д А ");
    EXPECT_EQ(AttrOf(s, 19, 0), 0x74);
    EXPECT_EQ(Trim(RowOf(s, 2, 5, 70)), "УСЛОВИЯ ВКЛАДА   : сумма не менее   5000.0 руб.; ставка 17.0%");
    EXPECT_EQ(Trim(RowOf(s, 3, 5, 70)), "УРОВЕНЬ ДЕПОЗИТА :              10000.0 руб.");
    EXPECT_EQ(Trim(RowOf(s, 5, 5, 70)), "ВАЛЮТНЫЙ СЧЕТ    :             431696.2 руб. по тек. курсу");
    EXPECT_EQ(Trim(RowOf(s, 7, 5, 70)), "ЛИКВИДНОСТЬ      :            1124607.6 руб.");
    EXPECT_EQ(Trim(RowOf(s, 16, 12, 57)), "Сумма внесения депозита     Сумма возврата депозита");
    EXPECT_EQ(AttrOf(s, 14, 16), 0x31);
    EXPECT_EQ(Trim(RowOf(s, 24, 0, 80)),
              "F1-помощь F3-задания F4-история F5-описание             ESC-возврат  F10-выход");

    // The minimum behind "не менее", from column 16 of the second line in 0x4F.
    const std::vector<Shown> shown = Messages(*frontEnd);
    ASSERT_EQ(shown.size(), 1u);
    // The text starts at interior column 7 and "не менее " takes nine characters, so the amount
    // begins at 7 + 9 = 16, the column whose attribute is checked next.
    EXPECT_EQ(RowOf(shown[0].screen, 11, 23 + 7, 20), "не менее 5000.0 руб.");
    EXPECT_EQ(AttrOf(shown[0].screen, 23 + 16, 11), 0x4F);

    // The fields at columns 7 and 37 of row 2 (screen row 18), their topics "2" and "4".
    EXPECT_EQ(pc::Cursor().column, 12 + 37);
    EXPECT_STREQ(ui::currentTopicKey, "4");
}

// Sale and purchase are named from the dealer's side. The player buys at the selling price and
// under the minimum sale, and sells at the buying price and over the minimum purchase.
TEST_F(OperationScreens, Currency) {
    struct Case {
        const char* what;
        Keys keys;
        float account, usd, dm;
        std::vector<Lines> messages;
    };
    // 20 DM sold: 50000 + 20 x 1178.48 = 73569.6
    const float dmSold = static_cast<float>(50000 + 20 * static_cast<double>(P().currency[1].buyingRate));
    // The first field buys: 10 USD at 2000 leave 50000 - 20000 = 30000. Right or Left leads to the
    // selling field, where 10 USD at 1960 bring 19600. Up from the USD row wraps to DM, the last
    // row. The sum for DM is calculated in double and rounded to float once, so that the exact
    // comparison with the account holds.
    const Case cases[] = {
        {"exactly the minimum sale", Type("10"), 30000, 110, 200, {}},
        {"below the minimum sale",
         Type("9"),
         50000,
         100,
         200,
         {{"Минимальная партия продажи", "превышает заказ"}}},
        // 30 x 2000 = 60000: above the account, within the liquidity
        {"beyond the account", Type("30"), 50000, 100, 200, {{"На расчетном счете", "нет такой суммы"}}},
        // 1000 x 1202.53 is above the liquidity
        {"beyond the liquidity",
         Keys{K(DOWN)} + Type("1000"),
         50000,
         100,
         200,
         {{"Вам не хватит средств", ""}}},
        {"more than held",
         Keys{K(RIGHT)} + Type("101"),
         50000,
         100,
         200,
         {{"На валютном счете такой суммы нет", ""}}},
        {"below the minimum purchase",
         Keys{K(RIGHT)} + Type("9"),
         50000,
         100,
         200,
         {{"Минимальная партия покупки", "превышает предложение"}}},
        {"USD sold", Keys{K(RIGHT)} + Type("10"), 50000 + 10 * 1960, 90, 200, {}},
        {"DM sold, the rows wrapping", Keys{K(UP), K(LEFT)} + Type("20"), dmSold, 100, 180, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Run(kvl::OperationCurrency, c.keys + Keys{K(ESC)});
        EXPECT_TRUE(left);
        EXPECT_EQ(P().currentAccount, c.account);
        EXPECT_EQ(P().currency[0].quantity, c.usd);
        EXPECT_EQ(P().currency[1].quantity, c.dm);
        EXPECT_EQ(Shown3s(), c.messages);
    }
}

TEST_F(OperationScreens, CurrencyScreenAsShown) {
    // There is no Esc, so the last wait shows the screen after the purchase: 110 x 1960 = 215600,
    // and the account is down to 30000.
    Run(kvl::OperationCurrency, Type("10"));
    const Screen& s = frontEnd->waits.back();
    EXPECT_EQ(RowOf(s, 0, 32, 13), " В А Л Ю Т А ");
    EXPECT_EQ(RowOf(s, 2, 3, 72), " НАИМЕНОВАНИЕ ║ КУРС ПОКУПКИ │ МИН. ПАРТИЯ ║ КУРС ПРОДАЖИ │ МИН. ПАРТИЯ ");
    EXPECT_EQ(RowOf(s, 4, 3, 72), "   USD        ║       1960.0 │          10 ║       2000.0 │          10 ");
    EXPECT_EQ(RowOf(s, 5, 3, 72), "   DM         ║       1178.5 │          20 ║       1202.5 │          15 ");
    EXPECT_EQ(Trim(RowOf(s, 7, 5, 70)), "ВАЛЮТНЫЙ СЧЕТ   : 110 USD          (215600.0 руб. по тек. курсу)");
    EXPECT_EQ(Trim(RowOf(s, 8, 5, 70)), "200 DM           (235696.2 руб. по тек. курсу)");
    EXPECT_EQ(Trim(RowOf(s, 9, 5, 70)), "РАСЧЕТНЫЙ СЧЕТ  :              30000.0 руб.");
    EXPECT_EQ(Trim(RowOf(s, 16, 15, 50)), "Покупка валюты     Продажа валюты");
    EXPECT_STREQ(ui::currentTopicKey, "5");
}

// The conditions: each row's check; Enter after a number moves on, a lone 0 is passed over.
TEST_F(OperationScreens, LoanConditions) {
    // The expected conditions are given in full, in the order minimum, maximum, rate, term, so
    // that a case also shows which rows stayed as they were. The opening values are {1, 50000, 10,
    // 3}.
    struct Case {
        const char* what;
        Keys keys;
        kvl::LoanConditions after;
        std::vector<Lines> messages;
    };
    // The four rows wrap, so one Up from the first reaches the term and two reach the rate. A
    // refused number leaves the old value. A lone 0 leaves the cursor in its row, so the 7 after
    // it lands in the minimum; Enter on an empty field moves down, so after two of them the 12
    // lands in the rate. In the term row 6 gives the only message, as 0 is passed over silently.
    const Case cases[] = {
        {"minimum and maximum", Type("2000") + Type("40000"), {2000, 40000, 10, 3}, {}},
        {"minimum above the account",
         Type("50001"),
         {1, 50000, 10, 3},
         {{"На расчетном счете", "нет такой суммы"}}},
        {"maximum below the minimum",
         Type("3000") + Type("2999"),
         {3000, 50000, 10, 3},
         {{"Максимальная сумма кредита", "меньше минимальной"}}},
        {"maximum above the account",
         Keys{K(DOWN)} + Type("50001"),
         {1, 50000, 10, 3},
         {{"На расчетном счете", "нет такой суммы"}}},
        {"rate and term", Keys{K(UP), K(UP)} + Type("25") + Type("5"), {1, 50000, 25, 5}, {}},
        {"term out of range",
         Keys{K(UP)} + Type("6") + Type("0"),
         {1, 50000, 10, 3},
         {{"Срок от 1 до 5.", ""}}},
        {"a lone 0 is passed over", Type("0") + Type("7"), {7, 50000, 10, 3}, {}},
        {"Enter on an empty field moves on", Keys{K(ENTER), K(ENTER)} + Type("12"), {1, 50000, 12, 3}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Run(kvl::OperationLoans, c.keys + Keys{K(ESC)});
        EXPECT_TRUE(left);
        const kvl::LoanConditions& l = P().loanConditions;
        EXPECT_EQ(l.minAmount, c.after.minAmount);
        EXPECT_EQ(l.maxAmount, c.after.maxAmount);
        EXPECT_EQ(l.rate, c.after.rate);
        EXPECT_EQ(l.term, c.after.term);
        EXPECT_EQ(Shown3s(), c.messages);
    }
}

// Window 23 (17,15-75,22): client c's row is screen row 16 + c from column 18.
std::string ApplicationRow(const Screen& s, int client) {
    // The border stands at columns 17 and 75 and at row 15, so the interior is 57 columns wide
    // from column 18 and client 0 is in row 16.
    return Trim(RowOf(s, 16 + client, 18, 57));
}

// Six clients without debt draw r(901) + 100 = 550 each, T = 3300: 50000 x 1.57 x 550 / 3300 =
// 13083.3, cut to 10000, x 1.4 (rate 10) x 1.3 (term 3) = 18200 each.
TEST_F(OperationScreens, LoanApplicationsAndGranting) {
    // F2, grant clients 1 and 2, client 3 asks more than is left (the list is selected from its first
    // client each time); back to the conditions, F2 again
    Run(kvl::OperationLoans,
        Keys{K(F(2)), K(ENTER), K(DOWN), K(ENTER), K(DOWN), K(DOWN), K(ENTER), K(ESC), K(F(2))});
    ASSERT_GE(frontEnd->waits.size(), 2u);
    const Screen& list = frontEnd->waits[1];
    for (int c = 0; c < kvl::CLIENTS; ++c) EXPECT_EQ(ApplicationRow(list, c), "18200 руб.") << c;
    EXPECT_EQ(RowOf(list, 16, 3, 12), "│ Клиент 1 │");
    EXPECT_STREQ(ui::currentTopicKey, "8") << "the conditions again at the end";

    // The third wait after the first comes after F2, Enter and Down. Only client 1 has been
    // granted a loan by then, so the debt is 18200 and not yet 36400.
    const Screen& granted = frontEnd->waits[3];
    EXPECT_EQ(RowOf(granted, 16, 18, 12), "         -  ") << "the row cleared, '-' at column 9";
    EXPECT_EQ(Trim(RowOf(granted, 7, 5, 70)), "ЗАДОЛЖЕННОСТЬ ПО ССУДАМ :              18200.0 руб.");

    // Two loans leave 13600. That is less than the 18200 client 3 asks for, which gives the first
    // message. It is also less than the maximum of 50000 in the conditions, so the second F2 is
    // refused with the other message and opens no list.
    EXPECT_EQ(P().currentAccount, 50000 - 2 * 18200);
    for (int c : {0, 1}) {
        EXPECT_EQ(P().clients[c].debt, 18200);
        EXPECT_EQ(P().clients[c].rate, 10);
        // Term 3, granted at turn 0, plus 1: due at turn 4.
        EXPECT_EQ(P().clients[c].dueTurn, 3 + 0 + 1);
    }
    EXPECT_EQ(P().clients[2].debt, 0);
    EXPECT_EQ(Shown3s(), (std::vector<Lines>{{"Сумма заявки выше суммы", "на расчетном счете"},
                                             {"Максимальная величина ссуды", "превышает наличность"}}));
    EXPECT_FALSE(ui::WindowIsOpen(23));
}

TEST_F(OperationScreens, LoanApplicationsAsListed) {
    struct Case {
        const char* what;
        Keys conditions;
        std::vector<std::string> rows;
        std::vector<Lines> messages;
    };
    // With client 5 owing: T = 5 x 550 = 2750, 50000 x 1.57 x 550 / 2750 = 15700, cut to 10000: 18200.
    const std::string offered = "18200 руб.";
    const std::string outside = "18200 руб. Не соответствует условиям ссуды";
    const std::string owing = "-         Ссуда не погашена";
    // An empty rows list stands for a list that never opens. With a minimum of 20000 the
    // applications of 18200 are still listed, but marked as outside the conditions.
    const Case cases[] = {
        {"a client with debt", {}, {offered, offered, offered, offered, owing, offered}, {}},
        {"applications below the minimum",
         Type("20000"),
         {outside, outside, outside, outside, owing, outside},
         {}},
        // the best bank rate is 20: a loan rate of 20 draws no client
        {"no bank rate above the player's",
         Keys{K(UP), K(UP)} + Type("20"),
         {},
         {{"Заявок на ссуду нет", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The debt is set after Fresh() and before the screen is run, since it changes both the
        // row of client 5 and the total the other applications are calculated from.
        P().clients[4] = {.debt = 100, .rate = 10, .dueTurn = 2};
        // Where the list opens, Enter goes to client 1 and Esc closes it. Where it does not, the
        // same two keys go to the conditions: Enter moves on from an empty field and Esc leaves
        // the screen.
        Run(kvl::OperationLoans, c.conditions + Keys{K(F(2))} + Keys{K(ENTER), K(ESC)});
        EXPECT_EQ(Shown3s(), c.messages);
        if (c.rows.empty()) {
            EXPECT_FALSE(ui::WindowIsOpen(23));
            continue;
        }
        // Wait 0 precedes the first key, so after n keys for the conditions and F2 the list is in
        // wait n + 1. That is 1 without conditions, and 7 after the six keys of Type("20000").
        const Screen& list = frontEnd->waits[c.conditions.size() + 1];  // waiting for the Enter
        for (int i = 0; i < kvl::CLIENTS; ++i) EXPECT_EQ(ApplicationRow(list, i), c.rows[i]) << i;
        // Enter on an application outside the conditions grants nothing and, as the empty message
        // list shows, says nothing.
        EXPECT_EQ(P().clients[0].debt, c.rows[0] == offered ? 18200 : 0) << "Enter on client 1";
    }
}

TEST_F(OperationScreens, Securities) {
    struct Case {
        const char* what;
        Keys keys;  // from the securities menu
        float account, fund0, bonds;
        std::vector<Lines> messages;
    };
    // Both prices are read once from the opening state, before the loop. The expected sums hold
    // for each case because Fresh() brings the same prices back.
    const double fundSell = P().funds[0].sellingPrice;  // 911.39
    const double fundBuy = P().funds[0].buyingPrice;    // 886.08
    // Unlike the deposit and currency screens, the cursor starts in the selling field here, so
    // buying needs a Right first. The inner cast in "bought and sold" rounds the account to float
    // after the purchase, as happens when it is stored between the two trades.
    const Case cases[] = {
        {"fund shares bought",
         Keys{K(ENTER), K(RIGHT)} + Type("10"),
         static_cast<float>(50000 - 10 * fundSell),
         10,
         50,
         {}},
        {"bought and sold",
         Keys{K(ENTER), K(RIGHT)} + Type("10") + Keys{K(LEFT)} + Type("4"),
         static_cast<float>(static_cast<float>(50000 - 10 * fundSell) + 4 * fundBuy),
         6,
         50,
         {}},
        {"more shares than held",
         Keys{K(ENTER)} + Type("1"),
         50000,
         0,
         50,
         {{"Такого числа акций у Вас нет", ""}}},
        // 55 x 911.39 = 50126.6 is above the account
        {"too little money for shares",
         Keys{K(ENTER), K(RIGHT)} + Type("55"),
         50000,
         0,
         50,
         {{"Недостаточно денег", "на расчетном счете"}}},
        {"more bonds than held",
         Keys{K(DOWN), K(DOWN), K(ENTER)} + Type("51"),
         50000,
         0,
         50,
         {{"Такого числа облигаций у Вас нет", ""}}},
        {"bonds sold",
         Keys{K(DOWN), K(DOWN), K(ENTER)} + Type("5"),
         static_cast<float>(50000 + 5 * static_cast<double>(P().bonds.buyingPrice)),
         0,
         45,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // Two Esc keys are needed, one to leave the trading windows and one to leave the menu.
        // With only one, the script would run out in the menu and left would be false.
        Run(kvl::OperationSecurities, c.keys + Keys{K(ESC), K(ESC)});
        EXPECT_TRUE(left);
        // The amounts are products of prices that are not whole, so a few units in the last place
        // are allowed. The holdings are whole numbers and must match exactly.
        EXPECT_FLOAT_EQ(P().currentAccount, c.account);
        EXPECT_EQ(P().funds[0].holding, c.fund0);
        EXPECT_EQ(P().bonds.holding, c.bonds);
        EXPECT_EQ(Shown3s(), c.messages);
        for (int16_t w : {30, 31, 32, 33, 34}) EXPECT_FALSE(ui::WindowIsOpen(w)) << w;
    }
}

// Each trade of a share replaces its volume of the turn: the last one counts.
TEST_F(OperationScreens, SecuritiesVolumesAreTheLastTrades) {
    const double sell = P().enterprises[1].sellingPrice;
    const double buy = P().enterprises[1].buyingPrice;
    // Buying 10 and 3 and selling 2 leaves 10 + 3 - 2 = 11 shares, but the purchase volume is 3 x
    // the price and not 13 x. Down within the list picks the second enterprise; the first must
    // stay at 0.
    Run(kvl::OperationSecurities,
        Keys{K(DOWN), K(ENTER), K(DOWN), K(RIGHT)} + Type("10") + Type("3") + Keys{K(LEFT)} + Type("2"));
    EXPECT_FLOAT_EQ(P().enterprises[1].purchaseVolume, static_cast<float>(3 * sell));
    EXPECT_FLOAT_EQ(P().enterprises[1].saleVolume, static_cast<float>(2 * buy));
    EXPECT_EQ(P().enterprises[1].holding, 11);
    EXPECT_EQ(P().enterprises[0].purchaseVolume, 0);
    const Screen& s = frontEnd->waits.back();
    EXPECT_EQ(Trim(RowOf(s, 20, 10, 40)), "МЕТАЛЛУРГ" + std::string(24, ' ') + "11");
    EXPECT_STREQ(ui::currentTopicKey, "13") << "enterprises, sell";
}

TEST_F(OperationScreens, SecuritiesScreensAsShown) {
    // Wait 0 is the menu and wait 1 the funds after Enter. The remaining keys go back, choose the
    // bonds and move to the buying field, which is what the last wait shows.
    Run(kvl::OperationSecurities, Keys{K(ENTER), K(ESC), K(DOWN), K(DOWN), K(ENTER), K(RIGHT)});
    const Screen& menu = frontEnd->waits[0];
    EXPECT_EQ(RowOf(menu, 0, 26, 27), " Ц Е Н Н Ы Е   Б У М А Г И ");
    EXPECT_EQ(RowOf(menu, 12, 19, 40), "     Акции инвестиционных фондов        ");
    EXPECT_EQ(Trim(RowOf(menu, 2, 5, 70)), "РАСЧЕТНЫЙ СЧЕТ   :              50000.0 руб.");

    const Screen& funds = frontEnd->waits[1];
    EXPECT_EQ(RowOf(funds, 9, 12, 54), "НАИМЕНОВАНИЕ                КУРС ПОКУПКИ  КУРС ПРОДАЖИ");
    EXPECT_EQ(RowOf(funds, 11, 12, 54), "СТРЕЛЕЦ                            886.1         911.4");
    EXPECT_EQ(RowOf(funds, 17, 10, 58), "НАИМЕНОВАНИЕ                НАЛИЧИЕ      ПРОДАЖА   ПОКУПКА");
    EXPECT_EQ(RowOf(funds, 19, 10, 35), "СТРЕЛЕЦ" + std::string(27, ' ') + "0");

    const Screen& bonds = frontEnd->waits.back();
    EXPECT_EQ(RowOf(bonds, 11, 12, 54), "Государственные облигации        12658.2       12974.7");
    // The holding is right-aligned to end at the 35th character: 25 + 8 + 2 here, 7 + 27 + 1 in
    // the row of the fund above.
    EXPECT_EQ(RowOf(bonds, 19, 10, 35), "Государственные облигации" + std::string(8, ' ') + "50");
    EXPECT_EQ(Trim(RowOf(bonds, 20, 10, 58)), "") << "one row";
    EXPECT_EQ(pc::Cursor().column, 10 + 51);
    EXPECT_STREQ(ui::currentTopicKey, "16") << "bonds, buy";
}

// Bank 0 offers up to 7 500 000, due at turn 4.
TEST_F(OperationScreens, CreditTaken) {
    struct Case {
        const char* what;
        Keys keys;
        float credit;
        std::vector<Lines> messages;
    };
    // The parts are added up before the comparison with the maximum. 3000000 + 4500000 meets it
    // exactly and is accepted; one more is refused, and only the first part stays. Sums of this
    // size are still exact in a float, so a difference of 1 counts.
    const Case cases[] = {
        {"in two parts", Type("3000000") + Type("4500000"), 7500000, {}},
        {"the second part over the maximum",
         Type("3000000") + Type("4500001"),
         3000000,
         {{"Превышение максимальной", "суммы кредита"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Run(kvl::OperationCredit, c.keys + Keys{K(ESC)});
        EXPECT_EQ(P().banks[0].credit, c.credit);
        EXPECT_EQ(P().bankDebt, c.credit);
        EXPECT_EQ(P().currentAccount, 50000 + c.credit);
        EXPECT_EQ(P().banks[0].dueTurn, 4);
        EXPECT_EQ(Shown3s(), c.messages);
    }
}

TEST_F(OperationScreens, ARunningCreditIsNotRaisedOnALaterVisit) {
    // Within one visit entries add up: 1000 + 500. Once the screen has been left, the credit
    // counts as running and the 700 of the next visit changes neither it nor the account, 50000 +
    // 1500.
    Run(kvl::OperationCredit, Type("1000") + Type("500") + Keys{K(ESC)});
    EXPECT_EQ(P().banks[0].credit, 1500) << "raised during the visit";
    Run(kvl::OperationCredit, Type("700") + Keys{K(ESC)});
    EXPECT_EQ(P().banks[0].credit, 1500);
    EXPECT_EQ(P().currentAccount, 51500);
    EXPECT_TRUE(Shown3s().empty()) << "passed over without a word";
}

// A credit taken at or after its offer's due turn keeps that due turn: the next turn flags it.
TEST_F(OperationScreens, CreditTakenAfterItsDueTurnIsFlaggedAtTheNextTurn) {
    P().turn = 4;  // bank 0's offer is due at turn 4
    Run(kvl::OperationCredit, Type("1000") + Keys{K(ESC)});
    EXPECT_EQ(P().banks[0].dueTurn, 4);
    // The turn was set directly and not reached through F2, so the last column of the history is
    // moved by hand to agree with it before the loop calculates the next turn.
    session->model.history.lastSlot = 4;
    session->model.history.BlockEndTable[0] = -1;
    Script({K(F(2))});
    RunLoop();
    const std::vector<Shown> shown = Messages(*frontEnd);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(MessageOf(shown[0].screen), (Lines{"Кредит не погашен в срок.", "Процентная ставка удвоена."}));
    // The due turn gives way to NO_DUE_TURN, the mark of an overdue credit, which the repayment
    // cases below use as well.
    EXPECT_EQ(P().banks[0].dueTurn, kvl::NO_DUE_TURN);
    EXPECT_EQ(P().banks[0].rate, 40) << "20 doubled";
}

// A credit of 1000 at bank 0, due at turn 4, repaid at several turns; and an overdue one.
TEST_F(OperationScreens, CreditRepaid) {
    struct Case {
        const char* what;
        int16_t turn;
        float dueTurn;
        const char* sum;
        float credit;
        std::vector<Lines> messages;
    };
    // Repayment opens one turn before the due turn: with 4 it is refused at turn 2 and taken at
    // turn 3. A sum above the credit is cut to it, so 5000 pays off the 1000. The account is
    // checked against the sum as typed: 60000 is refused although only 1000 is owed.
    const Case cases[] = {
        {"two turns before the due turn",
         2,
         4,
         "400",
         1000,
         {{"Согласно условиям", "кредит не пpинимается (см.F1)"}}},
        {"one turn before", 3, 4, "400", 600, {}},
        {"more than the credit", 3, 4, "5000", 0, {}},
        {"more than the account", 3, 4, "60000", 1000, {{"Не хватает средств", "на расчетном счете"}}},
        {"overdue, at any turn", 0, kvl::NO_DUE_TURN, "400", 600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        P().turn = c.turn;
        P().banks[0].credit = 1000;
        P().banks[0].dueTurn = c.dueTurn;
        // The total debt is kept beside the credit of each bank, so a credit set by hand has to be
        // entered in both. The account stays at 50000, as nothing was paid out.
        P().bankDebt = 1000;
        Run(kvl::OperationCredit, Keys{K(RIGHT)} + Type(c.sum) + Keys{K(ESC)});
        EXPECT_EQ(P().banks[0].credit, c.credit);
        EXPECT_EQ(P().banks[0].repaid, 1000 - c.credit);
        EXPECT_EQ(P().bankDebt, c.credit);
        EXPECT_EQ(P().currentAccount, 50000 - (1000 - c.credit));
        EXPECT_EQ(Shown3s(), c.messages);
    }
}

// Window 42 (2,9-77,20): the banks in rows 4 to 8, screen rows 14 to 18 from column 3.
TEST_F(OperationScreens, CreditScreenAsShown) {
    // An overdue bank shows '-' for maximum and term, even though its term is set to 2 here. Its
    // 1234 and the 2500 taken at bank 0 make up the 3734 in the debt line.
    P().banks[2] = {.maxCredit = 0, .dueTurn = kvl::NO_DUE_TURN, .term = 2, .credit = 1234, .rate = 40};
    P().bankDebt = 1234;
    Run(kvl::OperationCredit, Type("2500") + Keys{K(DOWN), K(DOWN), K(RIGHT)});
    const Screen& s = frontEnd->waits.back();
    EXPECT_EQ(RowOf(s, 0, 17, 45), " В З Я Т И Е  (В О З В Р А Т)  К Р Е Д И Т А ");
    EXPECT_EQ(RowOf(s, 10, 3, 71), "  БАНК     МАКСИМ.  СРОК    ПРОЦЕНТ            СУММА       ОБСЛУЖИВАНИЕ");
    EXPECT_EQ(RowOf(s, 14, 3, 71), "КОМБАНК      7500000   3         20              2500                 0");
    EXPECT_EQ(RowOf(s, 16, 3, 71), "МОЙБАНК         -      -         40              1234                 0");
    EXPECT_EQ(Trim(RowOf(s, 7, 5, 70)), "ЗАДОЛЖЕННОСТЬ БАНКАМ :               3734.0 руб.");
    EXPECT_EQ(pc::Cursor().column, 3 + 54);
    // Two Downs from bank 0 in row 14 lead to bank 2 in row 16; Right then moves to the repayment
    // column.
    EXPECT_EQ(pc::Cursor().row, 16);
    EXPECT_STREQ(ui::currentTopicKey, "18");
}

// Ctrl-F4, which the field hands back, and the letter "с" (the same code) trade nothing, whatever
// was typed before them; nor do F2, F7, F8 and F9 on the trading screens.
TEST_F(OperationScreens, KeysThatTradeNothing) {
    struct Case {
        const char* what;
        std::function<void(kvl::Session&)> screen;
        Keys toField;
    };
    const Case cases[] = {
        {"deposit", kvl::OperationDeposit, {}},
        {"deposit, taking back", kvl::OperationDeposit, {K(RIGHT)}},
        {"currency", kvl::OperationCurrency, {}},
        {"currency, selling", kvl::OperationCurrency, {K(RIGHT)}},
        {"loan conditions", kvl::OperationLoans, {}},
        {"funds", kvl::OperationSecurities, {K(ENTER), K(RIGHT)}},
        {"bonds, selling", kvl::OperationSecurities, {K(DOWN), K(DOWN), K(ENTER)}},
        {"credit", kvl::OperationCredit, {}},
    };
    // With the eight fields above this gives forty runs. The second entry is typed after the first
    // ender, to show that digits left over from before are not traded later either.
    const std::vector<Keys> enders = {{K(CtrlF(4))}, pctest::Keys("с"), {K(F(7))}, {K(F(8))}, {K(F(9))}};
    for (const Case& c : cases) {
        for (const Keys& ender : enders) {
            SCOPED_TRACE(c.what);
            Fresh();
            // A copy and not a reference, since P() itself changes if a key does trade.
            const kvl::PortfolioState before = P();
            // If an ender acted as Enter it would be noticed either way: 10 USD or 10 bonds would
            // be traded, while 10 as a deposit would bring up the message about the minimum. left
            // is not checked, because one Esc does not leave the securities menu.
            Run(c.screen, c.toField + pctest::Keys("10") + ender + pctest::Keys("12") + ender + Keys{K(ESC)});
            EXPECT_EQ(P().currentAccount, before.currentAccount);
            EXPECT_EQ(P().deposit, before.deposit);
            EXPECT_EQ(P().currency[0].quantity, before.currency[0].quantity);
            EXPECT_EQ(P().funds[0].holding, before.funds[0].holding);
            EXPECT_EQ(P().bonds.holding, before.bonds.holding);
            EXPECT_EQ(P().banks[0].credit, 0);
            EXPECT_EQ(P().loanConditions.minAmount, before.loanConditions.minAmount);
            EXPECT_TRUE(Shown3s().empty());
        }
    }
}

TEST_F(OperationScreens, F2DoesNothingOnTheTradingScreens) {
    // 5000 would be a valid deposit but is never confirmed with Enter. F2 must neither take it nor
    // advance the turn.
    Run(kvl::OperationDeposit, pctest::Keys("5000") + Keys{K(F(2)), K(ESC)});
    EXPECT_TRUE(left);
    EXPECT_EQ(P().deposit, 10000);
    EXPECT_EQ(P().turn, 0);
}

// F4 on a screen writes the state with the trades so far into the current column (the statistics
// come after), and the screen goes on with its key line.
TEST_F(OperationScreens, F4RecordsTheCurrentState) {
    // A reference to the live history, so the checks after each run see what F4 has just written.
    // No turn is calculated in this test, so the current column stays 0.
    const kvl::InvestmentHistory& h = session->model.history;
    EXPECT_EQ(h.HistoryTable[0][0], 50000);
    // F4 shows the statistics menu, which Esc leaves.
    Run(kvl::OperationDeposit, Type("5000") + Keys{K(F(4)), K(ESC)} + Type("1000"));
    EXPECT_EQ(h.HistoryTable[0][0], 45000) << "the current account";
    EXPECT_EQ(h.HistoryTable[1][0], 15000) << "the deposit";
    EXPECT_EQ(P().deposit, 15000) << "the entry after F4 is typed into the same field";
    EXPECT_EQ(Trim(RowOf(frontEnd->waits.back(), 24, 0, 80)),
              "F1-помощь F3-задания F4-история F5-описание             ESC-возврат  F10-выход");

    Run(kvl::OperationLoans, Type("2000") + Keys{K(F(4)), K(ESC)});
    EXPECT_EQ(Trim(RowOf(frontEnd->waits.back(), 24, 0, 80)),
              "F1-помощь F3-задания F4-история F5-описание F2-расчет   ESC-возврат  F10-выход");
    // The first Esc leaves the statistics and the second the credit screen. The record was written
    // at F4, so it already holds the 3000.
    Run(kvl::OperationCredit, Type("3000") + Keys{K(F(4)), K(ESC), K(ESC)});
    EXPECT_EQ(h.HistoryTable[53][0], 3000) << "bank 0's credit";
    EXPECT_EQ(h.HistoryTable[75][0], 3000) << "the debt to banks";
}

}  // namespace
}  // namespace kvltest
