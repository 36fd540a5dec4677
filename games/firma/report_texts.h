// The fixed texts of the main screen: the operative report, the demand panel and the form's heading.
#pragma once
#include <array>

namespace firma::report_text {

constexpr const char* TITLE = " ОПЕРАТИВНЫЙ ОТЧЕТ   (факт) ";
constexpr const char* HEADING = " показатель             значение  рост ";
// Report rows 2 - 9, 11 - 14 and 16 - 19 (the history rows 0 - 15 in their order).
constexpr std::array<const char*, 16> CAPTIONS = {
    " мощность предприятия ",
    " производство продукции ",
    " издержки производства ",
    " себестоимость произ-ва ",
    " амортизация ",
    " нововведения ",
    " маpкетинг ",
    " капвлож. в pазвитие ",
    " цена ",
    " продано товара ",
    " на складе ",
    " издержки хранения ",
    " прибыль ",
    " денежная наличность ",
    " основной капитал ",
    " активы ",
};
constexpr const char* DEMAND_TITLE = "  СПРОС  ";
constexpr const char* DEMAND_HEADING = "           значение   рост ";
constexpr std::array<const char*, 4> DEMAND_ROWS = {" рынок A   ", " рынок B   ", " рынок C   ",
                                                    " ИТОГО     "};
constexpr const char* PLAN_HEADING = "  ПЛАН  ";

}  // namespace firma::report_text
