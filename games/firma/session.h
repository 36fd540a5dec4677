// The manager game's program-wide state: the model's record and the screens' state, owned by
// ProgramMain and passed by reference to every screen.
#pragma once
#include <array>
#include <cstdint>

#include "chart.h"
#include "firma/model/model_state.h"
#include "results_report.h"
#include "shell/model/block_slots_table.h"

namespace firma {

// Rows of the decision form, in their order on screen.
enum class FormRow : int16_t {
    ProductionPlan,
    Innovation,
    Marketing,
    CapitalInvestment,
    Price,
    SalesPlan,
};
constexpr int FORM_ROWS = 6;

// The history graphs' line colours by picked indicator, and on the alternate display.
constexpr std::array<int16_t, 4> SERIES_COLORS = {10, 12, 1, 13};
constexpr std::array<int16_t, 4> SERIES_COLORS_ALT = {5, 4, 1, 13};

struct Session {
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The values the program starts with: the first block's start state stored in slot 0.
    void Reset();

    // The firm, the history and its slots by block (turnIndex, blockNumber, blockEndTurn).
    ManagerModelState model;

    int graphDriver = 0;  // what initgraph detected: pc::CGA, pc::EGA or pc::VGA
    int graphMode = 0;

    FormRow formRow = FormRow::ProductionPlan;  // the row the decision form edits
    int16_t exitActive = 0;                     // the exit handler's question is on screen

    shell::ResultsReport report;  // firma.rez: its name and whether it has been chosen

    // The history screens: the block shown, the graph kind (0 a scale per line, 1 one scale; the
    // chart's views set it to 1), the line colours, the block tables the chart is bound over.
    int16_t viewedBlock = 1;
    int16_t commonScaleFlag = 0;
    std::array<int16_t, 4> seriesColors = SERIES_COLORS;
    shell::BlockSlotsTable tableBlocks{};
    shell::BlockSlotsTable chartBlocks{};
    tools::ChartState historyChart;
};

}  // namespace firma
