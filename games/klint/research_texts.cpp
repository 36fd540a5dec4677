/*
 * Holds the wording shared by the screens and the report for the research history, with lookups
 * that check a number's range before using it as an index.
 */
#include "klint/research_texts.h"

#include "klint/model/research_run.h"

namespace klint {

// The position is the history row: the report prints caption and values under the same row index,
// so reordering the captions alone would mislabel the figures.
const std::array<const char*, RESEARCH_HISTORY_ROWS> RESEARCH_CAPTIONS = {
    " цена продажи товара       ", " затраты на маркетинг      ", " затраты на технологию     ",
    " число заказов(спрос)      ", " прогноз продаж            ", " прогноз прибыли           ",
};

namespace {

constexpr std::array<const char*, MARKET_COUNT> MARKET_LETTERS = {"A", "B", "C"};
constexpr std::array<const char*, 3> PARAMETER_NAMES = {
    "         ЦЕНА ПРОДАЖИ ТОВАРА           ",
    "         ЗАТРАТЫ НА МАРКЕТИНГ          ",
    "ЗАТРАТЫ НА ТЕХНОЛОГИЮ И КАЧЕСТВО ТОВАРА",
};

}  // namespace

// Markets count from 1 and the array from 0: market 2 gives "B", while 0 or 4 gives "?".
const char* MarketLetter(int market) {
    return market >= MARKET_A && market <= MARKET_C ? MARKET_LETTERS[market - 1] : "?";
}

const char* ParameterName(int parameter) {
    return parameter >= RESEARCH_PRICE && parameter <= RESEARCH_TECHNOLOGY ? PARAMETER_NAMES[parameter - 1]
                                                                           : "";
}

}  // namespace klint
