// Whole turns on the screens: an American and a Dutch auction of one order with fixed draws, the
// prices shown at each call, the purchases, the day report and the turn's record; F9 inside the
// auction leaves no record.
#include <string>
#include <vector>

#include "auction_fixture.h"
#include "tev/screens.h"

namespace tevtest {
namespace {

using pctest::Keys;
using Items = std::vector<pctest::ScriptItem>;

TEST_F(AuctionTest, AmericanTurnOnTheScreens) {
    // Order 4 (firm 3, broker 1 alone bids): 10000 for 3 thousand, term 2, cash 1000. C 550,
    // three parcels of 2.
    // Parcel 1 at 1100 (broker 1 stays up to ⌊12000 x 0.5⌋ = 6000): F7 sets the step to 4000,
    // УЧАСТВУЮ; at 5100 НЕ УЧАСТВУЮ with one broker left: it buys and pays, 12000 - 5100 = 6900.
    // Parcel 2 at 1100 (broker 1 up to 3450): УЧАСТВУЮ; at 5100 nobody: bought, 4900 and 1
    // thousand left. Parcel 3 of 2 exceeds the order: the part of 1 at 550, then 4550, bought for
    // ⌊4550 x 1.02f⌋ = 4641; 259 left, filled: ⌊259 x 0.3f + 9741 x 0.08f⌋ = ⌊77.70 + 779.28⌋ =
    // 856. Day 1: cash 1000 + 856 = 1856; the turn ends.
    Take(3, 10000, 3, 2);
    session->model.cash = session->model.turnStartCash = 1000;
    Draws({16384, 0, DrawFor(12, 1), 16384, DrawFor(12, 1), 16384, DrawFor(12, 1)});
    const Screen desktop = ScreenNow();
    Items keys = {K(kw::ENTER), K(kw::F(7))};
    keys = keys + Keys("4000") + Items{K(kw::ENTER), K(kw::ESC), K(kw::ENTER), K(kw::RIGHT), K(kw::ENTER)};
    keys = keys + Items{K(kw::ENTER), K(kw::ENTER), K(kw::ENTER)};                // parcel 2
    keys = keys + Items{K(kw::ENTER), K(kw::ENTER), K(kw::ENTER), K(kw::ENTER)};  // parcel 3, part
    keys = keys + Items{K(kw::F(6)), K(kw::ESC), K(kw::ENTER)};                   // the day report
    Script(keys);
    ASSERT_TRUE(Run([&] { tev::AuctionRunAmerican(*session); }));

    EXPECT_EQ(DecisionPrices(*frontEnd), (std::vector<std::string>{"    1100", "    5100", "    1100",
                                                                   "    5100", "     550", "    4550"}));
    // The part parcel's price is shown without its 2 %.
    const Screen* part = WaitShowing(*frontEnd, 39, 11, "     550");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(RowOf(*part, 11, 2, 35), "  Текущая цена лота ( без 2 % )   :");
    EXPECT_EQ(RowOf(*part, 10, 39, 8), "    1000");  // 1 thousand
    EXPECT_EQ(RowOf(*part, 12, 39, 8), "    4900");
    EXPECT_EQ(RowOf(*part, 5, 71, 3), "ДА ");  // broker 1
    EXPECT_EQ(RowOf(*part, 6, 71, 3), "НЕТ");
    EXPECT_EQ(RowOf(*part, 1, 25, 20), "         ПАРТИЯ    1");

    EXPECT_EQ(DelaysShowing(*frontEnd, 24, 19, "ЛОТ ПРИОБРЕТЕН КОНКУРЕНТОМ !"),
              (std::vector<uint32_t>{2000}));
    std::vector<std::string> bought;
    for (const auto& d : frontEnd->delays) {
        if (d.ms == 3500) bought.push_back(RowOf(d.screen, 19, 45, 8) + RowOf(d.screen, 20, 45, 8));
    }
    EXPECT_EQ(bought, (std::vector<std::string>{"    2000    5100", "    1000    4641"}));

    // F6 in the day report: the order filled, commission ⌊0.08f x 9741⌋ = 779, premium
    // ⌊0.3f x 259⌋ = 77.
    const Screen* orders = WaitShowing(*frontEnd, 26, 5, " ЗАЯВКИ ИГРОКА [ ESC-возврат ] ");
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(RowOf(*orders, 11, 42, 18), "   10000       259");
    EXPECT_EQ(RowOf(*orders, 12, 42, 18), "    3000      3000");
    EXPECT_EQ(RowOf(*orders, 14, 42, 18), "    0.08       779");
    EXPECT_EQ(RowOf(*orders, 15, 42, 18), "    0.30        77");

    const Screen& report = frontEnd->waits.at(frontEnd->waits.size() - 1);
    EXPECT_EQ(RowOf(report, 5, 27, 25), " ОПЕРАТИВНАЯ  ИНФОРМАЦИЯ ");
    EXPECT_EQ(RowOf(report, 7, 50, 8), "       1");  // taken
    EXPECT_EQ(RowOf(report, 8, 50, 8), "       0");  // left
    EXPECT_EQ(RowOf(report, 9, 50, 8), "       1");  // filled
    EXPECT_EQ(RowOf(report, 11, 19, 29), "        ТОРГОВЫЙ  ДЕНЬ  N   1");
    EXPECT_EQ(RowOf(report, 13, 50, 8), "     856");
    EXPECT_EQ(RowOf(report, 14, 50, 8), "       0");
    EXPECT_EQ(RowOf(report, 15, 19, 39), " Наличность на начало дня  :       1000");
    EXPECT_EQ(RowOf(report, 16, 19, 39), " Наличность на конец дня   :       1856");

    ExpectHistory(0, {1, 1, 1, 0, 856, 0, 1856, 0});
    EXPECT_EQ(session->model.turnsInBlock, 1);
    EXPECT_TRUE(SameAbove24(ScreenNow(), desktop));
}

TEST_F(AuctionTest, DutchTurnOnTheScreens) {
    // Order 4 (firm 3): 10000 for 4 thousand, term 1, cash 4000; three parcels, the richest
    // budget 24000.
    // Parcel 1 of 2: C = 2 x ⌊24000 / 2⌋ = 24000, J = 48000; F7 sets the step to 5000; nine waits
    // to 3000, where broker 1 (up to 6000) stays: it buys and pays, 12000 - 3000 = 9000.
    // Parcel 2 of 2 at 48000: taken, but 48000 > 10000 + 4000: the sum is short; seven waits to
    // 13000, taken: 10000 < 13000 <= 14000 asks for own funds; yes: 3000 of cash, 0 of the sum
    // and 2 thousand left. Parcel 3 refused at the offer.
    // The term runs out: penalty ⌊10000 x 0.05f x 2 / 4⌋ = 250. Cash 4000 - 3000 - 250 = 750;
    // the turn's loss 4000 - 750 = 3250.
    Take(3, 10000, 4, 1);
    session->model.cash = session->model.turnStartCash = 4000;
    Draws({0, DrawFor(12, 1), DrawFor(12, 1), 0});
    Items keys = {K(kw::ENTER), K(kw::F(7))};
    keys = keys + Keys("5000") + Items{K(kw::ENTER), K(kw::ESC)};
    for (int i = 0; i < 9; ++i) keys.push_back(K(kw::ENTER));       // НЕ УЧАСТВУЮ: wait
    keys = keys + Items{K(kw::ENTER), K(kw::RIGHT), K(kw::ENTER)};  // parcel 2, taken at 48000
    for (int i = 0; i < 7; ++i) keys.push_back(K(kw::ENTER));
    keys = keys + Items{K(kw::RIGHT), K(kw::ENTER), K(kw::ENTER)};  // taken at 13000, own funds
    keys = keys + Items{K(kw::RIGHT), K(kw::ENTER)};                // parcel 3: НЕТ
    keys = keys + Items{K(kw::ENTER)};
    Script(keys);
    ASSERT_TRUE(Run([&] { tev::AuctionRunDutch(*session); }));

    std::vector<std::string> expected;
    for (int j = 48000; j >= 8000; j -= 5000) expected.push_back(std::to_string(j));
    for (int j = 48000; j >= 13000; j -= 5000) expected.push_back(std::to_string(j));
    for (std::string& j : expected) j.insert(0, 8 - j.size(), ' ');
    EXPECT_EQ(DecisionPrices(*frontEnd), expected);
    // The Dutch menu puts НЕ УЧАСТВУЮ first.
    const Screen* first = WaitShowing(*frontEnd, 39, 11, "   48000");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RowOf(*first, 19, 13, 16), "  НЕ  УЧАСТВУЮ  ");

    EXPECT_EQ(DelaysShowing(*frontEnd, 24, 19, "ЛОТ ПРИОБРЕТЕН КОНКУРЕНТОМ !"),
              (std::vector<uint32_t>{2000}));
    EXPECT_EQ(DelaysShowing(*frontEnd, 25, 19, "СУММЫ КЛИЕНТА НЕ ХВАТАЕТ !"), (std::vector<uint32_t>{1300}));
    EXPECT_EQ(DelaysShowing(*frontEnd, 22, 12, "            И С Т Е К"), (std::vector<uint32_t>{2000}));
    ASSERT_NE(WaitShowing(*frontEnd, 16, 18, " Будете использовать собственные средства ? "), nullptr);
    const Screen* purchase = ShownFor(*frontEnd, 3500);
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(RowOf(*purchase, 20, 20, 33), " Итоговая цена лота   :     13000");
    EXPECT_EQ(session->model.auction.playerContribution, 3000);

    const Screen& report = frontEnd->waits.back();
    EXPECT_EQ(RowOf(report, 9, 50, 8), "       0");  // filled
    EXPECT_EQ(RowOf(report, 13, 50, 8), "       0");
    EXPECT_EQ(RowOf(report, 14, 50, 8), "     250");
    EXPECT_EQ(RowOf(report, 15, 19, 39), " Наличность на начало дня  :       4000");
    EXPECT_EQ(RowOf(report, 16, 19, 39), " Наличность на конец дня   :        750");

    ExpectHistory(0, {-1, 1, 0, 3000, 0, 3250, 750, 0});
}

// A block with one turn played; the auction's F9 ends it without the turn's record.
TEST_F(AuctionTest, RestartInsideTheAuctionRecordsNothing) {
    struct Case {
        const char* where;
        Items before;  // keys up to F9
    };
    const Case cases[] = {
        {"offer", {}},
        {"decision", {K(kw::ENTER)}},
        {"day report", {K(kw::RIGHT), K(kw::ENTER), K(kw::RIGHT), K(kw::ENTER), K(kw::RIGHT), K(kw::ENTER)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        TearDown();
        SetUp();
        session->model.turnIndex = 1;
        session->model.turnsInBlock = 1;
        session->model.blockTable[2] = 1;
        Take(3, 10000, 3, 1);
        session->model.cash = session->model.turnStartCash = 1000;
        Draws({16384, 0, DrawFor(12, 1)});
        const Screen desktop = ScreenNow();
        // F9, ДА to the restart, НЕТ to the save: the block is played again.
        Script(c.before + Items{K(kw::F(9)), K(kw::ENTER), K(kw::RIGHT), K(kw::ENTER)});
        ASSERT_TRUE(Run([&] { tev::AuctionRunAmerican(*session); }));
        EXPECT_EQ(session->model.blockRestartRequested, 1);
        EXPECT_EQ(session->model.turnsInBlock, 0);
        for (int r = 0; r < 8; ++r) EXPECT_EQ(session->model.history.At(r, 1), 0.0f);
        EXPECT_TRUE(SameAbove24(ScreenNow(), desktop));
    }
}

}  // namespace
}  // namespace tevtest
