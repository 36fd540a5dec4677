/*
 * Picks the day report's opening and closing cash labels by sign; zero counts as cash in hand, so
 * just a negative amount reads as debt.
 */
#include "tev/model/auction_texts.h"

namespace tev {

const char* DayReportStartLabel(const DayReport& report) {
    return report.dayStartCash < 0 ? " Задолженность на нач. дня :          "
                                   : " Наличность на начало дня  :          ";
}

const char* DayReportEndLabel(const DayReport& report) {
    return report.cash < 0 ? " Задолженность на кон. дня :          "
                           : " Наличность на конец дня   :          ";
}

}  // namespace tev
