// The enterprise game's start-up, game loop, menus and exit, and the numbers of its windows and menus.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "menu_result.h"
#include "zemb/key_lines.h"
#include "zemb/session.h"

namespace zemb {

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

// --- start-up ---
// Paths of the help, assignment, description and configuration files from argv[0].
void GameSetPaths(Session& s, const char* argv0);
// Copies the argument into the password buffer (at most PASSWORD_LEN characters).
void GameSetPassword(Session& s, const char* argument);
// Display probe, fonts, graphics driver and mode, plot frame.
void GameStartGraphics(Session& s);
// Title, text mode, Cyrillic font, framework, windows and menus, file paths, desktop, configuration.
void GameStartText(Session& s, const char* argv0);
void GameDefineWindows();
void GameDefineMenus(Session& s);
// Menus 4 and 13 with the markets in play (menu 4 followed by the goods), by their names.
void GameDefineMarketMenus(Session& s);
// The framework settings and the hooks (exit handler, key line, calculator, font restore, menus).
void GameInstallFramework(Session& s);
// Configuration path "temp.tmp", both names "базовый вариант", turn totals, base variant, initial
// state, help topic " inform ".
void GameResetConfiguration(Session& s);

// --- play ---
void GameLoop(Session& s);
void GameShowInfoMenu(Session& s);
ui::MenuResult GameVMenuSelect(Session& s, int menu);
ui::MenuResult GameHMenuSelect(Session& s, int menu);
RestartAnswer GameConfirmRestart(Session& s, RestartKind kind);
PasswordAnswer ConfigAskPassword(Session& s);
void GameConfirmExit(Session& s);

// The start of a block: the working configuration read back, the turn totals cleared, the state
// set up (the base variant again in MODE_PLAY), the opening state computed. 0, or the turn code's
// value when the opening was refused (the message has been shown).
int GameOpenBlock(Session& s);
// Writes the configuration to configPath; notes that "temp.tmp" is the program's own. Shows the
// message of a failed write. True when written. The configuration written to "temp.tmp" becomes the
// configuration of play, kept in memory also when the file cannot be written.
bool GameConfigWrite(Session& s);
// Reads configPath into the configuration; a refused file leaves it as it was, with a message.
bool GameConfigRead(Session& s);
// The configuration of play back in place (configuration path "temp.tmp"): read back from the
// working file when this run wrote it last, else the copy kept in memory, never another run's file.
void GameWorkConfigRead(Session& s);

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
