// The indicator picker of the history screens: a cursor moves over the captions on screen, Space
// appends the indicator under it to the chart's slot table (its ChartSlotTable), Enter ends.
#pragma once
#include <cstdint>
#include <span>

#include "chart.h"

namespace shell {

// What differs between the games' pickers.
struct IndicatorPicker {
    uint8_t cursorAttr = 0x55;  // two blanks left of the caption
    uint8_t eraseAttr = 0x11;
    uint8_t markedAttr = 0x3E;           // a picked caption
    int16_t limit = 4;                   // picks that end it at once; one fewer on the alternate display
    int16_t firstRow = 0;                // the rows above it cannot be picked
    bool enterNeedsPick = false;         // Enter with nothing picked is ignored (else it gives up)
    const char* topicEachKey = nullptr;  // selected before each key (nullptr: the caller's stays)
    int16_t keyLineEachKey = -1;         // painted before each key through the game's painter (-1: none)
};

// The captions stand on screen, caption k at column x, row y + k. True when at least one indicator
// was picked (the slot table holds them, the same one perhaps more than once); false for Esc, or
// Enter with none.
bool ChartPickIndicators(tools::ChartState& chart, const IndicatorPicker& picker, int16_t x, int16_t y,
                         std::span<const char* const> captions);

}  // namespace shell
