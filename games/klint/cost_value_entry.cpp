// F6 in the main menu: the cost value typed, shown and checked until Esc.
#include <cstdio>
#include <cstdlib>

#include "cursor.h"
#include "help.h"
#include "keys.h"
#include "klint/game.h"
#include "klint/topics.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"

namespace klint {
namespace {

constexpr const char* PROMPT = "Введите значение себестоимости";
constexpr uint8_t VALUE_ATTR = 0x1F;
constexpr uint8_t REFUSED_ATTR = 0x1E;
constexpr int16_t ROW = 2;
constexpr int16_t FIELD_COL = 13;
constexpr int16_t VALUE_COL = 20;
constexpr int16_t REFUSED_COL = 9;
constexpr int MAX_DIGITS = 3;
constexpr uint32_t REFUSED_MS = 3000;

void ClearRow() {
    ui::WinGotoXY(WIN_COST_VALUE, 0, ROW);
    ui::WinClearEol(WIN_COST_VALUE);
}

}  // namespace

// Runs until Esc: an accepted value stays in the model and the next pass shows it, so Enter
// confirms a value but does not leave.
void CostValueEntry(Session& s) {
    ui::WinOpen(WIN_COST_VALUE);
    ui::WinPutsAt(WIN_COST_VALUE, 5, 1, PROMPT);
    for (;;) {
        const float remembered = s.model.costValue;
        ui::HelpSetTopic(topic::COST_VALUE);
        ClearRow();
        char shown[16];
        std::snprintf(shown, sizeof shown, "%.0f", static_cast<double>(remembered));
        ui::WinPutsAttrAt(WIN_COST_VALUE, VALUE_COL, ROW, shown, VALUE_ATTR);
        ui::CursorShow();
        // Typing starts at column 13 and three digits reach column 15, so the current value at
        // column 20 stays visible beside the field.
        ui::WinGotoXY(WIN_COST_VALUE, FIELD_COL, ROW);
        char typed[MAX_DIGITS + 1] = {};
        const int16_t key = EditTextField(WIN_COST_VALUE, typed, sizeof typed, MAX_DIGITS, true);
        ui::CursorHide();
        if (key == ui::KEY_ESC) {
            s.model.costValue = remembered;
            ui::WinClose(WIN_COST_VALUE);
            return;
        }
        // Enter on an empty field keeps the value; without this test strtol would turn the empty
        // text into 0.
        if (typed[0] == '\0') continue;
        // At most three digits arrive here, so the result cannot exceed 999 and the conversion
        // cannot overflow.
        const long value = std::strtol(typed, nullptr, 10);
        s.model.costValue = static_cast<float>(value);
        if (!CostValueAccepted(value)) {
            ClearRow();
            ui::WinPutsAttrAt(WIN_COST_VALUE, REFUSED_COL, ROW, COST_VALUE_MSG_REFUSED, REFUSED_ATTR);
            pc::Bell();
            pc::delay(REFUSED_MS);
            // The refused number was already stored above, so the earlier value is put back before
            // the next pass reads and shows it.
            s.model.costValue = remembered;
        }
    }
}

}  // namespace klint
