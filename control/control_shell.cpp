/*
 * Sets up the program's screen and windows, then offers the game menu for ever. ControlStartUp
 * must run before ControlMainLoop, because it defines the windows and menus the loop uses and
 * clears testedGame. A chosen game passes through ControlGameChosen, which starts its test or,
 * when testedGame already holds 1, shows a message. The loop has no exit of its own: the program
 * ends through the exit handler registered at start-up, which calls ControlExit.
 */
#include "control_shell.h"

#include "control/profile.h"
#include "exit_dialog.h"
#include "font.h"
#include "help.h"
#include "install_program.h"
#include "key_legend.h"
#include "pc.h"
#include "test_run.h"
#include "topics.h"
#include "ui.h"

namespace control {
namespace {

// Each item: 11 blanks, the game's title, blanks up to 40 characters.
constexpr const char* kMenuItems[GAME_COUNT] = {
    "           Орвинда                      ",
    "           Ялмера                       ",
};
constexpr const char* kExitItems[2] = {"  НЕТ  ", "  ДА   "};

constexpr int MESSAGE_TESTED_MS = 3000;

}  // namespace

const std::array<GameEntry, GAME_COUNT> kGames{{
    {kMenuItems[0], "firma.con"},
    {kMenuItems[1], "yal.con"},
}};

int16_t feedbackMode = 0;
std::array<int16_t, GAME_COUNT> testedGame{};

int16_t ControlFeedbackSwitch(int argc, char** argv) {
    if (argc < 2 || argv[1] == nullptr) return 0;
    const char* a = argv[1];
    const char lower = FEEDBACK_SWITCH;
    // Shifts the lower-case letter into the upper-case range: 'p' - 'a' + 'A' is 'P'.
    const char upper = static_cast<char>(FEEDBACK_SWITCH - 'a' + 'A');
    // The argument must be exactly one letter: "p" and "P" give 1, "px" and an empty argument give
    // 0.
    return (a[0] == lower || a[0] == upper) && a[1] == '\0' ? 1 : 0;
}

void ControlDefineScreens() {
    ui::VMenuDefine(MENU_GAMES, kMenuItems, nullptr, 0, 1, GAME_COUNT, 20, 8, 0x1E, 0x74);
    ui::HMenuDefine(MENU_EXIT, kExitItems, nullptr, 0, 2, 33, 11, 0x47, 0x70);

    ui::WinDefine(WINDOW_QUESTION, "", 0, 8, 3, 70, 21, 1, 0x7F, 0x71);
    ui::WinDefine(WINDOW_EXIT, "", 1, 24, 9, 58, 12, 1, 0x47, 0x4F);
    ui::WinDefine(WINDOW_GRADE, "", 0, 10, 10, 70, 14, 1, 0x7F, 0x71);
    ui::WinDefine(WINDOW_ERROR, " ОШИБКА ", 1, 24, 9, 58, 11, 1, 0x4E, 0x4F);
    // These three share one frame and one position, so a change here moves all of them.
    for (int16_t w : {WINDOW_HELP, WINDOW_ASSIGNMENT, WINDOW_DESCRIPTION}) {
        ui::WinDefine(w, "", 1, 10, 3, 70, 21, 1, 0x7F, 0x71);
    }
    ui::WinDefine(WINDOW_MESSAGE, "", 1, 22, 9, 60, 12, 1, 0x4F, 0x4F);
}

void ControlStartUp(int argc, char** argv) {
    feedbackMode = ControlFeedbackSwitch(argc, argv);

    ui::ScrInitVideo();
    shell::InstallProgram(
        kProfile,
        {.exitHandler = GameConfirmExit, .keyLegendPainter = [](int16_t context) { KeyLegendShow(context); }, .closeFiles = ControlCloseFiles});

    ui::ScreenSave();
    pc::clrscr();
    tools::FontInit(tools::FontVariant::WholeTables);  // loads the program's glyphs as well
    ui::CursorHide();
    ui::DesktopFill(0x71);

    ui::HelpOpen(HELP_FILE);  // arms F1, and F10 with the exit question

    ControlDefineScreens();
    testedGame.fill(0);
}

void ControlGameChosen(int game) {
    // The game number indexes testedGame below, so a number outside 0 to GAME_COUNT - 1 is dropped
    // first.
    if (game < 0 || game >= GAME_COUNT) return;
    const auto g = static_cast<std::size_t>(game);
    if (testedGame[g] == 1) {
        KeyLegendShow(KeyLine::Blank);
        ui::WinOpen(WINDOW_MESSAGE);
        ui::WinGotoXY(WINDOW_MESSAGE, 9, 0);
        ui::WinPuts(WINDOW_MESSAGE, "Контроль по этой игре");
        ui::WinGotoXY(WINDOW_MESSAGE, 14, 1);
        ui::WinPuts(WINDOW_MESSAGE, "проведен");
        pc::putch(7);
        pc::delay(MESSAGE_TESTED_MS);
        ui::WinClose(WINDOW_MESSAGE);
        return;
    }
    // The mark is set before the test starts, and nothing here clears it when TestRun returns.
    testedGame[g] = 1;
    TestRun(game);
}

void ControlMainLoop() {
    for (;;) {
        KeyLegendShow(KeyLine::Heading);
        KeyLegendShow(KeyLine::Menu);
        ui::HelpSetTopic(topic::MENU);
        const ui::MenuResult chosen = ui::VMenuRun(MENU_GAMES);
        // Closed before the result is looked at, so a refused key and a chosen game both leave the
        // menu closed.
        ui::VMenuClose(MENU_GAMES);
        // Only the two games are taken; Esc, function keys and other keys show the menu again.
        if (!chosen.IsItemBelow(GAME_COUNT)) continue;
        ControlGameChosen(chosen.item);
    }
}

void ControlExit(int code) {
    // A hook that is set replaces pc::Exit; if it returns, so does this function, and the caller
    // must cope with that.
    if (ui::hooks.programExit != nullptr) {
        ui::hooks.programExit(code);
        return;
    }
    pc::Exit(code);
}

void ControlCloseFiles() {
    ui::HelpCloseFiles();
}

}  // namespace control
