/*
 * Moves money between the current account and the deposit, so their sum stays the same up to float
 * rounding.
 */
#include "kvl/model/deposit_operations.h"

#include "kvl/model/portfolio_values.h"

namespace kvl {

OperationOutcome DepositPutIn(PortfolioState& s, double v) {
    if (v <= s.currentAccount && v >= s.minDeposit) {
        s.deposit = static_cast<float>(s.deposit + v);
        s.currentAccount = static_cast<float>(s.currentAccount - v);
        return OperationOutcome::Done;
    }
    // Reached by refused sums. Lack of money is tested first, so DepositMinimum means the account
    // covers v but v is below minDeposit.
    const double liquidity = PortfolioLiquidity(s);
    if (v > s.currentAccount && v <= liquidity) return OperationOutcome::NoSuchSum;
    if (v > liquidity) return OperationOutcome::LiquidityBelow;
    return OperationOutcome::DepositMinimum;
}

OperationOutcome DepositTakeBack(PortfolioState& s, double v) {
    // Asking for more than the deposit pays out just what is there: 500 from 300 moves 300.
    if (v >= s.deposit) {
        s.currentAccount = static_cast<float>(static_cast<double>(s.currentAccount) + s.deposit);
        s.deposit = 0;
    } else {
        s.deposit = static_cast<float>(s.deposit - v);
        s.currentAccount = static_cast<float>(s.currentAccount + v);
    }
    return OperationOutcome::Done;
}

}  // namespace kvl
