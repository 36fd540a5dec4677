// The two-player turn engine: what each step of a turn does to the game's state.
//
// A turn, as the game loop drives it:
//   GameStartTurn          top of the turn (a requested block start, the market counts)
//   GameRecordTurnStart    before the first player's prompt: incomes and the history column
//   GameAcceptPrompt       Enter at the first player's prompt (may be refused: history full)
//   ... first move ...     TradeBuy / TradeSell; " Конец хода " calls ExchangeEndMove
//   GameFinishMove         -> secondPlayer
//   GameAcceptPrompt       Enter at the second player's prompt
//   ... second move ...    ExchangeEndMove updates the prices
//   GameFinishMove         -> turnComplete; the loop goes back to GameStartTurn
// F9 at a prompt or in a move: GameRestartAllowed, then GameConfirmRestart, then GameApplyRestart;
// after that resetRequested is set, every loop returns, GameFinishMove gives `restart` and the loop
// goes back to GameStartTurn.
#pragma once
#include "random.h"
#include "yal/model/history.h"
#include "yal/model/market_model.h"
#include "yal/model/market_state.h"
#include "yal/model/trade.h"
#include "yal/model/turn_state.h"
#include "yal/model/window_message.h"

namespace yal {

// The whole state of the game's model, owned by the program's session.
struct YalModelState {
    SecuritiesMarket market;
    TurnState engine;
    SecuritiesHistory history;
};

// Window 8 at F9 before a turn of the block is completed.
constexpr WindowMessage MSG_GAME_START = {"Начало игpы", 16, 2500};
// Window 8 at Enter of the first player when the history has no column for the turn; the prompt comes
// back, F4, F9 and F10 still work.
constexpr WindowMessage MSG_HISTORY_FULL = {"   Таблица истории игры заполнена !", 2, 2500};

// Results of GameConfirmRestart.
constexpr int RESTART_NO_TURN = 0;
constexpr int RESTART_CANCELLED = -1;
constexpr int RESTART_SAVED = 3;
constexpr int RESTART_NOT_SAVED = -3;

// Start values of a block: the market's, turn 0, the first player to move. At program start the
// caller then records the opening column (HistoryRecordTurn) before the first turn.
void GameInitState(YalModelState& state);

// Top of a turn: a requested block start (resetRequested cleared), then the market counts (seeded
// from the clock).
void GameStartTurn(YalModelState& state, pc::RandomSource& random);

// Before the first player's prompt: both players' incomes of the turn, then the turn's history column
// (cash before the credit, the incomes apart).
HistoryRecordResult GameRecordTurnStart(YalModelState& state);

enum class PromptOutcome {
    move,         // the player moves now; currentPlayer is set
    historyFull,  // refused, nothing changed: show MSG_HISTORY_FULL and prompt again
};
// Enter at the prompt of the player to move. The first player's Enter credits both players' incomes.
PromptOutcome GameAcceptPrompt(YalModelState& state);

// " Конец хода " in the move menu: after the second player's move the exchange updates its prices
// (true), its profits seeded from the clock. The caller shows the profits afterwards.
bool ExchangeEndMove(YalModelState& state, pc::RandomSource& random);

enum class MoveOutcome {
    restart,       // a restart was decided: back to the top of a turn
    secondPlayer,  // the second player is prompted; no new market counts
    turnComplete,  // turn, history column and block table moved on: back to the top of a turn
};
// After a move: clears the trade counters, then moves play on.
MoveOutcome GameFinishMove(YalModelState& state);

// Whether F9 may ask the restart questions: a turn of the block has been completed. If not, the
// caller shows MSG_GAME_START and carries on.
bool GameRestartAllowed(const YalModelState& state);

enum class RestartOutcome {
    notStarted,  // no turn completed: nothing changes
    cancelled,   // carry on where the key was read
    newBlock,    // saved: the next block follows the saved one's columns
    replay,      // not saved: the block is played again from its first column
};
// Applies GameConfirmRestart's result; newBlock and replay set resetRequested.
RestartOutcome GameApplyRestart(YalModelState& state, int restartResult);

}  // namespace yal
