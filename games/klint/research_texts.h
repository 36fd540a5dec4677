// The research history's texts the table, the picker, the graph and the report share: its row
// captions, the markets' letters and the parameters' names.
#pragma once
#include <array>

#include "klint/model/research_history.h"

namespace klint {

// 27 characters each, by row.
extern const std::array<const char*, RESEARCH_HISTORY_ROWS> RESEARCH_CAPTIONS;

// "A", "B", "C" (Latin) by market 1 .. 3.
const char* MarketLetter(int market);
// The parameter's name as the history and the report show it, by parameter 1 .. 3.
const char* ParameterName(int parameter);

}  // namespace klint
