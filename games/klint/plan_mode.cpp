// The sales-plan mode: the three markets planned on one screen, each market and the totals
// recomputed after every accepted cell; F7 records the plan, F4 shows the recorded plans, F9 ends
// the run and asks whether to save it.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "conio.h"
#include "editor.h"
#include "help.h"
#include "keys.h"
#include "klint/game.h"
#include "klint/key_lines.h"
#include "klint/screens.h"
#include "klint/topics.h"
#include "menu.h"
#include "pc.h"
#include "window.h"
#include "window_spec.h"
#include "window_text.h"
#include "yes_no.h"

namespace klint {
namespace {

constexpr shell::WindowSpec PLAN_CELLS_WINDOW{WIN_PLAN_CELLS, 4, 2, 76, 12, 1, 1, 0x1F, 0x1E};

constexpr uint8_t CELL_ATTR = 0x1F;    // colour 15 on 1
constexpr uint8_t EDITED_ATTR = 0x3F;  // the cell being typed
constexpr uint8_t COST_ATTR = 0x1D;    // the production cost
constexpr uint8_t RESULT_ATTR = 0x74;  // colour 4 on 7
constexpr int16_t CELL_DIGITS = 4;     // values stay below 10000
constexpr uint32_t MESSAGE_MS = 1000;
constexpr uint32_t RUN_FULL_MS = 2000;

constexpr const char* SAVE_QUESTION = "   Сохpанить pезультаты? ";
constexpr const char* MSG_INPUT_ERROR = "         Ошибка введения данных ! ";
constexpr const char* MSG_RECORDED = "     Текущие данные записаны в историю";
constexpr const char* MSG_NOT_RECORDED = "    Информация в памяти не сохранялась";

// Gives columns 32, 46 and 60, used in both the cell window and the results window so that a
// market's figures line up.
int MarketCol(int m) {
    return 32 + 14 * m;
}

// A cell's place in window 15: rows 4, 5, 6 for price, marketing, technology.
int CellCol(int cell) {
    return MarketCol(PlanCellMarket(cell));
}
int CellRow(int cell) {
    return 4 + PlanCellRow(cell);
}

// Prints the value held in the sheet, so a repaint also replaces typed text that was not accepted.
void ShowCell(const Session& s, int cell, uint8_t attr) {
    ui::WinPutsAttrAt(WIN_PLAN_CELLS, CellCol(cell), CellRow(cell), "       ", attr);
    char text[32];
    std::snprintf(text, sizeof text, "%7.1f", static_cast<double>(PlanCellValue(s.model.plan, cell)));
    ui::WinPutsAttrAt(WIN_PLAN_CELLS, CellCol(cell), CellRow(cell), text, attr);
}

// The format must take exactly one double, and the printed text is cut to 47 characters.
void PrintAttr(int16_t window, int col, int row, const char* format, double value, uint8_t attr) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    ui::WinPutsAttrAt(window, col, row, text, attr);
}

// Orders, profit and production cost of a market, then the totals.
void ShowMarket(const Session& s, int m) {
    // The sheet must already be recomputed, since nothing is calculated here. The production cost
    // goes to row 7 of the cell window, below the technology row; the other two go to the results
    // window.
    const PlanSheet& p = s.model.plan;
    PrintAttr(WIN_PLAN_RESULTS, MarketCol(m), 0, "%9.0f", p.orders[m], RESULT_ATTR);
    PrintAttr(WIN_PLAN_RESULTS, MarketCol(m), 1, "%9.1f", p.profit[m], RESULT_ATTR);
    PrintAttr(WIN_PLAN_CELLS, MarketCol(m), 7, "%7.1f", p.productionCost[m], COST_ATTR);
}

void ShowTotals(const Session& s) {
    PrintAttr(WIN_PLAN_RESULTS, 54, 3, "%9.0f", s.model.plan.allOrders, RESULT_ATTR);
    PrintAttr(WIN_PLAN_RESULTS, 54, 4, "%9.1f", s.model.plan.allProfit, RESULT_ATTR);
}

// The screen of the mode with the sheet at entry.
void OpenPlanScreen(const Session& s) {
    // PlanModeStart must have filled the sheet before this, because its cells and results are
    // printed here. The cell window's spec is defined before that window is opened.
    ui::WinOpenExploding(WIN_PLAN);
    KeyLegendShow(KeyLine::SalesPlan);
    shell::WindowSpecDefine(PLAN_CELLS_WINDOW);
    ui::WinOpenExploding(WIN_PLAN_CELLS);
    ui::WinPutsAt(WIN_PLAN_CELLS, 31, 2, "рынок  А       рынок  В       рынок  С");
    ui::WinPutsAt(WIN_PLAN_CELLS, 5, 4, "Цена продажи товара ");
    ui::WinPutsAt(WIN_PLAN_CELLS, 5, 5, "Затраты на маркетинг");
    ui::WinPutsAt(WIN_PLAN_CELLS, 5, 6, "Затраты на технологию");
    ui::WinPutsAttrAt(WIN_PLAN_CELLS, 5, 7, "Затраты на производство", COST_ATTR);
    for (int cell = 0; cell < PLAN_CELLS; ++cell) ShowCell(s, cell, CELL_ATTR);
    ui::WinOpenExploding(WIN_PLAN_RESULTS);
    ui::WinPutsAt(WIN_PLAN_RESULTS, 4, 0, "Число заказов (спрос)");
    ui::WinPutsAt(WIN_PLAN_RESULTS, 4, 1, "Прогноз прибыли");
    ui::WinPutsAt(WIN_PLAN_RESULTS, 24, 3, "Общее число заказов (спрос)");
    ui::WinPutsAt(WIN_PLAN_RESULTS, 24, 4, "Суммарный прогноз прибыли");
    for (int m = 0; m < PLAN_MARKETS; ++m) ShowMarket(s, m);
    ShowTotals(s);
}

void ClosePlanScreen() {
    // Closed in the reverse of the order in which OpenPlanScreen opened them.
    ui::WinClose(WIN_PLAN_RESULTS);
    ui::WinClose(WIN_PLAN_CELLS);
    ui::WinClose(WIN_PLAN);
}

// A message of the mode in window 13.
void PlanMessage(const char* text, uint32_t ms) {
    ui::WinOpenExploding(WIN_PLAN_MESSAGE);
    ui::WinGotoXY(WIN_PLAN_MESSAGE, 0, 1);
    ui::WinClearEol(WIN_PLAN_MESSAGE);
    ui::WinPutsAt(WIN_PLAN_MESSAGE, 0, 1, text);
    // The mode waits here for the whole time, and the next key is read after the window has
    // closed.
    pc::delay(ms);
    ui::WinClose(WIN_PLAN_MESSAGE);
}

// The cell typed: the key the field gave, the buffer terminated on Enter.
int16_t ReadCell(const Session& s, int cell, std::array<char, 16>& buffer) {
    ui::HelpSetTopic(topic::PLAN_CELL);
    ShowCell(s, cell, EDITED_ATTR);
    ui::WindowSlot& w = ui::WindowAt(WIN_PLAN_CELLS);
    // The window's own attribute is switched so that typed digits match the highlighted cell, and
    // is put back after input; otherwise later prints without an attribute of their own could take
    // the editing colour.
    const uint8_t textAttr = w.textAttr;
    w.textAttr = EDITED_ATTR;
    ui::WinGotoXY(WIN_PLAN_CELLS, static_cast<int16_t>(CellCol(cell)), static_cast<int16_t>(CellRow(cell)));
    // Zero filling leaves no characters from an earlier entry in the buffer.
    buffer.fill(0);
    const int16_t key = ui::WinInputNumber(WIN_PLAN_CELLS, buffer.data(), buffer.size(), CELL_DIGITS, 0);
    w.textAttr = textAttr;
    return key;
}

// Accepts a value into the cell and recomputes its market; the next cell.
int Accept(Session& s, int cell, double value) {
    // The sheet must change first, as the three prints below read the cell, its market and the
    // totals from it. Other markets are not repainted, because their figures do not depend on this
    // cell.
    PlanSetCell(s.model.plan, cell, value, s.model.costValue);
    ShowCell(s, cell, CELL_ATTR);
    ShowMarket(s, PlanCellMarket(cell));
    ShowTotals(s);
    return PlanCellMoved(cell, PlanMove::Next);
}

void RecordPlan(Session& s) {
    // Records the sheet as accepted so far; digits still in the input field are not part of it. On
    // a full run the history stays unchanged and the sheet can still be edited.
    if (HistoryRecordPlanTurn(s.model.planHistory, s.model.plan) == PlanRecordOutcome::runFull) {
        pc::Bell();
        PlanMessage(PLAN_MSG_RUN_FULL, RUN_FULL_MS);
        return;
    }
    PlanShowRecorded();
}

}  // namespace

void PlanShowInputError() {
    PlanMessage(MSG_INPUT_ERROR, MESSAGE_MS);
}
void PlanShowRecorded() {
    PlanMessage(MSG_RECORDED, MESSAGE_MS);
}
void PlanShowNotRecorded() {
    PlanMessage(MSG_NOT_RECORDED, MESSAGE_MS);
}

void PlanEndTurn(Session& s) {
    PlanHistory& history = s.model.planHistory;
    // With no plan recorded there is nothing to ask about, and the function returns before opening
    // a window.
    if (history.runTurns == 0) return;
    ui::HelpSetTopic(topic::SAVE);
    ui::WinOpenExploding(WIN_QUESTION);
    ui::WinPutsAt(WIN_QUESTION, 2, 0, SAVE_QUESTION);
    const ui::MenuResult answer = shell::ChooseBar(MENU_QUESTION, nullptr, shell::BarRetry::Bell);
    ui::HMenuClose(MENU_QUESTION);
    ui::WinClose(WIN_QUESTION);
    // Item 1 gives the recorded plans back without a report; any other answer goes on to the
    // report and the save.
    if (answer.IsItem(1)) {
        PlanBlockDiscard(history);
        return;
    }
    // The report comes before the save: PlanBlockSave moves to the next block, after which
    // PlanRunFirstSlot and PlanRunCount would describe that empty block. A run in block 21 is
    // therefore still reported, though the save then drops it and the message says so.
    ResultsAppendPlan(s);
    if (PlanBlockSave(history) == PlanBlockOutcome::notKept) ShowBlockNotKept();
}

void PlanModeRun(Session& s) {
    s.gameMode = GameMode::Plan;
    // The run counter and the sheet are both reset before the screen opens, so the first display
    // shows the starting values and their results. The sheet is then edited one cell at a time
    // until F9 leaves the loop.
    PlanRunStart(s.model.planHistory);
    PlanModeStart(s.model.plan, *s.random, s.model.costValue);
    OpenPlanScreen(s);
    int cell = 0;
    for (;;) {
        std::array<char, 16> buffer{};
        // Each pass highlights the current cell and waits for input. The branches that stay on the
        // cell need no repaint, since this call does it again.
        const int16_t key = ReadCell(s, cell, buffer);
        switch (key) {
            case ui::KEY_ESC:
                // Stays in the mode: the same cell is read again and shows its value from the
                // sheet, so unaccepted typing is lost.
                continue;
            case ui::EDIT_ENTER_FIRST:
            case ui::KEY_RIGHT:
                // ReadCell leaves the cell in the editing colour, so it is repainted before the
                // position moves. The sheet keeps its old value, and so it is with the other
                // movement keys.
                ShowCell(s, cell, CELL_ATTR);
                cell = PlanCellMoved(cell, PlanMove::Next);
                continue;
            case ui::KEY_LEFT:
                ShowCell(s, cell, CELL_ATTR);
                cell = PlanCellMoved(cell, PlanMove::Previous);
                continue;
            case ui::KEY_DOWN:
                ShowCell(s, cell, CELL_ATTR);
                cell = PlanCellMoved(cell, PlanMove::Down);
                continue;
            case ui::KEY_UP:
                ShowCell(s, cell, CELL_ATTR);
                cell = PlanCellMoved(cell, PlanMove::Up);
                continue;
            case ui::KEY_F7:
                RecordPlan(s);
                continue;
            case ui::KEY_F4:
                // The recorded plans are shown only while PlanRunUnsaved reports some; otherwise a
                // message appears and editing goes on in the same cell.
                if (PlanRunUnsaved(s)) {
                    HistoryShowPlan(s);
                } else {
                    PlanShowNotRecorded();
                }
                continue;
            case ui::KEY_F9:
                // A refused confirmation returns to the same cell with the sheet and the recorded
                // plans intact.
                if (!GameConfirmRestart()) continue;
                if (!PlanRunUnsaved(s)) {
                    ClosePlanScreen();
                    pc::gotoxy(80, 25);
                    return;
                }
                // The question and the report come while the plan windows are still open; the
                // screen is closed and cleared afterwards.
                PlanEndTurn(s);
                ClosePlanScreen();
                pc::textcolor(1);
                pc::textbackground(7);
                pc::clrscr();
                return;
            // Zero needs its own case because PlanValueInRange refuses it; this is how a spending
            // or a price is set to 0.
            case ui::EDIT_LONE_ZERO:
                cell = Accept(s, cell, 0);
                continue;
            case ui::EDIT_INTEGER:
            case ui::EDIT_REAL: {
                const double v = std::strtod(buffer.data(), nullptr);
                // 9999.9 is accepted and 10000 is not. A refused value never reaches the sheet:
                // after the message the old value is printed again and the same cell is read once
                // more.
                if (PlanValueInRange(v)) {
                    cell = Accept(s, cell, v);
                } else {
                    PlanShowInputError();
                    ShowCell(s, cell, CELL_ATTR);
                }
                continue;
            }
            // Other keys leave both the sheet and the position unchanged.
            default:
                continue;
        }
    }
}

}  // namespace klint
