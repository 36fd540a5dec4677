// The accounting game's start-up, block loop, game loops, plan screen, end of block and dialogues.
#pragma once
#include <cstdint>

#include "menu_result.h"
#include "qem/session.h"
#include "qem/windows.h"
#include "shell/model/model_message.h"

namespace qem {

// --- start-up ---
// The framework with the game's settings and hooks over the session; the missing-file windows.
void GameInstallFramework(Session& s);
// Display probe, framework, graphics and the title, text mode and font, menus and windows, the
// viewer files, the desktop, the demand shifts and the mode from the command line.
void GameStart(Session& s, int argc, char** argv);
// Graphics by the driver detected, and the graph geometry of the history graphs.
void GameStartGraphics(Session& s);
void GameDefineMenus();
void GameDefineWindows();
// The three demand shifts of the run, each drawn after seeding from the clock.
void GameDrawDemandShifts(Session& s);
// True for at least two arguments, the first exactly "auto".
bool GameAutomaticRequested(int argc, char** argv);
// Sets automaticMode and shows "       Загружен  режим " / "   автоматического МОКСТАРа" for 1300 ms.
void GameShowAutomaticNotice(Session& s);

// --- blocks and game loops ---
// One block: its start state stored, then the loop of the mode until the block has ended.
void BlockRun(Session& s);
// The game loop of both modes, one menu pass after another until the block has ended; in the
// automatic mode the accounting item runs the program's posting and closing balances.
void GameLoop(Session& s);
// One pass of the main menu; false once the block has ended.
bool GameLoopPass(Session& s);

// --- F9 and the end of a block ---
// The restart question (only "Начало игpы." before the block's first month); on yes the end of the
// block. True when the block has ended: the caller closes its screen and returns.
bool BlockRestart(Session& s);
// "   Сохpанить pезультаты? ": ДА appends the block to the report and opens the next block (or, with
// the tables full, says so and plays the block again); НЕТ plays it again in its own slots.
void BlockEnd(Session& s);

// --- the month ---
// The plan and the model until a month is computed (true) or the plan is left (false).
bool GameComputeTurn(Session& s);
// The plan screen: 0 when the player asked to compute (postingPending set), 1 otherwise.
int16_t PlanEnterMonth(Session& s);
// The plan menu's own loop: topics per item, the choice texts beside the items.
ui::MenuResult PlanMenuSelect(Session& s);
// " Вы не произвели расчет следующего месяца." / "          Произвести   расчет ?": true for ДА.
bool GameAskCompute();
// The panel "ОПЕРАТИВНАЯ ИНФОРМАЦИЯ ( факт )", its window opened when it is not open.
void GameShowOperativeInfo(const Session& s);

// --- messages and the exit ---
// A message in the message box (window 7) for its time, after a bell where it has one.
void GameShowMessage(const shell::ModelMessage& message);
// "       Нет данных для регистрации" for 1300 ms.
void LedgerShowNothingToPost();
// F10: the exit question; the save question while the block has computed months.
void GameConfirmExit(Session& s);

}  // namespace qem
