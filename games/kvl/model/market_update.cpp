#include "kvl/model/market_update.h"

#include <cmath>

#include "kvl/model/bank_offers.h"
#include "kvl/model/portfolio_values.h"

namespace kvl {

const char CREDIT_OVERDUE_LINE1[] = " Кредит не погашен в срок. ";
const char CREDIT_OVERDUE_LINE2[] = " Процентная ставка удвоена. ";
const char CLIENT_REPAYS_FORMAT[] = "Клиент %1d погашает кредит";
const char CLIENT_REPAID_SUM_FORMAT[] = "Возвращаемая сумма: %7.0f руб.";

namespace {

// The waves of the levels, the same for the funds and the enterprises.
struct Wave {
    double amplitude;
    double period;  // turns
    double base;
    double phase;
};
constexpr Wave WAVES[3] = {{400, 40, 2000, 0.1}, {300, 20, 1500, 0.2}, {200, 30, 1400, 0.0}};
constexpr double WAVE_CIRCLE = 6.28;  // as the game has it, not 2 pi

constexpr double BASE_DOLLAR_RATE = 1580;
constexpr double CURRENCY_SPREAD = 0.98;
constexpr double FUND_SPREAD = 0.96;
constexpr double ENTERPRISE_SPREAD = 0.97;
constexpr double BOND_SPREAD = 0.97;
constexpr double FUND_PRICE_FACTOR = 45;
constexpr double ENTERPRISE_PRICE_FACTOR = 63;
constexpr double SMALLEST_CREDIT = 0.7;

void MoveLevel(Share& share, const Wave& w, int t) {
    const double level = w.amplitude * std::sin(WAVE_CIRCLE / w.period * (t + 1) + w.phase) + w.base +
                         std::pow(share.purchaseVolume, 0.45) - std::pow(share.saleVolume, 0.35);
    share.level = static_cast<float>(level);
    share.purchaseVolume = 0;
    share.saleVolume = 0;
}

void SetSharePrice(Share& share, double factor, double spread, double d, double scale,
                   pc::RandomSource& random) {
    const double x = (share.level / 53.0 + share.dividend / 300.0) / (d / 100 + 2) * factor + 50;
    share.sellingPrice = static_cast<float>((x - pc::RandomScaled(random, 101)) * scale);
    share.buyingPrice = static_cast<float>(share.sellingPrice * spread);
}

}  // namespace

double MarketDepositRate(double levelSum, double levelSumPrevious, pc::RandomSource& random) {
    double rate = std::fabs(std::trunc(17 - (levelSum - levelSumPrevious) * 0.03));
    if (rate > 20) {
        rate = 20 + (50 - pc::RandomScaled(random, 101)) / 20.0;
    } else if (rate <= 1) {
        rate = 4 + (50 - pc::RandomScaled(random, 101)) / 50;  // whole-number division: 3, 4 or 5
    }
    return rate;
}

MarketMessages MarketUpdate(PortfolioState& s, pc::RandomSource& random) {
    random.SeedFromClock();
    const int t = s.turn;
    MarketMessages messages;

    double sum = 0;
    for (int i = 0; i < FUNDS; ++i) {
        MoveLevel(s.funds[i], WAVES[i], t);
        sum += s.funds[i].level;
    }
    for (int i = 0; i < ENTERPRISES; ++i) {
        MoveLevel(s.enterprises[i], WAVES[i], t);
        sum += s.enterprises[i].level;
    }
    s.levelSum = static_cast<float>(sum);

    const bool thirdTurn = (t + 1) % 3 == 0;
    if (thirdTurn)
        s.depositRate = static_cast<float>(MarketDepositRate(s.levelSum, s.levelSumPrevious, random));
    s.levelSumPrevious = s.levelSum;
    if (thirdTurn) {
        for (BankCredit& b : s.banks) BankMakeOffer(b, s.depositRate, s.turn, random);
    }

    const double d = s.depositRate;
    const double scale = s.dollarRate / BASE_DOLLAR_RATE;
    CurrencyAccount& usd = s.currency[USD];
    CurrencyAccount& dm = s.currency[DM];
    usd.sellingRate = static_cast<float>(
        ((30.0 * t + 1400) * 1.5 / std::pow(1 + d / 100, 3) + pc::RandomScaled(random, 101) - 50) * scale);
    usd.buyingRate = static_cast<float>(usd.sellingRate * CURRENCY_SPREAD);
    dm.sellingRate = static_cast<float>(usd.sellingRate / (pc::RandomScaled(random, 31) / 100.0 + 1.3));
    dm.buyingRate = static_cast<float>(dm.sellingRate * CURRENCY_SPREAD);

    for (Share& f : s.funds) SetSharePrice(f, FUND_PRICE_FACTOR, FUND_SPREAD, d, scale, random);
    for (Share& e : s.enterprises)
        SetSharePrice(e, ENTERPRISE_PRICE_FACTOR, ENTERPRISE_SPREAD, d, scale, random);
    s.bonds.sellingPrice = static_cast<float>(
        (s.bonds.nominal * 0.23 / (d / 100 + 0.5) * 3.1 + pc::RandomScaled(random, 101) / 10.0 - 5) * scale);
    s.bonds.buyingPrice = static_cast<float>(s.bonds.sellingPrice * BOND_SPREAD);

    for (int b = 0; b < BANKS; ++b) {
        BankCredit& bank = s.banks[b];
        if (bank.credit > 0 && bank.dueTurn != NO_DUE_TURN && t >= bank.dueTurn) {
            messages.push_back({MarketMessageKind::creditOverdue, static_cast<int16_t>(b), bank.credit});
            bank.rate *= 2;
            bank.dueTurn = NO_DUE_TURN;
        }
    }
    for (BankCredit& bank : s.banks) bank.repaid = 0;

    for (int c = 0; c < CLIENTS; ++c) {
        ClientLoan& client = s.clients[c];
        if (client.dueTurn > 0 && client.dueTurn < t + 1) {
            messages.push_back({MarketMessageKind::clientRepays, static_cast<int16_t>(c), client.debt});
            s.currentAccount = static_cast<float>(static_cast<double>(s.currentAccount) + client.debt);
            client = ClientLoan{};
        }
    }

    PortfolioStoreValues(s);
    const double netAssets = PortfolioNetAssets(s);
    for (BankCredit& bank : s.banks) {
        BankCapCredit(bank, netAssets);
        if (bank.credit < SMALLEST_CREDIT) bank.credit = 0;
    }
    return messages;
}

}  // namespace kvl
