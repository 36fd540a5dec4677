// The competition game's start-up, block and turn loop, plan entry, turn results and questions.
#pragma once
#include <array>
#include <cstdint>

#include "nelb/session.h"

namespace nelb {

// --- start-up ---
// The framework with the game's settings and hooks over the session; the missing-file windows.
void GameInstallFramework(Session& s);
// Graphics by the driver detected, and the plot area of the graph screens.
void GameStartGraphics(Session& s);
// Display probe, framework, graphics, title, text mode and font, windows and menus, the viewer files,
// the desktop.
void GameStart(Session& s, int argc, char** argv);
void GameDefineMenus();
void GameDefineWindows();

// --- the loop ---
// What follows a step of the loop.
enum class LoopStep : int16_t { NextTurn, NewBlock };

// One block: its start, the first plan, then turns until the block ends (F9 with ДА, a restart
// confirmed in the plan entry, a bankruptcy answered ДА). НЕТ at the bankruptcy question ends the
// program.
void GamePlayBlock(Session& s);
// The block start up to the first plan: the block's state and starting column, the question on
// competitor information, the market of the block.
void GameBlockStart(Session& s);
// "Нужна оперативная информация о конкурентах ?": 1 for ДА, 0 for НЕТ.
int16_t GameAskCompetitorInformation();
// A turn with the plan in force: computed and shown, the bankruptcy question, the competitors'
// decisions, then the wait for the next key.
LoopStep GameTurn(Session& s);
// The wait after a turn: F2, F6, F9, F4; every other key rings the bell.
LoopStep GameWaitForKey(Session& s);
// " Вы банкрот !!! Повторить игру ?": ДА ends the block (the block start follows); НЕТ ends the
// block and the program.
void GameAskBankruptcy(Session& s);

// The save question at the end of a block and the block bookkeeping; asks nothing when no turn was
// completed since the last BlockEnd or it has asked already.
void BlockEnd(Session& s);

// --- the plan ---
enum class PlanResult : int16_t {
    Accepted = 0,  // planPrice and planQuantity set
    Restart = -1,  // a restart confirmed inside the entry: BlockEnd done, its windows closed
};
PlanResult GameEnterPlan(Session& s);

// --- the turn's results ---
// The market's demand and offer, the player's figures of this turn and the one before, and when
// asked for the competitors' results. The turn is booked already.
void GameShowTurnResults(const Session& s);
// Closes the result windows 1, 17 and 2.
void GameCloseTurnResults();

// --- questions and messages ---
// "  Переходим на начало игры ?": true for ДА.
bool GameConfirmRestart();
// F10: the exit question, the save question when a turn of the block was computed.
void GameConfirmExit(Session& s);
// Two lines at column 1 of the message window with a bell, for 4000 ms.
void GameMessage(const std::array<const char*, 2>& lines);

}  // namespace nelb
