// The projected finance statement of the plan, before the turn is computed.
#include "game.h"
#include "keyreader.h"
#include "keys.h"
#include "plan.h"
#include "plan_preview.h"
#include "screens.h"
#include "window.h"

namespace zemb {
namespace {

constexpr int16_t WIN_INFLOWS = 38, WIN_COSTS = 39, WIN_BALANCE = 40;
constexpr const char* VALUE = "%10.1f";
constexpr int PANEL_VALUE_COL = 28, BALANCE_VALUE_COL = 20;

// One entry of a panel; with a two-line caption the value stands beside the second line.
struct Line {
    const char* first;
    const char* second;  // nullptr: one line
    double value;
};

// Row 0 takes the heading and the entries follow from row 1. A two-line caption uses two rows: in
// the balance, "Поступления" is on row 2, "от депозита" and its number are on row 3, and the next
// entry starts on row 4.
void Panel(int16_t window, int headingCol, const char* heading, const Line* lines, int count, int valueCol) {
    ui::WinOpen(window);
    PlanPutAt(window, headingCol, 0, heading);
    int row = 1;
    for (int i = 0; i < count; ++i) {
        PlanPutAt(window, 1, row, lines[i].first);
        if (lines[i].second != nullptr) PlanPutAt(window, 1, ++row, lines[i].second);
        PlanPrintAt(window, valueCol, row, VALUE, lines[i].value);
        ++row;
    }
}

}  // namespace

void ShowPlanPreview() {
    // The figures are worked out once, on entry, and handed to the state before anything is drawn.
    // The key loop below doesn't compute them again.
    const PlanPreview p = PlanComputePreview(config, state, turnsPlayed);
    PlanKeepPreview(p, state);
    ui::WinOpen(WIN_BACKDROP);
    const Line inflows[] = {{"Начальный оборотный капитал", nullptr, p.workCap},
                            {"Kредит", nullptr, p.credit},
                            {"Возврат депозита", nullptr, p.depositReturn},
                            {"ИТОГО", nullptr, p.inflows}};
    const Line costs[] = {{"Затраты на изготовление", nullptr, p.production},
                          {"Транспортные затраты", nullptr, p.transport},
                          {"Затраты на реконструкцию", nullptr, p.reconstruction},
                          {"Затраты на НИОКР", nullptr, p.rnd},
                          {"Затраты на дизайн", nullptr, p.design},
                          {"Затpаты на рекламу", nullptr, p.advertising},
                          {"Затраты на хранение", nullptr, p.storage},
                          {"Амортизация", nullptr, p.amortisation},
                          {"Развитие производства", nullptr, p.development},
                          {"ИТОГО", nullptr, p.costs}};
    // The costs and inflows here are the same totals that close the other two panels, so the three
    // panels agree. Thirteen entries, four of them with two-line captions, fill rows 1 to 17.
    const Line balance[] = {{"Выручка от продаж", nullptr, p.revenue},
                            {"Поступления", "от депозита", p.depositInterest},
                            {"Затраты", nullptr, p.costs},
                            {"ПРИБЫЛЬ", nullptr, p.profit},
                            {"Налог", nullptr, p.tax},
                            {"Обслуживание", "кредита", p.creditService},
                            {"ЧИСТАЯ ПРИБЫЛЬ", nullptr, p.netProfit},
                            {"Поступления", nullptr, p.inflows},
                            {"Депозитный вклад", nullptr, p.depositPut},
                            {"НОВЫЙ ОБОРОТНЫЙ", "КАПИТАЛ", p.newWorkCap},
                            {"Основные фонды", nullptr, p.fixedAssets},
                            {"Уровень депозита", nullptr, p.depositLevel},
                            {"Обязательства", "перед банком", p.obligations}};
    // Panel gets a bare pointer and can't tell the array's length, so each count must be changed
    // together with its array: too large a count reads past the end, too small a one drops the
    // last lines.
    Panel(WIN_INFLOWS, 14, "ПОСТУПЛЕНИЯ", inflows, 4, PANEL_VALUE_COL);
    Panel(WIN_COSTS, 9, "ЗАТРАТЫ (ОТЧИСЛЕНИЯ)", costs, 10, PANEL_VALUE_COL);
    Panel(WIN_BALANCE, 7, "БАЛАНС КАПИТАЛОВ", balance, 13, BALANCE_VALUE_COL);
    for (;;) {
        // Set again on each pass, because the history table puts up key lines of its own.
        KeyLegendShow(3);
        const int key = ui::GetKey();
        if (key == ui::KEY_ESC) break;
        if (key == ui::KEY_F4) {
            // The help topic is switched for the time of the table and set back to the plan's
            // afterwards.
            GameSetTopic(" F4     ");
            HistoryShowTable();
            GameSetTopic(" plan   ");
        }
    }
    // The windows close in the reverse of the order they were opened, the backdrop last.
    ui::WinClose(WIN_BALANCE);
    ui::WinClose(WIN_COSTS);
    ui::WinClose(WIN_INFLOWS);
    ui::WinClose(WIN_BACKDROP);
}

}  // namespace zemb
