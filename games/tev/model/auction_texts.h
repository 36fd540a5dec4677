// Texts of the auction's notices and day report, for the screens that show them. Positions are
// window-interior columns and rows unless called screen positions; attributes hexadecimal.
#pragma once
#include <array>
#include <cstdint>

#include "tev/model/auction_player.h"

namespace tev {

constexpr int MESSAGE_DELAY = 2000;  // ms a message box stays

// ShowPurchase: keyboard flushed, window 5 with the opening effect, the title at screen (26, 16)
// in 1B, the lines at rows 1-3, at column 25 the firm name, size x 1000 ("%8ld") and the price
// ("%8ld"); MESSAGE_DELAY + 1500 ms.
constexpr const char* PURCHASE_TITLE = " ЛОТ ПРИОБРЕТЕН ИГРОКОМ ";
constexpr std::array<const char*, 3> PURCHASE_LINES = {
    " ЦБ компании          :", " Количество           :          ", " Итоговая цена лота   :          "};

// The message boxes: keyboard flushed, the window opened with the opening effect, MESSAGE_DELAY
// ms unless said otherwise.
// ShowParcelsOver: window 14, at (4, 2) and (4, 5).
constexpr std::array<const char*, 2> PARCELS_OVER_LINES = {"ЛОТОВ ПО ЭТИМ ЦЕННЫМ БУМАГАМ",
                                                           "        БОЛЬШЕ  НЕТ"};
// ShowTermExpired: window 14, at (1, 2) and (1, 5).
constexpr std::array<const char*, 2> TERM_EXPIRED_LINES = {"     СРОК  ИСПОЛНЕНИЯ  ЗАЯВКИ",
                                                           "            И С Т Е К"};
// ShowSumShort: window 5 at (5, 2), MESSAGE_DELAY - 700 ms.
constexpr const char* SUM_SHORT_TEXT = "СУММЫ КЛИЕНТА НЕ ХВАТАЕТ !";
// ShowCompetitorWon: window 5 at (4, 2).
constexpr const char* COMPETITOR_WON_TEXT = "ЛОТ ПРИОБРЕТЕН КОНКУРЕНТОМ !";
// ShowParcelWithdrawn: window 5 at (2, 2).
constexpr const char* PARCEL_WITHDRAWN_TEXT = "   ЛОТ  СНИМАЕТСЯ  С  ТОРГА";

// ShowDayReport: the turn box, keyboard flushed, window 6 with the opening effect; title at screen
// (27, 5) and the Enter line at (38, 18), both in 74; the lines at rows 1, 2, 3, 7, 8, the day
// line at row 5 in 75 with the day ("%2d") at column 27 in 70, the cash lines at rows 9 and 10;
// values at column 31: taken, left, filled ("%8d"), revenue, penalties, the absolute values of
// the start and end cash ("%8ld"). Help topic "19", key line 3.
constexpr const char* DAY_REPORT_TITLE = " ОПЕРАТИВНАЯ  ИНФОРМАЦИЯ ";
constexpr const char* DAY_REPORT_ENTER = "Нажмите клавишу ENTER";
constexpr std::array<const char*, 3> DAY_REPORT_ORDER_LINES = {
    " Число принятых заявок     :          ", " Число оставшихся заявок   :          ",
    " Число выполненных заявок  :          "};
constexpr const char* DAY_REPORT_DAY_LINE = "        ТОРГОВЫЙ  ДЕНЬ  N";
constexpr std::array<const char*, 2> DAY_REPORT_MONEY_LINES = {" Выручка игрока            :          ",
                                                               " Сумма выплаченных штрафов :          "};

// Row 9: the cash or the debt at the day's start; row 10: at its end.
const char* DayReportStartLabel(const DayReport& report);
const char* DayReportEndLabel(const DayReport& report);

}  // namespace tev
