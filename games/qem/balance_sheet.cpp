// The balance sheet from the opening balances, the quarter's end with its closing entries, and the
// balance before the block's first month.
#include <array>

#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "qem/game.h"
#include "qem/key_lines.h"
#include "qem/ledger_screens.h"
#include "qem/model/ledger.h"
#include "qem/screens.h"
#include "qem/topics.h"
#include "window.h"
#include "window_text.h"

namespace qem {
namespace {

struct BalanceRow {
    const char* label;
    AccountIndex account;
};

// Accounts 68 and 80 stand on both sides of the sheet. This side reads their opening debit and
// LIABILITIES their opening credit, so a balance appears on the side where it lies.
constexpr std::array<BalanceRow, 9> ASSETS = {{
    {"01 Основные средства", ACCOUNT_01},
    {"08 Капитальные вложения", ACCOUNT_08},
    {"10 Материалы", ACCOUNT_10},
    {"20 Основное производство", ACCOUNT_20},
    {"40 Готовая продукция", ACCOUNT_40},
    {"50 Касса", ACCOUNT_50},
    {"51 Расчетный счет", ACCOUNT_51},
    {"68 Расчеты с бюджетом", ACCOUNT_68},
    {"80 Прибыль ( убытки )", ACCOUNT_80},
}};
constexpr std::array<BalanceRow, 6> LIABILITIES = {{
    {"85 Уставный фонд", ACCOUNT_85},
    {"02 Износ основных средств", ACCOUNT_02},
    {"60 Расчеты с поставщиками", ACCOUNT_60},
    {"68 Расчеты с бюджетом", ACCOUNT_68},
    {"69 Расчеты по страхованию", ACCOUNT_69},
    {"80 Прибыль ( доход )", ACCOUNT_80},
}};
constexpr const char* SOCIAL_SECURITY_LINE = "и соц. обеспечению";  // the second line of 69

constexpr int ASSET_LABEL_COL = 1, ASSET_VALUE_COL = 27;
constexpr int LIABILITY_LABEL_COL = 39, LIABILITY_VALUE_COL = 66;
constexpr int DIVIDER_COL = 36;
// The nine assets fill rows 2 to 10, and the liabilities with their extra line rows 2 to 8. Row 11
// is the last one free before the totals.
constexpr int HEADING_ROW = 0, FIRST_ROW = 2, TOTAL_ROW = 12, PROMPT_ROW = 15;
constexpr uint8_t PROMPT_ATTR = 116;

}  // namespace

// Opens WIN_BALANCE and leaves it open, so the caller must close it. The two totals are added up
// independently and nothing here forces them to agree.
void LedgerShowBalanceSheet(const Session& s) {
    const Ledger& ledger = s.model.ledger;
    ui::WinOpen(WIN_BALANCE);
    ui::WinPutsAt(WIN_BALANCE, 12, HEADING_ROW, " Актив ");
    ui::WinPutsAt(WIN_BALANCE, 50, HEADING_ROW, " Пассив ");
    for (int row = FIRST_ROW; row <= TOTAL_ROW; ++row) ui::WinPutsAt(WIN_BALANCE, DIVIDER_COL, row, "│");
    // Sums the unrounded values, so the total can differ from the printed rows: three accounts of
    // 0.4 each print as 0 but add up to a total of 1.
    double assets = 0;
    int row = FIRST_ROW;
    for (const BalanceRow& r : ASSETS) {
        const float value = ledger[r.account].openingDebit;
        ui::WinPutsAt(WIN_BALANCE, ASSET_LABEL_COL, row, r.label);
        ui::WinPrintAt(WIN_BALANCE, ASSET_VALUE_COL, row, "%7.0f", value);
        assets += value;
        ++row;
    }
    double liabilities = 0;
    row = FIRST_ROW;
    for (const BalanceRow& r : LIABILITIES) {
        const float value = ledger[r.account].openingCredit;
        ui::WinPutsAt(WIN_BALANCE, LIABILITY_LABEL_COL, row, r.label);
        ui::WinPrintAt(WIN_BALANCE, LIABILITY_VALUE_COL, row, "%7.0f", value);
        liabilities += value;
        ++row;
        // Account 69 stands on row 6 with its value; its second line takes row 7 and pushes
        // account 80 to row 8.
        if (r.account == ACCOUNT_69)
            ui::WinPutsAt(WIN_BALANCE, LIABILITY_LABEL_COL + 3, row++, SOCIAL_SECURITY_LINE);
    }
    ui::WinPutsAt(WIN_BALANCE, ASSET_LABEL_COL, TOTAL_ROW, "   БАЛАНС");
    ui::WinPrintAt(WIN_BALANCE, ASSET_VALUE_COL, TOTAL_ROW, "%7.0f", assets);
    ui::WinPutsAt(WIN_BALANCE, LIABILITY_LABEL_COL, TOTAL_ROW, "     БАЛАНС");
    ui::WinPrintAt(WIN_BALANCE, LIABILITY_VALUE_COL, TOTAL_ROW, "%7.0f", liabilities);
}

// Only ENTER closes the quarter. A confirmed F9 leaves with the ledger not closed here, and
// QuarterClose tells the two apart by blockRestartRequested.
void LedgerShowQuarterEnd(Session& s) {
    KeyLegendShow(KeyLine::Screen);
    LedgerShowBalanceSheet(s);
    ui::WinPutsAttrAt(WIN_BALANCE, 26, PROMPT_ROW, " Нажмите клавишу ENTER ", PROMPT_ATTR);
    for (;;) {
        // Set on each pass, so the topic is right again after the history table or a declined
        // restart.
        ui::HelpSetTopic(topic::QUARTER_END);
        const int16_t key = ui::GetKey();
        if (key == ui::KEY_ENTER) {
            ui::WinClose(WIN_BALANCE);
            // Runs after the sheet is gone, so the player has seen the balances as they stood
            // before the closing entries.
            LedgerCloseQuarter(s.model.ledger);
            return;
        }
        if (key == ui::KEY_F4) {
            HistoryShowTable(s);
            // The history table has its own keys, so this screen's legend is put back.
            KeyLegendShow(KeyLine::Screen);
        }
        if (key == ui::KEY_F9 && BlockRestart(s)) break;
    }
    ui::WinClose(WIN_BALANCE);
}

// The same sheet for viewing only: Esc leaves and the ledger is not changed. AccountingItem opens
// it while the block has no computed month.
void LedgerShowBalanceView(Session& s) {
    KeyLegendShow(KeyLine::Back);
    LedgerShowBalanceSheet(s);
    for (;;) {
        ui::HelpSetTopic(topic::BALANCE_VIEW);
        const int16_t key = ui::GetKey();
        if (key == ui::KEY_ESC) break;
        if (key == ui::KEY_F4) {
            HistoryShowTable(s);
            KeyLegendShow(KeyLine::Back);
        }
        // On true the block has already ended, so the loop must not go on showing its sheet.
        if (key == ui::KEY_F9 && BlockRestart(s)) break;
    }
    ui::WinClose(WIN_BALANCE);
}

}  // namespace qem
