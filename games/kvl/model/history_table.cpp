#include "kvl/model/history_table.h"

#include <cstring>

#include "kvl/model/portfolio_values.h"

namespace kvl {

const char HISTORY_FULL_LINE1[] = " История игры заполнена. ";
const char HISTORY_FULL_LINE2[] = " Нажмите F9 - начало игры. ";

namespace {

constexpr int HISTORY_ROW_CLIENTS = 12;  // 12 + 3c: debt, rate (0 without debt), due turn
constexpr int HISTORY_ROW_BONDS = 49;

// clang-format off
constexpr std::array<const char*, HISTORY_ROWS> ROW_CAPTIONS = {
    "Расчетный счет    ", "Уровень депозита  ", "Депозитный процент",  // 0-2
    "Расчетный счет    ",                                              // 3
    "Колич. USD        ", "Курс пок. USD     ", "Курс прод. USD    ",  // 4-6
    "Колич. DM         ", "Курс пок. DM      ", "Курс прод. DM     ",  // 7-9
    "Депозитный процент",                                              // 10
    "Расчетный счет    ",                                              // 11
    "Долг КЛИЕНТА 1    ", "       Процент    ", "  Срок выплаты    ",  // 12-29
    "Долг КЛИЕНТА 2    ", "       Процент    ", "  Срок выплаты    ",
    "Долг КЛИЕНТА 3    ", "       Процент    ", "  Срок выплаты    ",
    "Долг КЛИЕНТА 4    ", "       Процент    ", "  Срок выплаты    ",
    "Долг КЛИЕНТА 5    ", "       Процент    ", "  Срок выплаты    ",
    "Долг КЛИЕНТА 6    ", "       Процент    ", "  Срок выплаты    ",
    "Расчетный счет    ",                                              // 30
    "Нал.      ", "Курс пок. ", "Курс прод.",                          // 31-39, + fund names
    "Нал.      ", "Курс пок. ", "Курс прод.",
    "Нал.      ", "Курс пок. ", "Курс прод.",
    "Нал.      ", "Курс пок. ", "Курс прод.",                          // 40-48, + enterprise names
    "Нал.      ", "Курс пок. ", "Курс прод.",
    "Нал.      ", "Курс пок. ", "Курс прод.",
    "Наличие     ", "Курс покупки", "Курс продажи",                    // 49-51
    "Расчетный счет",                                                  // 52
    "Сумма     ", "Срок выпл.", "Процент   ",                          // 53-67, + bank names
    "Сумма     ", "Срок выпл.", "Процент   ",
    "Сумма     ", "Срок выпл.", "Процент   ",
    "Сумма     ", "Срок выпл.", "Процент   ",
    "Сумма     ", "Срок выпл.", "Процент   ",
    "Расчетный счет    ", "(в т.ч. дивиденды)", "Валютный счет     ",  // 68-70
    "Депозитный счет   ", "Ценные бумаги     ", "Ликвидность       ",  // 71-73
    "Задолж. по ссудам ", "Задолж. по кред.  ", " Итого активов    ",  // 74-76
};
// clang-format on

void SetCaption(HistoryCaption& caption, const char* text) {
    caption.fill('\0');
    std::strncpy(caption.data(), text, HISTORY_CAPTION_SIZE - 1);
}

void AppendCaption(HistoryCaption& caption, const char* text) {
    const std::size_t used = std::strlen(caption.data());
    std::strncat(caption.data(), text, HISTORY_CAPTION_SIZE - 1 - used);
}

void AppendGroupNames(InvestmentHistory& h, int firstRow, int count, const InvestmentConfig& config,
                      int firstName) {
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < 3; ++k)
            AppendCaption(h.rowNames[firstRow + 3 * i + k], ConfigName(config, firstName + i));
    }
}

void ShareColumn(InvestmentHistory& h, int firstRow, const Share& share, int column) {
    h.HistoryTable[firstRow][column] = share.holding;
    h.HistoryTable[firstRow + 1][column] = share.buyingPrice;
    h.HistoryTable[firstRow + 2][column] = share.sellingPrice;
}

}  // namespace

bool HistoryRecordTurn(InvestmentHistory& h, PortfolioState& s) {
    const int col = h.lastSlot;
    if (col < 0 || col >= HISTORY_COLUMNS) return false;
    PortfolioStoreValues(s);
    auto& t = h.HistoryTable;
    t[0][col] = s.currentAccount;
    t[1][col] = s.deposit;
    t[2][col] = s.depositRate;
    t[3][col] = s.currentAccount;
    for (int c = 0; c < CURRENCIES; ++c) {
        t[4 + 3 * c][col] = s.currency[c].quantity;
        t[5 + 3 * c][col] = s.currency[c].buyingRate;
        t[6 + 3 * c][col] = s.currency[c].sellingRate;
    }
    t[10][col] = s.depositRate;
    t[11][col] = s.currentAccount;
    for (int c = 0; c < CLIENTS; ++c) {
        const ClientLoan& client = s.clients[c];
        t[HISTORY_ROW_CLIENTS + 3 * c][col] = client.debt;
        t[HISTORY_ROW_CLIENTS + 3 * c + 1][col] = client.debt == 0 ? 0.0f : client.rate;
        t[HISTORY_ROW_CLIENTS + 3 * c + 2][col] = client.dueTurn;
    }
    t[30][col] = s.currentAccount;
    for (int f = 0; f < FUNDS; ++f) ShareColumn(h, HISTORY_ROW_FUNDS + 3 * f, s.funds[f], col);
    for (int e = 0; e < ENTERPRISES; ++e)
        ShareColumn(h, HISTORY_ROW_ENTERPRISES + 3 * e, s.enterprises[e], col);
    t[HISTORY_ROW_BONDS][col] = s.bonds.holding;
    t[HISTORY_ROW_BONDS + 1][col] = s.bonds.buyingPrice;
    t[HISTORY_ROW_BONDS + 2][col] = s.bonds.sellingPrice;
    t[52][col] = s.currentAccount;
    for (int b = 0; b < BANKS; ++b) {
        t[HISTORY_ROW_BANKS + 3 * b][col] = s.banks[b].credit;
        t[HISTORY_ROW_BANKS + 3 * b + 1][col] = s.banks[b].dueTurn;
        t[HISTORY_ROW_BANKS + 3 * b + 2][col] = s.banks[b].rate;
    }
    t[68][col] = s.currentAccount;
    t[69][col] = s.dividends;
    t[70][col] = s.currencyValue;
    t[71][col] = s.deposit;
    t[72][col] = s.securitiesValue;
    t[73][col] = static_cast<float>(PortfolioLiquidity(s));
    t[74][col] = s.clientLoans;
    t[75][col] = s.bankDebt;
    t[76][col] = static_cast<float>(PortfolioTotalAssets(s));
    return true;
}

void HistoryBuildRowNames(InvestmentHistory& h, const InvestmentConfig& config) {
    for (int r = 0; r < HISTORY_ROWS; ++r) SetCaption(h.rowNames[r], ROW_CAPTIONS[r]);
    HistoryAppendInstitutionNames(h, config);
}

void HistoryAppendInstitutionNames(InvestmentHistory& h, const InvestmentConfig& config) {
    AppendGroupNames(h, HISTORY_ROW_FUNDS, FUNDS, config, NAME_FUNDS);
    AppendGroupNames(h, HISTORY_ROW_ENTERPRISES, ENTERPRISES, config, NAME_ENTERPRISES);
    AppendGroupNames(h, HISTORY_ROW_BANKS, BANKS, config, NAME_BANKS);
}

const char* HistoryRowName(const InvestmentHistory& h, int row) {
    if (row < 0 || row >= HISTORY_ROWS) return "";
    return h.rowNames[row].data();
}

bool HistoryTurnAvailable(const InvestmentHistory& h) {
    return h.lastSlot + 2 < HISTORY_COLUMNS;
}

bool BlockNothingPlayed(const InvestmentHistory& h) {
    return h.lastSlot == h.BlockEndTable[h.currentBlock - 1] + 1;
}

bool BlockStartNext(InvestmentHistory& h, PortfolioState& s) {
    // The next block needs its opening column and room there for a turn (HistoryTurnAvailable).
    if (h.lastSlot + 3 >= HISTORY_COLUMNS || h.blockCount + 1 >= BLOCK_TABLE_SIZE) return false;
    ++h.lastSlot;
    ++h.blockCount;
    h.currentBlock = h.blockCount;
    h.BlockEndTable[h.currentBlock] = h.lastSlot;
    s.turn = 0;
    return true;
}

void BlockRestart(InvestmentHistory& h) {
    h.lastSlot = static_cast<int16_t>(h.BlockEndTable[h.currentBlock - 1] + 1);
    h.BlockEndTable[h.currentBlock] = h.lastSlot;
}

}  // namespace kvl
