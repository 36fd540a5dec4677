// Everything of the demand game that changes while the program runs: the model's state and the
// screens' state. ProgramMain owns the one Session and hands it to the screens.
#pragma once
#include <cstdint>
#include <string>

#include "chart.h"
#include "graph_axes.h"
#include "klint/model/model_state.h"
#include "random.h"
#include "results_report.h"

namespace klint {

// What the player is in; the exit question reads it.
enum class GameMode : int16_t { MainMenu = 0, Research = 1, Plan = 2 };

// The plot area of the game's graph screens.
using GraphArea = shell::GraphArea;

struct Session {
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The program-start values.
    void Reset();

    // The cost value, the research run, its history and block bookkeeping.
    KlintModelState model;
    GameMode gameMode = GameMode::MainMenu;

    // Graphics found at start-up, for the graph screens and the exit screen.
    int graphDriver = 0;  // pc::CGA, pc::EGA or pc::VGA
    int graphMode = 0;
    GraphArea graphArea;

    int16_t menuItem = 0;            // the main menu's item, kept between its runs
    int16_t viewedBlock = 1;         // the block the research history shows
    tools::ChartState historyChart;  // the history the tables and the graph read, the picked rows

    // klint.rez and klint.pln: their names and whether they have been chosen.
    shell::ResultsReport researchReport;
    shell::ResultsReport planReport;

    std::string programDir;  // the program's directory (DOS form, with its '\' or ':')

    // Where the model draws: the program's generator, or a test's.
    pc::RandomSource* random = &programRandom_;

private:
    pc::ProgramRandom programRandom_;
};

}  // namespace klint
