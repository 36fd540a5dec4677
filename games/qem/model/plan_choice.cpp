/*
 * Turns a menu choice into new plan values for the month. PlanKeep copies the three plan fields,
 * PlanApplyChoice computes one of them from that copy, and PlanRestore writes the copy back.
 * Repeated choices on one line therefore replace each other instead of adding up.
 */
#include "qem/model/plan_choice.h"

namespace qem {

namespace {

// kept + kept * rate (rate below 0 for a decrease), 0 for "none".
double Changed(double kept, PlanChoice choice, double rate) {
    switch (choice) {
        case PlanChoice::keep:
            return kept;
        case PlanChoice::increase:
            return kept + kept * rate;
        case PlanChoice::decrease:
            return kept - kept * rate;
        case PlanChoice::none:
            return 0;
    }
    // Reached only by a value outside the enumeration, which a cast from a menu item could
    // produce; it acts like keep.
    return kept;
}

}  // namespace

PlanKept PlanKeep(const AccountingMonthState& month) {
    return {month.planVolume, month.investment, month.price};
}

void PlanRestore(AccountingMonthState& month, const PlanKept& kept) {
    month.planVolume = kept.planVolume;
    month.investment = kept.investment;
    month.price = kept.price;
}

void PlanApplyChoice(AccountingMonthState& month, const PlanKept& kept, PlanLine line, PlanChoice choice) {
    switch (line) {
        case PlanLine::volume: {
            double volume = choice == PlanChoice::increase ? kept.planVolume * 1.15
                                                           : Changed(kept.planVolume, choice, 0.15);
            // A percentage of 0 stays 0, so without this step a volume once set to none could
            // never be increased again.
            if (choice == PlanChoice::increase && volume == 0) volume = month.capacity;
            month.planVolume = static_cast<float>(volume);
            break;
        }
        case PlanLine::investment: {
            double investment = Changed(kept.investment, choice, 0.25);
            // From 0 it starts at the depreciation rate's share: with K 1000 the investment is
            // 120, which just replaces the month's depreciation of 120.
            if (choice == PlanChoice::increase && investment == 0) investment = 0.12 * month.fixedCapital;
            month.investment = static_cast<float>(investment);
            break;
        }
        case PlanLine::price:
            // None is caught here because Changed would return 0 for it and make the price zero.
            month.price = static_cast<float>(choice == PlanChoice::none ? kept.price
                                                                        : Changed(kept.price, choice, 0.20));
            break;
    }
}

const char* PlanChoiceText(PlanChoice choice) {
    switch (choice) {
        case PlanChoice::increase:
            return PLAN_TEXT_INCREASE;
        case PlanChoice::decrease:
            return PLAN_TEXT_DECREASE;
        case PlanChoice::none:
            return PLAN_TEXT_NONE;
        case PlanChoice::keep:
            break;
    }
    return PLAN_TEXT_KEEP;
}

}  // namespace qem
