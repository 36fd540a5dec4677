// The parcels of one order on one day, with their draws: the unit price and the count, the
// sizes, the part-parcel question, the end of the parcels with the reseed and the top-ups.
// Order 4 (firm 3), which every broker dislikes: the brokers never bid.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "tev/model/auction.h"

namespace {

using namespace tev;
using tev_test::DrawFor;
using tev_test::Log;

constexpr int ORDER = 3;

struct Parcels {
    TevModelState state;
    tev_test::ScriptedPlayer player;
    tev_test::SeedLog seed{&player.log};

    Parcels(int32_t sum, int32_t quantity, int32_t budget) {
        tev_test::TakeOrder(state, ORDER, sum, quantity, 1);
        tev_test::SetBudgets(state.brokers,
                             {budget, budget, budget, budget, budget, budget, budget, budget, budget}, ORDER);
    }
};

TEST(AmericanParcels, PartParcelFillsTheOrderAndEndsItsParcels) {
    // C = 100 + ⌊900 x 16384 / 32768⌋ = 550; n = 3; size 1 + ⌊12 x 2731 / 32768⌋ = 2 > the
    // 1 thousand left: the part parcel of 1 at J = 550 costs ⌊550 x 1.02⌋ = 561. 2500 - 561 =
    // 1939 left; payout ⌊1939 x 0.3f + 561 x 0.08f⌋ = ⌊581.70002 + 44.88000⌋ = 626. The filled
    // order ends its parcels at once: the next C is drawn, then the parcels-over message, the
    // reseed and the top-ups (40000 needs none).
    Parcels p(2500, 1, 40000);
    tev_test::LoggingRandom random({16384, 0, DrawFor(12, 1), 0}, p.player.log);
    p.player.offers = {YesNo::Yes, YesNo::Yes};
    p.player.decisions = {Decision::TakePart};
    EXPECT_TRUE(AuctionRunOrderParcels(p.state, AuctionKind::American, ORDER, p.player, p.seed.Over(random)));
    EXPECT_EQ(p.player.log, (Log{"r", "r", "r", "offer d1 o4 p1 F2 S1100", "part d1 o4 p1 F2 S1100",
                                 "J550 F1 P0", "bought F1 O561", "close", "r", "over o4", "seed"}));
    EXPECT_EQ(p.player.factors, (std::vector<float>{PART_PARCEL_FACTOR}));
    const ClientOrder& order = p.state.orders[ORDER];
    EXPECT_EQ(order.quantityLeft, 0);
    EXPECT_EQ(order.sumLeft, 1939);
    EXPECT_EQ(order.payout, 626);
    EXPECT_EQ(order.selected, 0);
    EXPECT_EQ(p.state.brokers[0].budget, 40000);
}

TEST(AmericanParcels, RefusedPartParcelChargesTheBrokersWithoutTopUps) {
    // C 550, n 3. Parcel 1: size 1, 550, no. C 100; parcel 2: size 1, 100, no. C 550; parcel 3:
    // size 2, 1100, yes, but 1 thousand is left and the part is refused: every broker with
    // ⌊1100 / 2⌋ = 550 or more pays ⌊1100 / 3⌋ = 366. The next C is drawn; the parcels are
    // over without the reseed and the top-ups (broker 2, left with 184, is not topped up).
    Parcels p(2500, 1, 40000);
    p.state.brokers[0].budget = 549;
    p.state.brokers[1].budget = 550;
    pctest::ScriptedRandom random{16384, 0, 0, 0, 0, 16384, DrawFor(12, 1), 0};
    p.player.offers = {YesNo::No, YesNo::No, YesNo::Yes, YesNo::No};
    EXPECT_TRUE(AuctionRunOrderParcels(p.state, AuctionKind::American, ORDER, p.player, p.seed.Over(random)));
    EXPECT_EQ(p.player.log, (Log{"offer d1 o4 p1 F1 S550", "offer d1 o4 p2 F1 S100",
                                 "offer d1 o4 p3 F2 S1100", "part d1 o4 p3 F2 S1100", "over o4"}));
    EXPECT_EQ(random.DrawCount(), 8u);
    EXPECT_EQ(p.seed.count, 0);
    EXPECT_EQ(p.state.brokers[0].budget, 549);
    EXPECT_EQ(p.state.brokers[1].budget, 184);
    EXPECT_EQ(p.state.brokers[8].budget, 39634);
    EXPECT_EQ(p.state.orders[ORDER].selected, 1);
}

TEST(DutchParcels, StartPriceFromTheRichestBudgetAndThePartParcel) {
    // n = 3; size 1 + ⌊12 x 10923 / 32768⌋ = 5, but 2 thousand are left: C = 2 x ⌊30001 / 2⌋ =
    // 30000, offered at 30000 x 5 = 150000. The part parcel of 2 at J = 60000 costs
    // ⌊60000 x 1.02⌋ = 61200 (61199.99885 in double, 61200.0 as a float). 70000 - 61200 = 8800
    // left; payout ⌊8800 x 0.3f + 61200 x 0.08f⌋ = ⌊2640.0001 + 4895.99989⌋ = ⌊7535.999995⌋ =
    // 7535, one below the decimal 7536. No C is drawn after a Dutch parcel.
    Parcels p(70000, 2, 30001);
    tev_test::LoggingRandom random({0, DrawFor(12, 4)}, p.player.log);
    p.player.offers = {YesNo::Yes, YesNo::Yes};
    p.player.decisions = {Decision::TakePart};
    EXPECT_TRUE(AuctionRunOrderParcels(p.state, AuctionKind::Dutch, ORDER, p.player, p.seed.Over(random)));
    EXPECT_EQ(p.player.log, (Log{"r", "r", "offer d1 o4 p1 F5 S150000", "part d1 o4 p1 F5 S150000",
                                 "J60000 F2 P0", "bought F2 O61200", "close", "over o4", "seed"}));
    EXPECT_EQ(p.state.orders[ORDER].sumLeft, 8800);
    EXPECT_EQ(p.state.orders[ORDER].payout, 7535);
}

TEST(DutchParcels, RefusedPartParcelCostsNobodyAndTheParcelsGoOn) {
    // Parcel 1 of 5 for the 2 left: C 30000, the part refused. Parcels 2 and 3 of 1:
    // C = 2 x 30001 = 60002. Then the parcels-over message, the reseed and the top-ups.
    Parcels p(70000, 2, 30001);
    pctest::ScriptedRandom random{0, DrawFor(12, 4), 0, 0};
    p.player.offers = {YesNo::Yes, YesNo::No, YesNo::No, YesNo::No};
    EXPECT_TRUE(AuctionRunOrderParcels(p.state, AuctionKind::Dutch, ORDER, p.player, p.seed.Over(random)));
    EXPECT_EQ(p.player.log, (Log{"offer d1 o4 p1 F5 S150000", "part d1 o4 p1 F5 S150000",
                                 "offer d1 o4 p2 F1 S60002", "offer d1 o4 p3 F1 S60002", "over o4", "seed"}));
    EXPECT_EQ(random.DrawCount(), 4u);
    for (const Broker& b : p.state.brokers) EXPECT_EQ(b.budget, 30001);
}

TEST(AuctionParcels, RestartAtTheOfferEndsTheOrdersParcels) {
    for (const AuctionKind kind : {AuctionKind::American, AuctionKind::Dutch}) {
        Parcels p(2500, 1, 40000);
        pctest::ScriptedRandom random{0};
        p.player.offers = {YesNo::Abort};
        EXPECT_FALSE(AuctionRunOrderParcels(p.state, kind, ORDER, p.player, p.seed.Over(random)));
        EXPECT_EQ(p.player.log.size(), 1u);
        EXPECT_EQ(p.seed.count, 0);
    }
}

}  // namespace
