/*
 * Builds the keyboard-driven form that the operation screens run over their entry panels, and
 * paints the parts those screens share. OperationForm lays the panel out as a flat list of fields,
 * row by row, and OperationField turns a row and column back into an index of that list, so the
 * two must agree on the order. It installs the key and enter callbacks; the calling screen adds
 * its own check and refresh, and may bind fields to stored values before running the form. The
 * other functions paint account rows, titles and refusals and open the history for F4.
 */
#include "kvl/operation_form.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "keys.h"
#include "kvl/game.h"
#include "kvl/model/history_table.h"
#include "kvl/screens.h"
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

// Space, Enter on an empty field and Down to the row below, Up to the row above; Esc leaves. Left and
// Right are the form's own keys (to the next column).
constexpr std::array<ui::FormKey, 5> OPERATION_KEYS = {{{ui::KEY_ENTER, ui::FieldMove::Below},
                                                        {ui::KEY_SPACE, ui::FieldMove::Below},
                                                        {ui::KEY_DOWN, ui::FieldMove::Below},
                                                        {ui::KEY_UP, ui::FieldMove::Above},
                                                        {ui::KEY_ESC, ui::FieldMove::Leave}}};

// Works in bytes, one per cell: 30 of them start at (37 - 30) / 2 = 3. Texts wider than the window
// are held at column 0 instead of going negative.
int Centred(const char* text) {
    const int col = (MESSAGE_WIDTH - static_cast<int>(std::strlen(text))) / 2;
    return col < 0 ? 0 : col;
}

// Adding the count before the second remainder handles a step back from zero: -1 of 2 becomes -1 +
// 2 = 1. The count must be above zero.
int Wrapped(int value, int count) {
    return ((value % count) + count) % count;
}

// The cells of a field without a value: what its format writes for 0.
void BlankField(const ui::NumberField& f) {
    char text[32];
    // snprintf returns the full length of the output, so "%10.0f" yields 10 blanks and "%9.0f"
    // yields 9. The format must take a double; an error or an empty result paints nothing.
    const int cells = std::snprintf(text, sizeof text, f.format, 0.0);
    if (cells <= 0) return;
    ui::WinPutsAt(f.window, f.col, f.row, std::string(static_cast<std::size_t>(cells), ' ').c_str());
}

}  // namespace

// Row-major index: with two columns, row 2 and column 1 give 2 * 2 + 1 = 5. The loops in
// OperationForm must push the fields in this same order.
int OperationField(const EntryPanel& panel, int row, int col) {
    return row * static_cast<int>(panel.cols.size()) + col;
}

// The form keeps a reference to the session, so the session must outlive it, as must the arrays
// behind the panel's spans.
ui::FieldForm OperationForm(Session& s, const EntryPanel& panel, int16_t legend) {
    ui::FieldForm form;
    const int rows = static_cast<int>(panel.rows.size());
    const int cols = static_cast<int>(panel.cols.size());
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const auto i = static_cast<std::size_t>(c);
            // In a panel of one row, wrapping would link a field to itself, as Wrapped(1, 1) is 0;
            // such fields get -1 instead of a neighbour.
            const bool oneRow = rows == 1;
            // Up and down keep the column. With three rows of two columns, field 1 has up = 2 * 2
            // + 1 = 5 and down = 1 * 2 + 1 = 3. Item and part carry row and column to the
            // callbacks, so these need not work them out from the index.
            form.fields.push_back({.window = panel.window,
                                   .col = panel.cols[i],
                                   .row = panel.rows[static_cast<std::size_t>(r)],
                                   .width = panel.digits,
                                   .integerOnly = true,
                                   .format = panel.formats[i],
                                   .up = oneRow ? -1 : OperationField(panel, Wrapped(r - 1, rows), c),
                                   .down = oneRow ? -1 : OperationField(panel, Wrapped(r + 1, rows), c),
                                   .topic = panel.topics[i],
                                   .item = static_cast<int16_t>(r),
                                   .part = static_cast<int16_t>(c)});
        }
    }
    form.keys = OPERATION_KEYS;
    form.cursorWhileTyping = true;
    // The field left keeps what was typed into it unless it is blanked here.
    auto left = std::make_shared<std::optional<ui::NumberField>>();
    // The field left is remembered through a shared pointer, so copies of this callback use one
    // memory. On the first entry there is nothing to blank. Fields bound to a stored real or whole
    // number are passed over, because their value should stay visible.
    form.onEnter = [left](const ui::NumberField& f) {
        if (left->has_value() && (*left)->real == nullptr && (*left)->whole == nullptr) BlankField(**left);
        *left = f;
    };
    // The panel is captured by copy since the caller's may be a local; its spans still point at
    // the caller's arrays.
    form.onKey = [&s, panel, legend, cols](const ui::NumberField& f, int16_t key) {
        if (key == ui::KEY_F4) {
            OperationShowHistory(s, legend);
        } else if ((key == ui::KEY_LEFT || key == ui::KEY_RIGHT) && cols > 1) {
            // The row is kept and the column wraps: Right from column 1 of 2 gives Wrapped(2, 2) =
            // 0, Left from column 0 gives Wrapped(-1, 2) = 1.
            const int c = Wrapped(f.part + (key == ui::KEY_RIGHT ? 1 : -1), cols);
            return ui::FormStep{ui::FieldMove::To, OperationField(panel, f.item, c)};
        }
        // F4 also ends here once the history has been shown, as do Left and Right in a panel of
        // one column.
        return ui::FormStep{};
    };
    return form;
}

void AccountsShow(int16_t window, std::span<const AccountLine> lines, int firstRow) {
    int row = firstRow;
    for (const AccountLine& line : lines) {
        ui::WinPutsAt(window, ACCOUNT_CAPTION_COL, row, line.caption);
        const int col = ACCOUNT_CAPTION_COL + static_cast<int>(std::strlen(line.caption));
        // A line with its own text ignores value and atRate.
        if (line.text != nullptr) {
            ui::WinPutsAt(window, col, row, line.text);
        } else {
            ui::WinPrintAt(window, col, row, line.atRate ? AT_RATE : ROUBLES, line.value);
        }
        ++row;
    }
}

void OperationOpenTitled(int16_t window, const char* title, int col) {
    ui::WinOpen(window);
    if (col < 0) col = (SCREEN_COLUMNS - static_cast<int>(std::strlen(title))) / 2;
    // Written to the screen itself at the row of the window's top border, so it has to come after
    // WinOpen and its column is a screen column.
    ui::ScrPutText(static_cast<int16_t>(col), ui::WindowAt(window).y1, title, TITLE_ATTR);
}

void OperationShowMessage(OperationOutcome outcome, const PortfolioState& p) {
    const OperationText t = OperationMessageText(outcome);
    if (t.line1 == nullptr) return;
    // Clears the title in the shared message window, so that a refusal appears without one.
    ui::WindowAt(WIN_MESSAGE).title = nullptr;
    if (outcome == OperationOutcome::DepositMinimum) {
        // "не менее", a blank, and the minimum from column 16
        char line2[64];
        // Counts back from the amount's column so that one blank stays between. This needs a
        // second line of at most 15 bytes for this outcome, or the column turns negative.
        const int col2 = MINIMUM_COL - 1 - static_cast<int>(std::strlen(t.line2));
        std::snprintf(line2, sizeof line2, "%s %.1f руб.", t.line2, static_cast<double>(p.minDeposit));
        GameMessage(Centred(t.line1), t.line1, col2, line2, OPERATION_MESSAGE_SECONDS);
        return;
    }
    // The test for a second line keeps strlen from being given a null pointer.
    GameMessage(Centred(t.line1), t.line1, t.line2 != nullptr ? Centred(t.line2) : 0, t.line2,
                OPERATION_MESSAGE_SECONDS);
}

void OperationShowHistory(Session& s, int16_t legend) {
    // Must precede the menu, which would otherwise show the history without the current state.
    HistoryRecordTurn(s.model.history, s.model.portfolio);
    HistoryShowMenu(s);
    // The caller names its own key line, since screens that share this function use different
    // ones.
    KeyLegendShow(legend);
}

}  // namespace kvl
