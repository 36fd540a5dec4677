/*
 * Paints one screen row in two passes, the text first and the key names over it, so that their
 * attribute wins.
 */
#include "key_line.h"

#include <cstring>

#include "screen.h"

namespace ui {

void KeyLinePaint(int16_t row, const char* text, std::span<const KeyMark> keys, const KeyLineStyle& style) {
    if (text == nullptr) return;
    if (style.width > 0) {
        const int len = static_cast<int>(std::strlen(text));
        // Text beyond the width is cut, and a width over SCREEN_COLUMNS stops at the screen edge.
        for (int16_t x = 0; x < style.width && x < SCREEN_COLUMNS; ++x) {
            ScrPutChar(x, row, x < len ? static_cast<uint8_t>(text[x]) : ' ', style.lineAttr);
        }
    } else {
        ScrPutText(0, row, text, style.lineAttr);
    }
    for (const KeyMark& key : keys) {
        if (key.name != nullptr) ScrPutText(key.column, row, key.name, style.keyAttr);
    }
}

}  // namespace ui
