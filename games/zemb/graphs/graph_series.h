// The series a graph of the enterprise game draws.
#pragma once
#include <array>
#include <cstdint>

namespace zemb {

constexpr int GRAPH_MAX_SERIES = 5;
constexpr int16_t GRAPH_PIE_SET = 5;  // series count that marks the market set of the pie

// The series drawn: history rows (indicator graph) or block market table rows (subject graph, pie).
struct GraphSeriesList {
    int16_t count = 0;
    std::array<int16_t, GRAPH_MAX_SERIES> row{};
};

}  // namespace zemb
