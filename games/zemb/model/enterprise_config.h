// The game configuration: markets, bank, economy and the enterprise's start data.
#pragma once
#include <array>
#include <cstdint>

namespace zemb {

constexpr int MAX_ENTERPRISES = 4;  // the player and up to three competitors
constexpr int MAX_MARKETS = 5;
constexpr int GOODS = 3;
constexpr int CREDIT_KINDS = 3;

enum CreditKind : int16_t { CREDIT_SHORT = 0, CREDIT_MEDIUM = 1, CREDIT_LONG = 2 };

constexpr int MARKET_NAME_LEN = 10;
constexpr int CONFIG_NAME_LEN = 19;      // the configuration name shown in play and in the report
constexpr int CONFIG_PATH_LEN = 49;      // the configuration path
constexpr int CONFIG_FILE_NAME_LEN = 8;  // a new configuration file's name, without ".fki"
constexpr const char* WORK_CONFIG_FILE = "temp.tmp";
constexpr const char* CONFIG_EXTENSION = ".fki";
constexpr const char* BASE_VARIANT_NAME = "базовый вариант";

// Limits of the construction editors; the reader refuses what they would refuse.
constexpr int COMPETITORS_MAX = 3;
constexpr int MAX_DEMAND_MIN = 10, MAX_DEMAND_MAX = 9999;
constexpr int DEMAND_LEVEL_MAX = 300;  // initial and final level, % of the maximum
constexpr int STAB_START_MAX = 12;     // a turn; not bounded below
constexpr int STAB_DURATION_MAX = 100;
constexpr double PROFIT_TAX_MAX = 100.0;
constexpr double FIXED_CAPITAL_MIN = 1000.0, FIXED_CAPITAL_MAX = 100000.0;
constexpr double DEPRECIATION_MIN = 1.0, DEPRECIATION_MAX = 20.0;
constexpr double UNIT_COST_MIN = 1.0, UNIT_COST_MAX = 10000.0;
// Fields without limits of their own take digits and points only: a real field of seven
// characters holds 0 to 9999999, a whole-number field what its 16 bits hold.
constexpr double REAL_FIELD_MAX = 9999999.0;
constexpr int WHOLE_FIELD_MAX = 32767;

using MarketName = std::array<char, MARKET_NAME_LEN + 1>;
template <typename T>
using PerMarket = std::array<T, MAX_MARKETS>;
template <typename T>
using PerGood = std::array<T, GOODS>;
template <typename T>
using PerKind = std::array<T, CREDIT_KINDS>;

// The member initialisers are the program's static defaults.
struct EnterpriseConfig {
    int16_t enterprises = 1;  // 1 plus the number of competitors
    int16_t markets = 5;
    PerMarket<MarketName> marketNames = {MarketName{"  Поволжье"}, MarketName{"  Урал    "},
                                         MarketName{"Зап.Сибирь"}, MarketName{"Дал.Восток"},
                                         MarketName{"  Центр   "}};

    PerMarket<float> demandShare1 = {10, 10, 10, 10, 50};  // % of the demand level; good 3 has the rest
    PerMarket<float> demandShare2 = {65, 65, 65, 65, 20};
    PerMarket<int16_t> moneyShare1 = {30, 30, 30, 30, 30};  // % of the money supply
    PerMarket<int16_t> moneyShare2 = {40, 40, 40, 40, 40};
    PerMarket<int16_t> maxDemand = {200, 150, 500, 300, 600};
    PerMarket<int16_t> initLevel = {10, 30, 20, 10, 20};  // % of the maximum
    PerMarket<int16_t> finalLevel = {10, 30, 20, 5, 40};
    PerMarket<int16_t> stabStart = {3, 3, 3, 3, 3};          // a turn
    PerMarket<int16_t> stabDuration = {10, 30, 70, 40, 20};  // % of the turns after the start
    PerMarket<float> distance = {1.0f, 0.5f, 2.0f, 4.0f, 3.0f};
    PerMarket<float> transportCost = {2.7f, 2.7f, 2.7f, 3.3f, 3.7f};
    PerMarket<float> moneySupply = {20000, 15000, 50000, 30000, 60000};

    PerKind<int16_t> creditRate = {50, 30, 20};  // % per turn
    PerKind<int16_t> creditTerm = {3, 7, 12};    // turns; not stored in the file
    int16_t depositRate = 20;
    int16_t inflation = 7;
    float profitTax = 32.0f;

    float initialCredit = 0;
    float initialDeposit = 0;
    float initialWorkingCapital = 50000;
    int16_t creditKind = CREDIT_LONG;  // kind of the initial credit

    PerGood<float> fixedCapital = {5200, 7410, 15240};
    PerGood<float> depreciation = {2.0f, 3.0f, 1.5f};  // % per turn
    PerGood<float> stock = {0, 0, 0};
    PerGood<float> unitCost = {71.3f, 64.1f, 83.7f};

    // Derived, not stored in the file.
    PerGood<float> capBase = {5200, 7410, 15240};  // fixed capital at which capacity is capInit
    PerGood<float> capInit = {20, 31, 50};
};

// Counts in play, always within the tables.
int EnterprisesInPlay(const EnterpriseConfig& config);
int MarketsInPlay(const EnterpriseConfig& config);

// Puts the base variant in place: market, credit-term, production and start values; the counts,
// names, credit and deposit rates, inflation, profit tax, initial credit and deposit stay.
void ConfigSetDefaults(EnterpriseConfig& config);

constexpr double CAPITAL_PER_STAFF = 31.0;  // fixed capital a worker needs
constexpr double CREDIT_LIMIT_SHARE = 0.6;  // of the assets, what the bank lends

// Capacity of a good at the start of a block (slot 0) and its staff, from the fixed capital.
double ConfigStartCapacity(const EnterpriseConfig& config, int good);
double ConfigStartStaff(const EnterpriseConfig& config, int good);

// Credit limit of the enterprise editor: (fixed capital + deposit + initial working capital) x
// CREDIT_LIMIT_SHARE.
double ConfigCreditLimit(const EnterpriseConfig& config);

// A market name as the editor may take it: 1 to 10 characters, no blanks or control characters
// (a blank would split the name in the file).
bool ConfigMarketNameValid(const char* name);
// A new configuration file's name: 1 to 8 letters, digits, '_' or '-'; no path, drive or wildcard.
bool ConfigFileNameValid(const char* name);

}  // namespace zemb
