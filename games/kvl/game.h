// The investment game's start-up, main screen and loop, its dialogues and its key lines.
#pragma once
#include <cstdint>
#include <string>

#include "kvl/model/config_file.h"
#include "kvl/model/market_update.h"
#include "kvl/session.h"

namespace kvl {

// Windows and menus the modules share (the rest are defined for the screens that use them).
constexpr int16_t WIN_BASE_CONFIG = 3;  // "БАЗОВАЯ КОНФИГУРАЦИЯ"
constexpr int16_t WIN_MESSAGE = 8;      // the game's messages and the restart questions
constexpr int16_t WIN_BALANCE = 14;     // the capital balance of the main screen
constexpr int16_t WIN_HEADING = 25;     // the main screen's heading and menu
constexpr int16_t WIN_EXIT = 29;        // the exit questions, "Начало игpы"
constexpr int16_t MENU_MAIN = 0;
constexpr int16_t MENU_YES_NO = 8;  // ДА, НЕТ in windows 8 and 29
constexpr int16_t MENU_NO_YES = 9;  // НЕТ, ДА: the exit question

// Key-line contexts (KeyLegendShow).
constexpr int16_t LEGEND_MAIN_TOP = 0;
constexpr int16_t LEGEND_MAIN = 1;
constexpr int16_t LEGEND_HISTORY = 3;
constexpr int16_t LEGEND_BLOCK_CHOOSER = 4;
constexpr int16_t LEGEND_STATISTICS = 5;  // also the key reader's around the calculator
constexpr int16_t LEGEND_PICKER = 6;
constexpr int16_t LEGEND_BLOCK_START = 8;
constexpr int16_t LEGEND_OPERATIONS = 9;
constexpr int16_t LEGEND_CONSTRUCTION = 10;
constexpr int16_t LEGEND_LOAN_CONDITIONS = 11;
constexpr int16_t LEGEND_CLEAR_TOP = 20;

// The restart question: on F9, or on the way into the construction mode (the save question only).
enum class RestartMode : int16_t { F9 = 1, ToConstruction = 20000 };
// Its outcome: the block saved to the results report, not saved, or nothing to do (cancelled, or
// nothing played).
enum class RestartAnswer : int16_t { Saved = 3, NotSaved = -3, Cancelled = -1 };

// --- start-up ---
// The framework's settings and the game's hooks (exit handler, key line, Ctrl-Q clean-up).
void GameInstallFramework(Session& s);
// Display probe, arguments (construction mode and password), framework, viewer files.
void GameStartup(Session& s, int argc, char** argv);
// Graphics set-up, title, text mode and font, desktop, windows and menus; a new block is due.
void GameInitScreens(Session& s);
void GameDefineWindows();
void GameDefineMenus();
// The plot area of the graph screens from the graphics found at start-up.
void GameSetChartGeometry(const Session& s);

// --- the loop ---
// One pass: the start-up steps on the first, a new block when one is due, the main screen, the
// bankruptcy test and the main menu's dispatch.
void GameLoopPass(Session& s);
// A new block: the state reset, the configuration (read again when not loaded) applied, the opening
// state recorded.
void GameStartBlock(Session& s);
// "НАПРАВЛЕНИЯ ИНВЕСТИЦИЙ" with the turn and the capital balance (windows 25 and 14 opened if shut).
void MainScreenShow(Session& s);
// Menu 0 and windows 25 and 14 closed.
void MainScreenClose();
// The block played is saved: the next block in the next free column; or, without room for one, the
// same block again (with a message).
void BlockEndSaved(Session& s);
// The block played is not saved: it starts again in its own first column.
void BlockEndNotSaved(Session& s);

// --- configuration ---
// The block's configuration: the file at the configuration path created from the defaults when
// missing, then read; a failed write or a refused file is shown and play goes on from memory.
void GameLoadConfiguration(Session& s);
// The message of a failed configuration write and the file's name (window 8, 3 s): the disk-full
// text only for a full disk.
void GameShowConfigWriteFailure(const std::string& path, ConfigStatus status);
// The message of a refused configuration file: its name and the reason (window 8, 3 s).
void GameShowConfigReadFailure(const std::string& path, ConfigStatus status);

// --- messages of window 8 ---
// Two lines for whole seconds; the window without title, its text attribute given.
void GameMessage(int col1, const char* line1, int col2, const char* line2, unsigned seconds,
                 uint8_t textAttr = 79);
// The messages of a turn, one after another in order.
void GameShowMarketMessages(const Session& s, const MarketMessages& messages);

// --- dialogues ---
RestartAnswer GameConfirmRestart(Session& s, RestartMode mode);
// Bankruptcy: the message, the save question, the block ended; a new block is due.
void GameBankruptcy(Session& s);
// F10: the exit and save questions, the exit screen, the end of the program.
void GameConfirmExit(Session& s);
// "temp.ifk" in the current directory, when this run wrote it (F10 and Ctrl-Q).
void GameDeleteWorkFile(const Session& s);

// --- key lines ---
void KeyLegendShow(int16_t context);

}  // namespace kvl
