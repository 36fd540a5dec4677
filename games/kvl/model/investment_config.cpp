#include "kvl/model/investment_config.h"

#include <cstring>

#include "kvl/model/portfolio_values.h"

namespace kvl {
namespace {

constexpr std::array<const char*, CONFIG_NAMES> BUILT_IN_NAMES = {
    "СТРЕЛЕЦ", "АНДРОМЕДА", "БЛИЗНЕЦЫ", "АВТОМАЗ",  "МЕТАЛЛУРГ", "ЭЛЕКТРОН",
    "КОМБАНК", "СОЦБАНК",   "МОЙБАНК",  "ТВОЙБАНК", "НАШБАНК",
};

void CopyName(InstitutionName& target, const char* name) {
    target.fill('\0');
    if (name == nullptr) return;
    std::strncpy(target.data(), name, CONFIG_NAME_LENGTH);
}

}  // namespace

std::array<InstitutionName, CONFIG_NAMES> ConfigBuiltInNames() {
    std::array<InstitutionName, CONFIG_NAMES> names{};
    for (int i = 0; i < CONFIG_NAMES; ++i) CopyName(names[i], BUILT_IN_NAMES[i]);
    return names;
}

void ConfigSetDefaults(InvestmentConfig& config) {
    config.values = CONFIG_DEFAULTS;
}

const char* ConfigName(const InvestmentConfig& config, int index) {
    if (index < 0 || index >= CONFIG_NAMES) return "";
    return config.names[index].data();
}

void ConfigSetName(InvestmentConfig& config, int index, const char* name) {
    if (index < 0 || index >= CONFIG_NAMES) return;
    CopyName(config.names[index], name);
}

void ConfigApply(const InvestmentConfig& config, PortfolioState& state) {
    const auto& v = config.values;
    state.currentAccount = v[CONFIG_CURRENT_ACCOUNT];
    state.deposit = v[CONFIG_DEPOSIT];
    state.minDeposit = v[CONFIG_MIN_DEPOSIT];
    for (int c = 0; c < CURRENCIES; ++c) {
        const int at = CONFIG_CURRENCY + 3 * c;
        state.currency[c].quantity = v[at];
        state.currency[c].minSale = v[at + 1];
        state.currency[c].minPurchase = v[at + 2];
    }
    for (int i = 0; i < FUNDS; ++i) state.funds[i].holding = v[CONFIG_FUND_HOLDINGS + i];
    for (int i = 0; i < ENTERPRISES; ++i) state.enterprises[i].holding = v[CONFIG_ENTERPRISE_HOLDINGS + i];
    state.bonds.holding = v[CONFIG_BOND_HOLDING];
    state.dollarRate = v[CONFIG_DOLLAR_RATE];
    PortfolioSetBasePrices(state);
}

}  // namespace kvl
