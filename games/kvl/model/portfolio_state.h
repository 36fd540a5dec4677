// The investment company's state over a block: accounts, currency, loans, securities and bank credits.
#pragma once
#include <array>
#include <cstdint>

namespace kvl {

constexpr int FUNDS = 3;
constexpr int ENTERPRISES = 3;
constexpr int BANKS = 5;
constexpr int CLIENTS = 6;
constexpr int CURRENCIES = 2;
constexpr int USD = 0;
constexpr int DM = 1;

// Due turn of a bank credit flagged as overdue; the history's missing-value marker as well.
constexpr float NO_DUE_TURN = -10.0f;

struct CurrencyAccount {
    float quantity = 0;
    float minSale = 0;      // smallest quantity the player may sell
    float minPurchase = 0;  // smallest quantity the player may buy
    float buyingRate = 0;   // roubles per unit: the bank buys at this rate
    float sellingRate = 0;  // and sells at this one
};

// Shares of an investment fund or an industrial enterprise.
struct Share {
    float level = 0;    // drives dividends and prices
    float holding = 0;  // number of shares
    float buyingPrice = 0;
    float sellingPrice = 0;
    float dividend = 0;        // per share, paid in the last turn
    float purchaseVolume = 0;  // roubles bought in the current turn
    float saleVolume = 0;      // roubles sold in the current turn
};

struct StateBonds {
    float holding = 0;
    float nominal = 10000;
    float buyingPrice = 0;
    float sellingPrice = 0;
    float couponRate = 30;
    float couponPaid = 0;  // in the last turn
};

struct ClientLoan {
    float debt = 0;
    float rate = 0;         // %
    int16_t dueTurn = 0;    // 0: none
    float application = 0;  // amount the client asks for
};

// The conditions on which the player lends to clients.
struct LoanConditions {
    float minAmount = 1;
    float maxAmount = 50000;
    float rate = 10;   // %
    int16_t term = 3;  // turns
};

struct BankCredit {
    float maxCredit = 0;   // on offer
    float share = 0;       // of the net assets the bank lends at most
    float sizeFactor = 0;  // of its offers
    float dueTurn = 0;     // NO_DUE_TURN once the credit was flagged overdue
    float term = 0;        // of its offer, in turns
    float credit = 0;      // outstanding
    float rate = 0;        // %
    float repaid = 0;      // in the current turn
};

struct PortfolioState {
    int16_t turn = 0;  // turns computed in the block; during a turn, the turn being computed
    float currentAccount = 0;
    float dividends = 0;  // paid in the last turn, in the current account already
    float deposit = 0;
    float depositRate = 0;  // %
    float minDeposit = 0;
    std::array<CurrencyAccount, CURRENCIES> currency{};
    std::array<Share, FUNDS> funds{};
    std::array<Share, ENTERPRISES> enterprises{};
    StateBonds bonds;
    std::array<ClientLoan, CLIENTS> clients{};
    LoanConditions loanConditions;
    std::array<BankCredit, BANKS> banks{};
    float bankDebt = 0;          // the five credits together
    float levelSum = 0;          // S: the six levels together
    float levelSumPrevious = 0;  // S at the previous turn
    float dollarRate = 2000;     // of the configuration; scales every price
    // Derived values as last stored for the screens and the history.
    float currencyValue = 0;
    float securitiesValue = 0;
    float clientLoans = 0;
};

}  // namespace kvl
