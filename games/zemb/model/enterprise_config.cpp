/*
 * Derives start values from an EnterpriseConfig and checks names before they are accepted. The
 * count functions clamp on reading and leave the stored fields untouched, so loops and divisions
 * elsewhere can rely on at least 1. Capacity and staff are worked out from fixed capital at each
 * call, and no result is kept here.
 */
#include "zemb/model/enterprise_config.h"

#include <algorithm>
#include <cstring>

#include "shell/model/file_names.h"

namespace zemb {

int EnterprisesInPlay(const EnterpriseConfig& config) {
    // The explicit int is needed because the field is int16_t and the limit int; a stored 0 gives
    // 1, a 9 gives 4.
    return std::clamp<int>(config.enterprises, 1, MAX_ENTERPRISES);
}

int MarketsInPlay(const EnterpriseConfig& config) {
    return std::clamp<int>(config.markets, 1, MAX_MARKETS);
}

void ConfigSetDefaults(EnterpriseConfig& config) {
    // A default-constructed object is the source, so the member initialisers hold the numbers. A
    // field not copied below keeps the caller's value.
    const EnterpriseConfig base;
    config.demandShare1 = base.demandShare1;
    config.demandShare2 = base.demandShare2;
    config.moneyShare1 = base.moneyShare1;
    config.moneyShare2 = base.moneyShare2;
    config.maxDemand = base.maxDemand;
    config.initLevel = base.initLevel;
    config.finalLevel = base.finalLevel;
    config.stabStart = base.stabStart;
    config.stabDuration = base.stabDuration;
    config.distance = base.distance;
    config.transportCost = base.transportCost;
    config.moneySupply = base.moneySupply;
    config.creditTerm = base.creditTerm;
    config.creditKind = base.creditKind;
    config.initialWorkingCapital = base.initialWorkingCapital;
    config.fixedCapital = base.fixedCapital;
    config.depreciation = base.depreciation;
    config.stock = base.stock;
    config.unitCost = base.unitCost;
    config.capBase = base.capBase;
    config.capInit = base.capInit;
}

double ConfigStartCapacity(const EnterpriseConfig& config, int good) {
    const double base = config.capBase[good];
    // Guards the division. Otherwise capacity scales linearly: capital 7800 on base 5200 with
    // capInit 20 gives 30.
    if (base == 0) return 0;
    return config.fixedCapital[good] / base * config.capInit[good];
}

double ConfigStartStaff(const EnterpriseConfig& config, int good) {
    return config.fixedCapital[good] / CAPITAL_PER_STAFF;
}

double ConfigCreditLimit(const EnterpriseConfig& config) {
    double fixedAssets = 0;
    for (float capital : config.fixedCapital) fixedAssets += capital;
    return (fixedAssets + config.initialDeposit + config.initialWorkingCapital) * CREDIT_LIMIT_SHARE;
}

bool ConfigMarketNameValid(const char* name) {
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > MARKET_NAME_LEN) return false;
    for (std::size_t i = 0; i < length; ++i) {
        // Without the unsigned cast, Cyrillic bytes above 0x7F could be negative and count as
        // control characters.
        if (static_cast<unsigned char>(name[i]) <= ' ' || name[i] == 0x7F) return false;
    }
    return true;
}

bool ConfigFileNameValid(const char* name) {
    return shell::FileBaseNameValid(name, CONFIG_FILE_NAME_LEN);
}

}  // namespace zemb
