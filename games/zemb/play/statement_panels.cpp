/*
 * Draws a finance statement as three windows of captioned figures. StatementShowPanels arranges
 * the given figures into tables of lines, and Panel opens a window and prints one table in it. The
 * totals are taken as given, not added up here. The windows stay open until StatementClosePanels
 * is called, so the two calls belong together.
 */
#include "zemb/play/statement_panels.h"

#include <cstdint>
#include <cstdio>

#include "window.h"
#include "window_text.h"

namespace zemb {
namespace {

constexpr int16_t WIN_INFLOWS = 38, WIN_COSTS = 39, WIN_BALANCE = 40;
constexpr int PANEL_VALUE_COL = 28, BALANCE_VALUE_COL = 20;

// One entry of a panel; an entry with a second caption takes two rows.
struct Line {
    const char* first;
    const char* second;  // nullptr: one line
    double value;
};

// The table's length N is deduced from the array, so adding a line to a table needs no separate
// count.
template <std::size_t N>
void Panel(int16_t window, int headingCol, const char* heading, const Line (&lines)[N], int valueCol) {
    ui::WinOpen(window);
    ui::WinPutsAt(window, headingCol, 0, heading);
    int row = 1;
    for (const Line& line : lines) {
        ui::WinPutsAt(window, 1, row, line.first);
        // Moves to the second row before the value is printed, so the figure stands beside the
        // second caption. In the balance the first entry is on row 1, the second takes rows 2 and
        // 3 with its value on 3, and the third is on row 4.
        if (line.second != nullptr) ui::WinPutsAt(window, 1, ++row, line.second);
        char text[32];
        // The fixed width of 10 with one decimal lines up the decimal points of a column.
        std::snprintf(text, sizeof text, "%10.1f", line.value);
        ui::WinPutsAt(window, valueCol, row, text);
        ++row;
    }
}

}  // namespace

void StatementShowPanels(const StatementFigures& f) {
    const Line inflows[] = {{"Начальный оборотный капитал", nullptr, f.workCap},
                            {"Kредит", nullptr, f.credit},
                            {"Возврат депозита", nullptr, f.depositReturn},
                            {"ИТОГО", nullptr, f.inflows}};
    const Line costs[] = {{"Затраты на изготовление", nullptr, f.production},
                          {"Транспортные затраты", nullptr, f.transport},
                          {"Затраты на реконструкцию", nullptr, f.reconstruction},
                          {"Затраты на НИОКР", nullptr, f.rnd},
                          {"Затраты на дизайн", nullptr, f.design},
                          {"Затpаты на рекламу", nullptr, f.advertising},
                          {"Затраты на хранение", nullptr, f.storage},
                          {"Амортизация", nullptr, f.amortisation},
                          {"Развитие производства", nullptr, f.development},
                          {"ИТОГО", nullptr, f.costs}};
    // Costs and inflows reappear here from the same figures as the totals of the other two panels.
    // Its 13 entries, four of them with two captions, fill rows 1 to 17.
    const Line balance[] = {{"Выручка от продаж", nullptr, f.revenue},
                            {"Поступления", "от депозита", f.depositInterest},
                            {"Затраты", nullptr, f.costs},
                            {"ПРИБЫЛЬ", nullptr, f.profit},
                            {"Налог", nullptr, f.tax},
                            {"Обслуживание", "кредита", f.creditService},
                            {"ЧИСТАЯ ПРИБЫЛЬ", nullptr, f.netProfit},
                            {"Поступления", nullptr, f.inflows},
                            {"Депозитный вклад", nullptr, f.depositPut},
                            {"НОВЫЙ ОБОРОТНЫЙ", "КАПИТАЛ", f.newWorkCap},
                            {"Основные фонды", nullptr, f.fixedAssets},
                            {"Уровень депозита", nullptr, f.depositLevel},
                            {"Обязательства", "перед банком", f.obligations}};
    Panel(WIN_INFLOWS, 14, "ПОСТУПЛЕНИЯ", inflows, PANEL_VALUE_COL);
    Panel(WIN_COSTS, 9, "ЗАТРАТЫ (ОТЧИСЛЕНИЯ)", costs, PANEL_VALUE_COL);
    Panel(WIN_BALANCE, 7, "БАЛАНС КАПИТАЛОВ", balance, BALANCE_VALUE_COL);
}

// Closes in the reverse of the opening order.
void StatementClosePanels() {
    ui::WinClose(WIN_BALANCE);
    ui::WinClose(WIN_COSTS);
    ui::WinClose(WIN_INFLOWS);
}

}  // namespace zemb
