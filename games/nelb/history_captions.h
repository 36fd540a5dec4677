// The captions of the history rows: in the table and the results report, 25 characters each; in
// the graphs, the pie diagram and the chart, 21 characters each.
#pragma once
#include <array>
#include <string_view>

#include "nelb/model/history.h"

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

constexpr std::array<const char*, HISTORY_ROWS> CHART_CAPTIONS = {
    " спрос               ", " предложение         ", " цена продукции      ", " выпуск продукции    ",
    " процент реализации  ", " затраты             ", " прибыль             ", " наличность          ",
    " доля рынка игрока,% ", " цена 1 конкурента   ", " цена 2 конкурента   ", " цена 3 конкурента   ",
    " цена 4 конкурента   ", " выпуск 1 конкурента ", " выпуск 2 конкурента ", " выпуск 3 конкурента ",
    " выпуск 4 конкурента ", " % реализации 1 к-та ", " % реализации 2 к-та ", " % реализации 3 к-та ",
    " % реализации 4 к-та ", " средняя цена        ", " доля рынка 1 к-та,% ", " доля рынка 2 к-та,% ",
    " доля рынка 3 к-та,% ", " доля рынка 4 к-та,% ",
};

constexpr bool CaptionsOfLength(const auto& captions, std::size_t length) {
    for (const char* c : captions) {
        if (std::string_view(c).size() != length) return false;
    }
    return true;
}
static_assert(CaptionsOfLength(TABLE_CAPTIONS, 25));
static_assert(CaptionsOfLength(CHART_CAPTIONS, 21));

}  // namespace nelb
