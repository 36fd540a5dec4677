// F2 at a block's start: the tax rates in percent and the minimum wage, edited row by row.
#include "qem/tax_editor.h"

#include <array>
#include <cstdlib>

#include "cursor.h"
#include "editor.h"
#include "help.h"
#include "keys.h"
#include "qem/game.h"
#include "qem/key_lines.h"
#include "qem/screens.h"
#include "qem/topics.h"
#include "window.h"
#include "window_text.h"

namespace qem {
namespace {

constexpr int16_t VALUE_COL = 34;
constexpr int16_t UNIT_COL = 42;
constexpr int16_t RATE_DIGITS = 2;
constexpr int16_t WAGE_DIGITS = 5;

constexpr std::array<const char*, TAX_ROWS> CAPTIONS = {
    "Налог на прибыль               :", "Налог на имущество             :",
    "НДС                            :", "Отчисления c ФОТ               :",
    "Отчисл. в пенс. фонд с физ.лиц :", "Подоходный налог с физ. лиц    :",
    "Прочие налоги                  :", "Размер минимальной зарплаты    :",
};

// Prints one decimal in seven cells, so 20 shows as "   20.0" and covers a shorter or longer
// number of the same field.
void ShowValue(const TaxWorkingCopies& values, int row) {
    ui::WinPrintAt(WIN_TAX_RATES, VALUE_COL, static_cast<int16_t>(row), "%7.1f",
                   static_cast<double>(values[static_cast<std::size_t>(row)]));
}

void OpenEditor(const TaxWorkingCopies& values) {
    ui::WinOpen(WIN_TAX_RATES);
    for (int row = 0; row < TAX_ROWS; ++row) {
        const auto r = static_cast<int16_t>(row);
        ui::WinPutsAt(WIN_TAX_RATES, 1, r, CAPTIONS[static_cast<std::size_t>(row)]);
        ShowValue(values, row);
        ui::WinPutsAt(WIN_TAX_RATES, UNIT_COL, r, row == TAX_WAGE_ROW ? "руб." : "%");
    }
}

// Wraps around: row 7 is followed by row 0, and PreviousRow goes from 0 back to 7.
int NextRow(int row) {
    return row == TAX_ROWS - 1 ? 0 : row + 1;
}

int PreviousRow(int row) {
    return row == 0 ? TAX_ROWS - 1 : row - 1;
}

}  // namespace

// Turns fractions into percent and the wage into roubles: a rate of 0.2 becomes 20, a minimum wage
// of 0.0205 becomes 20500. The order of the list must match CAPTIONS and the row numbers in
// TaxStoreWorkingCopies.
TaxWorkingCopies TaxWorkingCopiesOf(const TaxRates& t) {
    const auto percent = [](float rate) { return static_cast<float>(static_cast<double>(rate) * 100); };
    return {percent(t.profitTaxRate),
            percent(t.propertyTax),
            percent(t.vat),
            percent(t.payrollContribution),
            percent(t.pensionFromWages),
            percent(t.incomeTax),
            percent(t.otherTaxes),
            static_cast<float>(static_cast<double>(t.minimumWage) * 1000000)};
}

// The inverse of TaxWorkingCopiesOf: 20 goes back to 0.2 and 20500 to 0.0205. It writes all eight
// fields, changed or not, and checks no range.
void TaxStoreWorkingCopies(const TaxWorkingCopies& v, TaxRates& t) {
    const auto rate = [&v](int row) { return static_cast<float>(static_cast<double>(v[row]) / 100); };
    t.profitTaxRate = rate(0);
    t.propertyTax = rate(1);
    t.vat = rate(2);
    t.payrollContribution = rate(3);
    t.pensionFromWages = rate(4);
    t.incomeTax = rate(5);
    t.otherTaxes = rate(6);
    t.minimumWage = static_cast<float>(static_cast<double>(v[TAX_WAGE_ROW]) / 1000000);
}

// Refuses 0 as well as negative numbers; the editor accepts a typed zero by a separate path.
bool TaxValueInRange(int row, double value) {
    return value > 0 && value <= (row == TAX_WAGE_ROW ? TAX_WAGE_MAX : TAX_RATE_MAX);
}

// Works on a copy of the rates, so the model stays unchanged until Esc stores the whole set.
void TaxEditRates(Session& s) {
    TaxWorkingCopies values = TaxWorkingCopiesOf(s.model.taxes);
    KeyLegendShow(KeyLine::Back);
    OpenEditor(values);
    int row = 0;
    for (;;) {
        const auto r = static_cast<int16_t>(row);
        ShowValue(values, row);
        ui::WinGotoXY(WIN_TAX_RATES, VALUE_COL, r);
        ui::HelpSetTopic(topic::TAX_RATES);
        char buffer[16] = {};
        ui::CursorShow();
        const int16_t result = ui::WinInputNumber(WIN_TAX_RATES, buffer, sizeof buffer,
                                                  row == TAX_WAGE_ROW ? WAGE_DIGITS : RATE_DIGITS, 0);
        ui::CursorHide();
        // Bound to the current row's element before row moves on, so the cases must not expect it
        // to follow row.
        auto& value = values[static_cast<std::size_t>(row)];
        switch (result) {
            // Stores the zero directly, since TaxValueInRange would turn it down.
            case ui::EDIT_LONE_ZERO:
                value = 0;
                row = NextRow(row);
                break;
            case ui::EDIT_INTEGER:
            case ui::EDIT_REAL: {
                const double typed = std::atof(buffer);
                // A number out of range leaves both the value and the row alone: 150 for a rate is
                // dropped and the old rate is asked for again.
                if (TaxValueInRange(row, typed)) {
                    value = static_cast<float>(typed);
                    row = NextRow(row);
                }
                break;
            }
            case ui::EDIT_ENTER_FIRST:
            case ui::KEY_DOWN:
                row = NextRow(row);
                break;
            case ui::KEY_UP:
                row = PreviousRow(row);
                break;
            case ui::KEY_F4:
                HistoryShowTable(s);
                if (s.blockRestartRequested) return;
                KeyLegendShow(KeyLine::Back);
                break;
            case ui::KEY_F9:
                // A confirmed restart drops the edits, because the copies are not stored on this
                // way out.
                if (BlockRestart(s)) {
                    ui::WinClose(WIN_TAX_RATES);
                    return;
                }
                break;
            case ui::KEY_ESC:
                // The one place where the edits reach the model.
                TaxStoreWorkingCopies(values, s.model.taxes);
                ui::WinClose(WIN_TAX_RATES);
                return;
            default:
                break;
        }
        // Uses r, the row just edited, as row may already point to the next one. This replaces
        // leftover typed text with the value held; the loop's start draws the new row.
        ShowValue(values, static_cast<int>(r));
    }
}

}  // namespace qem
