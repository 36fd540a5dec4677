// Construction mode: the enterprise editors (production data, start finance, transport) and the
// bank's rates.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "bar_menu.h"
#include "window.h"
#include "window_text.h"
#include "zemb/construction/construction.h"
#include "zemb/construction/construction_form.h"
#include "zemb/game.h"
#include "zemb/topics.h"

namespace zemb {
namespace {

// --- production data ---

enum ProductionRow { FIXED_CAPITAL, DEPRECIATION, STOCK, UNIT_COST, PRODUCTION_ROWS };

constexpr const char* PRODUCTION_TITLE = "ХАРАКТЕРИСТИКИ ПРОИЗВОДСТВА";
// The headings start 14 characters apart, which is GOOD_PITCH, so the text and the pitch must be
// changed together.
constexpr const char* PRODUCTION_HEADER = "товар  1      товар  2      товар  3";
constexpr const char* PRODUCTION_CAPTIONS[PRODUCTION_ROWS] = {
    "Основной капитал     ", "Норма амортизации    ", "Запасы на складах   ", "Себестоимость"};
// The captions, formats, widths and ranges are all indexed by ProductionRow and must keep its
// order.
constexpr const char* PRODUCTION_FORMATS[PRODUCTION_ROWS] = {"%7.1f", "%5.1f", "%5.0f", "%5.1f"};
constexpr int16_t PRODUCTION_WIDTHS[PRODUCTION_ROWS] = {8, 5, 7, 7};
constexpr const char* MSG_CAPITAL_LOW = "  Основной капитал не менее   1000  ";
constexpr const char* MSG_CAPITAL_HIGH = "  Основной капитал не более  100000  ";
constexpr const char* MSG_DEPRECIATION = "Hорма амортизации не менее 1 и не более 20";
constexpr const char* MSG_UNIT_COST = " Себестоимость не менее 1 и не более 10000";
constexpr int PRODUCTION_MS = 1500;
constexpr int GOOD_COL = 27, GOOD_PITCH = 14, DERIVED_COL = 28;
// Used as a divisor, so it is the capital behind one employee: a capital of 31000 gives a staff of
// 1000.
constexpr double STAFF_PER_CAPITAL = 31.0;
constexpr double LEAST_CAPACITY = 0.1;

// Rows 4, 6, 8 and 10, each followed by an empty one, below the heading on row 2.
int ProductionRowOf(int row) {
    return 4 + 2 * row;
}

// The start values of a good that follow its fixed capital.
void ApplyFixedCapital(Session& s, int good, double capital) {
    // Everything here goes to the starting state, not to the configuration. Staff and capacity are
    // worked out from the capital, then the production plan is fitted to the capacity and the
    // sales plan to the production plan, so the order matters.
    s.state.fixCap[good][0] = static_cast<float>(capital);
    s.state.staff[good] = static_cast<float>(capital / STAFF_PER_CAPITAL);
    const double base = s.config.capBase[good];
    // Capacity grows in proportion to capital: with a base of 2000, an initial capacity of 50 and
    // a capital of 3000 it is 75. A base of 0 gives 0 instead of a division by zero.
    double capacity = base != 0 ? capital / base * s.config.capInit[good] : 0;
    // Replaces a negative result only; a capacity of 0 stays 0.
    if (capacity < 0) capacity = LEAST_CAPACITY;
    s.state.cap[good][0] = static_cast<float>(capacity);
    float& production = s.state.prodPlan[0][good];
    // The plan is only ever lowered: with a capacity of 75 a plan of 80 becomes 75, and one of 60
    // stays when the capacity rises. A plan below 1 becomes 0.
    if (production > capacity) production = static_cast<float>(capacity);
    if (production < 1) production = 0;
    ConfigSpreadSalesPlan(s);
}

// A value outside its row's range keeps the old one.
const std::optional<ui::FieldRange> PRODUCTION_RANGES[PRODUCTION_ROWS] = {
    ui::FieldRange{.low = FIXED_CAPITAL_MIN,
                   .high = FIXED_CAPITAL_MAX,
                   .below = MSG_CAPITAL_LOW,
                   .above = MSG_CAPITAL_HIGH,
                   .outcome = ui::FieldCheck::Keep},
    ui::FieldRange{.low = DEPRECIATION_MIN,
                   .high = DEPRECIATION_MAX,
                   .below = MSG_DEPRECIATION,
                   .outcome = ui::FieldCheck::Keep},
    std::nullopt,
    ui::FieldRange{
        .low = UNIT_COST_MIN, .high = UNIT_COST_MAX, .below = MSG_UNIT_COST, .outcome = ui::FieldCheck::Keep},
};

// The fields point at the configuration; this carries a value over to the starting state as well,
// so that the two agree. The field's kind is its ProductionRow and its item the good. Depreciation
// has no copy made here.
ui::FieldOutcome CheckProduction(Session& s, const ui::NumberField& f, double& value) {
    const int g = f.item;
    switch (f.kind) {
        case FIXED_CAPITAL:
            ApplyFixedCapital(s, g, value);
            break;
        case STOCK:
            s.state.stock[0][g] = static_cast<float>(value);
            break;
        case UNIT_COST:
            s.state.unitCost[g] = static_cast<float>(value);
            break;
        default:
            break;
    }
    return ui::FieldOutcome::Accept();
}

// Rows 2 and 3 match the captions that EditProductionData writes into the same window. Each value
// stands one column right of its good's fields above.
void ShowProductionDerived(Session& s) {
    for (int g = 0; g < GOODS; ++g) {
        ui::WinPrintAt(WIN_PRODUCTION_DERIVED, DERIVED_COL + GOOD_PITCH * g, 2, "%5.0f", s.state.staff[g]);
        ui::WinPrintAt(WIN_PRODUCTION_DERIVED, DERIVED_COL + GOOD_PITCH * g, 3, "%5.1f", s.state.cap[g][0]);
    }
}

// Gives the address of a configuration value for a field to be bound to. The default case serves
// the unit cost, so a new row needs a case of its own or it would edit that value.
float* ProductionValue(Session& s, int row, int good) {
    switch (row) {
        case FIXED_CAPITAL:
            return &s.config.fixedCapital[good];
        case DEPRECIATION:
            return &s.config.depreciation[good];
        case STOCK:
            return &s.config.stock[good];
        default:
            return &s.config.unitCost[good];
    }
}

// --- start finance ---

enum CreditRow { WORKING_CAPITAL, INITIAL_CREDIT, CREDIT_KIND, DEPOSIT, CREDIT_ROWS };

constexpr const char* CREDIT_KINDS_TEXT[CREDIT_KINDS] = {
    "1.Краткосрочный  3 партии", "2.Среднесрочный  7 партий", "3.Долгосрочный  12 партий"};
constexpr const char* CREDIT_CAPTIONS[CREDIT_ROWS] = {"Начальный оборотный капитал", "Начальный кредит",
                                                      "Вид кредита (1,2,3) ", "Уровень депозита"};
// Indexed by CreditRow. The gap after the initial credit leaves row 3 free for the limit, which
// belongs to that field.
constexpr int CREDIT_ROW_OF[CREDIT_ROWS] = {0, 2, 5, 7};
constexpr int CREDIT_FIELD_COL = 29, CREDIT_LIMIT_ROW = 3, KIND_RATE_COL = 40;
constexpr const char* CREDIT_LIMIT_TEXT = "Сумма кредита не более ";

ui::FieldOutcome CheckCredit(Session& s, const ui::NumberField& f, double& value) {
    switch (f.kind) {
        case WORKING_CAPITAL:
            // The working capital of the start is held in three places of the state, and all of
            // them take the same value.
            s.state.workCap[1] = static_cast<float>(value);
            s.state.curWorkCap = static_cast<float>(value);
            s.state.newWorkCap = static_cast<float>(value);
            break;
        case INITIAL_CREDIT:
            // value is a reference, so the cut sum goes back to the form: with a limit of 5000 an
            // entry of 7000 becomes 5000 and no message is shown from here.
            value = std::min(value, ConfigCreditLimit(s.config));
            break;
        case DEPOSIT:
            s.state.deposit = static_cast<float>(value);
            break;
        default:
            break;
    }
    return ui::FieldOutcome::Accept();
}

// The row is blanked first because a new limit with fewer digits would leave the end of the old
// one standing.
void ShowCreditLimit(Session& s) {
    ui::WinPutsAt(WIN_CREDIT, 0, CREDIT_LIMIT_ROW, "                                        ");
    ui::WinPutsAt(WIN_CREDIT, 0, CREDIT_LIMIT_ROW, CREDIT_LIMIT_TEXT);
    // The number starts right after the text, at column 23. The length is counted in bytes, so
    // this relies on one byte for each character.
    ui::WinPrintAt(WIN_CREDIT, static_cast<int>(std::char_traits<char>::length(CREDIT_LIMIT_TEXT)),
                   CREDIT_LIMIT_ROW, "%.0f", ConfigCreditLimit(s.config));
}

// The initial credit is taken in the opening turn, which books it as the debt.
int LeaveCredit(Session& s) {
    // All kinds are cleared first; otherwise a change of kind would leave the sum standing under
    // the former one as well. Since everything is set afresh from the configuration, leaving the
    // form repeatedly does not add up.
    s.state.creditTake = {};
    // The kind is used as an index on the next line, so a configuration value outside the known
    // kinds is brought to the nearest one.
    s.state.creditKind = std::clamp<int16_t>(s.config.creditKind, CREDIT_SHORT, CREDIT_LONG);
    s.state.creditTake[s.state.creditKind] = s.config.initialCredit;
    s.state.creditTakenTurn = 0;
    s.state.earliestRepayTurn = 0;
    // The earliest repayment counts from the turns already played: with none played it is 3 for
    // the medium credit and 6 for the long one, while the short credit keeps 0.
    if (s.state.creditKind == CREDIT_MEDIUM)
        s.state.earliestRepayTurn = static_cast<int16_t>(s.turnsPlayed + 3);
    if (s.state.creditKind == CREDIT_LONG)
        s.state.earliestRepayTurn = static_cast<int16_t>(s.turnsPlayed + 6);
    return -1;
}

// --- transport ---

constexpr const char* TRANSPORT_TITLE = "Транспортные характеристики по рынкам";
// Market columns start at 16, 27, 38 and so on; names, distances and costs share them.
constexpr int TRANSPORT_COL = 16, TRANSPORT_PITCH = 11;

// --- bank ---

constexpr int BANK_TEXT_COL = 8;
// Each field lies under the middle of its heading: the first heading covers columns 8 to 20 and
// its field starts at 14, the second covers 23 to 35 with its field at 29. Moving BANK_TEXT_COL
// means moving these too.
constexpr int BANK_RATE_COLS[CREDIT_KINDS] = {14, 29, 44};
constexpr int BANK_DEPOSIT_COL = 29;

// Binds a whole number through whole and leaves real alone; RealField does the opposite. The width
// of 2 keeps a rate to two characters.
ui::NumberField RateField(int16_t window, int col, int row, int16_t* value) {
    ui::NumberField f;
    f.window = window;
    f.col = static_cast<int16_t>(col);
    f.row = static_cast<int16_t>(row);
    f.width = 2;
    f.format = "%2d";
    f.whole = value;
    return f;
}

// The width of 7 is a default that callers may replace after the call, as the production form does
// row by row.
ui::NumberField RealField(int16_t window, int col, int row, float* value, const char* format) {
    ui::NumberField f;
    f.window = window;
    f.col = static_cast<int16_t>(col);
    f.row = static_cast<int16_t>(row);
    f.width = 7;
    f.format = format;
    f.real = value;
    return f;
}

}  // namespace

void EditEnterpriseCharacteristics(Session& s) {
    // Each entry joins a help topic to the editor it opens. The editors take the session by
    // reference, and each opens and closes its own windows.
    const shell::BarItem items[] = {
        {.topic = topic::PRODUCTION_DATA, .open = [&s] { EditProductionData(s); }},
        {.topic = topic::CREDIT_TERMS, .open = [&s] { EditCreditTerms(s); }},
        {.topic = topic::TRANSPORT, .open = [&s] { EditTransport(s); }}};
    shell::BarMenuRun({.menu = MENU_ENTERPRISE_BAR, .item = &s.hMenuItem, .items = items, .keyLine = [] {
                           KeyLegendShow(KeyLine::Screen);
                       }});
}

void EditProductionData(Session& s) {
    ui::WinOpen(WIN_PRODUCTION_DATA);
    ui::WinPutsAt(WIN_PRODUCTION_DATA, 22, 0, PRODUCTION_TITLE);
    ui::WinPutsAt(WIN_PRODUCTION_DATA, GOOD_COL, 2, PRODUCTION_HEADER);
    ui::WinOpen(WIN_PRODUCTION_DERIVED);
    ui::WinPutsAt(WIN_PRODUCTION_DERIVED, 1, 0, "При данном основном капитале:");
    ui::WinPutsAt(WIN_PRODUCTION_DERIVED, 1, 2, "Численность занятых  ");
    ui::WinPutsAt(WIN_PRODUCTION_DERIVED, 1, 3, "Мощность производства");
    ui::FieldForm form = ConstructionForm();
    // The check recalculates staff and capacity from a new fixed capital, and the refresh prints
    // them in the lower window, so the instructor sees what the capital leads to.
    form.check = [&s](const ui::NumberField& f, double& value) { return CheckProduction(s, f, value); };
    form.refresh = [&s] { ShowProductionDerived(s); };
    form.message = [](const char* text) { GameMessage(text, PRODUCTION_MS); };
    for (int r = 0; r < PRODUCTION_ROWS; ++r) {
        ui::WinPutsAt(WIN_PRODUCTION_DATA, 1, ProductionRowOf(r), PRODUCTION_CAPTIONS[r]);
        for (int g = 0; g < GOODS; ++g) {
            ui::NumberField f = RealField(WIN_PRODUCTION_DATA, GOOD_COL + GOOD_PITCH * g, ProductionRowOf(r),
                                          ProductionValue(s, r, g), PRODUCTION_FORMATS[r]);
            f.width = PRODUCTION_WIDTHS[r];
            f.range = PRODUCTION_RANGES[r];
            // CheckProduction tells the fields apart by these two numbers alone, so they must be
            // set before the field is added to the form.
            f.kind = static_cast<int16_t>(r);
            f.item = static_cast<int16_t>(g);
            form.fields.push_back(f);
        }
    }
    // Works on the fields already in the form, so it has to come after the last one is added.
    ui::FieldFormLinkByPlace(form);
    ConstructionFormRun(form);
    ui::WinClose(WIN_PRODUCTION_DERIVED);
    ui::WinClose(WIN_PRODUCTION_DATA);
}

// The upper list of credit kinds is there to read from while the form is filled in; its rates are
// edited in EditBankRates. The starting credit itself is booked only by LeaveCredit, when the form
// is left.
void EditCreditTerms(Session& s) {
    ui::WinOpen(WIN_CREDIT_KINDS);
    for (int k = 0; k < CREDIT_KINDS; ++k) {
        ui::WinPutsAt(WIN_CREDIT_KINDS, 2, 1 + 2 * k, CREDIT_KINDS_TEXT[k]);
        ui::WinPrintAt(WIN_CREDIT_KINDS, KIND_RATE_COL, 1 + 2 * k, "%2.0f", s.config.creditRate[k]);
    }
    ui::WinOpen(WIN_CREDIT);
    ui::FieldForm form = ConstructionForm();
    form.check = [&s](const ui::NumberField& f, double& value) { return CheckCredit(s, f, value); };
    form.refresh = [&s] { ShowCreditLimit(s); };
    form.leave = [&s] { return LeaveCredit(s); };
    // In the order of CreditRow. The kind is a whole number, so its entry is null and the loop
    // binds that field through whole instead.
    float* reals[CREDIT_ROWS] = {&s.config.initialWorkingCapital, &s.config.initialCredit, nullptr,
                                 &s.config.initialDeposit};
    for (int r = 0; r < CREDIT_ROWS; ++r) {
        ui::WinPutsAt(WIN_CREDIT, 0, CREDIT_ROW_OF[r], CREDIT_CAPTIONS[r]);
        ui::NumberField f = RealField(WIN_CREDIT, CREDIT_FIELD_COL, CREDIT_ROW_OF[r], reals[r], "%7.0f");
        if (r == CREDIT_KIND) {
            f.real = nullptr;
            f.whole = &s.config.creditKind;
            f.width = 1;
            f.format = "%7d";
            f.shownAdd = 1;  // typed and shown from 1, a bad kind typed again
            f.range = ui::FieldRange{.low = 1, .high = CREDIT_KINDS};
        }
        f.kind = static_cast<int16_t>(r);
        form.fields.push_back(f);
    }
    ui::FieldFormLinkByPlace(form);
    ConstructionFormRun(form);
    ui::WinClose(WIN_CREDIT);
    ui::WinClose(WIN_CREDIT_KINDS);
}

// Has no check of its own, so the values go to the configuration alone. Only markets in play get
// fields, and the others keep their values.
void EditTransport(Session& s) {
    const int markets = MarketsInPlay(s.config);
    ui::WinOpen(WIN_TRANSPORT);
    ui::WinPutsAt(WIN_TRANSPORT, 16, 0, TRANSPORT_TITLE);
    ui::WinPutsAt(WIN_TRANSPORT, 0, 4, "расстояниe   ");
    ui::WinPutsAt(WIN_TRANSPORT, 0, 6, "себестоимость");
    ui::WinPutsAt(WIN_TRANSPORT, 0, 7, "транспортировки");
    for (int m = 0; m < markets; ++m) {
        ui::WinPutsAt(WIN_TRANSPORT, TRANSPORT_COL + TRANSPORT_PITCH * m, 2, s.config.marketNames[m].data());
    }
    ui::FieldForm form = ConstructionForm();
    for (int r = 0; r < 2; ++r) {
        for (int m = 0; m < markets; ++m) {
            ui::NumberField f =
                RealField(WIN_TRANSPORT, TRANSPORT_COL + TRANSPORT_PITCH * m, r == 0 ? 4 : 7,
                          r == 0 ? &s.config.distance[m] : &s.config.transportCost[m], "%.1f");
            form.fields.push_back(f);
        }
    }
    ui::FieldFormLinkByPlace(form);
    ConstructionFormRun(form);
    ui::WinClose(WIN_TRANSPORT);
}

void EditBankRates(Session& s) {
    ui::WinOpen(WIN_BANK);
    ui::WinPutsAt(WIN_BANK, 0, 0, "   Банковский % за кредит");
    ui::WinPutsAt(WIN_BANK, BANK_TEXT_COL, 2, "краткосрочный  среднесрочный  долгосрочный");
    ui::WinPutsAt(WIN_BANK, BANK_TEXT_COL, 3, "  3 партии      7 партий     12 партий");
    ui::WinOpen(WIN_ECONOMY_LOWER);
    ui::WinPutsAt(WIN_ECONOMY_LOWER, 0, 0, "   Банковский % за депозит");
    ui::FieldForm form = ConstructionForm();
    for (int k = 0; k < CREDIT_KINDS; ++k) {
        ui::NumberField f = RateField(WIN_BANK, BANK_RATE_COLS[k], 5, &s.config.creditRate[k]);
        // The index of the deposit field, which is added after the rates, so Down leads to it from
        // each rate. The links are set by hand here, as this form does not call
        // FieldFormLinkByPlace; another field put in between would shift the index.
        f.down = CREDIT_KINDS;
        form.fields.push_back(f);
    }
    ui::NumberField deposit = RateField(WIN_ECONOMY_LOWER, BANK_DEPOSIT_COL, 2, &s.config.depositRate);
    // Up from the deposit leads to the first rate, whichever rate the cursor came from.
    deposit.up = 0;
    form.fields.push_back(deposit);
    ConstructionFormRun(form);
    ui::WinClose(WIN_ECONOMY_LOWER);
    ui::WinClose(WIN_BANK);
}

}  // namespace zemb
