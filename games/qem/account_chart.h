// The names of the 15 accounts in the chart's order: two lines of 16 characters each.
#pragma once
#include <array>

#include "qem/model/ledger_account.h"

namespace qem {

// Counted in characters on the screen, not bytes: in UTF-8 a Cyrillic letter takes two.
constexpr int ACCOUNT_NAME_LENGTH = 16;

// Indexed by position, not by account number: 08 is entry 1 and 80 is entry 2. Short lines are
// padded with spaces to the full width. If ACCOUNT_COUNT grows without a new row here, the last
// entries become null pointers without a compile error.
constexpr std::array<std::array<const char*, 2>, ACCOUNT_COUNT> ACCOUNT_NAME = {{
    {{"01 ОСНОВНЫЕ     ", "   СРЕДСТВА     "}},
    {{"08 КАПИТАЛЬНЫЕ  ", "   ВЛОЖЕНИЯ     "}},
    {{"80 ПРИБЫЛИ И    ", "   УБЫТКИ       "}},
    {{"10 МАТЕРИАЛЫ    ", "                "}},
    {{"20 ОСНОВНОЕ     ", "   ПРОИЗВОДСТВО "}},
    {{"40 ГОТОВАЯ      ", "   ПРОДУКЦИЯ    "}},
    {{"46 РЕАЛИЗАЦИЯ   ", "                "}},
    {{"50 КАССА        ", "                "}},
    {{"51 РАСЧЕТНЫЙ    ", "   СЧЕТ         "}},
    {{"85 УСТАВНЫЙ     ", "   ФОНД         "}},
    {{"02 ИЗНОС ОСНОВН.", "   СРЕДСТВ      "}},
    {{"60 РАСЧЕТЫ С    ", "   ПОСТАВЩИКАМИ "}},
    {{"68 РАСЧЕТЫ С    ", "   БЮДЖЕТОМ     "}},
    {{"69 РАСЧЕТЫ ПО   ", "   СТРАХОВАНИЮ  "}},
    {{"70 РАСЧЕТЫ ПО   ", "   ОПЛАТЕ ТРУДА "}},
}};

}  // namespace qem
