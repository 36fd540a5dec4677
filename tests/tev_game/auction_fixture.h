// Whole auctions on the game's screens in process: orders taken, the brokers' draws, and readers
// of what the screens showed.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "tev/model/broker.h"

namespace tevtest {

// The least draw r with ⌊n x r / 32768⌋ = k.
inline int DrawFor(int n, int k) {
    return static_cast<int>((static_cast<int64_t>(k) * 32768 + n - 1) / n);
}

// The brokers' 27 draws: broker 1 (kind 1, budget 12000) dislikes only firm 7; the others dislike
// firm 3 only, with budgets 12000, 19000 and 24000 by kind. For firm 3 broker 1 alone bids.
inline std::vector<int> BrokersWithOneBidderForFirm3() {
    std::vector<int> draws = {DrawFor(8, 7), DrawFor(8, 7), 0};
    for (int b = 1; b < tev::BROKER_COUNT; ++b) draws.insert(draws.end(), {DrawFor(8, 3), DrawFor(8, 3), 0});
    return draws;
}

class AuctionTest : public GameTest {
protected:
    // Order i taken: sum, thousands, term; rates 0.08, 0.3, 0.05.
    tev::ClientOrder& Take(int i, int32_t sum, int32_t quantity, int16_t term) {
        tev::ClientOrder& o = session->model.orders[static_cast<std::size_t>(i)];
        o = {};
        o.number = static_cast<int16_t>(i + 1);
        o.firm = static_cast<int16_t>(i);
        o.sumLeft = o.sumPlanned = sum;
        o.quantityLeft = o.quantityPlanned = quantity;
        o.term = term;
        o.commissionRate = 0.08f;
        o.premiumRate = 0.3f;
        o.penaltyRate = 0.05f;
        o.selected = 1;
        session->chosenOrders[static_cast<std::size_t>(i)] = 1;
        return o;
    }
    void Draws(std::vector<int> tail) {
        std::vector<int> all = BrokersWithOneBidderForFirm3();
        all.insert(all.end(), tail.begin(), tail.end());
        draws = pctest::ScriptedRandom(std::move(all));
    }
    void ExpectHistory(int slot, const std::array<float, 8>& rows) const {
        for (int r = 0; r < 8; ++r)
            EXPECT_EQ(session->model.history.At(r, slot), rows[static_cast<std::size_t>(r)]) << "row " << r;
    }
};

// The screens alike above the key line.
inline bool SameAbove24(const Screen& a, const Screen& b) {
    for (int y = 0; y < 24; ++y) {
        if (RowOf(a, y) != RowOf(b, y)) return false;
    }
    return true;
}

// The trading-day screen's parcel price J at each decision, repeats dropped.
inline std::vector<std::string> DecisionPrices(const pctest::RecordingFrontEnd& fe) {
    std::vector<std::string> prices;
    for (const Screen& s : fe.waits) {
        if (RowOf(s, 17, 29, 17) != " РЕШЕНИЕ  ИГРОКА ") continue;
        const std::string j = RowOf(s, 11, 39, 8);
        if (prices.empty() || prices.back() != j) prices.push_back(j);
    }
    return prices;
}

// The first key wait whose screen shows text at (x, y); nullptr when none.
inline const Screen* WaitShowing(const pctest::RecordingFrontEnd& fe, int x, int y, const std::string& text) {
    for (const Screen& s : fe.waits) {
        if (RowOf(s, y, x, static_cast<int>(text.size())) == text) return &s;
    }
    return nullptr;
}

// The delays (ms) whose screens show text at (x, y), in order.
inline std::vector<uint32_t> DelaysShowing(const pctest::RecordingFrontEnd& fe, int x, int y,
                                           const std::string& text) {
    std::vector<uint32_t> found;
    for (const auto& d : fe.delays) {
        if (RowOf(d.screen, y, x, static_cast<int>(text.size())) == text) found.push_back(d.ms);
    }
    return found;
}

}  // namespace tevtest
