/*
 * Runs forms made of number fields: shows the stored values, reads one field at a time and moves
 * among the enabled ones by the cursor keys. A typed number first goes through the form's check,
 * which may change or refuse it, and is then stored through the field's value pointer. The
 * caller's index follows the field being read, so a later run can resume where the last one
 * stopped.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "editor.h"
#include "keys.h"
#include "plan.h"
#include "window.h"
#include "window_text.h"

namespace zemb {
namespace {

constexpr int MAX_FIELD_WIDTH = 8;

// Formatting 0.0 tells how many cells the field's format covers: "%7.1f" gives 7, so seven blanks
// are written. The memset stops short of the terminator that snprintf placed. The cursor ends on
// the first cell, ready for typing.
void BlankField(const PlanField& f) {
    char blanks[MAX_FIELD_WIDTH + 2];
    const int cells = std::snprintf(blanks, sizeof blanks, f.format, 0.0);
    std::memset(blanks, ' ', static_cast<std::size_t>(cells > 0 ? cells : f.width));
    ui::WinPutsAt(f.window, f.col, f.row, blanks);
    ui::WinGotoXY(f.window, f.col, f.row);
}

// The next enabled field from index in steps of dir, or -1.
int NextEnabled(const PlanForm& form, int index, int dir) {
    for (int i = index + dir; i >= 0 && i < static_cast<int>(form.fields.size()); i += dir) {
        if (form.fields[i].enabled) return i;
    }
    return -1;
}

}  // namespace

void PlanFormShowField(const PlanField& f) {
    // A field without a value pointer shows nothing. An enabled field must have one, because
    // PlanFormRun stores through it.
    if (f.value == nullptr) return;
    ui::WinPrintAt(f.window, f.col, f.row, f.format, *f.value);
}

void PlanFormShowAll(const PlanForm& form) {
    for (const PlanField& f : form.fields) PlanFormShowField(f);
}

FormExit PlanFormRun(PlanForm& form, int& index) {
    const int count = static_cast<int>(form.fields.size());
    // An index out of range or on a disabled field falls back to the first enabled field; with
    // none enabled it becomes -1 and the form ends at once.
    if (index < 0 || index >= count || !form.fields[index].enabled) index = NextEnabled(form, -1, 1);
    if (index < 0) return FormExit::end;
    for (;;) {
        PlanField& f = form.fields[index];
        if (form.onEnter != nullptr) form.onEnter(f);
        BlankField(f);
        char buffer[MAX_FIELD_WIDTH + 1] = {};
        const int16_t r = ui::WinInputNumber(f.window, buffer, sizeof buffer, f.width);
        int move = 0;  // +1 next, -1 previous, 2 up, 3 down
        if (r == ui::EDIT_INTEGER || r == ui::EDIT_REAL) {
            double value = std::atof(buffer);
            const FieldCheck c = form.check != nullptr ? form.check(f, value) : FieldCheck::accept;
            // A refused number leaves the stored value alone, and the same field is entered again
            // from the top, onEnter included.
            if (c == FieldCheck::refuse) continue;
            *f.value = static_cast<float>(value);
            move = 1;
        } else if (r == ui::EDIT_ENTER_FIRST || r == ui::KEY_RIGHT) {
            move = 1;
        } else if (r == ui::KEY_LEFT) {
            move = -1;
        } else if (r == ui::KEY_UP) {
            move = 2;
        } else if (r == ui::KEY_DOWN) {
            move = 3;
        }
        // Puts the stored value back over the blanks and the typed text. It comes before the Esc
        // test so that a field left by Esc isn't left blank, and it shows the value as the check
        // has cut it.
        PlanFormShowField(f);
        if (r == 1) return FormExit::esc;  // Esc in this game's number field
        int next = index;
        if (move == 1) {
            next = NextEnabled(form, index, 1);
            if (next < 0) {
                if (form.leaveAtEnd) return FormExit::end;
                // Wraps round to the first enabled field, which may be this one again.
                next = NextEnabled(form, -1, 1);
            }
        } else if (move == -1) {
            next = NextEnabled(form, index, -1);
            if (next < 0) next = NextEnabled(form, count, -1);
        } else if (move == 2 || move == 3) {
            // Up and Down follow the field's own links and don't wrap; with no link or a disabled
            // target the cursor stays in this field.
            const int target = move == 2 ? f.up : f.down;
            if (target >= 0 && target < count && form.fields[target].enabled) next = target;
        }
        if (next >= 0) index = next;
    }
}

}  // namespace zemb
