// The subject graph: demand, supply and the player's sales of one good in one market over the
// turns of the current block, on one scale.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "chart.h"
#include "graphics.h"
#include "pc.h"
#include "video.h"
#include "zemb/game.h"
#include "zemb/graphs/graphs.h"

namespace zemb {

// Plots three table rows for one good and market on a common scale, then waits for a key. Bad
// arguments or no turns return before graphics is entered. It overwrites the session's series list
// and graphXStep, which the shared drawing functions read.
void ChartDrawSubject(Session& s, int good, int market) {
    const int turns = std::min<int>(s.turnsPlayed, MAX_TURNS);
    if (turns < 1 || good < 0 || good >= GOODS || market < 0 || market >= MAX_MARKETS) return;
    s.graphSeriesList.count = 3;
    for (int i = 0; i < 3; ++i) {
        // Rows run by indicator, then good, then market: with five markets, i = 1, good 2 and
        // market 3 give GOODS * 5 + 13.
        s.graphSeriesList.row[static_cast<std::size_t>(i)] =
            static_cast<int16_t>(i * GOODS * MAX_MARKETS + good * MAX_MARKETS + market);
    }
    const shell::GraphValues table{
        std::span<const float>(s.BlockMarketTable[0].data(), s.BlockMarketTable.size() * TURN_SLOTS),
        TURN_SLOTS, std::nullopt};

    shell::GraphScreenEnter(GRAPH_SCREEN, s.graphDriver);
    GraphSetFrame(GRAPH_LEFT, GRAPH_RIGHT);
    pc::cleardevice();
    pc::setbkcolor(7);
    GraphComputeRanges(s, table, 1, turns, true);
    // Ten turns give 464 / 10 = 46 pixels; the tenth point is nine steps in, at 439.
    s.graphXStep = static_cast<int16_t>((GRAPH_RIGHT - GRAPH_LEFT) / turns);
    GraphDrawGrid(s, false);
    GraphDrawLines(s, table, 1, turns - 1, true);
    GraphDrawLegend(s, {"Потребность", "Предложение", "Сбыт", nullptr, nullptr});

    const int a = tools::altDisplay;
    const int maxY = tools::screenMaxY;
    const int titleY = maxY - 70 * a - 30;
    std::string name(s.config.marketNames[static_cast<std::size_t>(market)].data());
    name.erase(0, name.find_first_not_of(' '));
    // For an empty name npos + 1 wraps to 0, which erases nothing harmful.
    name.erase(name.find_last_not_of(' ') + 1);
    GraphText(100, titleY, 8 - 7 * a, name.c_str());
    char goodName[16];
    std::snprintf(goodName, sizeof goodName, "товар %d", good + 1);
    GraphText(280, titleY, 8 - 7 * a, goodName);
    GraphText(100, maxY - 30 * a - 15, 4, "( Для выхода нажмите любую клавишу )");

    shell::GraphReadKey();
    shell::GraphScreenLeave(GRAPH_SCREEN);
}

}  // namespace zemb
