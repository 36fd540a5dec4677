/*
 * Decides the computer firms' next price and quantity in two passes: the first keeps the old
 * values of all firms, the second applies the rule of each type. A rule works on a Decision in
 * double that starts from the firm's current values, and the result is narrowed to float at the
 * end. The rules read the market figures in the state and the firm's own record, not the other
 * firms, so one decision does not feed another within a turn. What they share is the imitation
 * step, used by type 3 alone, and the random source.
 */
#include "nelb/model/competitors.h"

#include <algorithm>
#include <cmath>

namespace nelb {

namespace {

// Price and quantity of one firm while its type decides, in double.
struct Decision {
    double price;
    double quantity;

    void Leave() {
        quantity = 0;
        price = PRICE_OUT;
    }
};

// Type 1.
void DecideFollower(const NelbModelState& state, const CompetingFirm& firm, Decision& d) {
    d.price = state.runMeanPrice;
    if (firm.profit < 0) {
        // With a run mean price of 3, a loss gives 2.43, which is under FOLLOWER_MIN_PRICE, so the
        // firm leaves.
        d.price = state.runMeanPrice * 0.81;
        d.quantity = state.runMeanQuantity * 0.7;
    } else {
        d.quantity = state.runMeanQuantity * 1.17;
    }
    d.quantity = std::min(d.quantity, FOLLOWER_MAX_QUANTITY);
    if (d.price < FOLLOWER_MIN_PRICE) d.Leave();
}

// Type 2.
void DecideAdapter(const NelbModelState& state, const CompetingFirm& firm, pc::RandomSource& random,
                   Decision& d) {
    // Tests the market's mean price and not the firm's own. Leaving here also skips the seeding
    // and the draw.
    if (state.meanPrice <= ADAPTER_COST) {
        d.Leave();
        return;
    }
    const double t = state.turn;
    const double fraction = firm.fraction;
    const double coef = firm.adaptCoef;
    // Exactly 1 means that everything was sold, and the price rises; otherwise it falls. Both
    // steps are 1 at turn 1 and shrink later: at turn 4 they are 0.8 up and 0.875 down.
    if (fraction == 1) {
        d.price = firm.prevPrice + 4 / (std::sqrt(t) + 3);
    } else {
        d.price = firm.prevPrice - 7 / (std::sqrt(t) + 6);
    }
    random.SeedFromClock();
    // A firm coming back has prevPrice -1, falls below the cost and so gets a fresh price here.
    if (d.price < ADAPTER_COST) d.price = ADAPTER_COST + pc::RandomScaled(random, 100) / 100.0;
    // The floor is 4.5 * 1.15 = 5.175. A draw of 50 gives 5.00 and is raised to it; a draw of 80
    // gives 5.30 and stays.
    if (d.price / ADAPTER_COST <= 1.15) d.price = ADAPTER_COST * 1.15;
    // With quantity 100, coef 0.5 and turn 5, a fraction of 1 adds 20 * 10 * 0.5 / 25 = 4, and a
    // fraction under 0.9 takes off the same 4.
    if (fraction >= 0.9) {
        d.quantity += (1.2 * fraction * d.quantity - d.quantity) * 10 * coef / (t + 20);
    } else {
        d.quantity -= 0.2 * d.quantity * 10 * coef / (t + 20);
    }
    if (firm.profit < 0) d.quantity = state.runMeanQuantity * 0.63;
    d.quantity = std::min(d.quantity, ADAPTER_MAX_QUANTITY);
    if (d.quantity < 0) {
        d.quantity = 0;
        d.price = PRICE_OUT;
    }
    // A quantity of 0 cannot grow by the factors above, so it starts again from the market mean.
    // The division needs a turn of at least 1.
    if (d.quantity < 1) {
        const double mean = state.meanQuantity;
        d.quantity = mean + (1.2 * fraction * mean - mean) * coef / t;
    }
}

// Type 3.
void DecideImitator(NelbModelState& state, const CompetingFirm& firm, Decision& d) {
    if (firm.profit < 0) {
        // Each further loss moves the firm farther below the leader. From a leader at price 5 and
        // quantity 100, step 1 gives 4.7 and 79, step 2 gives 4.4 and 58, and step 5 gives a
        // negative quantity, so the firm leaves.
        d.price = state.leaderPrice - 0.3 * state.imitationStep;
        d.quantity = state.leaderQuantity - 21.0 * state.imitationStep;
        ++state.imitationStep;
        if (d.quantity < 0) d.Leave();
    } else {
        d.price = state.leaderPrice;
        d.quantity = state.leaderQuantity;
        state.imitationStep = 1;
        // A leader that offers less than 1 is no model to copy, so the market means serve instead.
        if (state.leaderQuantity < 1) {
            d.quantity = state.meanQuantity * 0.8;
            d.price = state.meanPrice * 0.7;
        }
    }
    d.quantity = std::min(d.quantity, IMITATOR_MAX_QUANTITY);
    if (d.price < IMITATOR_MIN_PRICE) d.Leave();
}

// Type 4.
void DecideStepper(const NelbModelState& state, const CompetingFirm& firm, pc::RandomSource& random,
                   Decision& d) {
    const double t = state.turn;
    const double fraction = firm.fraction;
    // Equals adaptCoef at turn 1, as 16 / 16 is 1, and shrinks as the turns go on.
    const double step = 16 * static_cast<double>(firm.adaptCoef) / (t + 15);
    if (fraction == 1) {
        d.price = firm.prevPrice + 3 / (std::sqrt(t) + 2.1);
    } else {
        d.price = firm.prevPrice - 3 / (std::sqrt(t) + 2.0);
    }
    if (d.price < 1) d.price += 1;
    // Also the way back for a firm that left: its price of -1 is still under the minimum after the
    // change above, so it returns once the mean price exceeds 2.7.
    if (d.price < STEPPER_MIN_PRICE && state.meanPrice > STEPPER_MIN_PRICE) {
        d.price = state.meanPrice + 0.1;
        d.quantity = state.meanQuantity;
    }
    if (fraction >= 0.9) {
        d.quantity += (1.2 * fraction * d.quantity - d.quantity) * step;
    } else {
        d.quantity -= 0.43 * d.quantity * step;
    }
    if (d.quantity < 1) {
        const double mean = state.meanQuantity;
        d.quantity = mean + (1.2 * fraction * mean - mean) * step;
    }
    random.SeedFromClock();
    // Comes after the steps above because a loss overrides them. A run mean price of 3.6 gives
    // 2.628, under the minimum, and the firm leaves.
    if (firm.profit < 0) {
        d.quantity = state.runMeanQuantity * 0.61;
        d.price = state.runMeanPrice * 0.73;
    }
    d.quantity = std::min(d.quantity, STEPPER_MAX_QUANTITY);
    if (d.price < STEPPER_MIN_PRICE) d.Leave();
}

}  // namespace

void CompetitorsDecide(NelbModelState& state, pc::RandomSource& random) {
    // Covers the player's firm too, which the second loop passes over.
    for (CompetingFirm& firm : state.firms) {
        firm.prevPrice = firm.price;
        firm.prevQuantity = firm.quantity;
    }
    for (CompetingFirm& firm : state.firms) {
        Decision d{firm.price, firm.quantity};
        switch (firm.strategyType) {
            case 1:
                DecideFollower(state, firm, d);
                break;
            case 2:
                DecideAdapter(state, firm, random, d);
                break;
            case 3:
                DecideImitator(state, firm, d);
                break;
            case 4:
                DecideStepper(state, firm, random, d);
                break;
            default:
                // Continues the loop over the firms, so the write-back below is skipped as well.
                continue;  // the player's firm keeps its plan
        }
        firm.price = static_cast<float>(d.price);
        firm.quantity = static_cast<float>(d.quantity);
    }
}

}  // namespace nelb
