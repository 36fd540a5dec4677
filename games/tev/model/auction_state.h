// The state of one auction (one turn) and of the parcel on offer.
#pragma once
#include <array>
#include <cstdint>

#include "tev/model/client_order.h"

namespace tev {

// Stored in the history as +1 and -1.
enum class AuctionKind : int16_t {
    American = 1,  // the price rises by the step after each call
    Dutch = -1,    // it falls
};

constexpr int32_t PRICE_STEP_START = 1000;  // at the start of every auction
constexpr int32_t PRICE_STEP_MIN = 10;      // the step entry (F7) takes 10 to 5000
constexpr int32_t PRICE_STEP_MAX = 5000;
constexpr float PART_PARCEL_FACTOR = 1.02f;  // a part parcel costs 2 % more

struct AuctionState {
    int16_t day = 1;  // trading day, from 1
    int32_t priceStep = PRICE_STEP_START;
    int16_t ordersTaken = 0;                          // orders chosen for the turn
    int16_t ordersFulfilled = 0;                      // the chosen ones less those expired
    int32_t playerContribution = 0;                   // own cash spent on parcels this turn
    int32_t turnIncome = 0;                           // set at the turn's end
    std::array<int32_t, ORDER_COUNT> orderPenalty{};  // set when the order expires
    int32_t payoutsReported = 0;                      // booked to cash by earlier day reports
    int32_t penaltiesReported = 0;
    int32_t dayStartCash = 0;
};

// A parcel on offer: number from 1 within the order's day, size in thousands (1..12), unit
// price C (money per thousand); its price at a call is J = C x size, the player's O = ⌊J x factor⌋.
struct Parcel {
    int16_t number = 1;
    int32_t size = 1;
    int32_t unitPrice = 0;
    float priceFactor = 1.0f;  // PART_PARCEL_FACTOR for a part parcel
};

// The player's price ⌊J x factor⌋, the product kept as a 32-bit float before its fraction is cut
// (J = 100 of a part parcel costs 102).
int32_t AuctionPlayerPrice(int32_t parcelPrice, float priceFactor);

// The step entry's value becomes the price step when it is 10 to 5000; others are ignored.
// True when taken.
bool AuctionPriceStepAccept(AuctionState& auction, int32_t value);

}  // namespace tev
