// What the operation screens share: the number field and the keys it hands back, moving between the
// fields of an entry panel, the account rows, the title on the top border, the refusals in window 8
// and F4.
#pragma once
#include <cstdint>
#include <span>

#include "kvl/model/operation_outcome.h"
#include "kvl/model/portfolio_state.h"
#include "kvl/session.h"

namespace kvl {

// A number field: where it stands in its window and how many cells it takes.
struct EntryField {
    int16_t window = 0;
    int16_t col = 0, row = 0;
    int16_t width = 10;       // cells blanked before and after typing
    int16_t digits = 10;      // digits typed, no decimal point
    bool valueShown = false;  // the field shows its value while it is typed into: nothing is blanked
};

enum class EntryKey : uint8_t {
    Number,    // a typed number
    LoneZero,  // the single digit 0
    Next,      // Down, Space, Enter on an empty field
    Previous,  // Up
    Left,
    Right,
    Leave,    // Esc
    History,  // F4
    Compute,  // F2
    None,     // F7, F8, F9, Ctrl-F4 (also the letter "с") and every other key: nothing
};

struct Entry {
    EntryKey key = EntryKey::None;
    double value = 0;  // Number and LoneZero
};

// Reads the field with the cursor shown at its start, blanked before and after unless it shows its
// value. A value is read only from a typed number; every other result leaves the buffer unread.
Entry EntryRead(const EntryField& field);
// A typed number or the lone 0: the entry is confirmed.
constexpr bool EntryTyped(const Entry& e) {
    return e.key == EntryKey::Number || e.key == EntryKey::LoneZero;
}

// The field in use of an entry panel of rows by columns: Next and Previous move between rows, Left
// and Right between columns, both with wrap-around.
struct EntryGrid {
    int rows = 1;
    int columns = 1;
    int row = 0;
    int column = 0;
    void Move(EntryKey key);
};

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

// A vertical menu's answer on an operation screen: an item, Esc, F4, or nothing to do.
struct MenuAnswer {
    enum class Kind : uint8_t { Item, Leave, History, None } kind = Kind::None;
    int item = -1;
};
MenuAnswer OperationMenuRun(int16_t menu);

// Opens a full-screen window and writes the title on its top border at col (-1: centred).
void OperationOpenTitled(int16_t window, const char* title, int col = -1);

// The refusal of an outcome in window 8 for 3 s (Done and Ignored show nothing); the minimum deposit
// stands behind "не менее".
void OperationShowMessage(OperationOutcome outcome, const PortfolioState& p);

// F4: the current state written into the history's current column, the statistics, the screen's key
// line again.
void OperationShowHistory(Session& s, int16_t legend);

}  // namespace kvl
