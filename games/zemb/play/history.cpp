// History table: turn recording and the F4 table of any block of the run.
#include <cstdio>

#include "block_chooser.h"
#include "chart.h"
#include "keyreader.h"
#include "keys.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"
#include "zemb/game.h"
#include "zemb/play/history_view.h"
#include "zemb/profile.h"
#include "zemb/screens.h"
#include "zemb/topics.h"

namespace zemb {
namespace {

constexpr int16_t WIN_HISTORY = 10;
constexpr const char* TITLE = " Результаты работы за пpедыдущие партии (блок N:  ";
constexpr const char* TURNS_LINE = "             партии  NN:   ";
constexpr const char* FEW_POINTS = "    Недостаточно точек для графика       ";
constexpr int16_t TITLE_COL = 14;
constexpr int16_t BLOCK_NUMBER_COL = 63;  // the title's last blank
constexpr uint8_t TITLE_ATTR = 30;
constexpr uint8_t BLOCK_NUMBER_ATTR = 31;
constexpr int16_t TURNS_ROW = 1;  // interior rows: the turn numbers, then the indicator rows
constexpr int16_t FIRST_VALUE_ROW = 2;
constexpr int16_t TURNS_LINE_COL = 3;
constexpr int16_t CAPTION_COL = 1;
constexpr int16_t VALUE_COL = 27;
constexpr int16_t TURN_NUMBER_COL = 34;
constexpr int16_t COLUMN_WIDTH = 8;
constexpr int16_t PLOT_LEFT = 25, PLOT_RIGHT = 489;

// DrawPage doesn't write the title, so the block number has to be set here whenever another block
// is shown.
void OpenTable(const HistoryView& v) {
    pc::textbackground(1);
    pc::textcolor(15);
    ui::WinOpen(WIN_HISTORY);
    ui::ScrPutText(TITLE_COL, 0, TITLE, TITLE_ATTR);
    char number[8];
    std::snprintf(number, sizeof number, "%d", v.block);
    ui::ScrPutText(BLOCK_NUMBER_COL, 0, number, BLOCK_NUMBER_ATTR);
}

void DrawPage(Session& s, const HistoryView& v) {
    ui::WinClear(WIN_HISTORY);
    ui::WinPutsAt(WIN_HISTORY, TURNS_LINE_COL, TURNS_ROW, TURNS_LINE);
    char text[48];
    // Turns are offsets within the block, counted from 0 but shown from 1. With v.from 2, offset 4
    // is headed "5" at column 34 + 8 * 2 = 50.
    for (int16_t t = v.from; t <= v.to; ++t) {
        std::snprintf(text, sizeof text, "%d", t + 1);
        ui::WinPutsAt(WIN_HISTORY, static_cast<int16_t>(TURN_NUMBER_COL + COLUMN_WIDTH * (t - v.from)),
                      TURNS_ROW, text);
    }
    const int16_t first = HistoryPageFirstRow(v.page);
    for (int16_t i = 0; i < HistoryPageRowCount(v.page); ++i) {
        const int16_t row = static_cast<int16_t>(first + i);
        const auto line = static_cast<int16_t>(FIRST_VALUE_ROW + i);
        ui::WinPutsAt(WIN_HISTORY, CAPTION_COL, line, HISTORY_CAPTIONS[row]);
        // v.firstSlot turns an offset in the block into a slot of the run's table. Values are
        // right-aligned in 8 cells from column 27, so the first column's last digit falls on
        // column 34, under its turn number. A longer value would run into the next column.
        for (int16_t t = v.from; t <= v.to; ++t) {
            std::snprintf(text, sizeof text, "%8.0f",
                          static_cast<double>(s.HistoryTable[row][v.firstSlot + t]));
            ui::WinPutsAt(WIN_HISTORY, static_cast<int16_t>(VALUE_COL + COLUMN_WIDTH * (t - v.from)), line,
                          text);
        }
    }
}

// F4 inside the table: another block of the run.
void ChooseBlock(Session& s, HistoryView& v) {
    // The help topic is replaced only while the chooser runs. With a single block the chooser is
    // still called, but under the table's own topic, and the view stays as it was.
    const char* saved = helpTopic;
    if (s.currentBlock > 1) helpTopic = topic::BLOCK_CHOOSER;
    s.chosenBlock = s.currentBlock;
    shell::BlockChoose(kBlockChooser, s.currentBlock, s.chosenBlock);
    helpTopic = saved;
    if (s.currentBlock <= 1) return;
    // The new view replaces the caller's, and the window is reopened so that its title carries the
    // new block's number.
    v = HistoryViewOf(s, s.chosenBlock);
    ui::WinClose(WIN_HISTORY);
    OpenTable(v);
}

// F6 (a scale per line) and F7 (one scale): the picker and the graph until the picker's Esc.
void ShowGraphs(Session& s, const HistoryView& v, int16_t key) {
    // With lastTurn 0 there is no interval to draw a line across, and the step computed below
    // would divide by zero.
    if (v.lastTurn <= 0) {
        GameMessage(FEW_POINTS, 1000);
        return;
    }
    const char* saved = helpTopic;
    const bool common = key == ui::KEY_F7;
    helpTopic = common ? topic::COMMON_GRAPHS : topic::GRAPHS;
    s.chosenBlock = v.block;
    for (;;) {
        KeyLegendShow(KeyLine::IndicatorPicker);
        if (ChartPickIndicators(s) != 0) break;
        // The step between turns is the plot's width shared out in whole units: 464 / 4 = 116,
        // while 464 / 5 = 92, so five steps cover 460 and the remainder is left unused at the
        // right.
        GraphShowPicked(s, common ? 1 : 0, static_cast<int16_t>((PLOT_RIGHT - PLOT_LEFT) / v.lastTurn));
    }
    helpTopic = saved;
    if (common) {
        // These bounds are shared and outlive the call, so after F7 they are set to the ones the
        // step above is reckoned from.
        tools::chartLeft = PLOT_LEFT;
        tools::chartRight = PLOT_RIGHT;
    }
    KeyLegendShow(KeyLine::HistoryTable);
}

}  // namespace

// Writes the current state to two tables with different indexes: HistoryTable by lastSlot over the
// whole run, BlockMarketTable by turnsPlayed within the block. Callers must set both beforehand. A
// slot out of range drops the whole record without a message, a turn number out of range only the
// market part. The opening is recorded under turn 1, so the first played turn takes over its
// market column.
void HistoryRecordTurn(Session& s) {
    if (s.lastSlot < 0 || s.lastSlot >= HISTORY_SLOTS) return;
    const auto values = HistoryIndicators(s.config, s.state, s.turnsPlayed);
    for (int row = 0; row < HISTORY_ROWS; ++row) s.HistoryTable[row][s.lastSlot] = values[row];
    if (s.turnsPlayed < 1 || s.turnsPlayed >= TURN_SLOTS) return;
    const auto markets = BlockMarketIndicators(s.config, s.state);
    for (int row = 0; row < MARKET_TABLE_ROWS; ++row) s.BlockMarketTable[row][s.turnsPlayed] = markets[row];
}

// Starts at the current block and redraws the whole page after each key, so the handlers need only
// change the view and not draw the values themselves.
void HistoryShowTable(Session& s) {
    s.chosenBlock = s.currentBlock;
    HistoryView v = HistoryViewOf(s, s.currentBlock);
    OpenTable(v);
    KeyLegendShow(KeyLine::HistoryTable);
    for (;;) {
        DrawPage(s, v);
        const int16_t key = ui::GetKey();
        switch (key) {
            case ui::KEY_ESC:
                // This line is only a parting one: the game menu and the plan preview set their
                // own again at the top of their loops.
                KeyLegendShow(KeyLine::HistoryLeft);
                ui::WinClose(WIN_HISTORY);
                return;
            case ui::KEY_LEFT:
                HistoryViewLeft(v);
                break;
            case ui::KEY_RIGHT:
                HistoryViewRight(v);
                break;
            case ui::KEY_PGDN:
                HistoryViewPageDown(v);
                break;
            case ui::KEY_PGUP:
                HistoryViewPageUp(v);
                break;
            case ui::KEY_F4:
                ChooseBlock(s, v);
                break;
            case ui::KEY_F6:
            case ui::KEY_F7:
                ShowGraphs(s, v, key);
                break;
            default:
                break;
        }
    }
}

}  // namespace zemb
