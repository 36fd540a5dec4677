// Everything of the investment game's model that lives for the program run, for the session to own.
//
// The program's one random source (pc::ProgramRandom) serves the model, which seeds it from the clock
// itself at the start of a block, of the dividends, of the market update and before the clients'
// loan applications are drawn. The screens seed the same source, random.SeedFromClock(), on the
// first pass of the game loop.
#pragma once
#include <string>

#include "kvl/model/config_file.h"
#include "kvl/model/history_table.h"
#include "kvl/model/investment_config.h"
#include "kvl/model/market_update.h"
#include "kvl/model/portfolio_state.h"
#include "random.h"

namespace kvl {

struct KvlModelState {
    InvestmentConfig config;
    std::string configPath;  // the configuration file a new block is read from
    PortfolioState portfolio;
    InvestmentHistory history;
};

// Reads path into the configuration. Taken: the path becomes the configuration file path and the
// row captions take the names. Refused: configuration and path stay as they were.
ConfigResult ConfigLoad(KvlModelState& m, const std::string& path);

enum class TurnOutcome {
    computed,
    historyFull,  // refused, nothing changed: show HISTORY_FULL_LINE1/2 and wait for F9
};

struct TurnResult {
    TurnOutcome outcome = TurnOutcome::computed;
    MarketMessages messages;  // to show one after another, in order
};

// F2: counts the turn, computes it into the next column and records it there.
TurnResult GamePlayTurn(KvlModelState& m, pc::RandomSource& random);

}  // namespace kvl
