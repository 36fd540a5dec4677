// The construction mode's number forms: fields of the configuration typed with the game's number
// entry, with checks, derived values and a check on leaving.
#pragma once
#include <cstdint>
#include <vector>

namespace zemb {

// What a form's check makes of a typed value.
enum class ConsCheck {
    accept,  // stored (perhaps cut by the check)
    refuse,  // not stored; the field is blanked and asked again
    keep,    // not stored; the old value is shown again and the form moves on
};

struct ConsOutcome {
    ConsCheck check = ConsCheck::accept;
    int next = -1;  // the field to go to instead of the next one (-1: the usual move)
};

// One number field: where it stands, how it is typed and shown, the value it edits.
struct ConsField {
    int16_t window = 0;
    int16_t col = 0, row = 0;  // interior coordinates of the window
    int16_t width = 7;         // characters typed
    const char* format = "%7.1f";
    float* real = nullptr;     // the value edited: a real ...
    int16_t* whole = nullptr;  // ... or a whole number (the whole part of what is typed)
    int up = -1, down = -1;    // fields reached by Up and Down (-1: none)
    int16_t kind = 0;          // the form's own tag (row kind)
    int16_t item = 0;          // the form's own index (market, good)
    int16_t shownAdd = 0;      // added to a whole value when shown (the credit kind is shown from 1)
};

struct ConsForm {
    std::vector<ConsField> fields;
    // Checks a typed value; null: every value is accepted.
    ConsOutcome (*check)(const ConsField& field, double& value) = nullptr;
    // Shows what follows from the values (after every stored value and at the start).
    void (*refresh)() = nullptr;
    // Esc: -1 lets the form be left, else the field to edit again (the check showed its message).
    int (*leave)() = nullptr;
};

// Shows every field's value and the derived values.
void ConsFormShowAll(const ConsForm& form);
void ConsFormShowField(const ConsField& field);
// Reads the fields from the first until the form is left with Esc. Enter and Right go to the next
// field, Left to the previous one (both wrap round), Up and Down to the field above or below.
void ConsFormRun(const ConsForm& form);

// A message of window 7 with a number written into it at column gap.
void ConsMessageNumbered(const char* text, int gap, int number, int ms);

}  // namespace zemb
