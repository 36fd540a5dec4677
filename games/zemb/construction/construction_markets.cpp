// Construction mode: the market editors (demand and money shares, demand dynamics, economy).
#include <cmath>
#include <cstdio>
#include <string>

#include "bar_menu.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"
#include "zemb/construction/construction.h"
#include "zemb/construction/construction_form.h"
#include "zemb/game.h"
#include "zemb/topics.h"

namespace zemb {
namespace {

// --- shares of goods 1 and 2 per market; good 3 has the rest ---

constexpr const char* DEMAND_SHARES_TITLE = "Доля потребности в товарах по рынкам (%)";
constexpr const char* MONEY_SHARES_TITLE = "Доля денежной массы покупателей по рынкам (%) ";
constexpr const char* GOOD_ROWS[] = {" товар 1", " товар 2", " товар 3"};
constexpr const char* MSG_OVER_100 = "    На рынке      сумма больше 100% ";
constexpr int MSG_OVER_100_GAP = 15;
constexpr int SHARES_COL = 12, SHARES_PITCH = 12, SHARES_NAME_ROW = 2, SHARES_FIRST_ROW = 4;
constexpr int SHARES_ROW_STEP = 2;
constexpr int SHARE_MS = 2000;

bool moneyForm = false;  // which shares the form edits

int SharesColumn(int market) {
    return SHARES_COL + SHARES_PITCH * market;
}

int SharesRow(int good) {
    return SHARES_FIRST_ROW + SHARES_ROW_STEP * good;
}

// Good 3's share: 100 less the whole parts of goods 1 and 2.
double RestShare(int market) {
    if (moneyForm) return 100 - config.moneyShare1[market] - config.moneyShare2[market];
    return 100 - std::trunc(config.demandShare1[market]) - std::trunc(config.demandShare2[market]);
}

double RestShareWith(const ui::NumberField& f, double value) {
    const int m = f.item;
    const double s1 = f.kind == 0 ? value : moneyForm ? config.moneyShare1[m] : config.demandShare1[m];
    const double s2 = f.kind == 1 ? value : moneyForm ? config.moneyShare2[m] : config.demandShare2[m];
    return 100 - std::trunc(s1) - std::trunc(s2);
}

void ShowRestShares() {
    for (int m = 0; m < MarketsInPlay(config); ++m) {
        ui::WinPutsAt(WIN_SHARES, SharesColumn(m), SharesRow(2), "      ");
        ui::WinPrintAt(WIN_SHARES, SharesColumn(m), SharesRow(2), "%.0f", RestShare(m));
    }
}

// A share that would leave good 3 below 0 is not taken: the old share is stored back and the
// market's fields are edited again.
ui::FieldOutcome CheckShare(const ui::NumberField& f, double& value) {
    if (RestShareWith(f, value) < 0) {
        ConsMessageNumbered(MSG_OVER_100, MSG_OVER_100_GAP, f.item + 1, SHARE_MS);
        value = f.real != nullptr    ? static_cast<double>(*f.real)
                : f.whole != nullptr ? *f.whole + f.shownAdd
                                     : 0;
        return ui::FieldOutcome::MoveTo(f.item);  // the market's first field
    }
    return ui::FieldOutcome::Accept();
}

int LeaveShares() {
    for (int m = 0; m < MarketsInPlay(config); ++m) {
        if (RestShare(m) < 0) {
            ConsMessageNumbered(MSG_OVER_100, MSG_OVER_100_GAP, m + 1, SHARE_MS);
            return m;
        }
    }
    return -1;
}

void RunSharesForm(bool money) {
    moneyForm = money;
    const int markets = MarketsInPlay(config);
    ui::WinOpen(WIN_SHARES);
    const char* title = money ? MONEY_SHARES_TITLE : DEMAND_SHARES_TITLE;
    ui::WinPutsAt(WIN_SHARES, 16, 0, title);
    for (int g = 0; g < GOODS; ++g) ui::WinPutsAt(WIN_SHARES, 0, SharesRow(g), GOOD_ROWS[g]);
    ui::FieldForm form = ConstructionForm();
    form.check = CheckShare;
    form.refresh = ShowRestShares;
    form.leave = LeaveShares;
    for (int m = 0; m < markets; ++m) {
        ui::WinPutsAt(WIN_SHARES, SharesColumn(m), SHARES_NAME_ROW, config.marketNames[m].data());
    }
    // Fields market by market in each row: good 1 of market m is field m.
    for (int g = 0; g < 2; ++g) {
        for (int m = 0; m < markets; ++m) {
            ui::NumberField f;
            f.window = WIN_SHARES;
            f.col = static_cast<int16_t>(SharesColumn(m));
            f.row = static_cast<int16_t>(SharesRow(g));
            f.kind = static_cast<int16_t>(g);
            f.item = static_cast<int16_t>(m);
            if (money) {
                f.width = 3;
                f.format = "%3d";
                f.whole = g == 0 ? &config.moneyShare1[m] : &config.moneyShare2[m];
            } else {
                f.width = 5;
                f.format = "%5.1f";
                f.real = g == 0 ? &config.demandShare1[m] : &config.demandShare2[m];
            }
            form.fields.push_back(f);
        }
    }
    ui::FieldFormLinkByPlace(form);
    ConstructionFormRun(form);
    ui::WinClose(WIN_SHARES);
}

// --- demand dynamics ---

enum DynamicsRow { MAX_DEMAND, INIT_LEVEL, FINAL_LEVEL, STAB_START, STAB_DURATION, DYNAMICS_ROWS };

struct DynamicsRowSpec {
    const char* caption;
    const char* caption2;  // second line of the caption, or nullptr
    int row;               // the field's row
    int16_t width;
    double low, high;
    const char* refusal;
};

constexpr int16_t NO_LOW_LIMIT = -32768;
const DynamicsRowSpec DYNAMICS[DYNAMICS_ROWS] = {
    {"максимальная потребность", nullptr, 4, 4, MAX_DEMAND_MIN, MAX_DEMAND_MAX,
     "  ПОТРЕБНОСТЬ ИЗМЕНЯЕТСЯ от 10 до 9999 "},
    {"начальная (в % от max)", nullptr, 6, 3, 0, DEMAND_LEVEL_MAX, "  ПОТРЕБНОСТЬ ИЗМЕНЯЕТСЯ от 0 до 300 "},
    {"конечная  (в % от max)", nullptr, 8, 3, 0, DEMAND_LEVEL_MAX, "  ПОТРЕБНОСТЬ ИЗМЕНЯЕТСЯ от 0 до 300 "},
    {"начало периода стабилизации", "потребности (номер партии) ", 11, 2, NO_LOW_LIMIT, STAB_START_MAX,
     "    МАКСИМАЛЬНОЕ ЧИСЛО ПАРТИЙ  12  "},
    {"длительность периода", "стабилизации (%) ", 14, 3, 0, STAB_DURATION_MAX,
     "   ПЕРИОД СТАБИЛИЗАЦИИ до 100 %  "},
};
constexpr const char* DYNAMICS_TITLE = "Характеристики рынка";
constexpr const char* MSG_CONTRADICTORY = "  ПРОТИВОРЕЧИВЫЕ ДАННЫЕ на рынке    ";
constexpr int MSG_CONTRADICTORY_GAP = 35;
constexpr int DYNAMICS_COL = 30, DYNAMICS_PITCH = 9, DYNAMICS_NAME_ROW = 2;
constexpr int DYNAMICS_NAME_CHARS = DYNAMICS_PITCH - 1;  // names cut so that the columns stay apart
constexpr int DYNAMICS_REFUSAL_MS = 1500, CONTRADICTORY_MS = 2000;

int dynamicsMarkets = 0;

int DynamicsColumn(int market) {
    return DYNAMICS_COL + DYNAMICS_PITCH * market;
}

// Every market in play needs a stabilisation start or an initial level of 100 %.
int LeaveDynamics() {
    for (int m = 0; m < dynamicsMarkets; ++m) {
        if (config.stabStart[m] == 0 && config.initLevel[m] != 100) {
            ConsMessageNumbered(MSG_CONTRADICTORY, MSG_CONTRADICTORY_GAP, m + 1, CONTRADICTORY_MS);
            return STAB_START * dynamicsMarkets + m;
        }
    }
    return -1;
}

int16_t* DynamicsValue(int row, int market) {
    switch (row) {
        case MAX_DEMAND:
            return &config.maxDemand[market];
        case INIT_LEVEL:
            return &config.initLevel[market];
        case FINAL_LEVEL:
            return &config.finalLevel[market];
        case STAB_START:
            return &config.stabStart[market];
        default:
            return &config.stabDuration[market];
    }
}

// --- economy ---

constexpr const char* MSG_TAX = "     Налог не менее 0 и не более 100  ";
constexpr int TAX_MS = 1000;
constexpr int ECONOMY_FIELD_COL = 30, MONEY_COL = 1, MONEY_PITCH = 11;
enum EconomyKind { INFLATION, PROFIT_TAX, MONEY_SUPPLY };

}  // namespace

void EditMarketCharacteristics() {
    static const shell::BarItem items[] = {{.topic = topic::DEMAND_SHARES, .open = EditDemandShares},
                                           {.topic = topic::MONEY_SHARES, .open = EditMoneyShares},
                                           {.topic = topic::DEMAND_DYNAMICS, .open = EditDemandDynamics},
                                           {.topic = topic::ECONOMY, .open = EditEconomyParameters}};
    shell::BarMenuRun({.menu = MENU_MARKET_BAR,
                       .item = &hMenuItem,
                       .items = items,
                       .keyLine = [] { KeyLegendShow(KeyLine::Screen); },
                       .onLeave = [] { pc::textbackground(7); }});
}

void EditDemandShares() {
    RunSharesForm(false);
}

void EditMoneyShares() {
    RunSharesForm(true);
}

void EditDemandDynamics() {
    dynamicsMarkets = MarketsInPlay(config);
    ui::WinOpen(WIN_DYNAMICS);
    ui::WinPutsAt(WIN_DYNAMICS, 26, 0, DYNAMICS_TITLE);
    for (int m = 0; m < dynamicsMarkets; ++m) {
        // The leading blanks of a name go first, so that they do not push its end out.
        std::string name(config.marketNames[m].data());
        name.erase(0, name.find_first_not_of(' '));
        ui::WinPutsAt(WIN_DYNAMICS, DynamicsColumn(m), DYNAMICS_NAME_ROW,
                      name.substr(0, DYNAMICS_NAME_CHARS).c_str());
    }
    ui::FieldForm form = ConstructionForm();
    form.message = [](const char* text) { GameMessage(text, DYNAMICS_REFUSAL_MS); };
    form.leave = LeaveDynamics;
    for (int r = 0; r < DYNAMICS_ROWS; ++r) {
        const DynamicsRowSpec& spec = DYNAMICS[r];
        if (spec.caption2 == nullptr) {
            ui::WinPutsAt(WIN_DYNAMICS, 1, spec.row, spec.caption);
        } else {
            ui::WinPutsAt(WIN_DYNAMICS, 1, spec.row - 1, spec.caption);
            ui::WinPutsAt(WIN_DYNAMICS, 1, spec.row, spec.caption2);
        }
        for (int m = 0; m < dynamicsMarkets; ++m) {
            ui::NumberField f;
            f.window = WIN_DYNAMICS;
            f.col = static_cast<int16_t>(DynamicsColumn(m));
            f.row = static_cast<int16_t>(spec.row);
            f.width = spec.width;
            f.format = "%4d";
            f.whole = DynamicsValue(r, m);
            f.range = ui::FieldRange{.low = spec.low, .high = spec.high, .below = spec.refusal};
            f.kind = static_cast<int16_t>(r);
            f.item = static_cast<int16_t>(m);
            form.fields.push_back(f);
        }
    }
    ui::FieldFormLinkByPlace(form);
    ConstructionFormRun(form);
    ui::WinClose(WIN_DYNAMICS);
}

void EditEconomyParameters() {
    const int markets = MarketsInPlay(config);
    ui::WinOpen(WIN_ECONOMY);
    ui::WinPutsAt(WIN_ECONOMY, 1, 1, "Средний уровень инфляции , %");
    ui::WinPutsAt(WIN_ECONOMY, 1, 3, "Налог на прибыль ,         %");
    ui::WinOpen(WIN_ECONOMY_LOWER);
    ui::WinPutsAt(WIN_ECONOMY_LOWER, 1, 1, "Денежная масса по рынкам   ");
    for (int m = 0; m < markets; ++m) {
        ui::WinPutsAt(WIN_ECONOMY_LOWER, MONEY_COL + MONEY_PITCH * m, 3, config.marketNames[m].data());
    }
    ui::FieldForm form = ConstructionForm();
    form.message = [](const char* text) { GameMessage(text, TAX_MS); };
    ui::NumberField inflation;
    inflation.window = WIN_ECONOMY;
    inflation.col = ECONOMY_FIELD_COL;
    inflation.row = 1;
    inflation.width = 3;
    inflation.format = "%3d";
    inflation.whole = &config.inflation;
    inflation.kind = INFLATION;
    inflation.down = 1;
    form.fields.push_back(inflation);
    ui::NumberField tax;
    tax.window = WIN_ECONOMY;
    tax.col = ECONOMY_FIELD_COL;
    tax.row = 3;
    tax.width = 5;
    tax.format = "%5.1f";
    tax.real = &config.profitTax;
    tax.range = ui::FieldRange{.low = 0, .high = PROFIT_TAX_MAX, .below = MSG_TAX};
    tax.kind = PROFIT_TAX;
    tax.up = 0;
    tax.down = 2;
    form.fields.push_back(tax);
    for (int m = 0; m < markets; ++m) {
        ui::NumberField money;
        money.window = WIN_ECONOMY_LOWER;
        money.col = static_cast<int16_t>(MONEY_COL + MONEY_PITCH * m);
        money.row = 5;
        money.width = 7;
        money.format = "%.1f";
        money.real = &config.moneySupply[m];
        money.kind = MONEY_SUPPLY;
        money.item = static_cast<int16_t>(m);
        money.up = 1;
        form.fields.push_back(money);
    }
    ConstructionFormRun(form);
    ui::WinClose(WIN_ECONOMY_LOWER);
    ui::WinClose(WIN_ECONOMY);
}

}  // namespace zemb
