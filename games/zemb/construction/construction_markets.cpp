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
// With one byte per letter the blanks after "рынке" take columns 12 to 17, so the market number
// lands inside them. The gap has to be recounted when the text changes.
constexpr int MSG_OVER_100_GAP = 15;
constexpr int SHARES_COL = 12, SHARES_PITCH = 12, SHARES_NAME_ROW = 2, SHARES_FIRST_ROW = 4;
constexpr int SHARES_ROW_STEP = 2;
constexpr int SHARE_MS = 2000;

// Columns and rows are worked out from the market and good numbers counted from 0: market 2 starts
// at column 12 + 12 * 2 = 36, and good 2, the third, is on row 4 + 2 * 2 = 8.
int SharesColumn(int market) {
    return SHARES_COL + SHARES_PITCH * market;
}

int SharesRow(int good) {
    return SHARES_FIRST_ROW + SHARES_ROW_STEP * good;
}

// Good 3's share: 100 less the whole parts of goods 1 and 2.
// money: the money shares, else the demand shares.
double RestShare(const Session& s, bool money, int market) {
    if (money) return 100 - s.config.moneyShare1[market] - s.config.moneyShare2[market];
    // Each demand share loses its fraction before the subtraction: 33.9 and 33.9 leave 100 - 33 -
    // 33 = 34, not 32.2. RestShareWith has to round the same way, or the check while typing and
    // the check on leaving would disagree.
    return 100 - std::trunc(s.config.demandShare1[market]) - std::trunc(s.config.demandShare2[market]);
}

// The same sum as RestShare, but with value standing in for the stored share of the field's own
// good, so a share can be judged before it is taken. Kind 0 is good 1 and kind 1 is good 2. With
// 40 stored for good 1, typing 65 for good 2 gives 100 - 40 - 65 = -5, which CheckShare turns
// down.
double RestShareWith(const Session& s, bool money, const ui::NumberField& f, double value) {
    const int m = f.item;
    const double s1 = f.kind == 0 ? value : money ? s.config.moneyShare1[m] : s.config.demandShare1[m];
    const double s2 = f.kind == 1 ? value : money ? s.config.moneyShare2[m] : s.config.demandShare2[m];
    return 100 - std::trunc(s1) - std::trunc(s2);
}

void ShowRestShares(const Session& s, bool money) {
    for (int m = 0; m < MarketsInPlay(s.config); ++m) {
        // Six blanks go first so that a shorter number leaves no digits of the longer one before
        // it, as when 100 becomes 5.
        ui::WinPutsAt(WIN_SHARES, SharesColumn(m), SharesRow(2), "      ");
        ui::WinPrintAt(WIN_SHARES, SharesColumn(m), SharesRow(2), "%.0f", RestShare(s, money, m));
    }
}

// A share that would leave good 3 below 0 is not taken: the old share is stored back and the
// market's fields are edited again.
ui::FieldOutcome CheckShare(const Session& s, bool money, const ui::NumberField& f, double& value) {
    if (RestShareWith(s, money, f, value) < 0) {
        ConsMessageNumbered(MSG_OVER_100, MSG_OVER_100_GAP, f.item + 1, SHARE_MS);
        // The old share is given back as the field displays it, which for a whole number includes
        // shownAdd. A field bound to neither kind of number gives 0.
        value = f.real != nullptr    ? static_cast<double>(*f.real)
                : f.whole != nullptr ? *f.whole + f.shownAdd
                                     : 0;
        return ui::FieldOutcome::MoveTo(f.item);  // the market's first field
    }
    return ui::FieldOutcome::Accept();
}

// Catches sums that were over 100 when the form was opened, which CheckShare does not see until a
// share of that market is typed. The returned market number is also the number of its good 1
// field, where editing resumes; -1 lets the form close.
int LeaveShares(const Session& s, bool money) {
    for (int m = 0; m < MarketsInPlay(s.config); ++m) {
        if (RestShare(s, money, m) < 0) {
            ConsMessageNumbered(MSG_OVER_100, MSG_OVER_100_GAP, m + 1, SHARE_MS);
            return m;
        }
    }
    return -1;
}

// The fields point straight into s.config, so there is no separate copy to save or to discard on
// Esc. The callbacks hold the session by reference, and the form they belong to ends with this
// call.
void RunSharesForm(Session& s, bool money) {
    const int markets = MarketsInPlay(s.config);
    ui::WinOpen(WIN_SHARES);
    const char* title = money ? MONEY_SHARES_TITLE : DEMAND_SHARES_TITLE;
    ui::WinPutsAt(WIN_SHARES, 16, 0, title);
    for (int g = 0; g < GOODS; ++g) ui::WinPutsAt(WIN_SHARES, 0, SharesRow(g), GOOD_ROWS[g]);
    ui::FieldForm form = ConstructionForm();
    form.check = [&s, money](const ui::NumberField& f, double& value) {
        return CheckShare(s, money, f, value);
    };
    form.refresh = [&s, money] { ShowRestShares(s, money); };
    form.leave = [&s, money] { return LeaveShares(s, money); };
    for (int m = 0; m < markets; ++m) {
        ui::WinPutsAt(WIN_SHARES, SharesColumn(m), SHARES_NAME_ROW, s.config.marketNames[m].data());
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
            // Setting whole or real decides how a field is stored: money shares are whole numbers
            // 3 wide, demand shares are reals 5 wide with one decimal.
            if (money) {
                f.width = 3;
                f.format = "%3d";
                f.whole = g == 0 ? &s.config.moneyShare1[m] : &s.config.moneyShare2[m];
            } else {
                f.width = 5;
                f.format = "%5.1f";
                f.real = g == 0 ? &s.config.demandShare1[m] : &s.config.demandShare2[m];
            }
            form.fields.push_back(f);
        }
    }
    // No up or down field is set above, so the arrow links are left to this call, which has to
    // come after the last field is added. EditEconomyParameters sets its links by hand instead.
    ui::FieldFormLinkByPlace(form);
    ConstructionFormRun(form);
    ui::WinClose(WIN_SHARES);
}

// --- demand dynamics ---

enum DynamicsRow { MAX_DEMAND, INIT_LEVEL, FINAL_LEVEL, STAB_START, STAB_DURATION, DYNAMICS_ROWS };

// One entry describes a whole row, from which EditDemandDynamics makes one field per market in
// play, all sharing the limits and the refusal text.
struct DynamicsRowSpec {
    const char* caption;
    const char* caption2;  // second line of the caption, or nullptr
    int row;               // the field's row
    int16_t width;
    double low, high;
    const char* refusal;
};

// The smallest int16_t, so the lower limit turns away nothing the field could hold and the start
// of stabilisation may be negative. This is why that row's refusal speaks of a maximum alone.
constexpr int16_t NO_LOW_LIMIT = -32768;
// The entries must stand in the order of DynamicsRow, because the row number picks both the entry
// here and the value in DynamicsValue. The limits are also spelled out in the refusal texts, so
// changing a constant means changing its text as well.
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
// With one byte per letter the text is 36 long, so 35 is its last column. A single digit just
// fits, while the two digits of 10 would end at 37 and be left out by ConsMessageNumbered.
constexpr int MSG_CONTRADICTORY_GAP = 35;
constexpr int DYNAMICS_COL = 30, DYNAMICS_PITCH = 9, DYNAMICS_NAME_ROW = 2;
constexpr int DYNAMICS_NAME_CHARS = DYNAMICS_PITCH - 1;  // names cut so that the columns stay apart
constexpr int DYNAMICS_REFUSAL_MS = 1500, CONTRADICTORY_MS = 2000;

int DynamicsColumn(int market) {
    return DYNAMICS_COL + DYNAMICS_PITCH * market;
}

// Every market in play needs a stabilisation start or an initial level of 100 %.
int LeaveDynamics(const Session& s, int markets) {
    for (int m = 0; m < markets; ++m) {
        if (s.config.stabStart[m] == 0 && s.config.initLevel[m] != 100) {
            ConsMessageNumbered(MSG_CONTRADICTORY, MSG_CONTRADICTORY_GAP, m + 1, CONTRADICTORY_MS);
            // Fields are numbered row by row, markets within a row, so this is the stabilisation
            // start of market m. With 3 markets and m = 1 it is 3 * 3 + 1 = 10.
            return STAB_START * markets + m;
        }
    }
    return -1;
}

// Returns the address inside s.config that a field edits directly. The default branch serves
// STAB_DURATION, so a row added to the enum needs its own case or it would edit the durations.
int16_t* DynamicsValue(Session& s, int row, int market) {
    switch (row) {
        case MAX_DEMAND:
            return &s.config.maxDemand[market];
        case INIT_LEVEL:
            return &s.config.initLevel[market];
        case FINAL_LEVEL:
            return &s.config.finalLevel[market];
        case STAB_START:
            return &s.config.stabStart[market];
        default:
            return &s.config.stabDuration[market];
    }
}

// --- economy ---

constexpr const char* MSG_TAX = "     Налог не менее 0 и не более 100  ";
constexpr int TAX_MS = 1000;
constexpr int ECONOMY_FIELD_COL = 30, MONEY_COL = 1, MONEY_PITCH = 11;
enum EconomyKind { INFLATION, PROFIT_TAX, MONEY_SUPPLY };

}  // namespace

// The bar keeps its current item in s.hMenuItem, the field that the yes/no questions also set, so
// the two share one position.
void EditMarketCharacteristics(Session& s) {
    const shell::BarItem items[] = {
        {.topic = topic::DEMAND_SHARES, .open = [&s] { EditDemandShares(s); }},
        {.topic = topic::MONEY_SHARES, .open = [&s] { EditMoneyShares(s); }},
        {.topic = topic::DEMAND_DYNAMICS, .open = [&s] { EditDemandDynamics(s); }},
        {.topic = topic::ECONOMY, .open = [&s] { EditEconomyParameters(s); }}};
    shell::BarMenuRun({.menu = MENU_MARKET_BAR,
                       .item = &s.hMenuItem,
                       .items = items,
                       .keyLine = [] { KeyLegendShow(KeyLine::Screen); },
                       .onLeave = [] { pc::textbackground(7); }});
}

void EditDemandShares(Session& s) {
    RunSharesForm(s, false);
}

void EditMoneyShares(Session& s) {
    RunSharesForm(s, true);
}

void EditDemandDynamics(Session& s) {
    const int markets = MarketsInPlay(s.config);
    ui::WinOpen(WIN_DYNAMICS);
    ui::WinPutsAt(WIN_DYNAMICS, 26, 0, DYNAMICS_TITLE);
    for (int m = 0; m < markets; ++m) {
        // The leading blanks of a name go first, so that they do not push its end out.
        std::string name(s.config.marketNames[m].data());
        // For a name of blanks alone, find_first_not_of returns npos and the whole name is erased,
        // leaving that column without a heading.
        name.erase(0, name.find_first_not_of(' '));
        ui::WinPutsAt(WIN_DYNAMICS, DynamicsColumn(m), DYNAMICS_NAME_ROW,
                      name.substr(0, DYNAMICS_NAME_CHARS).c_str());
    }
    ui::FieldForm form = ConstructionForm();
    form.message = [](const char* text) { GameMessage(text, DYNAMICS_REFUSAL_MS); };
    form.leave = [&s, markets] { return LeaveDynamics(s, markets); };
    for (int r = 0; r < DYNAMICS_ROWS; ++r) {
        const DynamicsRowSpec& spec = DYNAMICS[r];
        if (spec.caption2 == nullptr) {
            ui::WinPutsAt(WIN_DYNAMICS, 1, spec.row, spec.caption);
        } else {
            // A caption of two lines starts one row higher, so that its second line is level with
            // the fields: for row 11 the lines are on rows 10 and 11.
            ui::WinPutsAt(WIN_DYNAMICS, 1, spec.row - 1, spec.caption);
            ui::WinPutsAt(WIN_DYNAMICS, 1, spec.row, spec.caption2);
        }
        for (int m = 0; m < markets; ++m) {
            ui::NumberField f;
            f.window = WIN_DYNAMICS;
            f.col = static_cast<int16_t>(DynamicsColumn(m));
            f.row = static_cast<int16_t>(spec.row);
            f.width = spec.width;
            // The format pads to 4 characters even where fewer can be typed, so a start of 5 takes
            // 4 cells in a field 2 wide. The WidthOrValue blanking set in ConstructionForm allows
            // for this.
            f.format = "%4d";
            f.whole = DynamicsValue(s, r, m);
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

// The form spans two windows, and its fields are numbered by the order they are added: 0
// inflation, 1 tax, from 2 on the money supply of each market. The up and down links below are
// these numbers, so a field added in between means renumbering them.
void EditEconomyParameters(Session& s) {
    const int markets = MarketsInPlay(s.config);
    ui::WinOpen(WIN_ECONOMY);
    ui::WinPutsAt(WIN_ECONOMY, 1, 1, "Средний уровень инфляции , %");
    ui::WinPutsAt(WIN_ECONOMY, 1, 3, "Налог на прибыль ,         %");
    ui::WinOpen(WIN_ECONOMY_LOWER);
    ui::WinPutsAt(WIN_ECONOMY_LOWER, 1, 1, "Денежная масса по рынкам   ");
    for (int m = 0; m < markets; ++m) {
        ui::WinPutsAt(WIN_ECONOMY_LOWER, MONEY_COL + MONEY_PITCH * m, 3, s.config.marketNames[m].data());
    }
    ui::FieldForm form = ConstructionForm();
    form.message = [](const char* text) { GameMessage(text, TAX_MS); };
    ui::NumberField inflation;
    inflation.window = WIN_ECONOMY;
    inflation.col = ECONOMY_FIELD_COL;
    inflation.row = 1;
    inflation.width = 3;
    inflation.format = "%3d";
    inflation.whole = &s.config.inflation;
    inflation.kind = INFLATION;
    inflation.down = 1;
    form.fields.push_back(inflation);
    ui::NumberField tax;
    tax.window = WIN_ECONOMY;
    tax.col = ECONOMY_FIELD_COL;
    tax.row = 3;
    tax.width = 5;
    tax.format = "%5.1f";
    tax.real = &s.config.profitTax;
    // Tax is the one field here with a range, so the form's refusal message can speak of tax
    // alone.
    tax.range = ui::FieldRange{.low = 0, .high = PROFIT_TAX_MAX, .below = MSG_TAX};
    tax.kind = PROFIT_TAX;
    tax.up = 0;
    // Down leads to the first market's money. Each money field has up = 1, so Up returns to the
    // tax from whichever market is being edited.
    tax.down = 2;
    form.fields.push_back(tax);
    for (int m = 0; m < markets; ++m) {
        ui::NumberField money;
        money.window = WIN_ECONOMY_LOWER;
        money.col = static_cast<int16_t>(MONEY_COL + MONEY_PITCH * m);
        money.row = 5;
        money.width = 7;
        money.format = "%.1f";
        money.real = &s.config.moneySupply[m];
        money.kind = MONEY_SUPPLY;
        money.item = static_cast<int16_t>(m);
        money.up = 1;
        form.fields.push_back(money);
    }
    ConstructionFormRun(form);
    // The windows are closed in the reverse order of opening, the lower one first.
    ui::WinClose(WIN_ECONOMY_LOWER);
    ui::WinClose(WIN_ECONOMY);
}

}  // namespace zemb
