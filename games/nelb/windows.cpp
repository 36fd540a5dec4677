// The windows and menus the game defines at start-up.
#include "nelb/windows.h"

#include "menu.h"
#include "missing_file.h"
#include "nelb/game.h"
#include "nelb/profile.h"
#include "window_spec.h"

namespace nelb {
namespace {

// Number, rectangle, shadow, frame, window and text attributes, title.
constexpr shell::WindowSpec WINDOWS[] = {
    {WIN_PLAYER_RESULTS, 1, 2, 44, 11, 1, 1, 0x57, 0x57},
    {WIN_RIVAL_RESULTS, 1, 14, 78, 21, 1, 1, 0x7F, 0x71},
    {WIN_PLAN_BACK, 5, 2, 75, 22, 1, 1, 0x20, 0x20},
    {WIN_MESSAGE, 24, 11, 56, 14, 1, 1, 0x4A, 0x4F},
    {WIN_HISTORY, 0, 0, 79, 24, 0, 1, 0x1E, 0x1E, "Результаты работы за предыдущие партии (блок N:   )"},
    {WIN_INFO_QUESTION, 15, 8, 47, 11, 1, 0, 0x2F, 0x20},
    {WIN_PLAN_NOTE, 11, 3, 69, 5, 1, 0, 0x1B, 0x1B},
    {WIN_PRICE, 16, 7, 63, 9, 1, 0, 0x30, 0x30},
    {WIN_QUANTITY, 16, 11, 63, 14, 1, 0, 0x30, 0x30},
    {WIN_INFO_BACK, 5, 5, 75, 14, 1, 1, 0x7F, 0x71},
    {WIN_GRAPH_COVER, 0, 0, 79, 24, 0, 0, 0x70, 0x70},
    {WIN_FORECAST, 16, 16, 63, 20, 1, 0, 0x1A, 0x1A},
    {WIN_CHANGE_QUESTION, 4, 7, 29, 9, 1, 0, 0x3F, 0x31},
    {WIN_CHANGE_BACK, 2, 5, 46, 12, 1, 1, 0x7F, 0x71},
    {WIN_GRAPH_NOTICE, 25, 7, 60, 11, 1, 1, 0x31, 0x30},
    {WIN_MARKET, 48, 2, 77, 11, 1, 1, 0x17, 0x17},
    {WIN_RESULTS_NAME, 10, 7, 70, 11, 1, 1, 0x7F, 0x71},
    {WIN_RESULTS_INPUT, 14, 13, 66, 15, 1, 1, 0x3E, 0x3F},
    {WIN_EXIT, 24, 11, 56, 14, 1, 1, 0x4A, 0x4F},
    // The help, assignment and description viewers; the missing-file notices.
    {40, 10, 3, 70, 21, 1, 1, 0x7F, 0x71},
    {41, 10, 3, 70, 21, 1, 1, 0x7F, 0x71},
    {42, 10, 3, 70, 21, 1, 1, 0x7F, 0x71},
    {tools::MISSING_FILE_WINDOW, 18, 11, 61, 13, 1, 1, 0x4A, 0x4F},
};

// The order of the captions fixes the item numbers: item 0 is ДА here but НЕТ in NO_YES. Code that
// reads a choice depends on which array its menu uses. The captions are all seven characters wide.
constexpr const char* YES_NO[] = {"  ДА   ", "  НЕТ  "};
constexpr const char* NO_YES[] = {"  НЕТ  ", "  ДА   "};

}  // namespace

// The menus have to be defined before a screen selects from them; GameStart does this once, after
// the return to text mode.
void GameDefineMenus() {
    ui::VMenuDefine(MENU_INFO, YES_NO, nullptr, 1, 0, 2, 52, 8, 0x2E, 0x1E);
    ui::VMenuDefine(MENU_CHANGE_PLAN, NO_YES, nullptr, 1, 0, 2, 32, 6, 0x3E, 0x1E);
    // This bar and the exit bar share one place, row 13 from column 30, inside the identical
    // rectangles of WIN_MESSAGE and WIN_EXIT. Moving either window means moving its bar too.
    shell::YesNoBarDefine({MENU_YES_NO, 30, 13, 0x4E, 0x1E});
    shell::YesNoBarDefine({MENU_EXIT, 30, 13, 0x4E, 0x1E});
    // Number, place and colours come from the results record in the profile, so they are changed
    // there.
    shell::YesNoBarDefine(kResults.nameChooser);
}

// Passes the whole table without a separate count, so a new window needs only its row in WINDOWS.
void GameDefineWindows() {
    shell::WindowSpecDefineAll(WINDOWS);
}

}  // namespace nelb
