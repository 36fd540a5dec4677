// The captions of the 20 history rows (23 characters each), in the order HistoryRecordTurn stores
// them: the results report and the history screens name the rows so.
#pragma once
#include <array>

#include "firma/model/model_state.h"

namespace firma {

constexpr std::array<const char*, HISTORY_ROWS> HISTORY_CAPTIONS = {
    " мощность предприятия  ", " производство продукции", " издержки производства ",
    " себестоимость произ-ва", " амортизация           ", " нововведения          ",
    " маpкетинг             ", " капвлож. в pазвитие   ", " цена                  ",
    " продано товара        ", " на складе             ", " издержки хранения     ",
    " прибыль               ", " денежная наличность   ", " основной капитал      ",
    " активы                ", " спрос рынок A         ", " спрос рынок B         ",
    " спрос рынок C         ", " спрос (суммарный)     ",
};

}  // namespace firma
