// The windows and menus the game defines at start-up.
#include "dorv/game.h"
#include "dorv/profile.h"
#include "menu.h"
#include "missing_file.h"
#include "window.h"
#include "window_spec.h"

namespace dorv {
namespace {

// Number, rectangle, shadow, frame, window and text attributes, title.
constexpr shell::WindowSpec WINDOWS[] = {
    {WIN_PLAN_BACK, 5, 1, 75, 22, 1, 1, 33, 33},
    {WIN_FORECAST_PARAMETERS, 2, 9, 55, 14, 1, 1, 127, 113},
    {WIN_FORECAST_RESULT, 20, 17, 61, 21, 1, 1, 90, 90},
    {WIN_MESSAGE, 24, 11, 56, 14, 1, 1, 74, 79},
    {WIN_HISTORY, 0, 0, 79, 24, 0, 1, 30, 30, "Результаты работы за предыдущие партии (блок N:   )"},
    {WIN_FORECAST_FORMULAS, 18, 2, 65, 6, 1, 0, 31, 31},
    {WIN_PLAN, 16, 3, 63, 11, 1, 1, 127, 113},
    {WIN_GRAPH_COVER, 0, 0, 79, 24, 0, 0, 112, 112},
    {WIN_PLAN_PREVIEW, 11, 14, 68, 19, 1, 1, 23, 31},
    {WIN_MENU_FRAME, 10, 7, 72, 14, 1, 1, 127, 127},
    {WIN_GRAPH_NOTICE, 25, 7, 60, 11, 1, 1, 33, 32},
    {WIN_TURN_RESULTS, 15, 10, 65, 21, 1, 1, 87, 87},
    {WIN_TURN_DEMAND, 20, 2, 60, 6, 1, 1, 23, 23},
    {WIN_FORECAST_BACK, 0, 0, 79, 24, 0, 0, 112, 112},
    {WIN_FORECAST_NOTICE, 20, 17, 61, 21, 1, 1, 74, 74},
    {WIN_NO_HISTORY, 25, 7, 60, 11, 1, 1, 33, 32},
    {WIN_RESULTS_NAME, 10, 7, 70, 11, 1, 1, 127, 113},
    {WIN_RESULTS_INPUT, 14, 13, 66, 15, 1, 1, 62, 63},
    {WIN_EXIT, 24, 11, 56, 14, 1, 1, 74, 79},
    {WIN_MODEL_TITLE, 22, 2, 57, 4, 1, 0, 94, 94},
    // The help, assignment and description viewers; the missing-file notices.
    {40, 10, 3, 70, 21, 1, 1, 127, 113},
    {41, 10, 3, 70, 21, 1, 1, 127, 113},
    {42, 10, 3, 70, 21, 1, 1, 127, 113},
    {tools::MISSING_FILE_WINDOW, 18, 11, 61, 13, 1, 1, 74, 79},
};

// Each item centred in a field of 46 characters.
constexpr const char* START_ITEMS[] = {"               ПРОГНОЗ  ДОРВАЛЯ               ",
                                       "           УПРАВЛЕНИЕ  ПРЕДПРИЯТИЕМ           "};
// The items follow the order of the model constants, DEMAND_LINEAR 0 and then DEMAND_NONLINEAR 1.
constexpr const char* MODEL_ITEMS[] = {"          ЛИНЕЙНАЯ    МОДЕЛЬ   СПРОСА         ",
                                       "         НЕЛИНЕЙНАЯ   МОДЕЛЬ   СПРОСА         "};

// Both menus start inside WIN_MENU_FRAME, which spans columns 10 to 72 and rows 7 to 14. An item
// of 46 characters from column 18 ends at column 63, so a longer text needs a new position.
constexpr int16_t MENU_X = 18, MENU_Y = 9;
// As text attributes, 32 is black on green and 30 is yellow on blue.
constexpr uint8_t MENU_ATTR = 32, MENU_HIGHLIGHT = 30;

}  // namespace

// The start menu and the model menu share place and colours and differ in number and items.
// GameStart must run this before the first StartMenuPass.
void GameDefineMenus() {
    ui::VMenuDefine(MENU_START, START_ITEMS, nullptr, 1, 0, 2, MENU_X, MENU_Y, MENU_ATTR, MENU_HIGHLIGHT);
    ui::VMenuDefine(MENU_MODEL, MODEL_ITEMS, nullptr, 1, 0, 2, MENU_X, MENU_Y, MENU_ATTR, MENU_HIGHLIGHT);
    // The yes/no bar and the exit bar have the same settings under separate numbers, so moving one
    // leaves the other where it was.
    shell::YesNoBarDefine({MENU_YES_NO, 30, 13, 78, 30});
    shell::YesNoBarDefine({MENU_EXIT, 30, 13, 78, 30});
    // This bar's settings come from kResults, so its place and colours are not set here.
    shell::YesNoBarDefine(kResults.nameChooser);
}

// One pass over WINDOWS defines them all, so a new window needs a row there and no further call.
// Code elsewhere opens windows by number, as ShowNoHistory does with WIN_NO_HISTORY, so a row's
// number must stay the one its callers use.
void GameDefineWindows() {
    shell::WindowSpecDefineAll(WINDOWS);
}

}  // namespace dorv
