/*
 * Reads numbers and keys for entry panels and paints the parts around them. EntryRead turns one
 * input call into an EntryKey with a value; a caller handles a typed number itself and can hand
 * the movement keys to EntryGrid::Move, which changes the current row or column. The painting
 * functions keep no state of their own and write to the window they are given, or to the shared
 * message window for refusals. OperationShowHistory records the portfolio before the statistics
 * are shown.
 */
#include "kvl/operation_entry.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cursor.h"
#include "editor.h"
#include "keys.h"
#include "kvl/game.h"
#include "kvl/model/history_table.h"
#include "kvl/screens.h"
#include "menu.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr uint8_t TITLE_ATTR = 0x74;
constexpr int SCREEN_COLUMNS = 80;
constexpr int MESSAGE_WIDTH = 37;  // window 8's interior
constexpr int MINIMUM_COL = 16;    // the minimum deposit on the second line
constexpr const char* ROUBLES = "%20.1f руб.";
constexpr const char* AT_RATE = "%20.1f руб. по тек. курсу";

// Overwrites the field's cells with spaces: a width of 10 at column 7 clears columns 7 to 16. The
// width must not be negative, since it is converted to an unsigned length.
void Blank(const EntryField& f) {
    const std::string blanks(static_cast<std::size_t>(f.width), ' ');
    ui::WinPutsAt(f.window, f.col, f.row, blanks.c_str());
}

// Folds the input routine's result codes into the few actions a screen distinguishes. Whole and
// real numbers both become Number, while a lone zero stays apart so that a caller can treat it
// differently.
EntryKey KeyOf(int16_t r) {
    switch (r) {
        case ui::EDIT_INTEGER:
        case ui::EDIT_REAL:
            return EntryKey::Number;
        case ui::EDIT_LONE_ZERO:
            return EntryKey::LoneZero;
        case ui::EDIT_ENTER_FIRST:
        case ui::KEY_DOWN:
        case ui::KEY_SPACE:
            return EntryKey::Next;
        case ui::KEY_UP:
            return EntryKey::Previous;
        case ui::KEY_LEFT:
            return EntryKey::Left;
        case ui::KEY_RIGHT:
            return EntryKey::Right;
        case ui::KEY_ESC:
            return EntryKey::Leave;
        case ui::KEY_F4:
            return EntryKey::History;
        case ui::KEY_F2:
            return EntryKey::Compute;
        default:
            return EntryKey::None;
    }
}

// Length is counted in bytes, one per screen cell. A text of 20 gives (37 - 20) / 2 = 8; one too
// long for the window starts at column 0.
int Centred(const char* text) {
    const int col = (MESSAGE_WIDTH - static_cast<int>(std::strlen(text))) / 2;
    return col < 0 ? 0 : col;
}

// The remainder of a negative number is negative in C++, hence the second addition: -1 of 3 gives
// -1 + 3 = 2, and 3 of 3 gives 0. The count must not be zero.
int Wrapped(int value, int count) {
    return ((value % count) + count) % count;
}

}  // namespace

Entry EntryRead(const EntryField& f) {
    if (!f.valueShown) Blank(f);
    ui::WinGotoXY(f.window, f.col, f.row);
    // Zero-filled and larger than the default ten digits with their terminator.
    std::array<char, 24> buffer{};
    ui::CursorShow();
    const int16_t r = ui::WinInputNumber(f.window, buffer.data(), buffer.size(), f.digits, 1);
    ui::CursorHide();
    Entry e{KeyOf(r)};
    // The buffer is converted just for Number and LoneZero; after another key the value stays 0
    // and means nothing.
    if (EntryTyped(e)) e.value = std::strtod(buffer.data(), nullptr);
    // Wipes the typed digits, so a caller that wants the number on screen has to print it itself.
    // With valueShown the digits stay until the caller paints over them.
    if (!f.valueShown) Blank(f);
    return e;
}

// Keys that are not movements leave the position alone, so a caller may pass any key. With a
// single row, Next gives Wrapped(1, 1) = 0 and stays where it is.
void EntryGrid::Move(EntryKey key) {
    switch (key) {
        case EntryKey::Next:
            row = Wrapped(row + 1, rows);
            break;
        case EntryKey::Previous:
            row = Wrapped(row - 1, rows);
            break;
        case EntryKey::Left:
            column = Wrapped(column - 1, columns);
            break;
        case EntryKey::Right:
            column = Wrapped(column + 1, columns);
            break;
        default:
            break;
    }
}

void AccountsShow(int16_t window, std::span<const AccountLine> lines, int firstRow) {
    int row = firstRow;
    for (const AccountLine& line : lines) {
        ui::WinPutsAt(window, ACCOUNT_CAPTION_COL, row, line.caption);
        // The value follows its caption directly, so values line up just when the captions of a
        // panel have equal lengths, which is why callers pad them with blanks.
        const int col = ACCOUNT_CAPTION_COL + static_cast<int>(std::strlen(line.caption));
        if (line.text != nullptr) {
            ui::WinPutsAt(window, col, row, line.text);
        } else {
            ui::WinPrintAt(window, col, row, line.atRate ? AT_RATE : ROUBLES, line.value);
        }
        ++row;
    }
}

// The menu's plain integer may be an item index, -1 for leaving or a key code. The item range is
// tested first, against the menu's own item count: with three items, 0 to 2 are choices.
MenuAnswer OperationMenuRun(int16_t menu) {
    const int r = ui::VMenuRun(menu);
    const ui::MenuSlot* m = ui::MenuFind(menu);
    if (m != nullptr && r >= 0 && r < m->itemCount) return {MenuAnswer::Kind::Item, r};
    if (r == -1) return {MenuAnswer::Kind::Leave};
    if (r == ui::KEY_F4) return {MenuAnswer::Kind::History};
    return {};
}

// The window is opened before the title is written, because the title goes directly to the screen
// on the window's top line and opening afterwards would draw over it. The column therefore counts
// from the screen's edge, not the window's.
void OperationOpenTitled(int16_t window, const char* title, int col) {
    ui::WinOpen(window);
    if (col < 0) col = (SCREEN_COLUMNS - static_cast<int>(std::strlen(title))) / 2;
    ui::ScrPutText(static_cast<int16_t>(col), ui::WindowAt(window).y1, title, TITLE_ATTR);
}

void OperationShowMessage(OperationOutcome outcome, const PortfolioState& p) {
    const OperationText t = OperationMessageText(outcome);
    // Outcomes without a first line have nothing to report, so callers may pass every outcome here
    // without testing it.
    if (t.line1 == nullptr) return;
    ui::WindowAt(WIN_MESSAGE).title = nullptr;
    if (outcome == OperationOutcome::DepositMinimum) {
        // "не менее", a blank, and the minimum from column 16
        char line2[64];
        // The text is placed backwards from the number: eight cells of "не менее" start at 16 - 1
        // - 8 = 7, end at 14, leave 15 blank and put the amount at 16.
        const int col2 = MINIMUM_COL - 1 - static_cast<int>(std::strlen(t.line2));
        std::snprintf(line2, sizeof line2, "%s %.1f руб.", t.line2, static_cast<double>(p.minDeposit));
        GameMessage(Centred(t.line1), t.line1, col2, line2, OPERATION_MESSAGE_SECONDS);
        return;
    }
    GameMessage(Centred(t.line1), t.line1, t.line2 != nullptr ? Centred(t.line2) : 0, t.line2,
                OPERATION_MESSAGE_SECONDS);
}

void OperationShowHistory(Session& s, int16_t legend) {
    // Recording first makes the statistics include the present state of the turn.
    HistoryRecordTurn(s.model.history, s.model.portfolio);
    HistoryShowMenu(s);
    KeyLegendShow(legend);
}

}  // namespace kvl
