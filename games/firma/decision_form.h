// The decision form (window 5): the six decisions of the next turn, edited row by row with the
// older number field; F2 computes the turn and F9 starts over from inside any row.
#pragma once
#include "firma/session.h"

namespace firma {

constexpr int FORM_LABEL_COL = 2;
constexpr int FORM_FIELD_COL = 16;
constexpr int FORM_FIELD_CHARS = 4;
constexpr int FORM_VALUE_COL = 24;
constexpr int FORM_VALUE_CELLS = 5;
constexpr int FORM_MARK_COL = 29;

// Interior row of window 5 of a form row (row 0 holds the heading).
constexpr int FormLineOf(FormRow row) {
    return static_cast<int>(row) + 1;
}

// The decision a row edits.
float& FormValue(ManagerDecision& decision, FormRow row);
float FormValue(const ManagerDecision& decision, FormRow row);
const char* FormTopic(FormRow row);

// The labels, the heading over the values and the six values.
void FormDrawFrame(const Session& session);
void FormShowValue(const Session& session, FormRow row);

// How one entry of a row ended.
enum class FormKey {
    Typed,        // a number was typed and stored: the row is edited again
    Next,         // Enter on the empty field, Down
    Previous,     // Up
    ComputeTurn,  // F2
    History,      // F4
    StartOver,    // F9
};

// One entry of the session's current row: the typed number is stored and shown, a sales plan above
// what can be sold is reported at once (the value stays).
FormKey FormEditRow(Session& session);
// The row after a move, from the last to the first and back.
FormRow FormMove(FormRow row, FormKey key);

// The form for ever: entries, moves and the F-keys' handlers.
[[noreturn]] void GameDecisionLoop(Session& session);

}  // namespace firma
