#include "kvl/model/model_state.h"

#include "kvl/model/turn_calc.h"

namespace kvl {

ConfigResult ConfigLoad(KvlModelState& m, const std::string& path) {
    const ConfigResult result = ConfigRead(path, m.config);
    if (result.status != ConfigStatus::ok) return result;
    m.configPath = path;
    HistoryBuildRowNames(m.history, m.config);
    return result;
}

TurnResult GamePlayTurn(KvlModelState& m, pc::RandomSource& random) {
    TurnResult result;
    InvestmentHistory& h = m.history;
    if (!HistoryTurnAvailable(h)) {
        result.outcome = TurnOutcome::historyFull;
        return result;
    }
    ++m.portfolio.turn;
    ++h.lastSlot;
    h.BlockEndTable[h.currentBlock] = h.lastSlot;
    result.messages = GameComputeTurn(m.portfolio, random);
    HistoryRecordTurn(h, m.portfolio);
    return result;
}

}  // namespace kvl
