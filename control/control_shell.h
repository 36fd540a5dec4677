// The knowledge test's shell: start-up, the game menu and the state the test run shares.
#pragma once
#include <array>
#include <cstdint>

namespace control {

constexpr int GAME_COUNT = 2;  // 0 the manager game, 1 the securities game
// The command-line switch that asks for right or wrong after each answer (either case).
constexpr char FEEDBACK_SWITCH = 'p';

// Windows and menus of the program.
constexpr int16_t WINDOW_QUESTION = 0;
constexpr int16_t WINDOW_EXIT = 1;
constexpr int16_t WINDOW_GRADE = 2;
constexpr int16_t WINDOW_ERROR = 5;
constexpr int16_t WINDOW_HELP = 6;
constexpr int16_t WINDOW_ASSIGNMENT = 7;
constexpr int16_t WINDOW_MESSAGE = 8;
constexpr int16_t WINDOW_DESCRIPTION = 9;
constexpr int16_t MENU_GAMES = 0;
constexpr int16_t MENU_EXIT = 2;

constexpr const char* HELP_FILE = "control.hlp";

struct GameEntry {
    const char* menuItem;
    const char* questionFile;
};
extern const std::array<GameEntry, GAME_COUNT> kGames;

extern int16_t feedbackMode;                        // 1: right or wrong is told after each answer
extern std::array<int16_t, GAME_COUNT> testedGame;  // 1 once the game's test was taken in this run

// 1 when the first argument is the feedback switch.
int16_t ControlFeedbackSwitch(int argc, char** argv);

// Start-up: the framework, the screen save, the font, the desktop, the help file, windows and menus.
void ControlStartUp(int argc, char** argv);
void ControlDefineScreens();
// The game menu, for ever.
[[noreturn]] void ControlMainLoop();
// A game taken from the menu: its test, or the message that it was taken.
void ControlGameChosen(int game);

// The program's end: pc::Exit, or hooks.programExit when one is set.
void ControlExit(int code);
// Closes the files the program keeps open: the help file.
void ControlCloseFiles();

}  // namespace control
