/*
 * Trades securities against the current account: a sale brings in the buying price, a purchase
 * costs the selling price. Both operations test their limit before they change anything, so a
 * refusal leaves the state untouched. Bonds take a branch of their own because they have no index
 * and no volume to record.
 */
#include "kvl/model/securities_operations.h"

namespace kvl {
namespace {

// Every group but Funds lands in the enterprises, so callers must deal with Bonds before calling
// this.
Share& ShareOf(PortfolioState& s, SecurityGroup group, int i) {
    return group == SecurityGroup::Funds ? s.funds[i] : s.enterprises[i];
}

}  // namespace

OperationOutcome SecuritySell(PortfolioState& s, SecurityGroup group, int i, double v) {
    if (group == SecurityGroup::Bonds) {
        if (v > s.bonds.holding) return OperationOutcome::NoSuchBonds;
        s.bonds.holding = static_cast<float>(s.bonds.holding - v);
        s.currentAccount = static_cast<float>(s.currentAccount + v * s.bonds.buyingPrice);
        return OperationOutcome::Done;
    }
    Share& share = ShareOf(s, group, i);
    // Selling the whole holding is allowed; only more than that is refused.
    if (v > share.holding) return OperationOutcome::NoSuchShares;
    const double amount = v * share.buyingPrice;
    share.holding = static_cast<float>(share.holding - v);
    s.currentAccount = static_cast<float>(s.currentAccount + amount);
    share.saleVolume = static_cast<float>(amount);
    return OperationOutcome::Done;
}

OperationOutcome SecurityBuy(PortfolioState& s, SecurityGroup group, int i, double v) {
    if (group == SecurityGroup::Bonds) {
        const double cost = v * s.bonds.sellingPrice;
        if (cost > s.currentAccount) return OperationOutcome::NotEnoughMoney;
        s.bonds.holding = static_cast<float>(s.bonds.holding + v);
        s.currentAccount = static_cast<float>(s.currentAccount - cost);
        return OperationOutcome::Done;
    }
    Share& share = ShareOf(s, group, i);
    // Ten shares at 720 cost 7200. An account of exactly 7200 suffices and ends at 0.
    const double cost = v * share.sellingPrice;
    if (cost > s.currentAccount) return OperationOutcome::NotEnoughMoney;
    share.holding = static_cast<float>(share.holding + v);
    s.currentAccount = static_cast<float>(s.currentAccount - cost);
    share.purchaseVolume = static_cast<float>(cost);
    return OperationOutcome::Done;
}

float SecurityHolding(const PortfolioState& s, SecurityGroup group, int i) {
    switch (group) {
        case SecurityGroup::Funds:
            return s.funds[i].holding;
        case SecurityGroup::Enterprises:
            return s.enterprises[i].holding;
        // The bonds' result stands after the switch, so the function returns a value on every
        // path; i is not used for them.
        case SecurityGroup::Bonds:
            break;
    }
    return s.bonds.holding;
}

}  // namespace kvl
