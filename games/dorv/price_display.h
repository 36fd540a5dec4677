// The price-formation displays: the market of the forecast entry in play drawn as demand and supply
// over price, then the search of its equilibrium step by step with tones, in the 200-line layout or
// the 480-line one of the alternate display.
#pragma once
#include <cstdint>

#include "dorv/model/price_search.h"
#include "dorv/session.h"
#include "graph_mode.h"

namespace dorv {

// What the two layouts differ in.
struct PriceLayout {
    tools::GraphModeRule modes;
    int background = 0;
    int16_t baseY = 185;         // the quantity 0
    int16_t quantityRows = 150;  // the rows B1 may take above the base line
    int axisColor = 1;
    int axisColorNonlinearHalving = 1;
    int16_t gridBottom = 185;  // the verticals' lower end
    int16_t gridRowsFrom = 15, gridRowStep = 10, gridRowsBelow = 180;
    bool doubled = false;  // horizontal grid lines and process steps drawn twice, one pixel apart
    int demandColor = 60, supplyColor = 61;
    int16_t labelY = 190;         // prices under the axis
    int16_t priceCaptionY = 176;  // "Цена"
    int processColor = 58, finalColor = 59;
    int16_t dashStartY = 166;  // the dashed vertical at the result starts here
    bool mark = false;         // the three short lines at the result
    int16_t resultLabelY = 176;
};

extern const PriceLayout PRICE_LAYOUT_200;
extern const PriceLayout PRICE_LAYOUT_480;

// The plot's scale: price per pixel r = p0 / 545, quantity per pixel q = ceil(B1 / rows).
struct PricePlot {
    double r = 1;
    int16_t q = 1;
    int16_t baseY = 185;
};

PricePlot PricePlotOf(const PriceLayout& layout, const PriceMarket& market);
// X(p) = ceil(p / r) + 40; Y(Q) = baseY - floor(Q / q); the deals' Y with the whole quotient. A point
// far outside the plot (a diverging cobweb) is held one pixel beyond the screen's edge, so its
// horizontal and vertical steps draw as they would and nothing overflows.
int PriceX(const PricePlot& plot, double price);
int PriceY(const PricePlot& plot, double quantity);
int PriceYDeals(const PricePlot& plot, int16_t deals);

// The process of the forecast entry in play by forecastMethod and demandModel: on the equilibrium
// the entry's price and deals are set and a key is awaited; processResult is left PROCESS_FOUND,
// or set PROCESS_DIVERGED, or PROCESS_BROKEN_OFF after Esc.
void PriceProcessShow(Session& s);     // the 200-line layout
void PriceProcessShow480(Session& s);  // the alternate display's

}  // namespace dorv
