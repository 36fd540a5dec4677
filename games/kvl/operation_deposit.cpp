// "Д Е П О Н И Р О В А Н И Е   В К Л А Д А": putting money on the deposit and taking it back.
#include <array>
#include <cstdio>

#include "kvl/game.h"
#include "kvl/model/deposit_operations.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/operation_form.h"
#include "kvl/screens.h"
#include "kvl/topics.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr int16_t WIN_SCREEN = 0;
constexpr int16_t WIN_ACCOUNTS = 1;
constexpr int16_t WIN_ENTRY = 2;
constexpr const char* TITLE = " Д Е П О Н И Р О В А Н И Е   В К Л А Д А ";
constexpr int TITLE_COL = 19;
constexpr const char* ENTRY_CAPTION = "Сумма внесения депозита     Сумма возврата депозита";
constexpr uint8_t ENTRY_CAPTION_ATTR = 0x31;
constexpr int ENTRY_CAPTION_COL = 2;

// Put in, take back.
constexpr std::array<int16_t, 1> ENTRY_ROWS = {2};
// One row by two columns gives field 0 (put in) and field 1 (take back). The column index comes
// back as f.part, and the check in OperationDeposit picks the operation by it, so the order here
// matters.
constexpr std::array<int16_t, 2> ENTRY_COLS = {7, 37};
constexpr std::array<const char*, 2> ENTRY_FORMATS = {"%10.0f", "%10.0f"};
constexpr std::array<const char*, 2> ENTRY_TOPICS = {topic::DEPOSIT_PUT, topic::DEPOSIT_TAKE};
// The digit limit stays at the default of 10, which matches the ten cells of "%10.0f". The panel
// holds spans, not copies, so the arrays above must keep static storage.
constexpr EntryPanel PANEL{.window = WIN_ENTRY,
                           .rows = ENTRY_ROWS,
                           .cols = ENTRY_COLS,
                           .formats = ENTRY_FORMATS,
                           .topics = ENTRY_TOPICS};

// Takes the state by non-const reference because PortfolioStoreValues works on it first; the
// currency and securities values below are read after that call.
void ShowAccounts(PortfolioState& p) {
    PortfolioStoreValues(p);
    // The first account line keeps just a pointer to this buffer, so it has to live until
    // AccountsShow returns.
    char conditions[80];
    std::snprintf(conditions, sizeof conditions, "сумма не менее %8.1f руб.; ставка %.1f%%",
                  static_cast<double>(p.minDeposit), static_cast<double>(p.depositRate));
    const std::array<AccountLine, 6> lines = {{
        {"УСЛОВИЯ ВКЛАДА   : ", 0, false, conditions},
        {"УРОВЕНЬ ДЕПОЗИТА : ", p.deposit},
        {"РАСЧЕТНЫЙ СЧЕТ   : ", p.currentAccount},
        {"ВАЛЮТНЫЙ СЧЕТ    : ", p.currencyValue, true},
        {"ЦЕННЫЕ БУМАГИ    : ", p.securitiesValue, true},
        {"ЛИКВИДНОСТЬ      : ", PortfolioLiquidity(p)},
    }};
    AccountsShow(WIN_ACCOUNTS, lines);
}

void ShowEntryPanel() {
    ui::WinPutsAttrAt(WIN_ENTRY, ENTRY_CAPTION_COL, 0, ENTRY_CAPTION, ENTRY_CAPTION_ATTR);
}

}  // namespace

// Windows are opened from the back to the front and painted once before the form runs. After that,
// repainting is left to the form's refresh callback.
void OperationDeposit(Session& s) {
    PortfolioState& p = s.model.portfolio;
    OperationOpenTitled(WIN_SCREEN, TITLE, TITLE_COL);
    ui::WinOpen(WIN_ACCOUNTS);
    ui::WinOpen(WIN_ENTRY);
    ShowAccounts(p);
    ShowEntryPanel();
    KeyLegendShow(LEGEND_OPERATIONS);
    ui::FieldForm form = OperationForm(s, PANEL, LEGEND_OPERATIONS);
    // The callbacks hold p by reference, which works because the form is run and dropped inside
    // this function while the session lives on.
    form.check = [&p](const ui::NumberField& f, double& v) {
        const OperationOutcome o = f.part == 0 ? DepositPutIn(p, v) : DepositTakeBack(p, v);
        OperationShowMessage(o, p);
        // The form is sent to the field just used, after a success as after a refusal: for taking
        // back, row 0 and column 1 give 0 * 2 + 1 = 1.
        return ui::FieldOutcome::MoveTo(OperationField(PANEL, f.item, f.part));
    };
    form.refresh = [&p] {
        ShowAccounts(p);
        ShowEntryPanel();
    };
    ui::FieldFormRun(form);
    ui::WinClose(WIN_ENTRY);
    ui::WinClose(WIN_ACCOUNTS);
    ui::WinClose(WIN_SCREEN);
}

}  // namespace kvl
