// The securities game's screens: windows and menus, start-up, the turn loop, its dialogs and hooks.
#pragma once
#include <cstdint>

#include "yal/model/window_message.h"
#include "menu_result.h"
#include "yal/session.h"

namespace yal {

// Windows.
constexpr int16_t WIN_MARKET = 0;     // profits and the market table; company names on its top border
constexpr int16_t WIN_QUESTION = 5;   // exit questions, the results dialogs' messages
constexpr int16_t WIN_PORTFOLIO = 6;  // the first player's; 7 the second's
constexpr int16_t WIN_MESSAGE = 8;    // messages and the restart questions
constexpr int16_t WIN_QUANTITY = 11;
constexpr int16_t WIN_QUANTITY_TITLE = 12;
constexpr int16_t WIN_NO_POINTS = 16;
constexpr int16_t WIN_RESULTS_NAME = 18;
constexpr int16_t WIN_RESULTS_INPUT = 19;
constexpr int16_t WIN_PROMPT = 28;  // the first player's; 29 the second's
constexpr int16_t WIN_HISTORY = 31;
constexpr int16_t WIN_CHART_SAVE = 36;
constexpr int16_t WIN_BLOCKS = 38;
constexpr int16_t WIN_TURN = 55;
constexpr int16_t WIN_ASSIGNMENT = 61;
constexpr int16_t WIN_DESCRIPTION = 88;

// Menus.
constexpr int16_t MENU_YES_NO = 2;
constexpr int16_t MENU_NO_YES = 3;
constexpr int16_t MENU_RESULTS_YES_NO = 5;
constexpr int16_t MENU_MOVE = 9;
constexpr int16_t MENU_MARKET = 10;
constexpr int16_t MENU_SHARE_OPERATION = 33;
constexpr int16_t MENU_BOND_OPERATION = 34;

// Key-line contexts.
constexpr int16_t LEGEND_HISTORY = 1;
constexpr int16_t LEGEND_TURN_LOOP = 2;
constexpr int16_t LEGEND_PICKER = 3;
constexpr int16_t LEGEND_CONTINUE = 4;

// Start-up: the framework, the title, the screen of the turn loop and the block's opening column.
void GameStart(Session& s, const char* programPath);
// The graphics driver and mode the charts use, and the chart frame.
void GameStartGraphics(Session& s);
// Its text part, once the framework is installed: the windows and menus, the screen of the turn
// loop, the block's start values and its opening column.
void GameStartScreen(Session& s);
// The framework with this game's settings and hooks over the session.
void GameInstallFramework(Session& s);
void GameDefineWindows();
void GameDefineMenus();
// Clears the market and turn windows, closes the move and operation menus, the message window and
// the quantity title.
void GameCloseWindows();
// The screen size and the chart frame of the graph screens.
void ChartSetGeometry(const Session& s);
// Its layout's last row (scrBottom) and the frame's bottom alone.
void ChartSetBottom(const Session& s);

// The turn engine; the program ends in the exit handler.
[[noreturn]] void GameLoop(Session& s);
// One turn from its top: both prompts and moves, or up to a restart.
void GamePlayTurn(Session& s);
// A block's start values with its screen: both portfolios, turn 1, the profits.
void GameInitState(Session& s);
// F9 at a prompt or in a move: the restart questions, or the message that no turn was played.
void GameRestartKey(Session& s);

// 0 when no turn of the block was played; otherwise RESTART_CANCELLED, RESTART_SAVED or
// RESTART_NOT_SAVED. Mode 1 asks whether to restart first; any other mode only whether to save.
int16_t GameConfirmRestart(Session& s, int16_t mode);
// F10 from any screen.
void GameConfirmExit(Session& s);
// The key line of a context (1 to 4); other contexts paint nothing.
void KeyLegendShow(int16_t context);
// The game's vertical-menu selection: the item, -1 for Esc, or the code of any other key.
ui::MenuResult GameVMenuSelect(Session& s, int menu);

// A message in its window for its time, then the window closed.
void GameShowMessage(int16_t window, const WindowMessage& message);

}  // namespace yal
