// The journal's table: its frame and heading, the role's operations with their postings, and the
// two header cells of the account under the cursor.
#pragma once
#include <cstdint>

#include "qem/session.h"

namespace qem {

constexpr int JOURNAL_ROWS_SHOWN = 5;  // operations on the screen at a time

struct JournalView {
    int current = 0;            // the role's operation being edited (index into its list)
    int first = 0;              // the first one shown
    int16_t cursor = 0;         // the account under the cursor
    bool creditActive = false;  // the active column
    int16_t debitShown = 0;     // what each header cell shows while the other is active
    int16_t creditShown = 0;
};

// The window's definition, its frame and the heading with the quarter and the month.
void JournalOpen(const Session& s);
void JournalClose();
// The list scrolled so that the current operation is shown, every shown operation painted.
void JournalShowRows(const Session& s, JournalView& view);
// The header cells: the active one with the cursor's account in 49, the other in 17.
void JournalShowHeaders(const JournalView& view);

}  // namespace qem
