// Everything of the enterprise game that changes while the program runs: the configuration and the
// state of the block, the history, the menus' items, the graphics found at start-up, the files and
// the report. ProgramMain owns the one Session and hands it by reference to every screen.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "chart.h"
#include "graph_common_range.h"
#include "graphics.h"
#include "random.h"
#include "results_report.h"
#include "zemb/construction/config_description.h"
#include "zemb/graphs/graph_series.h"
#include "zemb/model/enterprise_config.h"
#include "zemb/model/enterprise_state.h"
#include "zemb/model/history_indicators.h"

namespace zemb {

// --- tables ---
constexpr int HISTORY_SLOTS = 120;                   // turn slots of the history table
constexpr int BLOCK_SLOTS = TURN_SLOTS;              // a block: its opening state and 12 turns
constexpr int BLOCK_TABLE_SIZE = HISTORY_SLOTS + 2;  // entries 0 .. currentBlock + 1
constexpr int PASSWORD_LEN = 15;
constexpr int PASSWORD_INPUT_LEN = PASSWORD_LEN;  // what the password prompt takes

// Modes of play.
constexpr int16_t MODE_PLAY = 1;          // started without an argument: the base variant only
constexpr int16_t MODE_CONSTRUCTION = 2;  // started with an argument: construction first

// Colours of the graph lines; on the alternate display the first two are 5 and 4.
constexpr std::array<int16_t, 4> SERIES_COLORS = {10, 12, 1, 13};

// One slot per turn of every block.
using HistorySlotRow = std::array<float, HISTORY_SLOTS>;

struct Session {
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The values the program starts with; the description file is closed.
    void Reset();
    // Where the turns draw from: a test's source, or the program's generator.
    pc::RandomSource& Random();

    // --- start-up ---
    int16_t gameMode = MODE_PLAY;                   // MODE_PLAY or MODE_CONSTRUCTION
    std::array<char, PASSWORD_LEN + 1> password{};  // the command-line argument, empty without one
    // The program's directory (866, DOS form, with its trailing '\' or ':', empty without one) and
    // the names built from it.
    std::string programDir;
    std::string helpPath, assignmentPath, descriptionPath, configDescriptionPath, configMask;

    // --- the configuration ---
    std::array<char, CONFIG_PATH_LEN + 1> configPath{};  // the working configuration file
    std::array<char, CONFIG_NAME_LEN + 1> configName{};  // name of the configuration in use (report)
    std::array<char, CONFIG_NAME_LEN + 1> constructionConfigName{};  // name the construction mode shows
    bool workConfigWritten = false;  // "temp.tmp" was written by this run: deleted at the end
    bool workConfigCurrent = false;  // "temp.tmp" holds the configuration of play: this run wrote it last
    EnterpriseConfig config;
    EnterpriseState state;
    EnterpriseConfig playConfig;  // the configuration chosen for play, as "temp.tmp" was written from it

    // --- turns and blocks ---
    int16_t turnsPlayed = 0;   // turns computed in the block (1 while its opening state is computed)
    int16_t currentBlock = 1;  // from 1
    int16_t chosenBlock = 1;   // the block a history view shows
    int16_t lastSlot = 0;      // the history slot written last, from 0
    // Entry b: the slot before block b's opening state; entry b + 1: the last slot of block b.
    // Entry 1 is -1. The entry after the current block is set when the block opens.
    std::array<int16_t, BLOCK_TABLE_SIZE> blockTable{};
    // History: one slot per turn of every block, and the market results of the current block.
    std::array<HistorySlotRow, HISTORY_ROWS> HistoryTable{};
    std::array<std::array<float, TURN_SLOTS>, MARKET_TABLE_ROWS> BlockMarketTable{};

    // --- menus and questions ---
    int16_t vMenuItem = 0;       // shared by the game, information and construction menus
    int16_t& hMenuItem;          // shared by the bar menus and the yes/no choosers (the shell's chooser item)
    int16_t exitGuard = 0;       // 1 while the F10 dialogue runs
    int16_t toConstruction = 0;  // set while the restart question is asked on the way to construction
    // The items of menus 4 and 13: the names of the markets in play (menu 4 then the goods).
    std::array<const char*, MAX_MARKETS + GOODS> marketMenuItems{};
    std::array<const char*, MAX_MARKETS> defaultMarketItems{};

    // --- graphics chosen at start-up, and the graphs ---
    int graphDriver = pc::VGA;
    int graphMode = pc::VGAMED;
    std::array<int16_t, 4> seriesColors = SERIES_COLORS;  // colours of the graph lines
    GraphSeriesList graphSeriesList;
    std::array<shell::GraphRange, GRAPH_MAX_SERIES> graphSeries{};  // per series: min, max, scale
    shell::GraphCommon graphCommon;
    int16_t commonScaleFlag = 0;  // 0 a scale per line, 1 one scale; the 3-D views set it to 1
    int16_t graphXStep = 0;       // pixels between two turns
    int16_t pieTurn = 1;          // the turn the pie diagram shows
    tools::ChartState dynamicsChart;  // the dynamics chart's binding, slots, ranges and next view

    // --- the results report: its name, and whether the file has been chosen ---
    shell::ResultsReport report;
    int16_t resultsFileChosen = 0;

    // --- the configuration-file description, and the console cursor kept around its messages ---
    ConfigDescription description;
    int16_t keptColumn = 1, keptRow = 1;

    pc::RandomSource* draws = nullptr;

private:
    pc::ProgramRandom programRandom_;
};

}  // namespace zemb
