/*
 * Finds a firm by its type with a linear search, because its place in the array can change, and
 * takes a firm off the market by setting quantity and price together.
 */
#include "nelb/model/competing_firm.h"

namespace nelb {

CompetingFirm& FirmOfType(Firms& firms, int16_t type) {
    for (CompetingFirm& firm : firms)
        if (firm.strategyType == type) return firm;
    return firms[0];  // every type is held once; not reached
}

const CompetingFirm& FirmOfType(const Firms& firms, int16_t type) {
    for (const CompetingFirm& firm : firms)
        if (firm.strategyType == type) return firm;
    return firms[0];
}

void FirmLeaveMarket(CompetingFirm& firm) {
    firm.quantity = 0;
    firm.price = PRICE_OUT;
}

}  // namespace nelb
