// The windows and menus of the game, defined once at start-up.
#include "kvl/game.h"
#include "menu.h"
#include "window_spec.h"

namespace kvl {
namespace {

// clang-format off
constexpr shell::WindowSpec WINDOWS[] = {
    {0, 0, 0, 79, 23, 0, 1, 127, 127, nullptr},
    {1, 2, 1, 77, 8, 0, 1, 127, 113, nullptr},
    {2, 11, 15, 69, 20, 0, 1, 63, 116, nullptr},
    {3, 22, 9, 59, 12, 1, 1, 127, 113, nullptr},
    {4, 30, 5, 50, 18, 1, 1, 31, 31, nullptr},
    {5, 24, 9, 58, 11, 1, 1, 78, 79, " ОШИБКА "},
    {6, 10, 3, 70, 21, 1, 1, 127, 113, nullptr},
    {7, 10, 3, 70, 21, 1, 1, 127, 113, nullptr},
    {8, 22, 9, 60, 12, 1, 1, 79, 79, nullptr},
    {9, 10, 3, 70, 21, 1, 1, 127, 113, nullptr},
    {10, 0, 0, 79, 23, 0, 1, 127, 127, nullptr},
    {11, 2, 1, 77, 13, 0, 1, 127, 113, nullptr},
    {12, 14, 15, 66, 21, 0, 1, 63, 116, nullptr},
    {13, 19, 2, 60, 4, 1, 1, 95, 95, nullptr},
    {14, 5, 11, 74, 21, 1, 1, 127, 113, nullptr},
    {15, 23, 11, 56, 14, 1, 1, 74, 79, nullptr},
    {16, 25, 7, 60, 11, 1, 1, 32, 32, nullptr},
    {17, 24, 6, 58, 9, 1, 1, 32, 32, nullptr},
    {18, 2, 2, 77, 20, 1, 1, 63, 116, nullptr},
    {19, 5, 13, 74, 20, 1, 1, 127, 113, nullptr},
    {20, 0, 0, 79, 23, 0, 1, 127, 127, nullptr},
    {21, 2, 1, 77, 8, 0, 1, 127, 113, nullptr},
    {22, 7, 9, 72, 14, 0, 1, 63, 116, nullptr},
    {23, 17, 15, 75, 22, 0, 1, 30, 31, nullptr},
    {25, 19, 2, 62, 9, 0, 0, 30, 30, nullptr},
    {26, 0, 0, 79, 23, 0, 1, 127, 127, nullptr},
    {27, 0, 0, 79, 23, 0, 1, 31, 30, nullptr},
    {28, 0, 0, 79, 23, 0, 1, 31, 30, nullptr},
    {29, 24, 9, 58, 12, 1, 1, 71, 79, nullptr},
    {30, 0, 0, 79, 23, 0, 1, 127, 127, nullptr},
    {31, 2, 1, 77, 7, 0, 1, 127, 113, nullptr},
    {32, 11, 8, 68, 14, 0, 1, 63, 30, nullptr},
    {33, 9, 16, 70, 22, 0, 1, 63, 116, nullptr},
    {34, 14, 9, 63, 17, 1, 1, 127, 127, nullptr},
    {35, 12, 8, 69, 16, 0, 1, 127, 127, nullptr},
    {36, 0, 0, 79, 24, 0, 0, 7, 7, nullptr},  // the graphs keep the text screen under it
    {37, 6, 5, 73, 20, 0, 1, 127, 127, nullptr},
    {38, 14, 13, 66, 15, 1, 1, 62, 63, nullptr},
    {39, 10, 7, 70, 11, 1, 1, 127, 113, nullptr},
    {40, 0, 0, 79, 23, 0, 1, 127, 127, nullptr},
    {41, 2, 1, 77, 8, 0, 1, 127, 113, nullptr},
    {42, 2, 9, 77, 20, 0, 1, 63, 116, nullptr},
    {43, 40, 14, 60, 17, 0, 1, 80, 80, nullptr},
    {44, 15, 4, 65, 16, 0, 1, 127, 52, nullptr},
    {46, 22, 9, 60, 11, 1, 1, 79, 79, nullptr},
};
// clang-format on

constexpr const char* OPERATION_ITEMS[] = {
    "           Банковский кредит              ", "           Банковский депозит             ",
    "           Валюта                         ", "           Ссуда                          ",
    "           Ценные бумаги                  ",
};
// A pick is reported by its place in the array, so reordering the items of a menu changes what its
// callers receive. The spaces pad the items of one menu to the same width.
constexpr const char* DEPOSIT_ITEMS[] = {" Сумма внесения депозита ", " Сумма возврата депозита "};
constexpr const char* CONSTRUCTION_ITEMS[] = {
    "         Файлы конфигурации            ",
    "         Просмотр конфигурации         ",
    "         Переход к игре                ",
};
// The labels count from 1 while the picks count from 0: item 0 is client 1, the same shift as in
// the repayment message.
constexpr const char* CLIENT_ITEMS[] = {" Клиент 1 ", " Клиент 2 ", " Клиент 3 ",
                                        " Клиент 4 ", " Клиент 5 ", " Клиент 6 "};
// Vertical menus 4 and 6 share these texts and differ in place and colours, so a change here shows
// in both.
constexpr const char* SECURITIES_ITEMS[] = {
    "     Акции инвестиционных фондов        ",
    "     Акции промышленных предприятий     ",
    "     Государственные облигации          ",
};
constexpr const char* STATISTICS_ITEMS[] = {
    " Статистика операций по депонированию в банк      ",
    " Статистика операций с валютой                    ",
    " Статистика операций по ссуде                     ",
    " Статистика операций с ценными бумагами           ",
    " Статистика операций по взятию кредита            ",
    " Статистика баланса капиталов                     ",
};
// Yes is item 0, which Ask's callers test for.
constexpr const char* YES_NO[] = {"  ДА   ", "  НЕТ  "};
// Yes is item 1 here, which GameConfirmExit tests for. The two arrays cannot be exchanged without
// changing those tests.
constexpr const char* NO_YES[] = {"  НЕТ  ", "  ДА   "};
constexpr const char* REPEAT_OR_SKIP[] = {"   ПОВТОРИТЬ   ", " НЕ ЗАПИСЫВАТЬ "};
constexpr const char* REPEAT_OR_CANCEL[] = {"  ПОВТОРИТЬ  ", "  ОТМЕНИТЬ   "};

// The items are held as a bare pointer, which loses the array's length, so count must be kept
// equal to the number of strings by hand. The colours are DOS text attributes with the background
// in the high half: 30 is 0x1E, yellow on blue, and 116 is 0x74, red on light grey.
struct VerticalRow {
    int16_t number;
    const char* const* items;
    int16_t count;
    int16_t x, y;
    uint8_t attr, hiAttr;
};

// There is no count here, because GameDefineMenus passes the same 2 for each bar. A bar with three
// choices would need a count of its own in the row.
struct HorizontalRow {
    int16_t number;
    const char* const* items;
    int16_t x, y;
    uint8_t attr, hiAttr;
};

// The main menu's 5 is repeated in GameLoopPass, which takes items below 5 as operations, and in
// the cases 0 to 4 of RunOperation. A new operation has to be added in all three places.
constexpr VerticalRow VERTICAL_MENUS[] = {
    {MENU_MAIN, OPERATION_ITEMS, 5, 19, 3, 30, 116}, {1, DEPOSIT_ITEMS, 2, 3, 12, 80, 7},
    {2, CONSTRUCTION_ITEMS, 3, 21, 10, 30, 116},     {3, CLIENT_ITEMS, 6, 3, 15, 30, 113},
    {4, SECURITIES_ITEMS, 3, 18, 11, 30, 52},        {5, STATISTICS_ITEMS, 6, 10, 8, 48, 116},
    {6, SECURITIES_ITEMS, 3, 29, 13, 48, 116},
};

// MENU_YES_NO and MENU_NO_YES stand at the same place in the same colours, which is why
// GameConfirmExit puts an open yes/no bar away before showing its own. Screen row 11 is the second
// inner row of window 8, whose border is on row 9, so the bar falls just under a question written
// at row 0.
constexpr HorizontalRow HORIZONTAL_MENUS[] = {
    {7, YES_NO, 30, 13, 78, 30},
    {MENU_YES_NO, YES_NO, 33, 11, 71, 112},
    {MENU_NO_YES, NO_YES, 33, 11, 71, 112},
    {10, YES_NO, 30, 10, 116, 30},
    {11, NO_YES, 33, 8, 32, 31},
    {12, REPEAT_OR_SKIP, 26, 12, 78, 113},
    {13, REPEAT_OR_CANCEL, 29, 12, 78, 113},
};

}  // namespace

// Each row carries its own window number. The table skips 24 and 45, so from window 25 on a row's
// position no longer equals its number. This has to run before the first window is opened.
void GameDefineWindows() {
    shell::WindowSpecDefineAll(WINDOWS);
}

// The item arrays are constants of the whole program, so the pointers handed over here stay valid
// for as long as the menus are used. The menus must be defined before GameLoopPass runs the main
// one.
void GameDefineMenus() {
    for (const VerticalRow& m : VERTICAL_MENUS) {
        ui::VMenuDefine(m.number, m.items, nullptr, 0, 1, m.count, m.x, m.y, m.attr, m.hiAttr);
    }
    for (const HorizontalRow& m : HORIZONTAL_MENUS) {
        ui::HMenuDefine(m.number, m.items, nullptr, 0, 2, m.x, m.y, m.attr, m.hiAttr);
    }
}

}  // namespace kvl
