/*
 * Draws the banks' credit offers and lowers a maximum to what the net assets allow. Both offer
 * functions end in DrawOffer and differ in their base rates and rounding. BankCapCredit works on
 * the maximum already in the bank, so it belongs after the offer, and it rounds its limit through
 * CreditCapCut.
 */
#include "kvl/model/bank_offers.h"

#include <cmath>

namespace kvl {
namespace {

constexpr double MIN_CREDIT_RATE = 5;

// Term 1, terms 2 and 3, terms 4 and 5: the rate's step count and the maximum's draw.
int TermGroup(int term) {
    return term == 1 ? 0 : term <= 3 ? 1 : 2;
}

constexpr int RATE_STEPS[3] = {5, 3, 2};  // rate = base + r(steps) x 5

// For group 0, a draw of 2500 and a size factor of 1 give (2500 + 1000) x 1000 = 3,500,000.
double OfferMaximum(int group, double sizeFactor, pc::RandomSource& random) {
    switch (group) {
        case 0:
            return (pc::RandomScaled(random, 4000) + 1000) * sizeFactor * 1000;
        case 1:
            return (pc::RandomScaled(random, 5000) + 5000) * sizeFactor * 1000;
        default:
            return (pc::RandomScaled(random, 9000) * 10.0 + 10000) * sizeFactor * 1000;
    }
}

// Draws term, rate and maximum, with the rate's base for each term group.
void DrawOffer(BankCredit& bank, int16_t t, const double (&baseRates)[3], bool rounded,
               pc::RandomSource& random) {
    // Term, rate and maximum are drawn in this order; changing it changes the offers a given
    // random sequence yields.
    const int term = pc::RandomScaled(random, 5) + 1;
    const int group = TermGroup(term);
    double rate = baseRates[group] + pc::RandomScaled(random, RATE_STEPS[group]) * 5;
    double maximum = OfferMaximum(group, bank.sizeFactor, random);
    if (rounded) {
        // A deposit rate of 0 makes the base rates 0, and a zero step would then leave the credit
        // free of interest.
        if (rate < MIN_CREDIT_RATE) rate = MIN_CREDIT_RATE;
        rate = std::ceil(rate);
        maximum = std::ceil(maximum);
    }
    bank.term = static_cast<float>(term);
    bank.rate = static_cast<float>(rate);
    bank.maxCredit = static_cast<float>(std::fabs(maximum));
    // Term 2 drawn at turn 3 gives 6; CreditRepay accepts repayment from one turn earlier, 5.
    bank.dueTurn = static_cast<float>(term + t + 1);
}

}  // namespace

void BankInitOffer(BankCredit& bank, int16_t t, pc::RandomSource& random) {
    static constexpr double BASE_RATES[3] = {30, 15, 5};
    DrawOffer(bank, t, BASE_RATES, false, random);
}

void BankMakeOffer(BankCredit& bank, double depositRate, int16_t t, pc::RandomSource& random) {
    if (bank.credit != 0) {
        bank.maxCredit = 0;
        return;
    }
    const double d = depositRate;
    // Each base is rounded up to a multiple of ten: d = 30 gives 80, 40 and 30.
    const double baseRates[3] = {std::ceil(d * 2.5 / 10) * 10, std::ceil(d * 1.2 / 10) * 10,
                                 std::ceil(d * 0.7 / 10) * 10};
    DrawOffer(bank, t, baseRates, true, random);
}

void BankCapCredit(BankCredit& bank, double netAssets) {
    const double limit = bank.share * netAssets;
    // Written as a negation so that a NaN limit also leaves the maximum alone.
    if (!(limit < bank.maxCredit)) return;
    double capped = std::ceil(limit);
    // Negative net assets end as a maximum of 0.
    if (capped < 0) capped = 0;
    bank.maxCredit = static_cast<float>(CreditCapCut(capped));
}

double CreditCapCut(double value) {
    struct Band {
        double above;
        double step;
    };
    static constexpr Band BANDS[] = {{1e7, 1e6}, {1e6, 1e5}, {1e5, 1e4}, {1e4, 1e3}, {1e3, 1e2}, {1e2, 1e1}};
    if (value > 1e8) return value;
    for (const Band& b : BANDS) {
        // 3,456,789 is above 1e6, so it is cut in steps of 1e5 to 3,400,000.
        if (value > b.above) return std::floor(value / b.step) * b.step;
    }
    return value;
}

}  // namespace kvl
