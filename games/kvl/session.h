// Everything of the investment game that changes while the program runs: the model's state and the
// screens' flags, paths and counters. ProgramMain owns the one Session and hands it to the screens.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "chart.h"
#include "kvl/model/model_state.h"
#include "random.h"
#include "results_report.h"

namespace kvl {

constexpr std::size_t PASSWORD_LENGTH = 15;  // characters of the argument kept as the password

struct Session {
    // Configuration, its file path, the portfolio, the history table and its block counters.
    KvlModelState model;

    // Start-up.
    int16_t constructionAllowed = 0;  // 1: started with an argument
    std::string password;             // the first argument, at most PASSWORD_LENGTH characters
    std::string programDir;           // the program's directory (DOS form, with its '\' or ':')
    int16_t configLoaded = 0;         // 0: the next block reads the configuration file again
    int16_t constructionDone = 0;     // the construction mode has run at start-up
    int16_t restartPending = 0;       // the next pass of the loop starts a new block
    int16_t firstPass = 1;            // the one-time start-up steps of the loop are still to run
    int16_t tempConfigWritten = 0;    // "temp.ifk" was written by this run: F10 and Ctrl-Q delete it

    // Graphics found at start-up, for the graph screens.
    int graphicsDriver = 0;  // 1 CGA, 3 EGA, 9 VGA
    int graphicsMode = 0;
    int16_t graphicsMaxX = 639;
    int16_t graphicsMaxY = 349;
    std::array<int16_t, 4> lineColors = {10, 12, 1, 13};  // the one-window graph's lines

    // The statistics: the block they show (the block in play outside them; the block in play stays
    // currentBlock), the chart's common-scale flag, and the block table bound to the chart's views,
    // whose entries around shownBlock give the views the shown block's columns.
    int16_t shownBlock = 1;
    int16_t commonScaleFlag = 0;
    std::array<int16_t, BLOCK_TABLE_SIZE + 1> viewBlockTable{};
    tools::ChartState dynamicsChart;  // the graphs' chart: binding, picked indicators, ranges

    // The results report of the run (the file's name and whether it has been chosen).
    shell::ResultsReport report;

    // Where the model's draws come from: a test's source, or the program's generator.
    pc::RandomSource* draws = nullptr;

    Session();
    // The program-start values.
    void Reset();
    pc::RandomSource& Random();
    // Seeds the generator from the clock, where the game does (its one place).
    void SeedFromClock();

private:
    pc::ProgramRandom programRandom_;
};

}  // namespace kvl
