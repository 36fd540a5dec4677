/*
 * Paints the hint line that belongs to a context number and records that number in
 * ui::keyLegendContext. Context 0 is drawn by hand on row 0; the others come from a table and go
 * to row 24.
 */
#include "key_legend.h"

#include <array>
#include <cstring>

#include "globals.h"
#include "key_line.h"
#include "screen.h"

namespace control {
namespace {

constexpr uint8_t LINE_ATTR = 0x70;
constexpr uint8_t KEY_ATTR = 0x74;

struct KeyLineText {
    const char* text = nullptr;
    // Each mark pairs a key's name with its 0-based column in the text: F1 after two blanks is at
    // 2.
    std::array<ui::KeyMark, 3> keys{};
};

// Contexts 1 to 6, row 24.
constexpr std::array<KeyLineText, 6> kKeyLines{{
    {"  F1-помощь    CTRL+C-прерывание    F10-выход", {{{"F1", 2}, {"CTRL+C", 15}, {"F10", 36}}}},
    {"  F1-помощь    F10-выход", {{{"F1", 2}, {"F10", 15}}}},
    {"", {}},
    {"  F1-помощь    ENTER-продолжение    F10-выход", {{{"F1", 2}, {"ENTER", 15}, {"F10", 36}}}},
    {"  F1-помощь    ESC-возврат", {{{"F1", 2}, {"ESC", 15}}}},
    {"  ESC-возврат", {{{"ESC", 2}}}},
}};

void BlankRow(int16_t row) {
    for (int16_t x = 0; x < ui::SCREEN_COLUMNS; ++x) ui::ScrPutChar(x, row, ' ', LINE_ATTR);
}

}  // namespace

void KeyLegendShow(KeyLine line) {
    KeyLegendShow(KeyLineContext(line));
}

void KeyLegendShow(int16_t context) {
    // The table covers contexts 1 to 6; a number outside 0 to 6 changes neither the screen nor the
    // recorded context.
    if (context < 0 || context > static_cast<int16_t>(kKeyLines.size())) return;
    ui::keyLegendContext = context;
    if (context == 0) {
        BlankRow(0);
        ui::ScrPutText(8, 0, "< МОДУЛЬ КОНТРОЛЯ ЗНАНИЙ >", 0x71);
        // Written over the same words two columns further in, so only the brackets around them
        // keep 0x71.
        ui::ScrPutText(10, 0, "МОДУЛЬ КОНТРОЛЯ ЗНАНИЙ", KEY_ATTR);
        return;
    }
    const KeyLineText& text = kKeyLines[static_cast<std::size_t>(context - 1)];
    ui::KeyLinePaint(24, text.text, text.keys,
                     {.lineAttr = LINE_ATTR, .keyAttr = KEY_ATTR, .width = ui::SCREEN_COLUMNS});
}

}  // namespace control
