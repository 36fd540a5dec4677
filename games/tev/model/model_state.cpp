/*
 * Supplies the start values of the game state: seller names, a block's opening cash and the rate
 * basis that links the history to the making of orders.
 */
#include "tev/model/model_state.h"

#include <cstddef>

namespace tev {

namespace {

constexpr std::array<const char*, SELLER_COUNT> SELLER_NAMES_DEFAULT = {
    "МЕРКУРИЙ", "  ВЕНЕРА", "    МАРС", "  ЮПИТЕР", "  САТУРН", "    УРАН", "  НЕПТУН", "  ПЛУТОН",
};

}  // namespace

SellerNames SellerNamesDefault() {
    SellerNames names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        const char* text = SELLER_NAMES_DEFAULT[i];
        // Copies at most eight characters; the ninth cell keeps its zero from the initialisation
        // and ends the name.
        for (std::size_t k = 0; k < SELLER_NAME_LENGTH && text[k] != '\0'; ++k) names[i][k] = text[k];
    }
    return names;
}

void GameNewBlockCash(TevModelState& state, pc::RandomSource& random) {
    // Gives 1000 to 1999.
    state.cash = 1000 + pc::RandomScaled(random, 1000);
    state.turnStartCash = state.cash;
    state.blockRestartRequested = 0;
}

OrderRateBasis OrderRateBasisOf(const TevModelState& state) {
    return {state.turnsInBlock, state.history.ordersFilledTotal, state.history.ordersTakenTotal};
}

void OrderMakeAll(TevModelState& state, pc::RandomSource& random) {
    // Resolves to the overload that takes the orders and a basis, which also reseeds the
    // generator.
    OrderMakeAll(state.orders, OrderRateBasisOf(state), random);
}

}  // namespace tev
