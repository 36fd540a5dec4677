// The market after each exchange day: levels, deposit rate, bank offers, currency and security
// prices, overdue credits, client repayments and the credit cap.
#pragma once
#include <cstdint>
#include <vector>

#include "kvl/model/portfolio_state.h"
#include "random.h"

namespace kvl {

enum class MarketMessageKind {
    creditOverdue,  // index: the bank
    clientRepays,   // index: the client (from 0); amount: the sum repaid
};

struct MarketMessage {
    MarketMessageKind kind;
    int16_t index;
    float amount;
};

// In the order the update met them: the overdue credits first, then the repayments.
using MarketMessages = std::vector<MarketMessage>;

// An overdue credit: window 8 titled with the bank's name, line 1 at column 3 of row 0, line 2 at
// column 2 of row 1, for 3 s; the title is emptied afterwards.
extern const char CREDIT_OVERDUE_LINE1[];  // " Кредит не погашен в срок. "
extern const char CREDIT_OVERDUE_LINE2[];  // " Процентная ставка удвоена. "
constexpr int CREDIT_OVERDUE_SECONDS = 3;

// A client's repayment: window 8 without title, text attribute 0x4E, line 1 (the client's number
// from 1) at column 3 of row 0, line 2 (the sum) at column 1 of row 1, for 2 s.
extern const char CLIENT_REPAYS_FORMAT[];      // "Клиент %1d погашает кредит"
extern const char CLIENT_REPAID_SUM_FORMAT[];  // "Возвращаемая сумма: %7.0f руб."
constexpr int CLIENT_REPAYS_SECONDS = 2;
constexpr int CLIENT_REPAYS_ATTRIBUTE = 0x4E;

// The update at turn s.turn (the turn just counted); seeds random from the clock first. Returns the
// messages to show, in order.
MarketMessages MarketUpdate(PortfolioState& s, pc::RandomSource& random);

// The deposit rate of every third turn from the level sums S and S'.
double MarketDepositRate(double levelSum, double levelSumPrevious, pc::RandomSource& random);

}  // namespace kvl
