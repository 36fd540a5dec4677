// The turn's results: the market's demand and offer, the player's figures beside those of the turn
// before, and the competitors' results when the player asked for them.
#include <cstdio>

#include "nelb/game.h"
#include "nelb/windows.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace nelb {
namespace {

constexpr int16_t VALUES_COL = 2;
// Screen coordinates, not window ones: row 14 is the top row of WIN_RIVAL_RESULTS, so the title
// moves only if this is changed along with the window's rectangle.
constexpr int16_t RIVALS_TITLE_X = 29, RIVALS_TITLE_Y = 14;
constexpr int16_t RIVALS_FIRST_ROW = 2;

// One line of the player's window: this turn with its format, the turn before with "%9.1f ".
void PlayerLine(int row, const char* label, double now, double before) {
    char line[96];
    std::snprintf(line, sizeof line, "%s%8.1f%9.1f ", label, now, before);
    ui::WinPutsAttrAt(WIN_PLAYER_RESULTS, VALUES_COL, row, line, ATTR_PLAYER_VALUES);
}

// Sets freshly computed figures beside those stored in m.previous, so the right column is only as
// current as that record.
void ShowPlayer(const NelbModelState& m) {
    const PlayerFigures now = PlayerCurrentFigures(m);
    const PlayerFigures& before = m.previous;
    char line[96];
    // The widths 8 and 9 match those in PlayerLine, which keeps the turn numbers above their
    // figures. Turn 3 shows 3 and 2; turn 1 shows 1 and 0.
    std::snprintf(line, sizeof line, "Партия игры        :%8d%9d ", static_cast<int>(m.turn),
                  static_cast<int>(m.turn) - 1);
    ui::WinOpen(WIN_PLAYER_RESULTS);
    ui::WinPutsAttrAt(WIN_PLAYER_RESULTS, VALUES_COL, 0, line, ATTR_PLAYER_VALUES);
    PlayerLine(1, "Цена продукции     :", now.price, before.price);
    PlayerLine(2, "Bыпуск продукции   :", now.quantity, before.quantity);  // a Latin B
    PlayerLine(3, "Процент реализации :", now.salesPercent, before.salesPercent);
    PlayerLine(4, "Затраты            :", now.cost, before.cost);
    PlayerLine(5, "Прибыль            :", now.profit, before.profit);
    PlayerLine(6, "Наличность         :", now.cash, before.cash);
    PlayerLine(7, "Доля рынка, %      :", now.marketShare, before.marketShare);
}

void ShowRivals(const NelbModelState& m) {
    ui::WinOpen(WIN_RIVAL_RESULTS);
    // Drawn after the window is opened, since it lies on the window's own top row and opening
    // would cover it.
    ui::ScrPutText(RIVALS_TITLE_X, RIVALS_TITLE_Y, "Результаты конкурентов", ATTR_RIVALS_TITLE);
    ui::WinPutsAttrAt(WIN_RIVAL_RESULTS, 2, 0,
                      "      Номер       Цена         Выпуск    Процент реализации     Прибыль",
                      ATTR_RIVALS_HEADING);
    // Looks each firm up by type, so the lines keep the same order wherever the firms stand in
    // m.firms. Type 0 is not listed.
    for (int16_t type = 1; type < STRATEGY_COUNT; ++type) {
        const CompetingFirm& f = FirmOfType(m.firms, type);
        char line[96];
        // A negative price means there is none to show. The dash with its spaces fills 15
        // characters, like "%15.1f", so the other columns stay in place.
        if (f.price < 0) {
            std::snprintf(line, sizeof line, "%8d             - %13.1f%16.1f%17.1f", type,
                          static_cast<double>(f.quantity), static_cast<double>(f.salesPercent),
                          static_cast<double>(f.profit));
        } else {
            std::snprintf(line, sizeof line, "%8d%15.1f%13.1f%16.1f%17.1f", type,
                          static_cast<double>(f.price), static_cast<double>(f.quantity),
                          static_cast<double>(f.salesPercent), static_cast<double>(f.profit));
        }
        // Type 1 goes to row 2, leaving row 1 blank under the heading.
        ui::WinPutsAt(WIN_RIVAL_RESULTS, 2, RIVALS_FIRST_ROW + type - 1, line);
    }
}

}  // namespace

// Opens the market's and the player's windows on each call, the competitors' only when infoWanted
// is set. Demand is rounded to a whole number, the offer to one decimal.
void GameShowTurnResults(const Session& s) {
    const NelbModelState& m = s.model;
    char line[48];
    ui::WinOpen(WIN_MARKET);
    std::snprintf(line, sizeof line, "СПРОС :  %3.0f ", static_cast<double>(m.demandUnits));
    ui::WinPutsAttrAt(WIN_MARKET, 2, 1, line, ATTR_FIGURE);
    std::snprintf(line, sizeof line, "ПРЕДЛОЖЕНИЕ :  %3.1f ", static_cast<double>(m.totalOffer));
    ui::WinPutsAttrAt(WIN_MARKET, 2, 5, line, ATTR_FIGURE);
    ShowPlayer(m);
    if (s.infoWanted) ShowRivals(m);
}

// Closes the competitors' window whether or not it was opened, so infoWanted may change between
// showing and closing.
void GameCloseTurnResults() {
    for (const int16_t w : {WIN_PLAYER_RESULTS, WIN_MARKET, WIN_RIVAL_RESULTS}) ui::WinClose(w);
}

}  // namespace nelb
