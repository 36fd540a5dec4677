/*
 * Defines the text windows and the menus from constant tables. Window and menu numbers are the
 * keys by which other code opens them, and the order of a menu's items gives the index its
 * selection returns. Most menus are fixed, but the market menus are built from the names and
 * number of markets in the session's configuration, so they have their own function that can be
 * run again.
 */
#include "menu.h"
#include "window_spec.h"
#include "zemb/game.h"

namespace zemb {
namespace {

// A row starts with the window number and its left, top, right and bottom cells, both ends
// included: 0, 0, 79, 24 is the whole 80 by 25 screen, and a bottom of 23 leaves row 24 to the key
// line. The number is not the position in the table, as 22, 50 and 51 are absent.
constexpr shell::WindowSpec WINDOWS[] = {
    {0, 5, 10, 34, 12, 1, 1, 71, 120, "Число конкурентов (0..3) "},
    {1, 0, 0, 79, 23, 0, 1, 59, 57, nullptr},
    {2, 50, 12, 75, 14, 1, 1, 71, 120, "Число рынков (1..5) "},
    {3, 22, 12, 57, 16, 1, 1, 127, 113, nullptr},
    {4, 22, 9, 60, 13, 1, 1, 79, 79, nullptr},
    {5, 54, 13, 74, 15, 0, 1, 94, 112, "Номер партии"},
    {6, 0, 0, 79, 24, 0, 0, 49, 49, nullptr},
    {7, 20, 11, 63, 13, 1, 1, 78, 113, nullptr},
    {8, 22, 1, 58, 3, 1, 1, 31, 113, nullptr},
    {9, 0, 0, 79, 23, 0, 1, 49, 49, "перемещение стрелками, выход  - ESC "},
    {10, 0, 0, 79, 23, 0, 1, 19, 31, "  "},
    {11, 25, 12, 60, 16, 1, 1, 78, 79, nullptr},
    {12, 10, 3, 70, 10, 1, 1, 90, 95, nullptr},
    {13, 19, 1, 60, 3, 1, 1, 95, 95, nullptr},
    {14, 15, 7, 65, 15, 1, 0, 31, 31, nullptr},
    {15, 31, 12, 49, 14, 0, 1, 94, 94, nullptr},
    {16, 5, 8, 75, 15, 1, 1, 90, 95, nullptr},
    {17, 20, 5, 60, 19, 1, 1, 127, 127, nullptr},
    {18, 29, 10, 52, 12, 1, 1, 78, 78, nullptr},
    {19, 14, 13, 66, 15, 1, 1, 62, 63, nullptr},
    {20, 10, 7, 70, 11, 1, 1, 127, 113, nullptr},
    {21, 10, 7, 73, 17, 1, 1, 49, 49, nullptr},
    {23, 20, 5, 63, 9, 1, 1, 32, 32, nullptr},
    {24, 10, 3, 70, 21, 1, 1, 127, 113, nullptr},
    {25, 10, 3, 70, 21, 1, 1, 127, 113, nullptr},
    {26, 22, 9, 60, 11, 1, 1, 79, 79, nullptr},
    {27, 2, 4, 76, 16, 1, 1, 31, 30, nullptr},
    {28, 2, 4, 76, 20, 1, 1, 31, 30, nullptr},
    {29, 4, 2, 76, 14, 0, 1, 31, 30, nullptr},
    {30, 3, 16, 77, 22, 0, 1, 127, 113, nullptr},
    {31, 32, 12, 75, 22, 0, 1, 127, 113, nullptr},
    {32, 5, 2, 56, 10, 0, 1, 31, 30, nullptr},
    {33, 4, 4, 75, 14, 1, 1, 31, 30, nullptr},
    {34, 10, 4, 70, 18, 1, 1, 31, 30, nullptr},
    {35, 10, 2, 70, 10, 1, 1, 31, 30, nullptr},
    {36, 10, 13, 70, 21, 1, 1, 31, 30, nullptr},
    {37, 0, 0, 79, 23, 0, 1, 31, 30, " ОБЩЕРЫНОЧНЫЕ ПОКАЗАТЕЛИ (выход ESC) "},
    {38, 2, 1, 42, 7, 0, 1, 127, 113, nullptr},
    {39, 2, 9, 42, 22, 0, 1, 127, 113, nullptr},
    {40, 45, 1, 77, 22, 0, 1, 127, 113, nullptr},
    {41, 2, 1, 78, 22, 0, 1, 31, 30, nullptr},
    {42, 4, 2, 76, 12, 1, 1, 31, 30, nullptr},
    {43, 50, 2, 76, 10, 0, 1, 31, 30, nullptr},
    {44, 2, 3, 78, 13, 1, 1, 127, 113, nullptr},
    {45, 2, 3, 78, 16, 1, 1, 127, 113, nullptr},
    {46, 4, 15, 76, 21, 1, 1, 127, 113, nullptr},
    {47, 3, 2, 45, 10, 0, 1, 127, 113, nullptr},
    {48, 3, 12, 55, 22, 0, 1, 31, 30, nullptr},
    {49, 5, 5, 72, 17, 1, 1, 127, 113, nullptr},
    {52, 5, 5, 75, 18, 1, 1, 63, 49, nullptr},
    {53, 13, 5, 69, 18, 1, 1, 127, 113, nullptr},
};

// All items are padded to one width. ShowConstructionCounts writes between the parentheses of
// items 1 and 2 at fixed screen positions, so moving these items or their text means changing it
// too.
constexpr const char* MENU_CONSTRUCTION_ITEMS[] = {
    "       Файлы конфигурации игры         ", "       Число конкурентов  (   )        ",
    "       Число рынков       (   )        ", "       Характеристики рынков           ",
    "       Характеристики предприятия      ", "       Характеристики банка            ",
    "       Переход к игре                  ",
};
// The order must match GAME_TOPICS, which gives each item its help topic by the same index.
constexpr const char* MENU_GAME_ITEMS[] = {
    "     Планирование производства и сбыта     ",
    "     Расчет следующей партии игры          ",
    "     Статистика деловой игры               ",
    "     Переход к конструированию новой игры  ",
};
constexpr const char* MENU_INFO_ITEMS[] = {
    "     Статистика рынка             ",
    "     Финансы предприятия          ",
    "     Оперативная информация       ",
};
constexpr const char* MENU_PLAN_ITEMS[] = {"  Производство  ", "     Финансы    ", "Маркетинг и сбыт",
                                           "      План      ", "    Выход  "};
// GameHMenuSelect picks help topics by position here: item 2 has its own, and items 0, 1 and 3
// share one.
constexpr const char* MENU_MARKET_ITEMS[] = {"  Потребность ", "     Бюджет   ", "    Динамика  ",
                                             "    Финансы   ", "     Выход    "};
constexpr const char* MENU_ENTERPRISE_ITEMS[] = {"   Производство  ", "     Финансы     ",
                                                 " Транспортировка ", "      Выход      "};
constexpr const char* YES_NO[] = {"  ДА   ", "  НЕТ  "};
// The same answers in reverse order: index 0 means yes in YES_NO but no here, so a result can only
// be read together with its menu.
constexpr const char* NO_YES[] = {"  НЕТ  ", "  ДА   "};
// Must have at least GOODS entries, since GameDefineMarketMenus and the goods menu take that many.
constexpr const char* GOOD_ITEMS[] = {"  товар 1 ", "  товар 2 ", "  товар 3 "};

}  // namespace

void GameDefineWindows() {
    shell::WindowSpecDefineAll(WINDOWS);
}

// Has to run again when the number of markets changes, because the item counts and the place of
// the goods are fixed here.
void GameDefineMarketMenus(Session& s) {
    // The markets in play by the names they have in the game, renamed ones too; then the goods.
    const int markets = MarketsInPlay(s.config);
    for (int m = 0; m < markets; ++m) {
        // The items point into the session's configuration instead of holding copies of the names.
        s.marketMenuItems[m] = s.config.marketNames[m].data();
        s.defaultMarketItems[m] = s.config.marketNames[m].data();
    }
    // The goods follow the last market: with 2 markets and 3 goods, items 0 and 1 are markets and
    // 2 to 4 are goods. The array needs room for markets + GOODS items.
    for (int g = 0; g < GOODS; ++g) s.marketMenuItems[markets + g] = GOOD_ITEMS[g];
    ui::VMenuDefine(MENU_MARKET_OR_GOOD, s.marketMenuItems.data(), nullptr, 1, 1,
                    static_cast<int16_t>(markets + GOODS), 34, 8, 49, 30);
    // Same place and colours as the menu above, but without the goods.
    ui::VMenuDefine(MENU_DEFAULT_MARKETS, s.defaultMarketItems.data(), nullptr, 1, 1,
                    static_cast<int16_t>(markets), 34, 8, 49, 30);
}

void GameDefineMenus(Session& s) {
    // The 7 is the item count and must follow the list's length. Then come column, row and the
    // normal and highlighted attributes; ShowConstructionCounts repeats 30 and 113, so they change
    // together.
    ui::VMenuDefine(MENU_CONSTRUCTION, MENU_CONSTRUCTION_ITEMS, nullptr, 1, 1, 7, 20, 7, 30, 113);
    ui::VMenuDefine(MENU_GAME, MENU_GAME_ITEMS, nullptr, 1, 1, 4, 20, 9, 113, 31);
    ui::VMenuDefine(MENU_INFO, MENU_INFO_ITEMS, nullptr, 1, 1, 3, 23, 9, 113, 31);
    // The three bars share column 0 of row 1, so drawing one covers another.
    ui::HMenuDefine(MENU_PLAN_BAR, MENU_PLAN_ITEMS, nullptr, 0, 5, 0, 1, 95, 14);
    ui::HMenuDefine(MENU_MARKET_BAR, MENU_MARKET_ITEMS, nullptr, 0, 5, 0, 1, 95, 14);
    ui::HMenuDefine(MENU_ENTERPRISE_BAR, MENU_ENTERPRISE_ITEMS, nullptr, 0, 4, 0, 1, 95, 14);
    // Row 15 lies inside the question window 11, which spans rows 12 to 16.
    ui::HMenuDefine(MENU_YES_NO, YES_NO, nullptr, 0, 2, 36, 15, 79, 112);
    ui::HMenuDefine(MENU_NO_YES, NO_YES, nullptr, 0, 2, 36, 15, 79, 112);
    ui::HMenuDefine(MENU_YES_NO_LOW, YES_NO, nullptr, 0, 2, 33, 15, 116, 30);
    ui::HMenuDefine(MENU_YES_NO_NAME, YES_NO, nullptr, 0, 2, 33, 10, 116, 30);
    GameDefineMarketMenus(s);
    ui::VMenuDefine(MENU_GOODS, GOOD_ITEMS, nullptr, 1, 1, GOODS, 34, 8, 49, 30);
}

}  // namespace zemb
