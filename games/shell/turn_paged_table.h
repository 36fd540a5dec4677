// A history table of indicator rows by turn, shown a page of turns at a time: Left and Right page
// through the block, F4 chooses another block, the graph keys pick indicators and draw them, Esc
// leaves. The values are the bound chart's (tools::ChartBind, the hooks' chart): the block's first column and
// turn count by the game's block rule, the game's marker shown as a missing value.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "block_chooser.h"
#include "chart.h"
#include "indicator_picker.h"

namespace shell {

struct TablePlace {
    int16_t col = 0, row = 0;
};

// A key that draws a graph of indicators picked from the table's captions.
struct TurnTableGraphKey {
    int16_t key = 0;              // 0: no such key
    const char* topic = nullptr;  // selected before the picker (nullptr: none)
    int16_t keyLine = -1;         // painted before the picker (-1: none)
    const IndicatorPicker* picker = nullptr;
    bool firstPageAfter = false;  // the block's first page after a graph was drawn
};

// A game's table: where everything stands, its texts, topic, key lines and keys.
struct TurnPagedTable {
    int16_t window = -1;          // the table's window, the block number in its title's gap
    TablePlace blockNumber;       // screen place of the block number
    uint8_t attr = 0x1F;          // all the table writes
    uint8_t blockNumberAttr = 0;  // the block number's (0: attr)
    uint8_t headingAttr = 0;      // the heading's (0: attr)
    TablePlace heading;           // window place of the heading; the turn numbers stand on its row
    const char* headingText = "";
    TablePlace captions;  // caption k at window (col, row + k)
    // Turn c of the page: its number at window column numberCol + columnWidth x c, its values below.
    int16_t numberCol = 26;
    int16_t columnWidth = 8;
    const char* numberFormat = "%8d ";
    int16_t numberBase = 1;  // the number shown over a block's first column (0: its start state)
    int16_t valueShift = 0;  // the values' columns right of the number's
    const char* valueFormat = "%8.1f";
    const char* missingText = "      - ";
    int16_t pageTurns = 6;        // turns on a page; the pages overlap by one
    int16_t chosenPageTurns = 0;  // on the first page after a block was chosen (0: pageTurns)
    // Cleared when another block is chosen: window rows clearFirstRow .. clearLastRow from clearCol.
    int16_t clearCol = 29, clearFirstRow = 0, clearLastRow = 0;
    const char* topic = nullptr;
    int16_t keyLine = -1;         // painted before each key
    int16_t chooserKeyLine = -1;  // painted before the block chooser (-1: none)
    const BlockChooserGame* chooser = nullptr;
    // The console's colours after Esc.
    int leaveBackground = 7, leaveText = 1;
    // The graphs: a block of fewer than two turns gets the notice; the picker works over the
    // captions from pickPlace (screen place of caption 0).
    int16_t tooFewWindow = -1;
    TablePlace tooFewPlace{0, 1};
    const char* tooFewText = "  Недостаточно точек для графика ";
    uint16_t tooFewMs = 1000;
    TablePlace pickPlace;
    std::array<TurnTableGraphKey, 2> graphs{};
};

// What the game does around the table.
struct TurnPagedTableHooks {
    tools::ChartState* chart = nullptr;  // the bound chart the values are read from
    std::span<const char* const> captions;
    int16_t currentBlock = 1;        // the block in play: the chooser's last
    int16_t firstBlock = 0;          // the block shown first (0: currentBlock)
    int16_t* chosenBlock = nullptr;  // set to the block shown first, then by the chooser
    // After the window opened and after another block was chosen: the game's own lines of the block.
    std::function<void()> showBlock;
    std::function<void()> leave;       // before the window closes
    std::function<void()> emptyBlock;  // instead of the table when the block in play has no turn
    // The graph of the indicators picked after a graph key.
    std::function<void(int16_t key)> drawGraph;
    std::function<void(int16_t key)> otherKey;  // keys the table does not serve (empty: ignored)
    // Before otherKey: true ends the table at once with the key, its window left as the hook left it.
    std::function<bool(int16_t key)> endKey;
    // F4 in place of the record's block chooser (empty: the chooser); the block's first page follows.
    std::function<void()> chooseBlock;
    // A row's own text for a value in place of the value format (no hook, or nullptr: the format).
    std::function<const char*(std::size_t row, float value)> valueText;
};

// The turns first .. last (from 1) of the block shown on a page.
struct TurnPage {
    int first = 1;
    int last = 0;
};

// The first page of a block of count turns, and the pages Left and Right lead to.
TurnPage TurnPageFirst(const TurnPagedTable& table, int count);
TurnPage TurnPageLeft(const TurnPagedTable& table, TurnPage page, int count);
TurnPage TurnPageRight(const TurnPagedTable& table, TurnPage page, int count);
// The first page after a block was chosen.
TurnPage TurnPageChosen(const TurnPagedTable& table, int count);

// Returns on Esc (the window closed), or with the key endKey ended on.
int16_t TurnPagedTableShow(const TurnPagedTable& table, const TurnPagedTableHooks& hooks);
// The block number (over the one shown before), the heading and the captions again, over a window
// another screen has used.
void TurnPagedTableShowAgain(const TurnPagedTable& table, std::span<const char* const> captions,
                             int16_t block);
// The captions again (the picker's marks gone).
void TurnPagedTableShowCaptions(const TurnPagedTable& table, std::span<const char* const> captions);

}  // namespace shell
