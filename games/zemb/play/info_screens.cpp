// The market statistics of the last computed turn, with the pie diagram of one indicator row.
#include <cstdio>

#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"
#include "zemb/game.h"
#include "zemb/graphs/graphs.h"
#include "zemb/screens.h"
#include "zemb/topics.h"

namespace zemb {
namespace {

constexpr int16_t WIN_STATISTICS = 37;
constexpr const char* FEW_POINTS = "    Недостаточно точек для диаграммы     ";

// Interior of window 37 (screen column and row less one): names from column 13, 11 apart; values
// right under them; the goods rows of block b from row 4 + 5b.
constexpr int16_t NAME_COL = 13, VALUE_COL = 16, COLUMN_PITCH = 11;
constexpr int16_t HEADER_ROW = 1;
constexpr int16_t HEADING_COL = 2, LABEL_COL = 4;
constexpr int16_t BLOCK_PITCH = 5, FIRST_GOOD_ROW = 4;
constexpr int16_t MARKER_COL = 2;  // screen column of the pie's row marker
constexpr uint8_t MARKER_ATTR = 68, MARKER_CLEAR_ATTR = 17;

constexpr const char* BLOCK_HEADINGS[MARKET_INDICATORS] = {"Потребность", "Предложение", "Сбыт",
                                                           "Средняя цена"};
constexpr const char* GOOD_LABELS[GOODS] = {"товар 1", "товар 2", "товар 3"};

void PutValue(int col, int row, double value) {
    ui::WinPrintAt(WIN_STATISTICS, col, row, "%7.0f", value);
}

// Per market, and the total, of indicator i for good g.
double MarketValue(Session& s, int i, int g, int m) {
    switch (i) {
        case 0:
            return s.state.demand[g][m];
        case 1:
            return s.state.supply[g][m];
        case 2:
            return s.state.sold[0][g][m];
        default:
            return s.state.avgPrice[g][m];
    }
}

double TotalValue(Session& s, int i, int g) {
    switch (i) {
        case 0:
            return s.state.totalDemand[g];
        case 1:
            return s.state.totalSupply[g];
        case 2:
            return s.state.playerSold[g];
        default:
            return s.state.marketAvgPrice[g];
    }
}

int GoodRow(int block, int good) {
    return FIRST_GOOD_ROW + BLOCK_PITCH * block + good;
}

void DrawStatistics(Session& s) {
    const int markets = MarketsInPlay(s.config);
    for (int m = 0; m < markets; ++m)
        ui::WinPutsAt(WIN_STATISTICS, NAME_COL + COLUMN_PITCH * m, HEADER_ROW,
                      s.config.marketNames[m].data());
    ui::WinPutsAt(WIN_STATISTICS, NAME_COL + COLUMN_PITCH * markets, HEADER_ROW, "     Всего");
    for (int i = 0; i < MARKET_INDICATORS; ++i) {
        ui::WinPutsAt(WIN_STATISTICS, HEADING_COL, GoodRow(i, 0) - 1, BLOCK_HEADINGS[i]);
        for (int g = 0; g < GOODS; ++g) {
            ui::WinPutsAt(WIN_STATISTICS, LABEL_COL, GoodRow(i, g), GOOD_LABELS[g]);
            for (int m = 0; m < markets; ++m)
                PutValue(VALUE_COL + COLUMN_PITCH * m, GoodRow(i, g), MarketValue(s, i, g, m));
            PutValue(VALUE_COL + COLUMN_PITCH * markets, GoodRow(i, g), TotalValue(s, i, g));
        }
    }
}

// The screen row of entry k (0 to 11) of the pie's row choice.
int16_t ChoiceScreenRow(int k) {
    return static_cast<int16_t>(GoodRow(k / GOODS, k % GOODS) + 1);
}

// The marker over the twelve goods rows; the chosen entry (indicator x 3 + good), or -1 on Esc.
int ChoosePieRow() {
    int k = 0;
    for (;;) {
        ui::ScrPutText(MARKER_COL, ChoiceScreenRow(k), "  ", MARKER_ATTR);
        const int key = ui::GetKey();
        ui::ScrPutText(MARKER_COL, ChoiceScreenRow(k), "  ", MARKER_CLEAR_ATTR);
        if (key == ui::KEY_ESC) return -1;
        if (key == ui::KEY_ENTER) return k;
        if (key == ui::KEY_UP) k = k == 0 ? MARKET_INDICATORS * GOODS - 1 : k - 1;
        if (key == ui::KEY_DOWN) k = k == MARKET_INDICATORS * GOODS - 1 ? 0 : k + 1;
    }
}

void ShowPie(Session& s) {
    if (s.turnsPlayed <= 1) {
        GameMessage(FEW_POINTS, 1000);
        return;
    }
    GameSetTopic(topic::PIE);
    const int k = ChoosePieRow();
    if (k < 0) return;
    s.graphSeriesList.count = GRAPH_PIE_SET;
    for (int m = 0; m < MAX_MARKETS; ++m) {
        s.graphSeriesList.row[static_cast<std::size_t>(m)] =
            static_cast<int16_t>((k / GOODS) * GOODS * MAX_MARKETS + (k % GOODS) * MAX_MARKETS + m);
    }
    ChartDrawPie(s);
}

}  // namespace

void ShowMarketStatistics(Session& s) {
    ui::WinOpen(WIN_STATISTICS);
    DrawStatistics(s);
    for (;;) {
        GameSetTopic(topic::MARKET_STATISTICS);
        KeyLegendShow(KeyLine::MarketOrGoodMenu);
        const int key = ui::GetKey();
        if (key == ui::KEY_ESC) break;
        if (key == ui::KEY_F4) ChooseMarketOrGood(s);
        if (key == ui::KEY_F8) ShowPie(s);
    }
    ui::WinClose(WIN_STATISTICS);
}

}  // namespace zemb
