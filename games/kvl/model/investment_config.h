// The configuration of a block: starting balances and holdings, currency minima, the dollar rate and
// the names of the funds, enterprises and banks.
#pragma once
#include <array>
#include <cstdint>

#include "kvl/model/portfolio_state.h"

namespace kvl {

constexpr int CONFIG_VALUES = 17;
// Where each value stands in the record (and in the file).
constexpr int CONFIG_CURRENT_ACCOUNT = 0;
constexpr int CONFIG_DEPOSIT = 1;
constexpr int CONFIG_MIN_DEPOSIT = 2;
constexpr int CONFIG_CURRENCY =
    3;  // per currency: quantity, minimum sale, minimum purchase (USD 3-5, DM 6-8)
constexpr int CONFIG_FUND_HOLDINGS = 9;
constexpr int CONFIG_ENTERPRISE_HOLDINGS = 12;
constexpr int CONFIG_BOND_HOLDING = 15;
constexpr int CONFIG_DOLLAR_RATE = 16;

struct ConfigBounds {
    float low;
    float high;
};
// The bounds of the value editor; a file is taken only with every value inside them.
// clang-format off
constexpr std::array<ConfigBounds, CONFIG_VALUES> CONFIG_BOUNDS = {{
    {0, 500000}, {0, 100000}, {0, 100000},                        // accounts
    {0, 500}, {0, 500}, {0, 500}, {0, 1000}, {0, 500}, {0, 500},  // USD, DM
    {0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100}, {0, 100},   // shares
    {0, 100},                                                     // bonds
    {10, 100000},                                                 // dollar rate
}};
constexpr std::array<float, CONFIG_VALUES> CONFIG_DEFAULTS = {
    50000, 10000, 5000,
    100, 10, 10, 200, 15, 20,
    0, 0, 0, 0, 0, 0,
    50,
    2000,
};
// clang-format on

constexpr int CONFIG_NAMES = 11;
constexpr int CONFIG_NAME_LENGTH = 10;
// Where each group of names starts: funds 0-2, enterprises 3-5, banks 6-10.
constexpr int NAME_FUNDS = 0;
constexpr int NAME_ENTERPRISES = 3;
constexpr int NAME_BANKS = 6;

using InstitutionName = std::array<char, CONFIG_NAME_LENGTH + 1>;  // code page 866, ends with 0

// The names a program starts with.
std::array<InstitutionName, CONFIG_NAMES> ConfigBuiltInNames();

struct InvestmentConfig {
    std::array<float, CONFIG_VALUES> values = CONFIG_DEFAULTS;
    std::array<InstitutionName, CONFIG_NAMES> names = ConfigBuiltInNames();
};

// The 17 values get their defaults; the names stay as they are.
void ConfigSetDefaults(InvestmentConfig& config);

// Name i (0 to 10), code page 866.
const char* ConfigName(const InvestmentConfig& config, int index);
// Stores name i, cut to 10 characters.
void ConfigSetName(InvestmentConfig& config, int index, const char* name);

// Copies the record into the state: balances, currency, holdings, dollar rate, and every price and
// rate from the base tables at that dollar rate.
void ConfigApply(const InvestmentConfig& config, PortfolioState& state);

}  // namespace kvl
