// The captions of the history rows in the table and the results report, 25 characters each.
#pragma once
#include <array>

namespace nelb {

constexpr int TABLE_ROWS = 22;  // rows 0 to 21 of the history; the competitors' shares have none

constexpr std::array<const char*, TABLE_ROWS> TABLE_CAPTIONS = {
    " спрос                   ", " предложение             ", " цена продукции          ",
    " выпуск продукции        ", " процент реализации      ", " затраты                 ",
    " прибыль                 ", " наличность              ", " доля рынка, %           ",
    "               1->       ", "    цены       2->       ", " конкурентов   3->       ",
    "               4->       ", "                  1->    ", "   выпуск         2->    ",
    " конкурентов      3->    ", "                  4->    ", "                     1-> ",
    "   процент           2-> ", " реализации          3-> ", " конкурентов         4-> ",
    " средняя цена            ",
};

}  // namespace nelb
