/*
 * Runs a form of number fields as a loop: a field is blanked or shown, typed into through
 * WinInputNumber, checked, stored and shown again, and then a step picks the next field. A typed
 * number goes through Check and Store, while another key goes through StepOf to the key table or
 * the form's onKey. The form itself is const here; values are written through the pointers its
 * fields hold, and the form's hooks do the rest. Links for Above and Below must be set beforehand,
 * by hand or with FieldFormLinkByPlace.
 */
#include "field_form.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cursor.h"
#include "editor.h"
#include "help.h"
#include "settings.h"
#include "window.h"
#include "window_text.h"

namespace ui {
namespace {

constexpr int MAX_BLANK = 12;            // cells a WidthOrValue field blanks at the most
constexpr std::size_t BUFFER_SIZE = 81;  // a screen row and its terminator: the field's room is the window's

// The format has to fit the pointer that is set: an int conversion for a whole field, a double one
// otherwise, since snprintf cannot check the argument. Text beyond 31 characters is cut.
std::string Formatted(const NumberField& f, double value) {
    char text[32];
    if (f.whole != nullptr) {
        std::snprintf(text, sizeof text, f.format, static_cast<int>(value));
    } else {
        std::snprintf(text, sizeof text, f.format, value);
    }
    return text;
}

// The value as shown: a whole one with its shownAdd.
std::string Shown(const NumberField& f) {
    // Added as int, so a stored 32767 with a shownAdd of 1 shows 32768 and does not wrap.
    if (f.whole != nullptr) return Formatted(f, static_cast<int>(*f.whole) + f.shownAdd);
    if (f.real != nullptr) return Formatted(f, static_cast<double>(*f.real));
    return {};
}

// With FormatWidth, "%7.1f" writes 0 in 7 cells, so 7 are blanked; a format that writes nothing
// falls back to the width. With WidthOrValue, a width of 5 and a value shown in 9 characters give
// 9, and one of 15 gives 12.
int BlankCells(const FieldForm& form, const NumberField& f) {
    if (form.blank == FieldBlank::FormatWidth) {
        const int cells = static_cast<int>(Formatted(f, 0).size());
        return cells > 0 ? cells : f.width;
    }
    return std::min<int>(std::max<int>(f.width, static_cast<int>(Shown(f).size())), MAX_BLANK);
}

// Text of a field in its attribute (0: the window's text attribute).
void Put(const NumberField& f, int16_t col, const std::string& text, uint8_t attr) {
    if (attr != 0) {
        ui::WinPutsAttrAt(f.window, col, f.row, text.c_str(), attr);
    } else {
        ui::WinPutsAt(f.window, col, f.row, text.c_str());
    }
}

void Blank(const FieldForm& form, const NumberField& f, int16_t col, uint8_t attr) {
    Put(f, col, std::string(static_cast<std::size_t>(BlankCells(form, f)), ' '), attr);
}

// The value at its place in an attribute.
void ShowValue(const FieldForm& form, const NumberField& f, uint8_t attr) {
    if (f.real == nullptr && f.whole == nullptr) return;
    int16_t col = f.col;
    if (f.shownCol >= 0) {
        // The typed digits are wiped from the typing cells, as the value itself goes to another
        // column.
        Put(f, f.col, std::string(static_cast<std::size_t>(f.width), ' '), attr);
        col = f.shownCol;
    }
    // Without this a short value would leave digits of a longer one standing: 42 printed over
    // 12345 would read 42345 if the format does not pad.
    if (form.blank == FieldBlank::WidthOrValue) Blank(form, f, col, attr);
    Put(f, col, Shown(f), attr);
}

// Undoes what Shown adds: with a shownAdd of 1, a typed 12.9 becomes 12 and is stored as 11. The
// clamp comes before the cast because a double outside the int16_t range has no defined
// conversion.
void Store(const NumberField& f, double value) {
    if (f.whole != nullptr) {
        const double stored = std::trunc(value) - f.shownAdd;
        *f.whole = static_cast<int16_t>(std::clamp(stored, -32768.0, 32767.0));
    } else if (f.real != nullptr) {
        *f.real = static_cast<float>(value);
    }
}

// The range, then the form's check.
FieldOutcome Check(const FieldForm& form, const NumberField& f, double& value, bool loneZero) {
    if (f.range) {
        const FieldRange& r = *f.range;
        // Compared as it will be stored, without its fraction: with a high of 12, a whole field
        // takes 12.9 but a real field does not.
        const double typed = f.whole != nullptr ? std::trunc(value) : value;
        if (typed < r.low || typed > r.high || (r.zeroOnlyAlone && typed == 0 && !loneZero)) {
            const char* text = typed < r.low || r.above == nullptr ? r.below : r.above;
            if (text != nullptr && form.message) form.message(text);
            return {r.outcome};
        }
    }
    // The check gets the value by reference, and FieldFormRun stores what it leaves there; the
    // range is not tested again after it.
    return form.check ? form.check(f, value) : FieldOutcome::Accept();
}

// The editor's Esc as the key code (the older editor gives its own result for it).
int16_t EscAsKey(int16_t result) {
    const FrameworkSettings& s = Settings();
    // A numberEscResult of 0 means no translation, so a result of 0 is never mistaken for Esc.
    if (s.numberForm == NumberForm::Older && s.numberEscResult != 0 && result == s.numberEscResult)
        return KEY_ESC;
    return result;
}

// The first table entry for a key wins, and onKey sees only keys the table lacks. A table entry
// carries no field number, so a move To from there stays on the field; onKey can name one.
FormStep StepOf(const FieldForm& form, const NumberField& f, int16_t key) {
    for (const FormKey& k : form.keys) {
        if (k.key == key) return {k.move};
    }
    return form.onKey ? form.onKey(f, key) : FormStep{};
}

bool Usable(const FieldForm& form, int i) {
    return i >= 0 && i < static_cast<int>(form.fields.size()) &&
           form.fields[static_cast<std::size_t>(i)].enabled;
}

// The next enabled field from index in steps of dir, or -1.
int NextEnabled(const FieldForm& form, int index, int dir) {
    // Starts one step past index, so -1 with dir 1 searches from the first field and the field
    // count with dir -1 from the last.
    for (int i = index + dir; i >= 0 && i < static_cast<int>(form.fields.size()); i += dir) {
        if (form.fields[static_cast<std::size_t>(i)].enabled) return i;
    }
    return -1;
}

}  // namespace

// Works from window, row and column alone, so it has to run again when fields are moved, added or
// removed. Disabled fields are linked too; FieldFormRun then stays where it is on Above or Below.
void FieldFormLinkByPlace(FieldForm& form) {
    const int count = static_cast<int>(form.fields.size());
    for (int i = 0; i < count; ++i) {
        NumberField& a = form.fields[static_cast<std::size_t>(i)];
        a.up = a.down = -1;
        for (int j = 0; j < count; ++j) {
            const NumberField& b = form.fields[static_cast<std::size_t>(j)];
            if (b.window != a.window || b.row == a.row) continue;
            // b is nearer a than the link so far: a nearer row, or in the same row a nearer column.
            const auto better = [&](int current) {
                if (current < 0) return true;
                const NumberField& c = form.fields[static_cast<std::size_t>(current)];
                // For a field in row 5, a candidate in row 3 beats a link to row 2 upwards,
                // whatever their columns.
                if (b.row != c.row) return b.row > a.row ? b.row < c.row : b.row > c.row;
                // The strict comparison keeps the earlier field when two are equally near.
                return std::abs(b.col - a.col) < std::abs(c.col - a.col);
            };
            if (b.row < a.row && better(a.up)) a.up = j;
            if (b.row > a.row && better(a.down)) a.down = j;
        }
    }
}

void FieldFormShowField(const FieldForm& form, const NumberField& f) {
    ShowValue(form, f, f.valueAttr);
}

void FieldFormShowAll(const FieldForm& form) {
    for (const NumberField& f : form.fields) FieldFormShowField(form, f);
    if (form.refresh) form.refresh();
}

FormResult FieldFormRun(const FieldForm& form, int first) {
    const int count = static_cast<int>(form.fields.size());
    int index = Usable(form, first) ? first : NextEnabled(form, -1, 1);
    if (index < 0) return {FormExit::Ended, -1};
    for (;;) {
        // A reference into the vector, held across all the hooks below: a hook must not add or
        // remove fields, or f may dangle.
        const NumberField& f = form.fields[static_cast<std::size_t>(index)];
        if (form.onEnter) form.onEnter(f);
        if (f.topic != nullptr) HelpSetTopic(f.topic);
        if (form.entry == FieldEntry::ValueShown) {
            ShowValue(form, f, f.enteredAttr != 0 ? f.enteredAttr : f.valueAttr);
        } else {
            Blank(form, f, f.col, f.valueAttr);
        }
        // Set after the painting, so typing begins at col even where the value stands at shownCol.
        WinGotoXY(f.window, f.col, f.row);
        if (form.cursorWhileTyping) CursorShow();
        char buffer[BUFFER_SIZE] = {};
        const int16_t r =
            EscAsKey(WinInputNumber(f.window, buffer, sizeof buffer, f.width, f.integerOnly ? 1 : 0));
        if (form.cursorWhileTyping) CursorHide();
        if (form.afterTyping) form.afterTyping(f);

        FormStep step;
        const bool typed = r == EDIT_INTEGER || r == EDIT_REAL || (r == EDIT_LONE_ZERO && form.loneZeroTyped);
        if (typed) {
            double value = std::atof(buffer);
            const FieldOutcome outcome = Check(form, f, value, r == EDIT_LONE_ZERO);
            // Goes round the whole loop again, so onEnter runs once more and the field is blanked
            // or shown anew before typing.
            if (outcome.check == FieldCheck::Refuse) continue;
            if (outcome.check != FieldCheck::Keep) Store(f, value);
            FieldFormShowField(form, f);
            if (form.refresh) form.refresh();
            step = outcome.check == FieldCheck::MoveTo && Usable(form, outcome.field)
                       ? FormStep{FieldMove::To, outcome.field}
                       : FormStep{FieldMove::Next};
        } else if (r == EDIT_LONE_ZERO) {
            continue;
        } else {
            // Enter on an empty field becomes the plain key, so the key table decides what it
            // does. Nothing is stored on this path.
            step = StepOf(form, f, r == EDIT_ENTER_FIRST ? KEY_ENTER : r);
            // Puts back the value that blanking wiped, and comes after StepOf so that a change
            // made by onKey is shown.
            FieldFormShowField(form, f);
        }

        int next = index;
        switch (step.move) {
            case FieldMove::Stay:
                break;
            case FieldMove::Next:
                next = NextEnabled(form, index, 1);
                if (next < 0) {
                    if (form.pastLast == PastLast::Ends) return {FormExit::Ended, index};
                    // Wrapping may come back to the same field when it is the only enabled one.
                    next = NextEnabled(form, -1, 1);
                }
                break;
            case FieldMove::Previous:
                next = NextEnabled(form, index, -1);
                if (next < 0) next = NextEnabled(form, count, -1);
                break;
            case FieldMove::Above:
                if (Usable(form, f.up)) next = f.up;
                break;
            case FieldMove::Below:
                if (Usable(form, f.down)) next = f.down;
                break;
            case FieldMove::To:
                if (Usable(form, step.field)) next = step.field;
                break;
            case FieldMove::Leave: {
                // Without a leave rule the form can be left at once; a rule that names a disabled
                // or missing field also lets it go.
                const int resume = form.leave ? form.leave() : -1;
                if (!Usable(form, resume)) return {FormExit::Left, index};
                next = resume;
                break;
            }
            case FieldMove::End:
                return {FormExit::Ended, index};
        }
        // If hooks have disabled every field, the search gives -1 and the form stays on the
        // current one.
        if (next >= 0) index = next;
    }
}

}  // namespace ui
