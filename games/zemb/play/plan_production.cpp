// The production form: production, amortisation, development and reconstruction per good.
#include <algorithm>

#include "field_form.h"
#include "window.h"
#include "window_text.h"
#include "zemb/game.h"
#include "zemb/play/plan.h"

namespace zemb {
namespace {

// Edits four plan rows per good while a second window shows the figures they depend on, such as
// capacity and stock. ProductionForm binds each field to a float in the session state, and
// CheckProduction refuses production above the capacity shown. Both the check and the display take
// their slot from ShownSlot, so the limit applied is the one on screen.
constexpr int16_t WIN_PLAN_BACKDROP = 9;
constexpr int16_t WIN_PRODUCTION = 42;
constexpr int16_t WIN_PRODUCTION_INFO = 46;
constexpr uint8_t INFO_ATTR = 0x74;
constexpr int ROW_PRODUCTION = 0;

constexpr const char* ROW_CAPTIONS[] = {"Производство продукции ", "Амортизация", "Развитие производства",
                                        "Затраты на реконструкцию"};
constexpr const char* INFO_CAPTIONS[] = {"Мощность производства", "Основной капитал", "Численность занятых",
                                         "Себестоимость", "Запасы на складах   "};

// Shared by the form and the info window, so both place a good in the same column: 32, 46 or 60.
int GoodColumn(int good) {
    return 32 + 14 * good;
}

// The capacity and fixed capital shown: the slot the next turn produces within (slot 0 before the
// first turn).
int ShownSlot(Session& s) {
    // The clamp keeps the index inside the table: once turnsPlayed reaches TURN_SLOTS, the last
    // slot stays in use.
    return std::clamp<int>(s.turnsPlayed, 0, TURN_SLOTS - 1);
}

// Only the production row has a limit; the other three accept any value that gets here. The cast
// matters for a figure such as 0.7, which as a float is slightly below the double 0.7 and would
// otherwise seem to exceed itself.
ui::FieldOutcome CheckProduction(Session& s, const ui::NumberField& f, double& value) {
    // Compared as stored: a value typed as the capacity shown is no excess.
    if (f.kind == ROW_PRODUCTION && static_cast<float>(value) > s.state.cap[f.item][ShownSlot(s)]) {
        GameMessage(MSG_OVER_CAPACITY, 1000);
        return ui::FieldOutcome::Refuse();
    }
    return ui::FieldOutcome::Accept();
}

void ShowInfo(Session& s) {
    ui::WindowSlot& w = ui::WindowAt(WIN_PRODUCTION_INFO);
    const uint8_t textAttr = w.textAttr;
    // The window's own attribute is replaced for this drawing and put back at the end, so an early
    // return in between would leave it changed.
    w.textAttr = INFO_ATTR;
    const int slot = ShownSlot(s);
    for (int r = 0; r < 5; ++r) ui::WinPutsAt(WIN_PRODUCTION_INFO, 1, r, INFO_CAPTIONS[r]);
    for (int g = 0; g < GOODS; ++g) {
        const int x = GoodColumn(g);
        ui::WinPrintAt(WIN_PRODUCTION_INFO, x, 0, "%7.1f", s.state.cap[g][slot]);
        ui::WinPrintAt(WIN_PRODUCTION_INFO, x, 1, "%7.1f", s.state.fixCap[g][slot]);
        ui::WinPrintAt(WIN_PRODUCTION_INFO, x, 2, "%7.0f", s.state.staff[g]);
        ui::WinPrintAt(WIN_PRODUCTION_INFO, x, 3, "%7.1f", s.state.unitCost[g]);
        ui::WinPrintAt(WIN_PRODUCTION_INFO, x, 4, "%7.0f", s.state.stock[0][g]);
    }
    w.textAttr = textAttr;
}

// The form's fields, row by row (production, amortisation, development, reconstruction).
ui::FieldForm ProductionForm(Session& s) {
    ui::FieldForm form;
    form.check = [&s](const ui::NumberField& f, double& value) { return CheckProduction(s, f, value); };
    // The row number doubles as the field's kind, and CheckProduction recognises production by
    // kind 0. A new order here must be matched in ROW_PRODUCTION and ROW_CAPTIONS.
    for (int r = 0; r < 4; ++r) {
        for (int g = 0; g < GOODS; ++g) {
            float* value = r == 0   ? &s.state.prodPlan[0][g]
                           : r == 1 ? &s.state.amortPlan[g]
                           : r == 2 ? &s.state.devPlan[g]
                                    : &s.state.reconPlan[g];
            ui::NumberField f;
            f.window = WIN_PRODUCTION;
            f.col = static_cast<int16_t>(GoodColumn(g));
            // Gives rows 2, 4, 6 and 8, the same formula that places the captions in
            // EditProductionPlan.
            f.row = static_cast<int16_t>(2 + 2 * r);
            f.real = value;
            f.kind = static_cast<int16_t>(r);
            f.item = static_cast<int16_t>(g);
            form.fields.push_back(f);
        }
    }
    ui::FieldFormLinkByPlace(form);
    return form;
}

}  // namespace

void EditProductionPlan(Session& s) {
    ui::WinOpen(WIN_PLAN_BACKDROP);
    KeyLegendShow(KeyLine::Screen);
    ui::WinOpen(WIN_PRODUCTION);
    ui::WinPutsAt(WIN_PRODUCTION, 31, 0, "товар  1       товар  2       товар  3");
    for (int r = 0; r < 4; ++r) ui::WinPutsAt(WIN_PRODUCTION, 1, 2 + 2 * r, ROW_CAPTIONS[r]);
    ui::WinOpen(WIN_PRODUCTION_INFO);
    // Drawn once, because the form changes none of the figures shown here.
    ShowInfo(s);
    const ui::FieldForm form = ProductionForm(s);
    ui::FieldFormShowAll(form);
    // The result is not needed: accepted values are already in the state, and the capacity limit
    // is applied field by field.
    ui::FieldFormRun(form);
    // Windows close in the reverse of the order they were opened.
    ui::WinClose(WIN_PRODUCTION_INFO);
    ui::WinClose(WIN_PRODUCTION);
    ui::WinClose(WIN_PLAN_BACKDROP);
}

}  // namespace zemb
