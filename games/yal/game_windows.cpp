/*
 * Holds the game's window and menu tables and registers them with the ui framework under their
 * numbers. Registration comes first at start-up; opening, writing and closing then go by number
 * alone. GameCloseWindows removes a move's menus and messages before a block starts.
 */
#include "game.h"
#include "menu.h"
#include "window.h"
#include "window_spec.h"

namespace yal {
namespace {

// After the number come left, top, right and bottom in screen cells from 0: WIN_HISTORY, with 0,
// 0, 79, 24, covers the 80 by 25 screen. The second player's prompt and portfolio windows must
// directly follow the first's, since callers add 1 or the player's index to the number.
constexpr shell::WindowSpec WINDOWS[] = {
    {WIN_MARKET, 1, 1, 78, 7, 0, 1, 127, 113, nullptr},
    {WIN_QUESTION, 28, 10, 60, 13, 1, 1, 78, 79, nullptr},
    {WIN_PORTFOLIO, 1, 14, 26, 22, 0, 1, 127, 113, nullptr},
    {WIN_PORTFOLIO + 1, 28, 14, 53, 22, 0, 1, 127, 113, nullptr},
    {WIN_MESSAGE, 22, 10, 64, 13, 1, 1, 78, 79, nullptr},
    {WIN_QUANTITY, 55, 14, 78, 19, 0, 1, 48, 116, nullptr},
    {WIN_QUANTITY_TITLE, 60, 13, 78, 15, 0, 1, 32, 48, "Количество"},
    {WIN_NO_POINTS, 25, 7, 60, 11, 1, 1, 78, 79, nullptr},
    {WIN_RESULTS_NAME, 10, 7, 70, 11, 1, 1, 127, 113, nullptr},
    {WIN_RESULTS_INPUT, 14, 13, 66, 15, 1, 1, 62, 63, nullptr},
    {WIN_PROMPT, 25, 9, 51, 11, 1, 1, 31, 30, nullptr},
    {WIN_PROMPT + 1, 25, 9, 51, 11, 1, 1, 31, 30, nullptr},
    {WIN_HISTORY, 0, 0, 79, 24, 0, 1, 25, 30, nullptr},
    {WIN_CHART_SAVE, 0, 0, 79, 24, 0, 0, 112, 112, nullptr},
    {WIN_BLOCKS, 22, 10, 64, 13, 1, 1, 33, 32, nullptr},
    {WIN_TURN, 55, 20, 78, 22, 0, 1, 31, 30, nullptr},
    // The assignment and description viewers' windows, where the help viewer defines its own.
    {WIN_ASSIGNMENT, 10, 3, 70, 21, 1, 1, 127, 113, nullptr},
    {WIN_DESCRIPTION, 10, 3, 70, 21, 1, 1, 127, 113, nullptr},
};

constexpr const char* YES_NO[] = {"  ДА   ", "  НЕТ  "};
// Yes is item 1 here but item 0 in YES_NO, so an answer must be tested against the bar that was
// shown.
constexpr const char* NO_YES[] = {"  НЕТ  ", "  ДА   "};
constexpr const char* MOVE_ITEMS[] = {" Начало хода        ", " Конец хода         "};
constexpr const char* MARKET_ITEMS[] = {" Акции             ", " Облигации         "};
constexpr const char* SHARE_OPERATION_ITEMS[] = {" Покупка акций      ", " Продажа акций      "};
constexpr const char* BOND_OPERATION_ITEMS[] = {" Покупка облигаций ", " Продажа облигаций "};

}  // namespace

void GameDefineWindows() {
    shell::WindowSpecDefineAll(WINDOWS);
}

void GameDefineMenus() {
    // Row 12 is the line below the question: row 0 inside a window whose top is 10 falls on screen
    // row 11.
    ui::HMenuDefine(MENU_YES_NO, YES_NO, nullptr, 0, 2, 36, 12, 0x4E, 0x1F);
    ui::HMenuDefine(MENU_NO_YES, NO_YES, nullptr, 0, 2, 36, 12, 0x4E, 0x1F);
    ui::HMenuDefine(MENU_RESULTS_YES_NO, YES_NO, nullptr, 0, 2, 30, 10, 0x74, 0x1F);
    ui::VMenuDefine(MENU_MOVE, MOVE_ITEMS, nullptr, 0, 1, 2, 3, 8, 0x30, 0x74);
    ui::VMenuDefine(MENU_MARKET, MARKET_ITEMS, nullptr, 0, 1, 2, 25, 9, 0x30, 0x74);
    ui::VMenuDefine(MENU_SHARE_OPERATION, SHARE_OPERATION_ITEMS, nullptr, 0, 1, 2, 46, 10, 0x30, 0x74);
    ui::VMenuDefine(MENU_BOND_OPERATION, BOND_OPERATION_ITEMS, nullptr, 0, 1, 2, 46, 10, 0x30, 0x74);
}

// Also runs at start-up, before these menus have been opened, so closing has to accept one that is
// not open.
void GameCloseWindows() {
    ui::WinClear(WIN_MARKET);
    ui::WinClear(WIN_TURN);
    for (int16_t menu : {MENU_MOVE, MENU_SHARE_OPERATION, MENU_BOND_OPERATION}) ui::VMenuClose(menu);
    ui::WinClose(WIN_QUANTITY_TITLE);
    ui::WinClose(WIN_MESSAGE);
}

}  // namespace yal
