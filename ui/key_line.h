// A key line: a text on one screen row with the key names in it brightened (the status bar, the
// programs' key lines on rows 0 and 24).
#pragma once
#include <array>
#include <cstddef>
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

inline constexpr std::size_t KEY_LINE_MAX_KEYS = 9;

// One line of a program's table of key lines: the context it is the legend of, its row, its text
// and its key names.
template <typename Context>
struct KeyLineEntry {
    Context context;
    int16_t row;
    const char* text;
    std::array<KeyMark, KEY_LINE_MAX_KEYS> keys;
};

// The table's line of the context; nullptr where it has none.
template <typename Context>
constexpr const KeyLineEntry<Context>* KeyLineOf(std::span<const KeyLineEntry<Context>> lines,
                                                 Context context) {
    for (const KeyLineEntry<Context>& line : lines) {
        if (line.context == context) return &line;
    }
    return nullptr;
}

template <typename Context>
void KeyLinePaint(const KeyLineEntry<Context>& line, const KeyLineStyle& style) {
    KeyLinePaint(line.row, line.text, line.keys, style);
}

}  // namespace ui
