// The manager game's program-wide state: the model's record and the screens' state, owned by
// ProgramMain and passed by reference to every screen.
#pragma once
#include <cstdint>

#include "firma/model/model_state.h"
#include "results_report.h"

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
};

}  // namespace firma
