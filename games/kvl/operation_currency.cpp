// "В А Л Ю Т А": buying and selling US dollars and marks.
#include <array>
#include <cstdio>
#include <string>

#include "kvl/game.h"
#include "kvl/model/currency_operations.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/operation_form.h"
#include "kvl/screens.h"
#include "kvl/topics.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr int16_t WIN_SCREEN = 10;
constexpr int16_t WIN_ACCOUNTS = 11;
constexpr int16_t WIN_ENTRY = 12;
constexpr const char* TITLE = " В А Л Ю Т А ";
constexpr int TITLE_COL = 32;

constexpr const char* RATES_HEADING =
    " НАИМЕНОВАНИЕ ║ КУРС ПОКУПКИ │ МИН. ПАРТИЯ ║ КУРС ПРОДАЖИ │ МИН. ПАРТИЯ ";
constexpr int RULE_LENGTH = 74;
constexpr int RATE_ROW_COL = 3;  // the rows under the heading's columns
constexpr std::array<const char*, CURRENCIES> NAMES = {"USD", "DM"};

constexpr const char* CURRENCY_CAPTION = "ВАЛЮТНЫЙ СЧЕТ   : ";
// The currency lines take rows 5 and 6, one for each currency, and the other accounts follow from
// row 7.
constexpr int ACCOUNTS_ROW = 5;  // below the rates table

constexpr const char* ENTRY_CAPTION = "Покупка валюты     Продажа валюты";
constexpr uint8_t ENTRY_CAPTION_ATTR = 0x31;
constexpr int ENTRY_CAPTION_COL = 8;
constexpr int ENTRY_NAME_COL = 2;
// USD, then DM; buy, sell.
constexpr std::array<int16_t, CURRENCIES> ENTRY_ROWS = {2, 3};
constexpr std::array<int16_t, 2> ENTRY_COLS = {10, 30};
constexpr std::array<const char*, 2> ENTRY_FORMATS = {"%10.0f", "%10.0f"};
constexpr std::array<const char*, 2> ENTRY_TOPICS = {topic::CURRENCY, topic::CURRENCY};
// A field's item is the currency, in the order of USD and DM, and its part the column: 0 buys, 1
// sells. The check in OperationCurrency depends on that order.
constexpr EntryPanel PANEL{.window = WIN_ENTRY,
                           .rows = ENTRY_ROWS,
                           .cols = ENTRY_COLS,
                           .formats = ENTRY_FORMATS,
                           .topics = ENTRY_TOPICS};

// Drawn once when the screen opens. Trading on this screen redraws only the accounts below the
// table, so the rates and minimum lots stay as first printed.
void ShowRates(const PortfolioState& p) {
    const std::string rule(RULE_LENGTH, '\xC4');  // '─' in code page 866
    ui::WinPutsAt(WIN_ACCOUNTS, 0, 0, RATES_HEADING);
    ui::WinPutsAt(WIN_ACCOUNTS, 0, 1, rule.c_str());
    for (int c = 0; c < CURRENCIES; ++c) {
        const CurrencyAccount& a = p.currency[c];
        char line[96];
        std::snprintf(line, sizeof line, "%-10s ║%13.1f │%12.0f ║%13.1f │%12.0f ", NAMES[c],
                      static_cast<double>(a.buyingRate), static_cast<double>(a.minPurchase),
                      static_cast<double>(a.sellingRate), static_cast<double>(a.minSale));
        // The two currencies fill rows 2 and 3 between the rules on rows 1 and 4. A third one
        // would be overwritten by the lower rule, so the rule's row and ACCOUNTS_ROW would have to
        // move with it.
        ui::WinPutsAt(WIN_ACCOUNTS, RATE_ROW_COL, 2 + c, line);
    }
    ui::WinPutsAt(WIN_ACCOUNTS, 0, 4, rule.c_str());
}

void ShowAccounts(PortfolioState& p) {
    // Comes first because the securities line below prints the stored copy. The state is taken by
    // non-const reference for this step alone.
    PortfolioStoreValues(p);
    // The length counts bytes, so the column fits the caption only where a letter takes one byte,
    // as in code page 866.
    const int col = ACCOUNT_CAPTION_COL + static_cast<int>(std::char_traits<char>::length(CURRENCY_CAPTION));
    ui::WinPutsAt(WIN_ACCOUNTS, ACCOUNT_CAPTION_COL, ACCOUNTS_ROW, CURRENCY_CAPTION);
    for (int c = 0; c < CURRENCIES; ++c) {
        const CurrencyAccount& a = p.currency[c];
        char line[96];
        // Shows the quantity and its worth at the rate the bank pays: 100 dollars at 1960 read as
        // 196000.0 roubles.
        std::snprintf(line, sizeof line, "%.0f %-10s   (%.1f руб. по тек. курсу)",
                      static_cast<double>(a.quantity), NAMES[c],
                      static_cast<double>(a.quantity) * a.buyingRate);
        // Both lines start behind the caption, which stands on the first row only. The rest of the
        // row is cleared before writing, because a shorter line, such as one after a sale, would
        // leave the end of the old one visible.
        ui::WinGotoXY(WIN_ACCOUNTS, static_cast<int16_t>(col), static_cast<int16_t>(ACCOUNTS_ROW + c));
        ui::WinClearEol(WIN_ACCOUNTS);
        ui::WinPuts(WIN_ACCOUNTS, line);
    }
    const std::array<AccountLine, 4> lines = {{
        {"РАСЧЕТНЫЙ СЧЕТ  : ", p.currentAccount},
        {"ДЕПОЗИТНЫЙ СЧЕТ : ", p.deposit},
        {"ЦЕННЫЕ БУМАГИ   : ", p.securitiesValue, true},
        {"ЛИКВИДНОСТЬ     : ", PortfolioLiquidity(p)},
    }};
    // Starting at ACCOUNTS_ROW + CURRENCIES keeps these lines below the currency rows even if the
    // number of currencies changes.
    AccountsShow(WIN_ACCOUNTS, lines, ACCOUNTS_ROW + CURRENCIES);
}

// The names take their rows from ENTRY_ROWS, so they stay beside their fields if the rows are
// moved.
void ShowEntryPanel() {
    ui::WinPutsAttrAt(WIN_ENTRY, ENTRY_CAPTION_COL, 0, ENTRY_CAPTION, ENTRY_CAPTION_ATTR);
    for (int c = 0; c < CURRENCIES; ++c)
        ui::WinPutsAt(WIN_ENTRY, ENTRY_NAME_COL, ENTRY_ROWS[static_cast<std::size_t>(c)], NAMES[c]);
}

}  // namespace

// The rates, accounts and captions are drawn before the form takes over, and its refresh then
// renews the accounts alone. The callbacks refer to the portfolio in the session, which outlives
// the form.
void OperationCurrency(Session& s) {
    PortfolioState& p = s.model.portfolio;
    OperationOpenTitled(WIN_SCREEN, TITLE, TITLE_COL);
    ui::WinOpen(WIN_ACCOUNTS);
    ui::WinOpen(WIN_ENTRY);
    ShowRates(p);
    ShowAccounts(p);
    ShowEntryPanel();
    KeyLegendShow(LEGEND_OPERATIONS);
    ui::FieldForm form = OperationForm(s, PANEL, LEGEND_OPERATIONS);
    form.check = [&p](const ui::NumberField& f, double& v) {
        // Each entry is carried out at once as a purchase or a sale of the field's currency.
        // Unlike the credit form, the check does not write a sum from the state back into v, since
        // these fields hold an order and not a balance.
        const OperationOutcome o = f.part == 0 ? CurrencyBuy(p, f.item, v) : CurrencySell(p, f.item, v);
        OperationShowMessage(o, p);
        // Returns to the same field after success and refusal alike, so the player can enter
        // another amount there.
        return ui::FieldOutcome::MoveTo(OperationField(PANEL, f.item, f.part));
    };
    form.refresh = [&p] { ShowAccounts(p); };
    ui::FieldFormRun(form);
    // Closed in the reverse order of opening, so the full screen window goes last.
    ui::WinClose(WIN_ENTRY);
    ui::WinClose(WIN_ACCOUNTS);
    ui::WinClose(WIN_SCREEN);
}

}  // namespace kvl
