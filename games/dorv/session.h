// Everything of the market-equilibrium game that changes while the program runs: the model's state
// and the screens' state. ProgramMain owns the one Session and hands it to the screens.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "chart.h"
#include "dorv/model/firm_costs.h"
#include "dorv/model/model_state.h"
#include "random.h"
#include "results_report.h"

namespace dorv {

// The colours of the game's own history graphs by slot; on the alternate display the first two
// are 5 and 4.
constexpr std::array<int16_t, 4> SERIES_COLORS = {10, 12, 1, 13};
constexpr std::array<int16_t, 2> SERIES_COLORS_ALT = {5, 4};

// What the player is in; the exit question reads it.
enum class PlayMode : int16_t { StartMenu = 0, Forecast = 1, Firm = 3 };

// How the forecast mode was left (its next issue gives the other codes).
constexpr int16_t FORECAST_TO_FIRM = -3;  // the switch to the firm mode from a visit of the start menu

struct Session {
    Session();
    // The program-start values.
    void Reset();

    // The firm, its history and block table.
    DorvModelState model;

    // Graphics found at start-up, for the graph screens and the exit screen.
    int graphDriver = 0;  // pc::CGA, pc::EGA or pc::VGA
    int graphMode = 0;
    std::array<int16_t, 4> seriesColors = SERIES_COLORS;

    // The start menu and the modes.
    PlayMode playMode = PlayMode::StartMenu;
    int16_t forecastFromStartMenu = 0;  // 1 while the forecast mode runs as chosen from the start menu
    int16_t forecastExitCode = 0;
    int16_t menuItem = 0;      // the item of the game's menus, kept between their runs
    int16_t soundEnabled = 0;  // switched by Ctrl-Z in the price-formation display

    // The history shown: the firm block chosen in the block chooser.
    int16_t chosenBlock = 1;
    tools::ChartState dynamicsChart;  // the dynamics chart's binding, slots, ranges and next view

    // The firm mode's plan form: the field typed into (0 price, 1 output) and the preview under it.
    int16_t planField = 0;
    FirmPreview preview;

    // The results report and the forecast report of the run.
    shell::ResultsReport report;
    shell::ResultsReport forecastReport;

    std::string programDir;  // the program's directory (DOS form, with its '\' or ':')

    // Where the model's draws come from: a test's source, or the program's generator.
    pc::RandomSource* draws = nullptr;
    pc::RandomSource& Random();

private:
    pc::ProgramRandom programRandom_;
};

}  // namespace dorv
