// The program-wide state of the auction game that the model computes and the screens read:
// cash, the turn and block counters, the block table, the seller names, the turn's orders, the
// auction's brokers and state, and the history.
#pragma once
#include <array>
#include <cstdint>

#include "random.h"
#include "tev/model/auction_history.h"
#include "tev/model/auction_state.h"
#include "tev/model/broker.h"
#include "tev/model/client_order.h"

namespace tev {

constexpr int SELLER_NAME_LENGTH = 8;
using SellerName = std::array<char, SELLER_NAME_LENGTH + 1>;  // NUL-terminated
using SellerNames = std::array<SellerName, SELLER_COUNT>;

// "МЕРКУРИЙ", "  ВЕНЕРА", "    МАРС", "  ЮПИТЕР", "  САТУРН", "    УРАН", "  НЕПТУН", "  ПЛУТОН".
SellerNames SellerNamesDefault();

struct TevModelState {
    int32_t cash = 0;           // negative: a debt
    int32_t turnStartCash = 0;  // cash at the end of the previous turn
    int16_t turnIndex = 0;      // history slot of the current turn, over all blocks
    int16_t blockNumber = 1;
    int16_t turnsInBlock = 0;
    // Block b's turns lie in slots blockTable[b] + 1 .. blockTable[b + 1] - 1.
    std::array<int16_t, BLOCK_TABLE_SIZE> blockTable{-1, -1};
    int16_t blockRestartRequested = 0;  // a confirmed F9: every screen returns, the loop clears it
    int16_t auctionKind = static_cast<int16_t>(AuctionKind::American);
    SellerNames sellerNames = SellerNamesDefault();

    Orders orders{};
    Brokers brokers{};
    AuctionState auction{};
    AuctionHistory history{};
};

// A block's start cash 1000 + ⌊1000 r / 32768⌋, also the turn's start cash; clears the restart
// flag. At start-up and after each confirmed restart.
void GameNewBlockCash(TevModelState& state, pc::RandomSource& random);

// The rate basis of the next orders: the turns played in the block and its totals.
OrderRateBasis OrderRateBasisOf(const TevModelState& state);

// The turn's eight orders (before the order choice).
void OrderMakeAll(TevModelState& state, pc::RandomSource& random);

}  // namespace tev
