/*
 * Draws a forecast market as a graph and animates the search for its equilibrium price on it. Show
 * builds a Process from the session's current forecast entry and a layout, draws the axes and
 * curves, then RunProcess asks the search for points and joins them with lines and tones. A found
 * price and its deals go back into the forecast entry; a stopped search leaves its reason in
 * processResult. The plot functions turn prices and quantities into pixels, so the frame and the
 * process share one scale.
 */
#include "dorv/price_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "dorv/windows.h"
#include "graph_screen.h"
#include "graphics.h"
#include "key_word.h"
#include "keyboard.h"
#include "keys.h"
#include "pc.h"
#include "sounds.h"
#include "video.h"

namespace dorv {

const PriceLayout PRICE_LAYOUT_200{
    .modes = {.cga = pc::CGAHI, .ega = pc::EGALO, .vga = pc::VGALO, .alt = -1, .vgaXAspect = 7750},
};

// With baseY 400 and quantityRows 300 the top of the demand curve lies no higher than row 100,
// which leaves space for the captions.
const PriceLayout PRICE_LAYOUT_480{
    .modes = {.cga = pc::CGAHI, .ega = pc::EGAHI, .vga = pc::VGAHI, .alt = pc::VGAHI, .vgaXAspect = 0},
    .background = 7,
    .baseY = 400,
    .quantityRows = 300,
    .axisColor = 9,
    .axisColorNonlinearHalving = 57,
    .gridBottom = 400,
    .gridRowsFrom = 15,
    .gridRowStep = 30,
    .gridRowsBelow = 400,
    .doubled = true,
    .demandColor = 4,
    .supplyColor = 5,
    .labelY = 405,
    .priceCaptionY = 375,
    .processColor = 1,
    .finalColor = 3,
    .dashStartY = 400,
    .mark = true,
    .resultLabelY = 391,
};

namespace {

constexpr int LEFT = 40;
// p0 falls 545 pixels right of LEFT, at about x = 585, which is also where the grid ends.
constexpr int PLOT_PIXELS = 545;
// More steps than PLOT_PIXELS, so neighbouring points of a curve are less than one pixel column
// apart.
constexpr int CURVE_STEPS = 550;
constexpr int AXIS_TOP = 10, AXIS_RIGHT = 638;
constexpr int GRID_COLOR = 57, GRID_FIRST_X = 90, GRID_STEP_X = 45, GRID_BELOW_X = 600, GRID_TOP = 15;
constexpr int GRID_RIGHT = 585;
constexpr int TEXT_COLOR = 62, ESC_COLOR = 4;
constexpr unsigned TONE_MS = 100;
constexpr int LONG_STEP = 6;  // pixels: a longer step sounds
// One past the last pixel of a 640 by 480 screen; Clamped uses these as its upper limits.
constexpr int EDGE_X = 640, EDGE_Y = 480;

// Limits a coordinate to -1 .. high before the cast, because converting a double that does not fit
// an int is undefined. Values outside end up just past the edge.
int Clamped(double v, int high) {
    if (!(v > -1)) return -1;  // also not a number
    if (v > high) return high;
    return static_cast<int>(v);
}

void Text(int x, int y, const char* text) {
    tools::VideoDrawText(x, y, text);
}

template <typename T>
void TextF(int x, int y, const char* format, T value) {
    char text[32];
    // Text longer than 31 characters is cut off, not written past the buffer.
    std::snprintf(text, sizeof text, format, value);
    Text(x, y, text);
}

void Thickness(int thickness) {
    pc::setlinestyle(pc::SOLID_LINE, 0, thickness);
}

// A horizontal step, doubled one pixel lower in the 480-line layout.
void StepLine(const PriceLayout& l, int x1, int y1, int x2, int y2) {
    pc::line(x1, y1, x2, y2);
    if (l.doubled && y1 == y2) pc::line(x1, y1 + 1, x2, y2 + 1);
}

// What one run needs, passed to all drawing steps. The session and the layout are held by
// reference and must outlive it; the market is a copy, so writing the result into the forecast
// entry does not change it.
struct Process {
    Session& s;
    const PriceLayout& l;
    PriceMarket m;
    PricePlot plot;
    PriceMethod method;
    // Read from the session at each call, so a Ctrl-Z during the cobweb affects the very next
    // tone.
    bool soundOn() const { return s.soundEnabled == 1; }
};

void DrawFrame(const Process& p) {
    const PriceLayout& l = p.l;
    const PriceMarket& m = p.m;
    const double p0 = PriceZeroDemand(m);
    const bool nonlinear = m.demandModel == DEMAND_NONLINEAR;
    // Axes and grid.
    Thickness(pc::THICK_WIDTH);
    pc::setcolor(nonlinear && p.method == PriceMethod::halving ? l.axisColorNonlinearHalving : l.axisColor);
    pc::line(LEFT, l.baseY, LEFT, AXIS_TOP);
    pc::line(LEFT, l.baseY, AXIS_RIGHT, l.baseY);
    pc::setcolor(GRID_COLOR);
    Thickness(pc::NORM_WIDTH);
    for (int x = GRID_FIRST_X; x < GRID_BELOW_X; x += GRID_STEP_X) pc::line(x, GRID_TOP, x, l.gridBottom);
    for (int y = l.gridRowsFrom; y < l.gridRowsBelow; y += l.gridRowStep) StepLine(l, LEFT, y, GRID_RIGHT, y);

    // Demand.
    pc::setcolor(l.demandColor);
    Thickness(pc::THICK_WIDTH);
    if (!nonlinear) {
        pc::line(LEFT, PriceY(p.plot, m.b1), PriceX(p.plot, p0), PriceY(p.plot, 0));
    } else {
        // The parabola is plotted point by point, two pixels high. The loop stops one step short
        // of p0.
        for (int i = 0; i < CURVE_STEPS; ++i) {
            const double t = p0 * i / CURVE_STEPS;
            const int x = PriceX(p.plot, t), y = PriceY(p.plot, PriceDemand(m, t));
            pc::putpixel(x, y, l.demandColor);
            pc::putpixel(x, y - 1, l.demandColor);
        }
    }
    TextF(0, PriceY(p.plot, m.b1), "%.0f", static_cast<double>(m.b1));
    TextF(PriceX(p.plot, p0) - 5, l.labelY, "%.1f", p0);
    pc::line(120, 10, 140, 10);
    Text(145, 5, "спрос");

    // Supply.
    pc::setcolor(l.supplyColor);
    TextF(PriceX(p.plot, m.sb), l.labelY, "%.1f", static_cast<double>(m.sb));
    if (!nonlinear) {
        pc::line(PriceX(p.plot, m.sb), l.baseY, PriceX(p.plot, p0), PriceY(p.plot, PriceSupply(m, p0)));
    } else {
        for (int i = 0; i < CURVE_STEPS; ++i) {
            const double t = m.sb + (p0 - m.sb) * i / CURVE_STEPS;
            // When p0 equals sb, every t equals p0 and no supply curve is drawn.
            if (!(t < p0)) break;
            const int x = PriceX(p.plot, t), y = PriceY(p.plot, PriceSupply(m, t));
            pc::putpixel(x, y, l.supplyColor);
            pc::putpixel(x, y - 1, l.supplyColor);
        }
    }
    pc::line(210, 10, 230, 10);
    Text(235, 5, "предложение");

    pc::setcolor(TEXT_COLOR);
    Text(600, l.priceCaptionY, "Цена");
    Text(0, 0, "Кол-во сделок");
    // Only the cobweb looks at the keyboard while it runs, so only it shows the Esc hint.
    if (p.method == PriceMethod::cobweb) {
        pc::setcolor(ESC_COLOR);
        Text(500, 0, "ESC-прерывание");
    }
}

// The equilibrium found at price cp: the entry's price and deals, the dashed lines to both axes.
void DrawResult(Process& p, float cp) {
    const PriceLayout& l = p.l;
    ForecastState& f = p.s.model.forecast;
    ForecastEntry& e = f.table[static_cast<std::size_t>(f.index)];
    e.price = cp;
    // Set before the height is worked out: the horizontal dashes mark the whole number of deals,
    // not the exact demand.
    e.deals = PriceDeals(p.m, cp);
    const int x = PriceX(p.plot, cp), yd = PriceYDeals(p.plot, e.deals);
    pc::setcolor(l.finalColor);
    // Dashes of 3 pixels every 6 rows, going up from the price axis to the height of the deals.
    for (int y = l.dashStartY; y > yd; y -= 6) pc::line(x, y, x, y - 3);
    // Dashes along the row of the deals, from the quantity axis to the price found.
    for (int dx = LEFT; dx < x; dx += 10) {
        pc::line(dx, yd, dx + 5, yd);
        if (l.doubled) pc::line(dx, yd + 1, dx + 5, yd + 1);
    }
    if (l.mark) {
        pc::line(x - 1, yd, x + 1, yd);
        pc::line(x - 1, yd + 1, x + 1, yd + 1);
        pc::line(x, yd + 1, x, yd - 1);
    }
    pc::setcolor(TEXT_COLOR);
    TextF(x, l.resultLabelY, "%.1f", static_cast<double>(cp));
    TextF(0, yd, "%d", static_cast<int>(e.deals));
    shell::SoundSignal(p.soundOn());
}

// Esc and Ctrl-Z between the cobweb's passes; the other keys are dropped. True after Esc.
bool BrokenOff(Session& s) {
    constexpr int CTRL_Z = 26;
    // Empties the waiting keys without blocking when there are none. Esc returns at once and
    // leaves any keys behind it in the buffer.
    while (pc::kbhit()) {
        const int key = ui::KeyCodeOf(static_cast<uint16_t>(pc::bioskey(0)));
        if (key == ui::KEY_ESC) return true;
        // Changes the session's own setting, so it stays switched after this graph is closed.
        if (key == CTRL_Z) s.soundEnabled = s.soundEnabled == 1 ? 0 : 1;
    }
    return false;
}

void Stop(Process& p, int16_t result) {
    p.s.processResult = result;
    shell::SoundFalling(p.soundOn());
}

// Each point after the first is a horizontal line to its price and then a vertical to its
// quantity, which together form the staircase of the search. processResult is written only when
// the search stops without a result; a found price leaves it as the caller set it.
void RunProcess(Process& p, unsigned stepDelay) {
    const bool halving = p.method == PriceMethod::halving;
    PriceSearch search = PriceSearchBegin(p.m, p.method);
    unsigned tone = halving ? 500 : 300;
    int px = 0, py = 0;
    pc::setcolor(p.l.processColor);
    Thickness(pc::NORM_WIDTH);
    for (;;) {
        const PricePoint point = PriceSearchStep(search);
        const int x = PriceX(p.plot, point.price), y = PriceY(p.plot, point.quantity);
        pc::setcolor(p.l.processColor);
        if (point.first) {
            pc::line(x, p.l.baseY, x, y);
            // The step delay is used only here, after the first vertical.
            pc::delay(stepDelay);
        } else {
            StepLine(p.l, px, py, x, py);
            // Steps of 6 pixels or less are silent, though the pitch still moves on with them.
            const bool sounds = std::abs(x - px) > LONG_STEP;
            if (sounds) shell::PlayTone(p.soundOn(), tone, TONE_MS);
            if (halving) {
                // The halving drops 20 for the vertical and then rises 40, so the tones run 500,
                // 480, then 520, 500. The cobweb climbs by 10 each time: 300, 310, 320, 330.
                tone -= 20;
            } else {
                // Leaves before the vertical, since the point lies outside the market and its
                // quantity has no place on the curves.
                if (point.status == PriceStatus::diverged) {
                    Stop(p, PROCESS_DIVERGED);
                    return;
                }
                tone += 10;
            }
            pc::setcolor(p.l.processColor);
            pc::line(x, py, x, y);
            if (sounds) shell::PlayTone(p.soundOn(), tone, TONE_MS);
            tone += halving ? 40 : 10;
        }
        if (point.status == PriceStatus::found) {
            DrawResult(p, point.price);
            return;
        }
        // Comes before the status test below, so Esc pressed on the last pass of a cobweb that
        // does not converge is reported as broken off.
        if (!halving && !point.first && BrokenOff(p.s)) {
            Stop(p, PROCESS_BROKEN_OFF);
            return;
        }
        // Only notConverging gets this far; it shares its result code with a diverged cobweb.
        if (point.status != PriceStatus::running) {
            Stop(p, PROCESS_DIVERGED);
            return;
        }
        // The end of this vertical is where the next horizontal step starts.
        px = x;
        py = y;
    }
}

void Show(Session& s, const PriceLayout& layout) {
    const ForecastState& f = s.model.forecast;
    const ForecastEntry& e = f.table[static_cast<std::size_t>(f.index)];
    // The fields are given in the order PriceMarket declares them. The demand model comes from the
    // firm's state, as the forecast entry does not hold one.
    const PriceMarket market{e.a1, e.a2, e.b1, f.sb, s.model.firm.demandModel};
    const shell::GraphScreen screen{.backdrop = WIN_GRAPH_COVER,
                                    .modes = layout.modes,
                                    .background = layout.background,
                                    .flushOnLeave = false};
    shell::GraphScreenEnter(screen, s.graphDriver);
    Process p{s, layout, market, PricePlotOf(layout, market),
              s.forecastMethod == 1 ? PriceMethod::cobweb : PriceMethod::halving};
    shell::PlayTone(p.soundOn(), 0, 0);
    DrawFrame(p);
    RunProcess(p, s.graphDriver == pc::VGA ? 120 : 70);
    // Waits for a key so that the result can be looked at. This relies on processResult being
    // PROCESS_FOUND before the run, as RunProcess does not set it for a found price.
    if (s.processResult == PROCESS_FOUND) shell::GraphReadKey();
    shell::GraphScreenLeave(screen);
}

}  // namespace

// r is the price per pixel column and q the quantity per pixel row. q is a whole number rounded
// up, so the curve fits: b1 = 1000 over 300 rows gives q = 4 and a curve 250 rows high. The lower
// limit of 1 keeps the divisions by q valid, the upper one keeps the cast within int16_t.
PricePlot PricePlotOf(const PriceLayout& layout, const PriceMarket& market) {
    PricePlot plot;
    plot.r = PriceZeroDemand(market) / PLOT_PIXELS;
    const double q = std::ceil(static_cast<double>(market.b1) / layout.quantityRows);
    plot.q = static_cast<int16_t>(std::clamp(q, 1.0, 32767.0));
    plot.baseY = layout.baseY;
    return plot;
}

int PriceX(const PricePlot& plot, double price) {
    // With p0 = 5, a price of 2.5 is 272.5 columns, rounded up to 273, so x is 313.
    return Clamped(std::ceil(price / plot.r) + LEFT, EDGE_X);
}

int PriceY(const PricePlot& plot, double quantity) {
    // Rows count downwards, so a larger quantity gives a smaller y: with baseY 400 and q = 4, a
    // quantity of 200 lies on row 350.
    return Clamped(plot.baseY - std::floor(quantity / plot.q), EDGE_Y);
}

int PriceYDeals(const PricePlot& plot, int16_t deals) {
    // The integer division drops the remainder, which for deals of 0 or more matches the floor in
    // PriceY: 199 deals with q = 4 are 49 rows.
    return Clamped(plot.baseY - deals / plot.q, EDGE_Y);
}

void PriceProcessShow(Session& s) {
    Show(s, PRICE_LAYOUT_200);
}

void PriceProcessShow480(Session& s) {
    Show(s, PRICE_LAYOUT_480);
}

}  // namespace dorv
