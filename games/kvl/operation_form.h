// What the operation screens share: the entry panel of number fields on the shared field form, the
// account rows, the title on the top border, the refusals in window 8 and F4.
#pragma once
#include <cstdint>
#include <span>

#include "field_form.h"
#include "kvl/model/operation_outcome.h"
#include "kvl/model/portfolio_state.h"
#include "kvl/session.h"

namespace kvl {

// An entry panel: fields at each of its rows and columns of one window, typed as whole numbers.
struct EntryPanel {
    int16_t window = 0;
    std::span<const int16_t> rows;         // interior rows, top to bottom
    std::span<const int16_t> cols;         // interior columns, left to right
    std::span<const char* const> formats;  // each column's: the value shown, or the cells blanked
    std::span<const char* const> topics;   // each column's help topic
    int16_t digits = 10;
};

// The form over the panel, fields row by row, each tagged with its row (item) and column (part).
// Up and Down, Space and Enter on an empty field go to the row below or above, Left and Right to the
// next column, all with wrap-around; Esc leaves; F4 writes the current state into the history and
// shows the statistics, then paints the key line `legend` again; every other key does nothing. The
// cursor shows while a field is typed into; a field without a value is blank when the form moves on.
ui::FieldForm OperationForm(Session& s, const EntryPanel& panel, int16_t legend);
// The field of a panel at a row and a column.
int OperationField(const EntryPanel& panel, int row, int col);

// A row of an account panel: its caption and value ("%20.1f руб.", or "... по тек. курсу"), or a
// text of its own.
struct AccountLine {
    const char* caption;
    double value;
    bool atRate = false;
    const char* text = nullptr;
};
constexpr int ACCOUNT_CAPTION_COL = 2;
// The rows from firstRow of the window on, each value right behind its caption.
void AccountsShow(int16_t window, std::span<const AccountLine> lines, int firstRow = 0);

// Opens a full-screen window and writes the title on its top border at col (-1: centred).
void OperationOpenTitled(int16_t window, const char* title, int col = -1);

// The refusal of an outcome in window 8 for 3 s (Done and Ignored show nothing); the minimum deposit
// stands behind "не менее".
void OperationShowMessage(OperationOutcome outcome, const PortfolioState& p);

// F4: the current state written into the history's current column, the statistics, the screen's key
// line again.
void OperationShowHistory(Session& s, int16_t legend);

}  // namespace kvl
