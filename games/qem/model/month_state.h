// The enterprise of the accounting game in the current month, the tax rates and the demand shifts.
// Default values are the start values of a block.
#pragma once
#include <array>
#include <cstdint>

namespace qem {

constexpr int MARKET_COUNT = 3;  // markets A, B, C

struct AccountingMonthState {
    float capacity = 64;          // production capacity of the month (units)
    float planVolume = 60;        // production volume chosen in the plan
    float production = 60;        // production of the month
    float sold = 47;              // units sold in the month
    float stock = 31;             // finished units in stock at the end of the month
    float price = 40;             // price of one unit
    float unitCost = 15;          // production cost of one unit
    float costs = 900;            // production costs of the month
    float investment = 0;         // capital investment of the month
    float fixedCapital = 1000;    // K at the start of the month
    float newFixedCapital = 890;  // K' after depreciation and investment
    float depreciation = 120;     // depreciation of the month
    float labour = 89;            // L = K' / 10
    float profit = 0;             // profit after taxes
    float profitTax = 0;          // profit tax of the month
    float cash = 645;             // the model's money on the settlement account
    std::array<float, MARKET_COUNT> demand{2, 22, 23};
    int16_t monthsInBlock = 0;   // months computed in the block
    int16_t monthInQuarter = 0;  // 0 .. 2
    int16_t quarterInBlock = 0;  // quarters closed in the block
    int16_t postingPending = 0;  // a computed month waits for its posting
};

// Fractions; the editor shows them in percent, the minimum wage times 1000000.
struct TaxRates {
    float vat = 0.20f;
    float payrollContribution = 0.42f;  // charged on the wage fund
    float incomeTax = 0.12f;            // withheld from wages
    float pensionFromWages = 0.01f;     // withheld from wages for the pension fund
    float propertyTax = 0.015f;
    float otherTaxes = 0.004f;
    float profitTaxRate = 0.38f;
    float minimumWage = 0.01462f;  // money per worker and month
};

// Added to the demand of markets A, B, C in every month of the program run.
using DemandShift = std::array<float, MARKET_COUNT>;

}  // namespace qem
