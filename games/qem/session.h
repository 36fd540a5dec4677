// Everything of the accounting game that changes while the program runs: the model's state and the
// screens' state. ProgramMain owns the one Session and hands it to the screens.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "qem/model/journal.h"
#include "qem/model/model_state.h"
#include "random.h"
#include "results_report.h"

namespace qem {

// The colours of the history graphs by picked indicator; on the alternate display the first two
// are 5 and 4.
constexpr std::array<int16_t, 4> SERIES_COLORS = {10, 12, 1, 13};
constexpr std::array<int16_t, 2> SERIES_COLORS_ALT = {5, 4};

constexpr int PLAN_LINES = 3;

struct Session {
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    // The program-start values.
    void Reset();
    // Where the demand shifts are drawn from: the test's source, else the program's generator.
    pc::RandomSource& Random();

    // The month (monthsInBlock, monthInQuarter, quarterInBlock, postingPending), the tax rates, the
    // demand shifts, the operations, the ledger, the history stores and their block tables
    // (turnIndex, quarterIndex, blockNumber, blockEndTurn, blockEndQuarter).
    AccountingModelState model;

    int16_t automaticMode = 0;          // 1: started with "auto", the program posts the months itself
    int16_t blockRestartRequested = 0;  // F9 confirmed: every open screen closes, the block ends
    int16_t menuItem = 0;               // the item of the game's menus, kept between their runs
    int16_t automaticDelay = SPEED_DELAY_START;  // ms at each step of the automatic mode, kept across blocks
    // The texts beside the plan's lines: "( сохранить )" when the plan screen opens, then the last choice's.
    std::array<const char*, PLAN_LINES> planChoiceText{};

    // Graphics found at start-up, for the graph screens and the exit screen.
    int graphDriver = 0;  // pc::CGA, pc::EGA or pc::VGA
    int graphMode = 0;
    std::array<int16_t, 4> seriesColors = SERIES_COLORS;

    shell::ResultsReport report;  // qem.rez: its name and whether it has been chosen
    std::string programDir;       // the program's directory (DOS form, with its '\' or ':')

    pc::RandomSource* random = nullptr;  // a test's source (nullptr: the program's generator)

private:
    pc::ProgramRandom programRandom_;
};

}  // namespace qem
