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

// How the forecast mode was left.
constexpr int16_t FORECAST_NEW_START = -1;     // F9 answered yes
constexpr int16_t FORECAST_BACK_TO_FIRM = -2;  // the switch back in a visit from the firm mode
constexpr int16_t FORECAST_TO_FIRM = -3;       // the switch to the firm mode from a visit of the start menu

// processResult of the price process.
constexpr int16_t PROCESS_FOUND = -1;
constexpr int16_t PROCESS_DIVERGED = 0;
constexpr int16_t PROCESS_BROKEN_OFF = -2;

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

    // The histories shown: the blocks chosen in the block chooser.
    int16_t chosenBlock = 1;
    int16_t chosenForecastBlock = 1;

    // The forecast mode's entry: the field (1 A1, 2 A2, 3 B1, 4 Sb), the calculation asked for
    // (0) or not (-1), its method (0 halving, 1 cobweb) and the process's outcome.
    int16_t forecastField = 1;
    int16_t calcRequested = -1;
    int16_t forecastMethod = 0;
    int16_t processResult = PROCESS_FOUND;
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
