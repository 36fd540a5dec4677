// The captions of the history rows: in the table and the results report, 25 characters each; in
// the graphs, the pie diagram and the chart, 21 characters each.
#pragma once
#include <array>
#include <string_view>

#include "nelb/model/history.h"

namespace nelb {

// Rows 22 to 25 of the history exist only for the graphs, so the table's captions stop at row 21
// while CHART_CAPTIONS covers all HISTORY_ROWS.
constexpr int TABLE_ROWS = 22;  // rows 0 to 21 of the history; the competitors' shares have none

// Indexed by history row, so the order must follow the ROW_ constants: entry 2 is ROW_PRICE,
// entries 9 to 12 are the competitors' prices and entry 21 is ROW_MEAN_PRICE.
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

// The table's captions as the table screen writes them, padded to 27 characters.
constexpr std::size_t SHOWN_CAPTION_LENGTH = 27;
// Owns the padded text. Each row has one char more than is shown; the zero initialisation leaves
// that last char as the terminator, so a row can be read as a C string.
struct ShownCaptions {
    std::array<std::array<char, SHOWN_CAPTION_LENGTH + 1>, TABLE_ROWS> text{};
    constexpr ShownCaptions() {
        for (std::size_t r = 0; r < TABLE_ROWS; ++r) {
            const std::string_view c = TABLE_CAPTIONS[r];
            // A caption of 25 characters gets two blanks at its end; one longer than 27 would be
            // cut here.
            for (std::size_t n = 0; n < SHOWN_CAPTION_LENGTH; ++n) text[r][n] = n < c.size() ? c[n] : ' ';
        }
    }
};
// The pointers in SHOWN_CAPTIONS point into this object, so it needs static storage; a local
// object could not supply addresses to a constexpr array.
inline constexpr ShownCaptions SHOWN_CAPTION_TEXT{};
inline constexpr std::array<const char*, TABLE_ROWS> SHOWN_CAPTIONS = [] {
    std::array<const char*, TABLE_ROWS> rows{};
    for (std::size_t r = 0; r < TABLE_ROWS; ++r) rows[r] = SHOWN_CAPTION_TEXT.text[r].data();
    return rows;
}();

// Measures up to the first zero char, so a caption that is too short or too long stops the build.
constexpr bool CaptionsOfLength(const auto& captions, std::size_t length) {
    for (const char* c : captions) {
        if (std::string_view(c).size() != length) return false;
    }
    return true;
}
// The length is counted in char, so these checks hold only where a Cyrillic letter takes one char
// in the execution character set.
static_assert(CaptionsOfLength(TABLE_CAPTIONS, 25));
static_assert(CaptionsOfLength(CHART_CAPTIONS, 21));
static_assert(CaptionsOfLength(SHOWN_CAPTIONS, SHOWN_CAPTION_LENGTH));

}  // namespace nelb
