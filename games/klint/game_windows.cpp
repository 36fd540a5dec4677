// The windows and menus the game defines at start-up.
#include "klint/game.h"
#include "klint/profile.h"
#include "menu.h"
#include "missing_file.h"
#include "window_spec.h"

namespace klint {
namespace {

// Number, rectangle, shadow, frame, window and text attributes, title.
constexpr shell::WindowSpec WINDOWS[] = {
    {WIN_FRAMEWORK, 7, 7, 70, 11, 1, 1, 0x47, 0x47},
    {WIN_PLAN, 0, 0, 79, 23, 0, 1, 0x31, 0x31, " перемещение стрелками "},
    {WIN_VALUE_ENTRY, 21, 10, 60, 12, 1, 1, 0x5A, 0x5A},
    {WIN_RESEARCH_RESULT, 7, 15, 72, 21, 1, 1, 0x5A, 0x5A},
    {WIN_CONTINUE, 1, 9, 40, 13, 1, 1, 0x7F, 0x71},
    {WIN_QUESTION, 24, 11, 56, 14, 1, 1, 0x4A, 0x4F},
    {WIN_HISTORY, 0, 0, 79, 24, 0, 1, 0x1E, 0x1E, "Результаты работы за предыдущие партии (блок N:   )"},
    {WIN_MARKET, 18, 1, 65, 3, 1, 0, 0x1A, 0x1A},
    {WIN_HISTORY_HEADER, 10, 3, 75, 7, 1, 0, 0x5E, 0x5E},
    {WIN_PARAMETER, 18, 5, 65, 7, 1, 0, 0x1A, 0x1A},
    {WIN_UNUSED_10, 25, 7, 60, 10, 1, 1, 0x4E, 0x4E},
    {WIN_PLAN_RESULTS, 4, 15, 76, 21, 1, 1, 0x7E, 0x71},
    {WIN_GRAPH_COVER, 0, 0, 79, 24, 0, 0, 0x70, 0x70},
    {WIN_PLAN_MESSAGE, 20, 11, 62, 13, 1, 1, 0x4E, 0x4F},
    {WIN_MENU_BACK, 10, 7, 72, 14, 1, 1, 0x1A, 0x1A},
    {WIN_NOTICE, 25, 7, 60, 11, 1, 1, 0x21, 0x20},
    {WIN_SEGMENTATION, 20, 17, 65, 22, 1, 1, 0x3C, 0x31},
    {WIN_RESULTS_NAME, 10, 7, 70, 11, 1, 1, 0x7F, 0x71},
    {WIN_RESULTS_INPUT, 14, 13, 66, 15, 1, 1, 0x3E, 0x3F},
    {WIN_PLAN_NAME, 8, 7, 72, 11, 1, 1, 0x7F, 0x71},
    {WIN_EXIT, 24, 11, 56, 14, 1, 1, 0x4A, 0x4F},
    {WIN_UNUSED_30, 13, 5, 69, 18, 1, 1, 0x7F, 0x71},
    // The help, assignment and description viewers; the missing-file notices; the cost value.
    {40, 10, 3, 70, 21, 1, 1, 0x7F, 0x71},
    {41, 10, 3, 70, 21, 1, 1, 0x7F, 0x71},
    {42, 10, 3, 70, 21, 1, 1, 0x7F, 0x71},
    {tools::MISSING_FILE_WINDOW, 18, 11, 61, 13, 1, 1, 0x4A, 0x4F},
    {WIN_COST_VALUE, 20, 8, 62, 13, 1, 1, 0x1E, 0x1F, " ESC-выход "},
};

// The order is fixed by MainMenuPass, which takes item 0 as the research mode and item 1 as the
// plan mode. Each text is padded to 46 columns, so a changed wording needs its spaces adjusted.
constexpr const char* MAIN_ITEMS[] = {"         ИССЛЕДОВАНИЕ  РЫНКОВ  СБЫТА          ",
                                      "          РАЗРАБОТКА  ПЛАНА  СБЫТА            "};
// Cyrillic А, Latin B and C.
constexpr const char* MARKET_ITEMS[] = {"                РЫНОК    А                    ",
                                        "                РЫНОК    B                    ",
                                        "                РЫНОК    C                    "};
// Price, marketing, technology: the same order as the segmentation headings of the history, which
// are picked by parameter number minus one.
constexpr const char* PARAMETER_ITEMS[] = {"            ЦЕНА ПРОДАЖИ ТОВАРА               ",
                                           "            ЗАТРАТЫ НА МАРКЕТИНГ              ",
                                           "    ЗАТРАТЫ НА ТЕХНОЛОГИЮ И КАЧЕСТВО ТОВАРА   "};

// The three vertical menus share this column, which is also the left edge of WIN_MARKET and
// WIN_PARAMETER, so moving one means moving the others.
constexpr int16_t MENU_X = 18;
// Black on green for the items, yellow on blue for the highlight: in 0x1E the high digit 1 is the
// background and the low digit 14 the text.
constexpr uint8_t MENU_ATTR = 0x20, MENU_HIGHLIGHT = 0x1E;

}  // namespace

void GameDefineMenus() {
    // The 2 here and the 3 in the next two calls repeat the lengths of the item arrays and have to
    // change with them.
    ui::VMenuDefine(MENU_MAIN, MAIN_ITEMS, nullptr, 1, 0, 2, MENU_X, 9, MENU_ATTR, MENU_HIGHLIGHT);
    ui::VMenuDefine(MENU_MARKET, MARKET_ITEMS, nullptr, 1, 0, 3, MENU_X, 5, MENU_ATTR, MENU_HIGHLIGHT);
    ui::VMenuDefine(MENU_PARAMETER, PARAMETER_ITEMS, nullptr, 1, 0, 3, MENU_X, 9, MENU_ATTR, MENU_HIGHLIGHT);
    // Bar positions are screen cells chosen to fall inside the matching window: column 15, row 12
    // lies within WIN_CONTINUE, which spans 1,9 to 40,13. If the window moves, the bar has to be
    // moved by hand.
    shell::YesNoBarDefine({MENU_CONTINUE, 15, 12, 0x7E, 0x1E});
    shell::YesNoBarDefine({MENU_QUESTION, 30, 13, 0x4E, 0x1E});
    shell::YesNoBarDefine(kResults.nameChooser);
    // Same cell and colours as the MENU_QUESTION bar, because WIN_EXIT and WIN_QUESTION have the
    // same rectangle and attributes.
    shell::YesNoBarDefine({MENU_EXIT, 30, 13, 0x4E, 0x1E});
}

// A window's place and colours come from its row in WINDOWS, so a new window number needs a row
// there before any screen opens it.
void GameDefineWindows() {
    shell::WindowSpecDefineAll(WINDOWS);
}

}  // namespace klint
