// The windows and menus the game defines at start-up.
#include "qem/windows.h"

#include "menu.h"
#include "missing_file.h"
#include "qem/game.h"
#include "qem/profile.h"
#include "results_report.h"
#include "window_spec.h"

namespace qem {
namespace {

// The high digit of an attribute is the background and the low digit the foreground: 0x4A is light
// green on red for the frame, 0x4F white on red for the text inside it.
constexpr uint8_t RED_BOX = 0x4A, RED_TEXT = 0x4F;
constexpr uint8_t BLUE_BOX = 0x1B, BLUE_TEXT = 0x1F;
constexpr uint8_t GREY_BOX = 0x7F, GREY_TEXT = 0x71;

// Number, rectangle, shadow, frame, window and text attributes, title.
constexpr shell::WindowSpec WINDOWS[] = {
    {WIN_OPERATIVE, 20, 4, 59, 12, 1, 1, 0x3F, 0x30},
    {WIN_BALANCE, 1, 2, 78, 21, 1, 1, BLUE_BOX, BLUE_TEXT, " БАЛАНС ПРЕДПРИЯТИЯ "},
    {WIN_WORK, 0, 1, 79, 23, 0, 1, 31, 30},
    {WIN_HISTORY, 0, 0, 79, 24, 0, 1, 30, 30, " Результаты работы за пpедыдущие партии (блок N:   ) "},
    {WIN_GRAPH_COVER, 0, 0, 79, 24, 0, 0, 0x07, 0x07},
    {WIN_MENU_FRAME, 24, 9, 55, 14, 1, 1, BLUE_BOX, BLUE_TEXT},
    {WIN_POSTING_REMINDER, 20, 15, 59, 18, 1, 1, RED_BOX, RED_TEXT},
    {WIN_PLAN, 6, 13, 73, 19, 1, 1, BLUE_BOX, BLUE_TEXT},
    {WIN_PLAN_HEADING, 22, 1, 57, 3, 1, 1, 0x3F, 0x30},
    {WIN_TAX_RATES, 14, 7, 63, 16, 1, 1, GREY_BOX, GREY_TEXT, " Ставки налогов "},
    {WIN_QUESTION, 24, 11, 56, 14, 1, 1, RED_BOX, RED_TEXT},
    {WIN_YES_NO, 17, 10, 62, 14, 1, 1, RED_BOX, RED_TEXT},
    {WIN_SPEED, 20, 8, 59, 16, 1, 1, GREY_BOX, GREY_TEXT, " Скорость  автоматического режима "},
    {WIN_EXIT, 24, 11, 56, 14, 1, 1, RED_BOX, RED_TEXT},
    // The help, assignment and description viewers; the missing-file notices.
    {40, 10, 3, 70, 21, 1, 1, GREY_BOX, GREY_TEXT},
    {41, 10, 3, 70, 21, 1, 1, GREY_BOX, GREY_TEXT},
    {42, 10, 3, 70, 21, 1, 1, GREY_BOX, GREY_TEXT},
    {tools::MISSING_FILE_WINDOW, 18, 11, 61, 13, 1, 1, RED_BOX, RED_TEXT},
};

// The message box: wide enough for the game's longest message (41 characters); the results
// dialogs write into it too.
constexpr shell::WindowSpec MESSAGE_BOX{WIN_MESSAGE, 18, 11, 61, 14, 1, 1, RED_BOX, RED_TEXT};

constexpr const char* MAIN_ITEMS[] = {" Хозяйственные операции ", " Бухгалтерский учет "};
// Two columns right of and one row below the corner 24, 9 of WIN_MENU_FRAME, so the items stand
// inside that frame; move the two together.
constexpr int16_t MAIN_X = 26, MAIN_Y = 10;

// Each padded to 36 characters; the choice text stands beside it.
constexpr const char* PLAN_ITEMS[] = {" Объем производства                 ",
                                      " Капитальные вложения               ",
                                      " Цена продукции                     "};
// The first three entries keep the same order in all three lists, so an item number from 0 to 2
// means the same for volume, investment and price. The fourth, for none at all, exists only for
// volume and investment.
constexpr const char* VOLUME_ITEMS[] = {" сохранить ", " увеличить ", " уменьшить ", " нет производства "};
constexpr const char* INVESTMENT_ITEMS[] = {" сохранить ", " увеличить ", " уменьшить ", " нет капвложений "};
constexpr const char* PRICE_ITEMS[] = {" сохранить ", " увеличить ", " уменьшить "};
// One corner for the three choice menus, which therefore open in the same place. Plan items are 36
// wide from column 7 and end at column 42, so a menu at column 50 leaves them readable.
constexpr int16_t CHOICE_X = 50, CHOICE_Y = 13;

// Each padded to 56 characters.
constexpr const char* ROLE_ITEMS[] = {
    "Главный бухгалтер                                       ",
    "Бухгалтер по расчету зарплаты                           ",
    "Бухгалтер по капвложениям                               ",
    "Бухгалтер по расчетам за материалы                      ",
    "Бухгалтер по реализации продукции                       ",
};

}  // namespace

void GameDefineWindows() {
    shell::WindowSpecDefineAll(WINDOWS);
    // Only the chooser's main window is defined, without the test for a separate one-block window
    // that BlockChooserDefineWindows makes; a record with such a window would need that call
    // instead.
    shell::WindowSpecDefine(kBlockChooser.window);  // window 3, also the graph message
    shell::ResultsDefineWindows(kResults);  // 18, 19, the message box 7; bars 8 and 10 (also the exit's)
    // Defined after the results windows because they include number 7 as well: the box given here,
    // wide enough for the game's own messages, has to be the one that stays.
    shell::WindowSpecDefine(MESSAGE_BOX);
}

// Each item count is written by hand and must equal the length of its array: a larger one would
// read past the end, a smaller one would hide the last items. Bars 8 and 10 are not set here but
// come with the results windows, so GameDefineWindows is needed for a full set of menus.
void GameDefineMenus() {
    ui::VMenuDefine(MENU_MAIN, MAIN_ITEMS, nullptr, 0, 0, 2, MAIN_X, MAIN_Y, BLUE_TEXT, 0x70);
    ui::VMenuDefine(MENU_PLAN, PLAN_ITEMS, nullptr, 0, 0, 3, PLAN_MENU_X, PLAN_MENU_Y, PLAN_MENU_ATTR, 0x70);
    ui::VMenuDefine(MENU_CHOICE_VOLUME, VOLUME_ITEMS, nullptr, 1, 1, 4, CHOICE_X, CHOICE_Y, 0x30, 0x4F);
    ui::VMenuDefine(MENU_CHOICE_INVESTMENT, INVESTMENT_ITEMS, nullptr, 1, 1, 4, CHOICE_X, CHOICE_Y, 0x30,
                    0x4F);
    ui::VMenuDefine(MENU_CHOICE_PRICE, PRICE_ITEMS, nullptr, 1, 1, 3, CHOICE_X, CHOICE_Y, 0x30, 0x4F);
    ui::VMenuDefine(MENU_ROLES, ROLE_ITEMS, nullptr, 1, 1, 5, 11, 8, 0x30, 0x4F);
    // Row 13 is the last row above the bottom edge, row 14, of both WIN_QUESTION and WIN_YES_NO,
    // so one bar fits under the text of either.
    shell::YesNoBarDefine({MENU_YES_NO, 32, 13, 0x74, 0x1E});
    for (const int16_t bar : {MENU_RESULTS_SPARE_1, MENU_RESULTS_SPARE_2})
        shell::YesNoBarDefine({bar, 30, 13, 0x74, 0x1E});
}

}  // namespace qem
