// The decision form (window 5): the six decisions of the next turn, typed row by row with the older
// number field on the framework's field form; F2 computes the turn and F9 starts over from any row.
#pragma once
#include "field_form.h"
#include "firma/session.h"

namespace firma {

constexpr int16_t FORM_LABEL_COL = 2;
constexpr int16_t FORM_FIELD_COL = 16;  // where a decision is typed
constexpr int16_t FORM_FIELD_CHARS = 4;
constexpr int16_t FORM_VALUE_COL = 24;  // where it is shown
constexpr int16_t FORM_MARK_COL = 29;   // the mark of the row being typed into

// Interior row of window 5 of a form row (row 0 holds the heading).
constexpr int16_t FormLineOf(FormRow row) {
    return static_cast<int16_t>(static_cast<int>(row) + 1);
}

const char* FormTopic(FormRow row);

// The form over the session's decisions: a typed number is stored, shown and its row typed again,
// a sales plan above what can be sold reported at once (the value stays); Enter on the empty field
// and Down lead to the next row, Up to the one before, from the last to the first and back.
ui::FieldForm DecisionForm(Session& session);

// The labels, the heading over the values and the six values.
void FormDrawFrame(Session& session);

// The form for ever, from the session's row.
[[noreturn]] void GameDecisionLoop(Session& session);

}  // namespace firma
