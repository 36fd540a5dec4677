// The journal's table in the working window.
#include "qem/journal_view.h"

#include <array>
#include <cstdio>
#include <string>

#include "qem/account_chart.h"
#include "qem/windows.h"
#include "window.h"
#include "window_text.h"

namespace qem {
namespace {

constexpr const char* TITLE = " ЖУРНАЛ РЕГИСТРАЦИИ ХОЗЯЙСТВЕННЫХ ОПЕРАЦИЙ ";
// An attribute is background * 16 + text colour: 31 is 1 * 16 + 15 and 30 is 1 * 16 + 14, so frame
// and text share one background.
constexpr uint8_t FRAME_ATTR = 31, TEXT_ATTR = 30;
constexpr uint8_t CURRENT_ATTR = 113;
constexpr uint8_t AMOUNT_ATTR = 0x1C;  // light red on blue
// 49 is 3 * 16 + 1 and 17 is 1 * 16 + 1: the two header states differ in background only.
constexpr uint8_t HEADER_ACTIVE = 49, HEADER_OTHER = 17;

// Tied to the cells of FRAME, whose borders stand in columns 0, 3, 32, 43, 60 and 77. The amount
// starts at 35, two columns inside its cell of 33 to 42.
constexpr int NUMBER_COL = 1, TEXT_COL = 4, AMOUNT_COL = 35, DEBIT_COL = 44, CREDIT_COL = 61;
constexpr int HEADING_ROW = 0, FRAME_ROW = 2, HEADER_ROW = 6, FIRST_ROW = 8;

// The 17 lines of the table frame, from row 2; the header cells on rows 6 and 7.
constexpr std::array<const char*, 17> FRAME = {
    "┌──┬────────────────────────────┬──────────┬────────────────┬────────────────┐",
    "│NN│   НАИМЕНОВАНИЕ ОПЕРАЦИИ    │  СУММА   │     ДЕБЕТ      │     КРЕДИТ     │",
    "│  │                            │          │                │                │",
    "├──┼────────────────────────────┼──────────┼────────────────┼────────────────┤",
    "│  │                            │          │                │                │",
    "│  │                            │          │                │                │",
    "│  │                            │          │                │                │",
    "│  │                            │          │                │                │",
    "│  │                            │          │                │                │",
    "│  │                            │          │                │                │",
    "│  │                            │          │                │                │",
    "│  │                            │          │                │                │",
    "│  │                            │          │                │                │",
    "│  │                            │          │                │                │",
    "│  │                            │          │                │                │",
    "│  │                            │          │                │                │",
    "└──┴────────────────────────────┴──────────┴────────────────┴────────────────┘",
};

// As wide as an account name, so that painting it wipes whatever name stood in the cell.
const std::string BLANK_NAME(ACCOUNT_NAME_LENGTH, ' ');

// Paints the two lines of an account's name. A number outside 0 .. ACCOUNT_COUNT - 1 paints spaces
// instead, and ShowOperation relies on this to empty a cell with NO_ACCOUNT.
void ShowName(int col, int row, int16_t account, uint8_t attr) {
    for (int line = 0; line < 2; ++line) {
        const char* text =
            account >= 0 && account < ACCOUNT_COUNT
                ? ACCOUNT_NAME[static_cast<std::size_t>(account)][static_cast<std::size_t>(line)]
                : BLANK_NAME.c_str();
        ui::WinPutsAttrAt(WIN_WORK, col, row + line, text, attr);
    }
}

// Paints one operation on two screen lines, op counting from 0 and shown from 1. Only the number
// and the text take the highlight; amount and accounts keep their colours.
void ShowOperation(const Session& s, int op, int row, bool current) {
    const uint8_t attr = current ? CURRENT_ATTR : TEXT_ATTR;
    char number[8];
    std::snprintf(number, sizeof number, "%2d", op + 1);
    ui::WinPutsAttrAt(WIN_WORK, NUMBER_COL, row, number, attr);
    // Two spaces under the number carry the highlight over both lines.
    ui::WinPutsAttrAt(WIN_WORK, NUMBER_COL, row + 1, "  ", attr);
    for (int line = 0; line < 2; ++line)
        ui::WinPutsAttrAt(WIN_WORK, TEXT_COL, row + line,
                          OPERATION_TEXT[static_cast<std::size_t>(op)][static_cast<std::size_t>(line)], attr);
    const float amount = s.model.operations[static_cast<std::size_t>(op)].amount;
    char shown[32];
    // Rounded to whole units and right-aligned in 7 places: 1250 becomes three spaces and 1250, in
    // columns 35 to 41, which also covers a longer amount painted there before.
    std::snprintf(shown, sizeof shown, "%7.0f", static_cast<double>(amount));
    ui::WinPutsAttrAt(WIN_WORK, AMOUNT_COL, row, shown, AMOUNT_ATTR);
    const Posting& p = s.model.journal.postings[static_cast<std::size_t>(op)];
    // For a zero amount both account cells stay empty, whatever the journal holds for that
    // operation.
    const bool named = amount != 0;
    ShowName(DEBIT_COL, row, named ? p.debit : NO_ACCOUNT, TEXT_ATTR);
    ShowName(CREDIT_COL, row, named ? p.credit : NO_ACCOUNT, TEXT_ATTR);
}

void BlankOperation(int row) {
    for (int line = 0; line < 2; ++line) {
        ui::WinPutsAt(WIN_WORK, NUMBER_COL, row + line, "  ");
        ui::WinPutsAt(WIN_WORK, TEXT_COL, row + line, std::string(OPERATION_TEXT_LENGTH, ' ').c_str());
        // Starts two columns before the amount and clears the cell's full 10 columns, 33 to 42.
        ui::WinPutsAt(WIN_WORK, AMOUNT_COL - 2, row + line, "          ");
        ui::WinPutsAt(WIN_WORK, DEBIT_COL, row + line, BLANK_NAME.c_str());
        ui::WinPutsAt(WIN_WORK, CREDIT_COL, row + line, BLANK_NAME.c_str());
    }
}

}  // namespace

void JournalOpen(const Session& s) {
    ui::WinDefine(WIN_WORK, TITLE, 0, 0, 1, 79, 23, 1, FRAME_ATTR, TEXT_ATTR);
    ui::WinOpen(WIN_WORK);
    // Painted once on opening; the later painting stays between the borders. The 17 lines fill
    // rows 2 to 18.
    for (std::size_t i = 0; i < FRAME.size(); ++i)
        ui::WinPutsAt(WIN_WORK, 0, FRAME_ROW + static_cast<int>(i), FRAME[i]);
    const AccountingMonthState& m = s.model.month;
    // Both counters start at 0, so 1 is added for display. RunJournal counts the month only after
    // writing, so a quarter's journals are headed 1, 2 and 3.
    ui::WinPrintAt(WIN_WORK, 25, HEADING_ROW, "квартал %.0f", m.quarterInBlock + 1);
    ui::WinPrintAt(WIN_WORK, 45, HEADING_ROW, "месяц %.0f", m.monthInQuarter + 1);
}

void JournalClose() {
    ui::WinClose(WIN_WORK);
}

void JournalShowRows(const Session& s, JournalView& view) {
    const Journal& j = s.model.journal;
    const int count = JournalRoleCount(j);
    // Scrolls just far enough to show the current operation: with 5 shown and first 0, moving to
    // index 5 makes first 1, and going back to index 0 makes it 0 again.
    if (view.current < view.first) view.first = view.current;
    if (view.current >= view.first + JOURNAL_ROWS_SHOWN) view.first = view.current - JOURNAL_ROWS_SHOWN + 1;
    for (int k = 0; k < JOURNAL_ROWS_SHOWN; ++k) {
        const int index = view.first + k;
        // Two lines per operation: the fifth takes rows 16 and 17, the last ones above the frame's
        // bottom line on row 18.
        const int row = FIRST_ROW + 2 * k;
        if (index < count)
            ShowOperation(s, j.roleOperations[static_cast<std::size_t>(index)], row, index == view.current);
        else
            BlankOperation(row);
    }
}

// The active cell follows the cursor; the other shows the account remembered in the view, so the
// editor must store that account whenever it switches columns.
void JournalShowHeaders(const JournalView& view) {
    ShowName(DEBIT_COL, HEADER_ROW, view.creditActive ? view.debitShown : view.cursor,
             view.creditActive ? HEADER_OTHER : HEADER_ACTIVE);
    ShowName(CREDIT_COL, HEADER_ROW, view.creditActive ? view.cursor : view.creditShown,
             view.creditActive ? HEADER_ACTIVE : HEADER_OTHER);
}

}  // namespace qem
