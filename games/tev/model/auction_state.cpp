/*
 * Works out what the player pays for a parcel and admits a new price step only within its bounds.
 */
#include "tev/model/auction_state.h"

#include <cmath>

namespace tev {

int32_t AuctionPlayerPrice(int32_t parcelPrice, float priceFactor) {
    // Rounding to float before the floor matters: 5000 x 1.02f is just under 5100 in double and
    // would floor to 5099, but as a float it is 5100.
    const float product = static_cast<float>(static_cast<double>(parcelPrice) * priceFactor);
    return static_cast<int32_t>(std::floor(product));
}

bool AuctionPriceStepAccept(AuctionState& auction, int32_t value) {
    if (value < PRICE_STEP_MIN || value > PRICE_STEP_MAX) return false;
    auction.priceStep = value;
    return true;
}

}  // namespace tev
