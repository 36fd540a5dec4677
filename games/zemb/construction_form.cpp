/*
 * Runs a form of number fields in text windows, each bound to an int16_t or a float that is
 * changed in place. ConsFormRun shows all values, then blanks and reads one field at a time,
 * moving by index. A typed number goes through the form's check before it is stored, and refresh
 * then redraws what depends on it. Esc asks the form's leave callback, which can send the user
 * back to a field; otherwise the form ends.
 */
#include "construction_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "editor.h"
#include "game.h"
#include "keys.h"
#include "window.h"
#include "window_text.h"

namespace zemb {
namespace {

constexpr int MAX_FIELD_WIDTH = 12;
constexpr int16_t EDIT_ESC = 1;  // Esc in this game's number entry

std::string Shown(const ConsField& f) {
    char text[32];
    if (f.whole != nullptr) {
        std::snprintf(text, sizeof text, f.format, static_cast<int>(*f.whole) + f.shownAdd);
    } else if (f.real != nullptr) {
        std::snprintf(text, sizeof text, f.format, static_cast<double>(*f.real));
    } else {
        text[0] = '\0';
    }
    return text;
}

void BlankField(const ConsField& f) {
    // Wide enough for both the typing width and the value shown, up to 12 cells: width 3 with
    // "12345" on display blanks 5.
    const int cells =
        std::min<int>(std::max<int>(f.width, static_cast<int>(Shown(f).size())), MAX_FIELD_WIDTH);
    ui::WinPutsAt(f.window, f.col, f.row, std::string(static_cast<std::size_t>(cells), ' ').c_str());
    ui::WinGotoXY(f.window, f.col, f.row);
}

// Whole fields drop the fraction and stop at the int16_t limits: -2.7 is stored as -2 and 40000 as
// 32767.
void Store(const ConsField& f, double value) {
    if (f.whole != nullptr) {
        *f.whole = static_cast<int16_t>(std::clamp(std::trunc(value), -32768.0, 32767.0));
    } else if (f.real != nullptr) {
        *f.real = static_cast<float>(value);
    }
}

}  // namespace

void ConsMessageNumbered(const char* text, int gap, int number, int ms) {
    std::string s(text);
    const std::string digits = std::to_string(number);
    if (gap >= 0 && static_cast<std::size_t>(gap) + digits.size() <= s.size()) {
        s.replace(static_cast<std::size_t>(gap), digits.size(), digits);
    }
    GameMessage(s.c_str(), ms);
}

void ConsFormShowField(const ConsField& f) {
    BlankField(f);
    ui::WinPutsAt(f.window, f.col, f.row, Shown(f).c_str());
}

void ConsFormShowAll(const ConsForm& form) {
    for (const ConsField& f : form.fields) ConsFormShowField(f);
    if (form.refresh != nullptr) form.refresh();
}

void ConsFormRun(const ConsForm& form) {
    const int count = static_cast<int>(form.fields.size());
    if (count == 0) return;
    ConsFormShowAll(form);
    int index = 0;
    for (;;) {
        const ConsField& f = form.fields[static_cast<std::size_t>(index)];
        BlankField(f);
        char buffer[MAX_FIELD_WIDTH + 1] = {};
        // Limited to 12 so that the typed text and its terminating zero fit the 13 bytes of
        // buffer.
        const int width = std::clamp<int>(f.width, 1, MAX_FIELD_WIDTH);
        const int16_t r = ui::WinInputNumber(f.window, buffer, sizeof buffer, static_cast<int16_t>(width));
        int next = index;
        if (r == ui::EDIT_INTEGER || r == ui::EDIT_REAL) {
            double value = std::atof(buffer);
            const ConsOutcome outcome = form.check != nullptr ? form.check(f, value) : ConsOutcome{};
            // A refusal stores nothing and asks for the same field again, as index is unchanged.
            // An outcome that is neither refuse nor accept moves on without storing.
            if (outcome.check == ConsCheck::refuse) continue;
            if (outcome.check == ConsCheck::accept) Store(f, value);
            ConsFormShowField(f);
            if (form.refresh != nullptr) form.refresh();
            next = outcome.next >= 0 && outcome.next < count ? outcome.next : (index + 1) % count;
        } else if (r == EDIT_ESC) {
            ConsFormShowField(f);
            // Without a leave callback, or when it returns a number outside the fields, the form
            // ends.
            const int resume = form.leave != nullptr ? form.leave() : -1;
            if (resume < 0 || resume >= count) return;
            next = resume;
        } else {
            // BlankField wiped the value before typing, so it is put back when no number was
            // entered.
            ConsFormShowField(f);
            if (r == ui::EDIT_ENTER_FIRST || r == ui::KEY_RIGHT) next = (index + 1) % count;
            if (r == ui::KEY_LEFT) next = (index + count - 1) % count;
            // A link outside the fields is ignored, and the same field is read again.
            if (r == ui::KEY_UP && f.up >= 0 && f.up < count) next = f.up;
            if (r == ui::KEY_DOWN && f.down >= 0 && f.down < count) next = f.down;
        }
        index = next;
    }
}

}  // namespace zemb
