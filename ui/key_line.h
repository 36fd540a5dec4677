// A key line: a text on one screen row with the key names in it brightened (the status bar, the
// programs' key lines on rows 0 and 24).
#pragma once
#include <cstdint>
#include <span>

#include "settings.h"

namespace ui {

struct KeyLineStyle {
    uint8_t lineAttr = 0x70;
    uint8_t keyAttr = 0x74;
    int16_t width = 0;  // cells written, the text padded with blanks (0: the text as it stands)
};

// The text (nullptr: nothing is written) from column 0 of row, then each key name at its column.
void KeyLinePaint(int16_t row, const char* text, std::span<const KeyMark> keys, const KeyLineStyle& style);

}  // namespace ui
