// Everything of the auction game that changes while the program runs: the model's state and the
// screens' state. ProgramMain owns the one Session and hands it to the screens.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "chart.h"
#include "random.h"
#include "results_report.h"
#include "tev/model/client_order.h"
#include "tev/model/model_state.h"

namespace tev {

// The colours of the game's own history graphs by slot; on the alternate display the first two
// are 5 and 4.
constexpr std::array<int16_t, 4> SERIES_COLORS = {10, 12, 1, 13};
constexpr std::array<int16_t, 2> SERIES_COLORS_ALT = {5, 4};

struct Session {
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The program-start values.
    void Reset();
    pc::RandomSource& Random() { return *random; }

    // Cash, counters, block table, seller names, orders, brokers, auction and history.
    TevModelState model;

    // Graphics found at start-up, for the graph screens and the exit screen.
    int graphDriver = 0;  // pc::CGA, pc::EGA or pc::VGA
    int graphMode = 0;
    std::array<int16_t, 4> seriesColors = SERIES_COLORS;

    int16_t menuItem = 0;  // the kind menu's item, kept between its runs
    // The orders taken when the order choice ended; the orders screen lists them.
    std::array<int16_t, ORDER_COUNT> chosenOrders{};

    // The history screens: the block viewed (the table's and the graphs'), the graph kind (0 after
    // F6: a scale per line, 1 after F7: one common scale and the chart's views), the chart bound to
    // the history.
    int16_t viewedBlock = 1;
    int16_t commonScaleFlag = 0;
    tools::ChartState historyChart;

    shell::ResultsReport report;
    std::string programDir;  // the program's directory (DOS form, with its '\' or ':')

    // Where the model draws: the program's generator, or a test's.
    pc::RandomSource* random = &programRandom_;

private:
    pc::ProgramRandom programRandom_;
};

}  // namespace tev
