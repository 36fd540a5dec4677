// The program-wide state of the enterprise game and its start-up, game loop, menus and exit.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "menu_result.h"
#include "random.h"
#include "zemb/key_lines.h"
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

// The restart question: asked on F9, or on the way to the construction mode (no first question).
enum class RestartKind { F9 = 1, ToConstruction = 2 };
// Its outcome: nothing to do, or a new block with or without the block played saved.
enum class RestartAnswer { Cancelled = -1, Saved = 3, NotSaved = -3 };
// The password question's outcome.
enum class PasswordAnswer {
    Right = 3,
    Wrong = 77,  // also: no password (started without an argument)
    Cancelled = -1,
};

// Window and menu numbers used across the modules.
constexpr int16_t WIN_MESSAGE = 7;     // message box of every refusal
constexpr int16_t WIN_BACKDROP = 6;    // full-screen backdrop of the graphics screens
constexpr int16_t WIN_TURN_COUNT = 8;  // " Количество сыгранных партий :"
constexpr int16_t WIN_MENU_FRAME = 21;
constexpr int16_t WIN_QUESTION = 11;  // restart, exit and report questions
constexpr int16_t MENU_CONSTRUCTION = 1, MENU_GAME = 2, MENU_INFO = 3, MENU_MARKET_OR_GOOD = 4;
constexpr int16_t MENU_PLAN_BAR = 5, MENU_MARKET_BAR = 6, MENU_ENTERPRISE_BAR = 7;
constexpr int16_t MENU_YES_NO = 9, MENU_NO_YES = 10, MENU_YES_NO_LOW = 11, MENU_YES_NO_NAME = 12;
constexpr int16_t MENU_DEFAULT_MARKETS = 13, MENU_GOODS = 14;

// --- program-wide state ---
extern int16_t gameMode;                                  // MODE_PLAY or MODE_CONSTRUCTION
extern std::array<char, PASSWORD_LEN + 1> password;       // the command-line argument, empty without one
extern std::array<char, CONFIG_PATH_LEN + 1> configPath;  // the working configuration file
extern std::array<char, CONFIG_NAME_LEN + 1> configName;  // name of the configuration in use (report)
extern std::array<char, CONFIG_NAME_LEN + 1> constructionConfigName;  // name the construction mode shows
extern bool workConfigWritten;  // "temp.tmp" was written by this run: deleted at the end
extern bool workConfigCurrent;  // "temp.tmp" holds the configuration of play: this run wrote it last

extern int16_t turnsPlayed;   // turns computed in the block (1 while its opening state is computed)
extern int16_t currentBlock;  // from 1
extern int16_t chosenBlock;   // the block a history view shows
extern int16_t lastSlot;      // the history slot written last, from 0
// Entry b: the slot before block b's opening state; entry b + 1: the last slot of block b.
// Entry 1 is -1. The entry after the current block is set when the block opens.
extern std::array<int16_t, BLOCK_TABLE_SIZE> blockTable;

extern int16_t vMenuItem;   // shared by the game, information and construction menus
extern int16_t& hMenuItem;  // shared by the bar menus and the yes/no choosers (the shell's chooser item)
extern int16_t exitGuard;   // 1 while the F10 dialogue runs
extern int16_t resultsFileChosen;
extern int16_t toConstruction;  // set while the restart question is asked on the way to construction

extern EnterpriseConfig config;
extern EnterpriseState state;
extern EnterpriseConfig playConfig;  // the configuration chosen for play, as "temp.tmp" was written from it

// History: one slot per turn of every block, and the market results of the current block.
using HistorySlotRow = std::array<float, HISTORY_SLOTS>;
extern std::array<HistorySlotRow, HISTORY_ROWS> HistoryTable;
extern std::array<std::array<float, TURN_SLOTS>, MARKET_TABLE_ROWS> BlockMarketTable;

// Graphics chosen at start-up.
extern int graphDriver;
extern int graphMode;
extern std::array<int16_t, 4> seriesColors;  // colours of the graph lines

// Files: the program's directory (866, DOS form, with its trailing '\' or ':', empty without one)
// and the names built from it.
extern std::string programDir;
extern std::string helpPath, assignmentPath, descriptionPath, configDescriptionPath, configMask;

// The items of menus 4 and 13: the names of the markets in play (menu 4 then the goods).
extern std::array<const char*, MAX_MARKETS + GOODS> marketMenuItems;

// Where the turns draw from: the program's generator.
pc::RandomSource& GameRandom();

// --- start-up ---
// Paths of the help, assignment, description and configuration files from argv[0].
void GameSetPaths(const char* argv0);
// Copies the argument into the password buffer (at most PASSWORD_LEN characters).
void GameSetPassword(const char* argument);
// Display probe, fonts, graphics driver and mode, plot frame.
void GameStartGraphics();
// Title, text mode, Cyrillic font, framework, windows and menus, file paths, desktop, configuration.
void GameStartText(const char* argv0);
void GameDefineWindows();
void GameDefineMenus();
// Menus 4 and 13 with the markets in play (menu 4 followed by the goods), by their names.
void GameDefineMarketMenus();
// The framework settings and the hooks (exit handler, key line, calculator, font restore, menus).
void GameInstallFramework();
// Configuration path "temp.tmp", both names "базовый вариант", turn totals, base variant, initial
// state, help topic " inform ".
void GameResetConfiguration();

// --- play ---
void GameLoop();
void GameShowInfoMenu();
ui::MenuResult GameVMenuSelect(int menu);
ui::MenuResult GameHMenuSelect(int menu);
RestartAnswer GameConfirmRestart(RestartKind kind);
PasswordAnswer ConfigAskPassword();
void GameConfirmExit();

// The start of a block: the working configuration read back, the turn totals cleared, the state
// set up (the base variant again in MODE_PLAY), the opening state computed. 0, or the turn code's
// value when the opening was refused (the message has been shown).
int GameOpenBlock();
// Writes the configuration to configPath; notes that "temp.tmp" is the program's own. Shows the
// message of a failed write. True when written. The configuration written to "temp.tmp" becomes the
// configuration of play, kept in memory also when the file cannot be written.
bool GameConfigWrite();
// Reads configPath into the configuration; a refused file leaves it as it was, with a message.
bool GameConfigRead();
// The configuration of play back in place (configuration path "temp.tmp"): read back from the
// working file when this run wrote it last, else the copy kept in memory, never another run's file.
void GameWorkConfigRead();

// --- messages ---
// Text in the message box (window 7) for ms milliseconds.
void GameMessage(const char* text, int ms);
// The current help-topic key (the framework keeps it: ui::currentTopicKey): every screen sets it
// before it waits; F1 shows the first topic whose name begins with it.
void GameSetTopic(const char* key);
const char* GameTopic();
// The same as a variable: `const char* saved = helpTopic; helpTopic = " F6     "; helpTopic = saved;`
struct HelpTopicKey {
    HelpTopicKey& operator=(const char* key) {
        GameSetTopic(key);
        return *this;
    }
    operator const char*() const { return GameTopic(); }
};
extern HelpTopicKey helpTopic;

}  // namespace zemb
