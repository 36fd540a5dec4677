// The turn-by-turn tables of one market or one good over the current block, reached from the
// market statistics, with the subject graphs on F6.
#include <algorithm>
#include <cstdio>

#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"
#include "zemb/game.h"
#include "zemb/graphs/graphs.h"
#include "zemb/screens.h"
#include "zemb/topics.h"

namespace zemb {
namespace {

// The same window number as the indicator picker uses for its captions.
constexpr int16_t WIN_TABLE = 10;
constexpr int16_t WIN_CHOICE = 17;
constexpr const char* FEW_POINTS = "    Недостаточно точек для графика       ";
constexpr int16_t PROMPT_COL = 28, PROMPT_ROW = 6;
constexpr uint8_t PROMPT_ATTR = 112;

constexpr const char* INDICATOR_HEADINGS[MARKET_INDICATORS] = {"Потребность", "Предложение", "Сбыт",
                                                               "Средняя цена"};
// The good table puts the heading on the same row as the first market's name. The full form of the
// last heading takes columns 1 to 12 and would touch the name at column 13, hence the short one.
constexpr const char* GOOD_INDICATOR_HEADINGS[MARKET_INDICATORS] = {"Потребность", "Предложение", "Сбыт",
                                                                    "Ср. цена"};

// The turns a table shows: first .. last of the current block.
struct TurnWindow {
    int first = 1;
    int last = 0;
};

int TurnsInBlock(Session& s) {
    return std::clamp<int>(s.turnsPlayed, 0, MAX_TURNS);
}

// Without a computed turn this gives 1 .. 0, and the table shows its labels with no columns.
TurnWindow FirstWindow(Session& s, int columns) {
    return {1, std::min(columns, TurnsInBlock(s))};
}

// Left: back by step turns; Right: on by step turns; never before turn 1 or past the last turn.
void MoveWindow(Session& s, TurnWindow& w, int key, int step) {
    const int turns = TurnsInBlock(s);
    if (key == ui::KEY_LEFT) {
        w.first = std::max(1, w.first - step);
        w.last = std::min(w.first + step, turns);
    } else if (key == ui::KEY_RIGHT) {
        w.last = std::min(w.last + step, turns);
        w.first = std::max(1, w.last - step);
    }
}

// A table row stands for one indicator, good and market, with the market changing fastest:
// indicator 1, good 2, market 0 is row 5 * MAX_MARKETS. ShowPie builds its row numbers by the same
// rule, so both must change together. A turn outside the slots reads as 0.
double MarketTableValue(Session& s, int indicator, int good, int market, int turn) {
    if (turn < 1 || turn >= TURN_SLOTS) return 0;
    return s.BlockMarketTable[static_cast<std::size_t>(indicator * GOODS * MAX_MARKETS + good * MAX_MARKETS +
                                                       market)][static_cast<std::size_t>(turn)];
}

// Window 17 with a prompt and a vertical menu; an item, or Esc. The shared menu item is kept for the
// menu under it.
ui::MenuResult AskInMenu(Session& s, const char* prompt, int16_t menu) {
    const int16_t keptItem = s.vMenuItem;
    // Cleared so that the choice made in the menu below does not carry into this one; it is put
    // back before returning.
    s.vMenuItem = 0;
    ui::WinOpen(WIN_CHOICE);
    ui::ScrPutText(PROMPT_COL, PROMPT_ROW, prompt, PROMPT_ATTR);
    const ui::MenuSlot* m = ui::MenuFind(menu);
    const int items = m != nullptr ? m->itemCount : 0;
    ui::MenuResult chosen;
    do {
        chosen = ui::VMenuRun(menu);
    } while (!chosen.IsEscape() && !chosen.IsItemBelow(items));
    ui::VMenuClose(menu);
    ui::WinClose(WIN_CHOICE);
    s.vMenuItem = keptItem;
    return chosen;
}

// The turn numbers of the shown columns.
void PutTurnNumbers(const TurnWindow& w, int col, int pitch, const char* format) {
    for (int t = w.first; t <= w.last; ++t)
        ui::WinPrintAt(WIN_TABLE, col + pitch * (t - w.first), 1, format, t);
}

// Market table layout (interior of window 10): turn numbers on row 1, the blocks from row 2,
// 5 rows each (heading, goods 1 to 3, a blank line).
constexpr int M_TURN_COL = 16, M_VALUE_COL = 10, M_PITCH = 12, M_BLOCK_ROW = 2, M_BLOCK_PITCH = 5;

// Draws everything from scratch, so the caller can use it after a move, a message or a graph
// alike. Values are 7 wide from column 10, 12 apart; the sixth column ends at 76, with its turn
// number at 76 and 77.
void DrawMarketTable(Session& s, int market, const TurnWindow& w) {
    ui::WinClear(WIN_TABLE);
    ui::WinPutsAt(WIN_TABLE, 20, 0, "   Р Ы Н О К     ");
    ui::WinPutsAt(WIN_TABLE, 37, 0, s.config.marketNames[static_cast<std::size_t>(market)].data());
    ui::WinPutsAt(WIN_TABLE, 1, 1, "партии  NN:");
    // Right-aligned on column 17 + 12 x column, so that two digits stay inside the frame.
    PutTurnNumbers(w, M_TURN_COL, M_PITCH, "%2.0f");
    for (int i = 0; i < MARKET_INDICATORS; ++i) {
        // Indicator 2 starts on row 12, so its good 1 is on row 14.
        const int top = M_BLOCK_ROW + M_BLOCK_PITCH * i;
        ui::WinPutsAt(WIN_TABLE, 1, top, INDICATOR_HEADINGS[i]);
        for (int g = 0; g < GOODS; ++g) {
            char label[16];
            std::snprintf(label, sizeof label, "товар %d", g + 1);
            ui::WinPutsAt(WIN_TABLE, 2, top + 1 + g, label);
            for (int t = w.first; t <= w.last; ++t) {
                ui::WinPrintAt(WIN_TABLE, M_VALUE_COL + M_PITCH * (t - w.first), top + 1 + g, "%7.0f",
                               MarketTableValue(s, i, g, market, t));
            }
        }
    }
}

// Good table layout: turn numbers on row 1, the blocks from row 2, one row per market (5 rows).
constexpr int G_TURN_COL = 31, G_VALUE_COL = 25, G_PITCH = 10, G_BLOCK_ROW = 2, G_BLOCK_PITCH = 5;

// The counterpart of DrawMarketTable with the good fixed and the markets as rows. Five columns fit
// here, as the market names push the values right to column 25.
void DrawGoodTable(Session& s, int good, const TurnWindow& w) {
    ui::WinClear(WIN_TABLE);
    ui::WinPutsAt(WIN_TABLE, 20, 0, "  Т О В А Р     ");
    ui::WinPrintAt(WIN_TABLE, 36, 0, "%2.0f", good + 1);
    ui::WinPutsAt(WIN_TABLE, 13, 1, "партии  NN:");
    PutTurnNumbers(w, G_TURN_COL, G_PITCH, "%.0f");
    const int markets = MarketsInPlay(s.config);
    for (int i = 0; i < MARKET_INDICATORS; ++i) {
        // A block has no blank line after it: with five markets it fills all its rows, and a sixth
        // would overwrite the next heading.
        const int top = G_BLOCK_ROW + G_BLOCK_PITCH * i;
        ui::WinPutsAt(WIN_TABLE, 1, top, GOOD_INDICATOR_HEADINGS[i]);
        for (int m = 0; m < markets; ++m) {
            ui::WinPutsAt(WIN_TABLE, 13, top + m, s.config.marketNames[static_cast<std::size_t>(m)].data());
            for (int t = w.first; t <= w.last; ++t) {
                ui::WinPrintAt(WIN_TABLE, G_VALUE_COL + G_PITCH * (t - w.first), top + m, "%7.0f",
                               MarketTableValue(s, i, good, m, t));
            }
        }
    }
}

}  // namespace

void ShowMarketHistory(Session& s, int16_t market) {
    // Refused before any window is opened, so there is nothing to undo.
    if (market < 0 || market >= MarketsInPlay(s.config)) return;
    const char* keptTopic = ui::currentTopicKey;
    ui::WinOpen(WIN_TABLE);
    // Six columns go with the step of 5 passed to MoveWindow below; change the two together.
    TurnWindow w = FirstWindow(s, 6);
    for (;;) {
        DrawMarketTable(s, market, w);
        KeyLegendShow(KeyLine::MarketOrGoodTable);
        GameSetTopic(topic::MARKET_OR_GOOD_HISTORY);  // the topic name holds eight characters
        const int key = ui::GetKey();
        if (key == ui::KEY_ESC) break;
        if (key == ui::KEY_LEFT || key == ui::KEY_RIGHT) MoveWindow(s, w, key, 5);
        if (key == ui::KEY_F6) {
            GameSetTopic(topic::GOOD_GRAPH);
            // A graph line needs at least two turns. The check comes before the menu, so no good
            // is asked for in vain.
            if (s.turnsPlayed <= 1) {
                GameMessage(FEW_POINTS, 500);
                continue;
            }
            const ui::MenuResult good = AskInMenu(s, "Укажите товар", MENU_GOODS);
            // Esc in the menu draws nothing and the loop shows the table again. The good goes
            // first in this call, both here and in ShowGoodHistory.
            if (good.IsItem()) ChartDrawSubject(s, good.item, market);
        }
    }
    ui::WinClose(WIN_TABLE);
    GameSetTopic(keptTopic);
}

void ShowGoodHistory(Session& s, int16_t good) {
    if (good < 0 || good >= GOODS) return;
    const char* keptTopic = ui::currentTopicKey;
    ui::WinOpen(WIN_TABLE);
    // Five columns, and so a step of 4.
    TurnWindow w = FirstWindow(s, 5);
    for (;;) {
        DrawGoodTable(s, good, w);
        KeyLegendShow(KeyLine::MarketOrGoodTable);
        GameSetTopic(topic::MARKET_OR_GOOD_HISTORY);  // the topic name holds eight characters
        const int key = ui::GetKey();
        if (key == ui::KEY_ESC) break;
        if (key == ui::KEY_LEFT || key == ui::KEY_RIGHT) MoveWindow(s, w, key, 4);
        if (key == ui::KEY_F6) {
            GameSetTopic(topic::MARKET_GRAPH);
            if (s.turnsPlayed <= 1) {
                GameMessage(FEW_POINTS, 500);
                continue;
            }
            // Done before AskInMenu, which looks up the menu's item count as it starts.
            GameDefineMarketMenus(s);
            const ui::MenuResult market = AskInMenu(s, "Укажите рынок", MENU_DEFAULT_MARKETS);
            if (market.IsItem()) ChartDrawSubject(s, good, market.item);
        }
    }
    ui::WinClose(WIN_TABLE);
    GameSetTopic(keptTopic);
}

// Shows the menu again after each table until Esc is pressed in the menu itself. The caller's menu
// item is set aside on entry and put back at the end.
void ChooseMarketOrGood(Session& s) {
    const int16_t keptItem = s.vMenuItem;
    s.vMenuItem = 0;
    GameDefineMarketMenus(s);
    const int markets = MarketsInPlay(s.config);
    for (;;) {
        KeyLegendShow(KeyLine::MarketOrGoodMenu);
        GameSetTopic(topic::MARKET_OR_GOOD);
        ui::WinOpen(WIN_CHOICE);
        ui::ScrPutText(PROMPT_COL, PROMPT_ROW, "Укажите рынок или товар", PROMPT_ATTR);
        const ui::MenuResult chosen = ui::VMenuRun(MENU_MARKET_OR_GOOD);
        ui::VMenuClose(MENU_MARKET_OR_GOOD);
        // Closed before a table opens, because the table's F6 menu uses the same window 17.
        ui::WinClose(WIN_CHOICE);
        if (chosen.IsEscape()) break;
        if (!chosen.IsItem()) continue;
        const int key = chosen.item;
        // The menu lists the markets in play first and the goods after them. With 4 markets, items
        // 0 to 3 are markets and item 5 is good 1, shown to the player as number 2.
        if (key >= 0 && key < markets) {
            ShowMarketHistory(s, static_cast<int16_t>(key));
        } else if (key >= markets && key < markets + GOODS) {
            ShowGoodHistory(s, static_cast<int16_t>(key - markets));
        }
    }
    s.vMenuItem = keptItem;
}

}  // namespace zemb
