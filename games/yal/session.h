// The securities game's program-wide state: the model's record and the screens' state, owned by
// ProgramMain and passed by reference to every screen.
#pragma once
#include <array>
#include <cstdint>

#include "chart.h"
#include "graph_common_range.h"
#include "random.h"
#include "results_report.h"
#include "yal/model/turn_engine.h"

namespace yal {

// Colours of the game's own chart series; on the alternate display the first two are 5 and 4.
constexpr std::array<int16_t, 4> SERIES_COLORS = {10, 12, 1, 13};
constexpr std::array<int16_t, 2> SERIES_COLORS_ALT = {5, 4};

// What the F4 table and its charts show: the shown block's columns, the pixels between two columns
// and the ranges of the picked series (each its own, and the common one).
struct HistoryChartState {
    int16_t chartBase = 0;   // first column of the shown block
    int16_t chartCount = 0;  // its number of columns
    int16_t chartXStep = 0;
    std::array<shell::GraphRange, 4> range{};
    shell::GraphRange common{};
};

struct Session {
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The values the program starts with.
    void Reset();

    // Companies, portfolios, turn, blocks and history.
    YalModelState model;

    int graphDriver = 0;        // what initgraph detected: pc::CGA, pc::EGA or pc::VGA
    int16_t restartResult = 0;  // GameConfirmRestart's last result
    int16_t lastKey = 0;        // the last key read at a player prompt
    std::array<int16_t, 4> seriesColors = SERIES_COLORS;

    // The exchange's screens.
    MarketKind marketKind = MarketKind::shares;  // the market shown
    int16_t operationRow = 0;                    // company row of the quantity entry
    int16_t tradeQuantity = 0;                   // the quantity just entered
    int16_t menuItem = 0;                        // current item of the running vertical menu

    HistoryChartState chart;
    tools::ChartState dynamicsChart;  // the dynamics chart's binding, slots, ranges and next view

    shell::ResultsReport report;

    // Where the model draws: the program's generator, or a test's.
    pc::RandomSource* random = &programRandom_;

private:
    pc::ProgramRandom programRandom_;
};

}  // namespace yal
