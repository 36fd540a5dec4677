// The auction's questions, the price step, the day report, the orders screen and the message
// boxes, each on its own.
#include <functional>
#include <string>
#include <vector>

#include "auction_fixture.h"
#include "tev/auction_screens.h"
#include "window.h"

namespace tevtest {
namespace {

using pctest::Keys;
using tev::Decision;
using tev::YesNo;
using Items = std::vector<pctest::ScriptItem>;

// Keys that recur in the scripts below. RIGHT moves a menu's bar by one item and ENTER takes the
// item under it, so {RIGHT, ENTER} picks the second item.
const pctest::ScriptItem ENTER = K(kw::ENTER);
const pctest::ScriptItem RIGHT = K(kw::RIGHT);
const pctest::ScriptItem ESC = K(kw::ESC);

struct YesNoCase {
    const char* name;
    Items keys;
    YesNo answer;
    // One turn played lets F9 reach its restart question. The row that sets 0 shows F9 refused:
    // its RIGHT, ENTER then answers the original question with НЕТ instead of declining a restart.
    int16_t turnsInBlock = 1;
};

// The same keys for the three ДА/НЕТ questions. F7 belongs to the decision only: here it does
// nothing. F9 declined, or with no turn played ("Начало игpы." only), asks again.
const YesNoCase YES_NO_CASES[] = {
    {"yes", {ENTER}, YesNo::Yes},
    {"no", {RIGHT, ENTER}, YesNo::No},
    {"esc asks again", {ESC, RIGHT, ENTER}, YesNo::No},
    {"history", {K(kw::F(4)), K(kw::ESC), ENTER}, YesNo::Yes},  // the table, left with Esc
    {"orders screen", {K(kw::F(6)), ESC, ENTER}, YesNo::Yes},
    {"no price step here", {K(kw::F(7)), ENTER}, YesNo::Yes},
    {"restart declined", {K(kw::F(9)), RIGHT, ENTER, ENTER}, YesNo::Yes},
    {"restart with no turn", {K(kw::F(9)), RIGHT, ENTER}, YesNo::No, 0},
    {"restart", {K(kw::F(9)), ENTER, RIGHT, ENTER}, YesNo::Abort},
};

using Question = YesNo (*)(tev::Session&);
// Pairs a question with the window it opens, so that one loop can ask it and then check that this
// window was closed.
struct QuestionOf {
    const char* name;
    Question ask;
    int16_t window;
};
const QuestionOf QUESTIONS[] = {
    {"take part", tev::AuctionAskTakePart, tev::WIN_TAKE_PART},
    {"part parcel", tev::AuctionAskPartParcel, tev::WIN_PART_PARCEL},
    {"own funds", tev::AuctionAskOwnFunds, tev::WIN_OWN_FUNDS},
};

// Runs the nine key scripts against the three questions, 27 runs on one session. A row therefore
// has to work whatever the row before it left in the model.
TEST_F(AuctionTest, TheYesNoQuestionsAnswers) {
    for (const QuestionOf& q : QUESTIONS) {
        for (const YesNoCase& c : YES_NO_CASES) {
            SCOPED_TRACE(std::string(q.name) + ": " + c.name);
            // Both fields are set anew for each run. The "restart" row ends with
            // blockRestartRequested at 1, and without the reset the next question's "yes" row
            // would fail its check for 0.
            session->model.turnsInBlock = c.turnsInBlock;
            session->model.blockRestartRequested = 0;
            Script(c.keys);
            YesNo answer = YesNo::No;
            ASSERT_TRUE(Run([&] { answer = q.ask(*session); }));
            EXPECT_EQ(answer, c.answer);
            EXPECT_FALSE(ui::WindowIsOpen(q.window));
            // The answer and the model's flag must agree: Abort comes with a requested restart,
            // while Yes and No leave the flag at 0.
            EXPECT_EQ(session->model.blockRestartRequested, c.answer == YesNo::Abort ? 1 : 0);
        }
    }
}

// The two kinds swap the first two menu items. ENTER alone means TakePart in the American auction
// and NotTakePart in the Dutch one; Refuse is third in both. The seventh script also shows that
// Esc does not close the menu and that F7 returns to it.
TEST_F(AuctionTest, TheDecisionInBothMenuOrders) {
    struct Case {
        tev::AuctionKind kind;
        Items keys;
        Decision decision;
    };
    const auto A = tev::AuctionKind::American;
    const auto D = tev::AuctionKind::Dutch;
    const Case cases[] = {
        {A, {ENTER}, Decision::TakePart},
        {A, {RIGHT, ENTER}, Decision::NotTakePart},
        {A, {RIGHT, RIGHT, ENTER}, Decision::Refuse},
        {D, {ENTER}, Decision::NotTakePart},
        {D, {RIGHT, ENTER}, Decision::TakePart},
        {D, {RIGHT, RIGHT, ENTER}, Decision::Refuse},
        {A, {ESC, K(kw::F(7)), ESC, ENTER}, Decision::TakePart},
        {D, {K(kw::F(9)), ENTER, RIGHT, ENTER}, Decision::Abort},
    };
    // Set once, before the loop, which is enough while the F9 row stands last: a restart that is
    // played again puts turnsInBlock back to 0, so a later row that needs F9 would have to set it
    // again.
    session->model.turnsInBlock = 1;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        session->model.blockRestartRequested = 0;
        Script(cases[i].keys);
        // Starts as Abort, which the first seven rows do not expect, so in those rows the value
        // compared must come from the call.
        Decision decision = Decision::Abort;
        ASSERT_TRUE(Run([&] { decision = tev::AuctionAskDecision(*session, cases[i].kind); }));
        EXPECT_EQ(decision, cases[i].decision);
        EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_DECISION));
    }
}

TEST_F(AuctionTest, TheDecisionStaysOpenWhileThePriceStepIsEntered) {
    Script({K(kw::F(7)), ESC, ENTER});
    ASSERT_TRUE(Run([&] { tev::AuctionAskDecision(*session, tev::AuctionKind::American); }));
    // waits holds the screen as it stood at each key wait. Wait 0 is the decision menu that
    // receives F7, wait 1 the price entry that receives Esc, and wait 2 the menu again.
    const Screen& entry = frontEnd->waits.at(1);
    EXPECT_EQ(RowOf(entry, 17, 10, 9), "╔════════");  // the decision under the entry
    EXPECT_EQ(RowOf(entry, 18, 20, 36), " Шаг изменения цены лота :      1000");
    // AttrOf takes the column first and then the row, the reverse of RowOf. Column 48 is the first
    // cell of the eight-cell number, since the row read above starts at column 20 and its number
    // at offset 28.
    EXPECT_EQ(AttrOf(entry, 48, 18), 0x1F);
}

// A number from 10 to 5000 is taken on ENTER; anything else leaves the step as it was. The digit
// limit applies before the range check: "12345" becomes 1234 and is accepted. ENTER does not end
// the entry, so in the last row 20 is taken first and 30 then replaces it.
TEST_F(AuctionTest, ThePriceStepTakesTenToFiveThousand) {
    struct Case {
        Items keys;  // Esc ends each
        // The step after the whole script. 1000 is the value set before each run, so it means that
        // nothing typed was accepted.
        int32_t step;
    };
    const Case cases[] = {
        {Keys("9") + Items{ENTER}, 1000},
        {Keys("10") + Items{ENTER}, 10},
        {Keys("5000") + Items{ENTER}, 5000},
        {Keys("5001") + Items{ENTER}, 1000},
        {Keys("12345") + Items{ENTER}, 1234},  // four digits at most
        {Keys("0") + Items{ENTER}, 1000},
        {{ENTER}, 1000},
        {Keys("77") + Items{K(kw::UP)}, 1000},  // a key handed back: the typed text is not used
        {Keys("77") + Items{K(kw::F(4)), K(kw::ESC)}, 1000},
        {Keys("20") + Items{ENTER} + Keys("30") + Items{ENTER}, 30},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        session->model.auction.priceStep = 1000;
        // The closing Esc leaves the entry. In the F4 row the script's own Esc only leaves the
        // table, so this second one is still needed.
        Script(cases[i].keys + Items{ESC});
        ASSERT_TRUE(Run([&] { tev::AuctionEditPriceStep(*session); }));
        EXPECT_EQ(session->model.auction.priceStep, cases[i].step);
        EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_PRICE_STEP));
    }
}

TEST_F(AuctionTest, ThePriceStepShowsTheStepTaken) {
    Script(Keys("250") + Items{ENTER, ESC});
    ASSERT_TRUE(Run([&] { tev::AuctionEditPriceStep(*session); }));
    // The last wait is the one that receives Esc, after ENTER has taken 250. The field still shows
    // the number, right-aligned in eight cells.
    EXPECT_EQ(RowOf(frontEnd->waits.back(), 18, 48, 8), "     250");
}

TEST_F(AuctionTest, TheDayReportsCashAndDebtLabels) {
    struct Case {
        // Signed cash. The sign picks the label of its own row and the amount is printed without
        // it: -500 reads as a debt of 500. The second and third cases mix the signs, so the two
        // rows must choose their labels independently.
        int32_t start, end;
        const char* startRow;
        const char* endRow;
    };
    const Case cases[] = {
        {1000, 1856, " Наличность на начало дня  :       1000", " Наличность на конец дня   :       1856"},
        {-500, 200, " Задолженность на нач. дня :        500", " Наличность на конец дня   :        200"},
        {300, -3750, " Наличность на начало дня  :        300", " Задолженность на кон. дня :       3750"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        Script({K(kw::F(4)), K(kw::ESC), ENTER});  // the history table, left with Esc
        // Starts as Abort so that Next can only come from the call; the F9 test below starts from
        // Next for the same reason.
        tev::DayReportEnd end = tev::DayReportEnd::Abort;
        // The fields are positional. The checks below find the first as the day number, the fifth
        // on row 13 and the last two as cash at the start and end of the day. The amounts are
        // printed as given and need not add up.
        const tev::DayReport report{2, 3, 1, 1, 2634, 1250, c.start, c.end};
        ASSERT_TRUE(Run([&] { end = tev::AuctionShowDayReport(*session, report); }));
        EXPECT_EQ(end, tev::DayReportEnd::Next);
        // The third wait, after the history table has been left, so these rows also show that the
        // report is whole again beneath it.
        const Screen& s = frontEnd->waits.back();
        EXPECT_EQ(RowOf(s, 15, 19, 39), c.startRow);
        EXPECT_EQ(RowOf(s, 16, 19, 39), c.endRow);
        EXPECT_EQ(RowOf(s, 11, 46, 2), " 2");
        EXPECT_EQ(RowOf(s, 13, 50, 8), "    2634");
        EXPECT_EQ(RowOf(s, 18, 38, 21), "Нажмите клавишу ENTER");
        EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_DAY_REPORT));
        EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_TURN_BOX));
    }
}

TEST_F(AuctionTest, TheDayReportIgnoresOtherKeysAndEndsTheBlockOnF9) {
    session->model.turnsInBlock = 1;
    // SPACE and Esc leave the report open. After F9, ENTER confirms the restart, and RIGHT, ENTER
    // answers НЕТ to saving the block.
    Script({K(kw::SPACE), ESC, K(kw::F(9)), ENTER, RIGHT, ENTER});
    tev::DayReportEnd end = tev::DayReportEnd::Next;
    ASSERT_TRUE(Run([&] { end = tev::AuctionShowDayReport(*session, {1, 1, 0, 1, 0, 0, 0, 0}); }));
    EXPECT_EQ(end, tev::DayReportEnd::Abort);
    EXPECT_EQ(session->model.blockRestartRequested, 1);
    EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_DAY_REPORT));
}

// Three finished orders for the player's orders screen: number 2 filled, 5 expired with nothing
// bought and 7 expired half bought. Together they cover the commission, premium and penalty
// figures and give a first, a middle and a last page.
class OrdersScreenTest : public AuctionTest {
protected:
    void SetUp() override {
        AuctionTest::SetUp();
        // Order 2 filled: commission ⌊0.08f x 9741⌋ = 779, premium ⌊0.3f x 259⌋ = 77.
        tev::ClientOrder& filled = Take(1, 10000, 3, 2);
        // 10000 - 259 = 9741 was spent and bears the commission; the premium is reckoned on the
        // 259 saved.
        filled.sumLeft = 259;
        filled.quantityLeft = 0;
        // Take sets both selected and the session's chosenOrders flag. Clearing selected alone
        // keeps the order on the screen, which pages through finished orders too.
        filled.selected = 0;
        // Order 5 expired untouched: ⌊25000 x 0.05f⌋ = 1250.
        tev::ClientOrder& expired = Take(4, 25000, 5, 1);
        expired.selected = 0;
        // Order 7 expired half bought: ⌊20000 x 0.1f x 2 / 4⌋ = 1000.
        tev::ClientOrder& half = Take(6, 20000, 4, 3);
        half.penaltyRate = 0.1f;
        // Two of the four thousand are still missing, so half of the full penalty of 2000 is due.
        // The sum left, 11000, does not enter into it.
        half.quantityLeft = 2;
        half.sumLeft = 11000;
        half.selected = 0;
        // With day 3, order 2's term row shows 2 as planned and 3 in fact.
        session->model.auction.day = 3;
    }
    // Order, sum, quantity, term, commission, premium and penalty rows of a page (plan and fact).
    static std::vector<std::string> Page(const Screen& s) {
        // Eight strings in all: the order's title from row 6, then rows 10 to 16, beginning with
        // the company.
        std::vector<std::string> rows = {RowOf(s, 6, 32, 11)};
        for (int y = 10; y <= 16; ++y) rows.push_back(RowOf(s, y, 14, 46));
        return rows;
    }
    // The bottom border with its two key marks: two cells of corner and line, a 24-cell slot for
    // PgUp, two cells of line, a 24-cell slot for PgDn, and the corner.
    static std::string Marks(const Screen& s) { return RowOf(s, 18, 13, 53); }
};

TEST_F(OrdersScreenTest, OnePageAnOrderWithItsPlanAndFact) {
    // Six keys make six waits, on orders 2, 2, 5, 7, 7 and 5. PgUp on the first page and PgDn on
    // the last change nothing.
    Script({K(kw::PGUP), K(kw::PGDN), K(kw::PGDN), K(kw::PGDN), K(kw::PGUP), ESC});
    int16_t result = -1;
    ASSERT_TRUE(Run([&] { result = tev::OrderShowPlayer(*session); }));
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_PLAYER_ORDERS));
    const auto& w = frontEnd->waits;
    // Stops the test here if the count differs, because the checks below index w up to 5.
    ASSERT_EQ(w.size(), 6u);
    EXPECT_EQ(RowOf(w[0], 5, 26, 31), " ЗАЯВКИ ИГРОКА [ ESC-возврат ] ");
    EXPECT_EQ(Page(w[0]), (std::vector<std::string>{
                              "Заявка N  2",
                              " Компания                :    ВЕНЕРА          ",
                              " Сумма клиента           :     10000       259",
                              " Количество              :      3000      3000",
                              " Срок                    :         2         3",
                              " Комиссионные            :      0.08       779",
                              " Премия                  :      0.30        77",
                              " Штраф                   :      0.05         0",
                          }));
    // Character 205 is ═ in the DOS code pages, one byte to a cell. A run of 24 fills the slot of
    // a mark that is not offered. The PgDn text has 23 characters, which is why the borders that
    // show it carry one more ═ before the corner.
    const std::string line(24, static_cast<char>(205));
    EXPECT_EQ(Marks(w[0]), "╚═" + line + "══" + "PgDn-следующая страница" + "═╝");
    EXPECT_EQ(Page(w[1]), Page(w[0]));  // PgUp on the first page
    EXPECT_EQ(RowOf(w[2], 16, 14, 46), " Штраф                   :      0.05      1250");
    EXPECT_EQ(RowOf(w[2], 12, 14, 46), " Количество              :      5000         0");
    EXPECT_EQ(Marks(w[2]),
              std::string("╚═") + "PgUp-предыдущая страница" + "══" + "PgDn-следующая страница" + "═╝");
    EXPECT_EQ(RowOf(w[3], 16, 14, 46), " Штраф                   :      0.10      1000");
    EXPECT_EQ(Marks(w[3]), "╚═" + std::string("PgUp-предыдущая страница") + "══" + line + "╝");
    EXPECT_EQ(Page(w[4]), Page(w[3]));  // PgDn on the last page
    EXPECT_EQ(Page(w[5]), Page(w[2]));
}

TEST_F(OrdersScreenTest, OneOrderHasNoPageKeys) {
    // Keeps only the flag at index 1, order 2. Orders 5 and 7 are still filled in the model but
    // are no longer paged.
    session->chosenOrders = {0, 1, 0, 0, 0, 0, 0, 0};
    Script({K(kw::PGDN), ESC});
    ASSERT_TRUE(Run([&] { tev::OrderShowPlayer(*session); }));
    const std::string line(24, static_cast<char>(205));
    EXPECT_EQ(Marks(frontEnd->waits.back()), "╚═" + line + "══" + line + "╝");
    // Column 15 is the first cell of the PgUp slot, as the border starts at column 13.
    EXPECT_EQ(AttrOf(frontEnd->waits.back(), 15, 18), 0x7F);
    EXPECT_EQ(RowOf(frontEnd->waits.back(), 6, 32, 11), "Заявка N  2");
}

TEST_F(AuctionTest, TheParcelOfferAndItsQuestion) {
    tev::ClientOrder& o = Take(3, 10000, 3, 2);
    o.sumLeft = 4900;
    // One thousand is still wanted while the parcel offered below has two, the situation in which
    // part of a parcel is offered.
    o.quantityLeft = 1;
    session->model.cash = -200;
    // Opened beforehand so that the check near the end can tell that the offer itself closes this
    // box.
    tev::AuctionShowTurnBox(*session);
    Script({RIGHT, ENTER});
    YesNo answer = YesNo::Yes;
    ASSERT_TRUE(Run([&] {
        // After the order come the day (2), the parcel's number (3), its size in thousands (2) and
        // its price (1100). The last field selects the question, here the one whose text is read
        // on row 19.
        answer = tev::AuctionOfferParcel(*session, {o, 2, 3, 2, 1100, tev::ParcelQuestion::PartParcel});
    }));
    EXPECT_EQ(answer, YesNo::No);
    const Screen& s = frontEnd->waits.at(0);
    EXPECT_EQ(RowOf(s, 2, 28, 21), " ТОРГОВЫЙ ДЕНЬ  N  2 ");
    EXPECT_EQ(RowOf(s, 3, 32, 12), "ЗАЯВКА  N  4");
    EXPECT_EQ(RowOf(s, 4, 11, 45), "  Ценные бумаги компании          :    ЮПИТЕР");
    EXPECT_EQ(RowOf(s, 5, 11, 54), "  Количество                      :      3000 /   1000");
    EXPECT_EQ(RowOf(s, 6, 11, 54), "  Сумма клиента                   :     10000 /   4900");
    EXPECT_EQ(RowOf(s, 7, 48, 8), "       2");
    EXPECT_EQ(RowOf(s, 11, 27, 24), " ВЫСТАВЛЯЕТСЯ ЛОТ  N  3 ");
    EXPECT_EQ(RowOf(s, 13, 52, 8), "    2000");
    EXPECT_EQ(RowOf(s, 14, 52, 8), "    1100");
    EXPECT_EQ(RowOf(s, 19, 24, 30), "Предлагается купить часть лота");
    EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_TURN_BOX));  // the offer closes it
    EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_OFFER_DAY));
    EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_PARCEL_OFFER));
}

TEST_F(AuctionTest, TheTradingDayShowsADebtAndTheBrokersAnswers) {
    tev::ClientOrder& o = Take(3, 10000, 3, 2);
    session->model.cash = -1500;
    // The heading counts the turn in progress, so four turns played show as ПАРТИЯ 5.
    session->model.turnsInBlock = 4;
    // Zeroed, so a broker reads НЕТ unless its flag is set below. Indexes start at 0: brokers[0]
    // and brokers[8] are shown as brokers 1 and 9.
    tev::Brokers brokers{};
    brokers[0].inBidding = 1;
    brokers[8].inBidding = 1;
    // Called without Run or a script, since showing the day waits for no key. Its two windows stay
    // open until AuctionCloseDay.
    tev::AuctionShowDay(*session, {o, 1, 2, 3, 2100, 1.0f, session->model.cash, brokers});
    const Screen s = ScreenNow();
    EXPECT_EQ(RowOf(s, 13, 2, 45), "  Задолженность игрока            :      1500");
    EXPECT_EQ(RowOf(s, 11, 2, 45), "  Текущая цена лота               :      2100");
    EXPECT_EQ(AttrOf(s, 46, 11), 0x75);
    EXPECT_EQ(RowOf(s, 6, 12, 24), "Выполнение  заявки  N  4");
    EXPECT_EQ(RowOf(s, 7, 12, 22), "   Торг  за  лот  N  2");
    EXPECT_EQ(RowOf(s, 1, 25, 20), "         ПАРТИЯ    5");
    std::string answers;
    for (int y = 5; y <= 13; ++y) answers += RowOf(s, y, 56, 18) + "|";
    EXPECT_EQ(answers,
              "Брокер  1  :   ДА |Брокер  2  :   НЕТ|Брокер  3  :   НЕТ|Брокер  4  :   НЕТ|"
              "Брокер  5  :   НЕТ|Брокер  6  :   НЕТ|Брокер  7  :   НЕТ|Брокер  8  :   НЕТ|"
              "Брокер  9  :   ДА |");
    EXPECT_EQ(AttrOf(s, 71, 5), 0x75);
    EXPECT_EQ(AttrOf(s, 71, 6), 0x70);
    brokers[0].inBidding = 0;
    // Redraws the answers in the window already open. ScreenNow is read again because s keeps the
    // earlier picture.
    tev::BrokerShowDecisions(brokers);
    EXPECT_EQ(RowOf(ScreenNow(), 5, 71, 3), "НЕТ");
    tev::AuctionCloseDay();
    EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_TRADING_DAY));
    EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_COMPETITORS));
}

TEST_F(AuctionTest, TheMessageBoxesAndTheirTimes) {
    struct Case {
        void (*show)();
        int x, y;
        const char* text;
        uint32_t ms;
    };
    // The first two rows test one box, reading two of its text lines; the call is simply made
    // twice.
    const Case cases[] = {
        {tev::AuctionShowParcelsOver, 25, 9, "ЛОТОВ ПО ЭТИМ ЦЕННЫМ БУМАГАМ", 2000},
        {tev::AuctionShowParcelsOver, 25, 12, "        БОЛЬШЕ  НЕТ", 2000},
        {tev::AuctionShowTermExpired, 22, 9, "     СРОК  ИСПОЛНЕНИЯ  ЗАЯВКИ", 2000},
        {tev::AuctionShowSumShort, 25, 19, "СУММЫ КЛИЕНТА НЕ ХВАТАЕТ !", 1300},
        {tev::AuctionShowCompetitorWon, 24, 19, "ЛОТ ПРИОБРЕТЕН КОНКУРЕНТОМ !", 2000},
        {tev::AuctionShowParcelWithdrawn, 22, 19, "   ЛОТ  СНИМАЕТСЯ  С  ТОРГА", 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Screen before = ScreenNow();
        // No keys: a box closes by its delay alone. A fresh recording is also needed for the exact
        // match below, or the second row would find the first row's delay as well.
        Script({});
        c.show();
        EXPECT_EQ(DelaysShowing(*frontEnd, c.x, c.y, c.text), (std::vector<uint32_t>{c.ms}));
        // A box must put back what it covered; the comparison is with the screen taken just before
        // it was shown.
        EXPECT_EQ(ScreenNow(), before);
    }
}

}  // namespace
}  // namespace tevtest
