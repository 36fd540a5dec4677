// The parts the enterprise game's graphs share: frame, ranges, grid, polylines and legend.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "chart.h"
#include "graph_screen.h"
#include "graphics.h"
#include "pc.h"
#include "video.h"
#include "zemb/game.h"
#include "zemb/graphs/graphs.h"

namespace zemb {

namespace {

// Draws the parts the graphs have in common, working through shared state instead of return
// values. GraphSetFrame stores the plot area in the chart globals, and GraphComputeRanges takes
// the plot height from them to fill the session's series ranges and common range. Grid, polylines
// and legend then read those ranges, so frame and ranges must be set first. The caller also sets
// the series list and graphXStep before the lines are drawn.
constexpr int AXIS_THICK = pc::THICK_WIDTH;
constexpr int GRID_COLOR = 9;
constexpr int LABEL_COLOR = 4;
constexpr int CAPTION_COLOR = 1;

// Clamping the stored count keeps the loops over the fixed-size series arrays in bounds; a
// negative count draws nothing.
int SeriesCount(Session& s) {
    return std::clamp<int>(s.graphSeriesList.count, 0, GRAPH_MAX_SERIES);
}

// 10 divisions when altDisplay is 0, 5 when it is 1.
int Divisions() {
    return 10 - 5 * tools::altDisplay;
}

// Horizontal divisions: 5 on a screen lower than 340 pixels.
int HorizontalDivisions() {
    return tools::screenMaxY < 340 ? 5 : Divisions();
}

// On CGA the series are told apart by line style, elsewhere by colour alone. The modulo stays
// within the four built-in styles 0 to 3, so series 4 looks like series 0.
void SetSeriesLine(Session& s, int series) {
    pc::setlinestyle(GraphOnCga(s) ? series % 4 : pc::SOLID_LINE, 0, pc::THICK_WIDTH);
}

}  // namespace

bool GraphOnCga(Session& s) {
    return s.graphDriver == pc::CGA;
}

void GraphSetFrame(int16_t left, int16_t right) {
    tools::chartLeft = left;
    tools::chartRight = right;
    tools::chartTop = GRAPH_TOP;
    // The bottom follows the screen height, so graphics mode must be entered before the frame is
    // set.
    tools::chartBottom = shell::GraphFrameBottom(tools::screenMaxY);
}

void GraphComputeRanges(Session& s, const shell::GraphValues& table, int first, int count, bool common) {
    const int n = SeriesCount(s);
    const int height = tools::chartBottom - tools::chartTop;
    for (int k = 0; k < n; ++k) {
        s.graphSeries[static_cast<std::size_t>(k)] = shell::GraphSeriesRange(
            table, s.graphSeriesList.row[static_cast<std::size_t>(k)], first, count, height);
    }
    // Cleared first, so a graph without a common scale doesn't keep the range of an earlier one.
    s.graphCommon = {};
    if (common && n > 0) {
        s.graphCommon = shell::GraphCommonRange(std::span(s.graphSeries).first(static_cast<std::size_t>(n)),
                                                tools::chartTop, tools::chartBottom, table.marker);
    }
}

// Screen y grows downwards, hence the subtraction: with bottom 300, base 0 and scale 2.5 the value
// 50 gives 300 - 125 = 175. The clamp comes before the cast to int, so a huge offset can't
// overflow the conversion.
int GraphPointY(double value, double base, double scale) {
    const double offset = std::trunc((value - base) * scale);
    const double y = tools::chartBottom - offset;
    return static_cast<int>(std::clamp<double>(y, tools::chartTop, tools::chartBottom));
}

void GraphText(int x, int y, int color, const char* text) {
    pc::setcolor(color);
    tools::VideoDrawText(x, y, text);
}

void GraphDrawGrid(Session& s, bool labels) {
    const int a = tools::altDisplay;
    const int left = tools::chartLeft, right = tools::chartRight;
    const int top = tools::chartTop, bottom = tools::chartBottom;
    const int rows = HorizontalDivisions();
    // Whole pixels: a plot from 10 to 315 in 10 rows gives a step of 30, and the 5 left over stay
    // at the top.
    const int stepY = (bottom - top) / rows;
    // The vertical lines divide the width evenly and are not tied to graphXStep, so they need not
    // fall on the turns.
    const int stepX = (right - left) / Divisions();

    pc::setcolor(GRID_COLOR);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    for (int i = 1; i <= rows; ++i) {
        const int y = bottom - i * stepY;
        pc::line(left, y, right, y);
        if (a == 1) pc::line(left, y + 1, right, y + 1);
    }
    // A plot narrower than its divisions gives step 0, which would loop forever without the test.
    for (int x = left + stepX; stepX > 0 && x <= right; x += stepX) pc::line(x, top, x, bottom);

    pc::setcolor(8 + a);
    pc::setlinestyle(pc::SOLID_LINE, 0, AXIS_THICK);
    pc::line(left, top - 5, left, bottom);
    pc::line(left, bottom, right + 5, bottom);
    GraphText(500, bottom - 5 * a + 10, CAPTION_COLOR, "N партии");

    if (!labels) return;
    char text[32];
    for (int i = 0; i <= rows; ++i) {
        // Row i stands for an even share of the common range: from 0 to 500 in 10 rows, row 3 is
        // 150.
        const double value =
            s.graphCommon.min + i * (static_cast<double>(s.graphCommon.max) - s.graphCommon.min) / rows;
        std::snprintf(text, sizeof text, "%8.1f", value);
        GraphText(0, bottom - i * stepY - 4, LABEL_COLOR, text);
    }
}

void GraphDrawLines(Session& s, const shell::GraphValues& table, int first, int lastIndex, bool common) {
    const int n = SeriesCount(s);
    // Thins the turn numbers on long graphs: lastIndex 35 gives step 3 and the numbers 1, 4, 7 and
    // so on.
    const int labelStep = lastIndex > 10 ? lastIndex / 10 : 1;
    // The table is one flat run of rows: row 2 with stride 40, first 1 and j 3 is element 84. The
    // bounds test covers the whole table, not one row, so first + lastIndex must stay below the
    // stride.
    auto value = [&](int k, int j) -> double {
        const long at =
            static_cast<long>(s.graphSeriesList.row[static_cast<std::size_t>(k)]) * table.rowStride + first +
            j;
        if (at < 0 || at >= static_cast<long>(table.values.size())) return 0;
        return table.values[static_cast<std::size_t>(at)];
    };
    char text[16];
    for (int k = 0; k < n; ++k) {
        const shell::GraphRange& r = s.graphSeries[static_cast<std::size_t>(k)];
        // Only the base is switched here. In the common form r.scale already holds the common
        // scale, so GraphComputeRanges must have been called with the same value of common.
        const double base = common ? s.graphCommon.min : r.min;
        int x = tools::chartLeft;
        int y = GraphPointY(value(k, 0), base, r.scale);
        if (k == 0) GraphText(x, tools::chartBottom + 5, LABEL_COLOR, "1");
        for (int j = 1; j <= lastIndex; ++j) {
            const int x2 = tools::chartLeft + j * s.graphXStep;
            const int y2 = GraphPointY(value(k, j), base, r.scale);
            // Set again for each segment, because GraphText changes the drawing colour.
            pc::setcolor(s.seriesColors[static_cast<std::size_t>(k % 4)]);
            SetSeriesLine(s, k);
            pc::line(x, y, x2, y2);
            if (k == 0 && j % labelStep == 0) {
                std::snprintf(text, sizeof text, "%d", j + 1);
                GraphText(x2, tools::chartBottom + 5, LABEL_COLOR, text);
            }
            x = x2;
            y = y2;
        }
    }
    // Back to a thin solid line, so later drawing doesn't inherit the thick or patterned one.
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
}

void GraphDrawLegend(Session& s, const std::array<const char*, GRAPH_MAX_SERIES>& names) {
    const int a = tools::altDisplay;
    // One series takes half a row, three rows and 5 pixels: 47 pixels when altDisplay is 0, 89
    // when it is 1.
    const int rowHeight = 12 * (a + 1);
    int y = 10;
    char text[32];
    for (int k = 0; k < SeriesCount(s); ++k) {
        const auto i = static_cast<std::size_t>(k);
        const int color = s.seriesColors[i % 4];
        pc::setcolor(color);
        SetSeriesLine(s, k);
        pc::line(500, y + 5 * a, 550, y + 5 * a);
        pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
        y += rowHeight / 2;
        // The name without its blanks, moved left where it would run past the screen's edge.
        const char* name = names[i] != nullptr ? names[i] : "";
        while (*name == ' ') ++name;
        std::size_t length = std::strlen(name);
        while (length > 0 && name[length - 1] == ' ') --length;
        const std::string shown(name, length);
        // Characters are 8 pixels wide: on a 640-pixel screen a name of 30 starts at 640 - 240 =
        // 400 instead of 460. Beyond 80 characters the result is negative and is raised to 0
        // below.
        const int nameX = std::min<int>(460, tools::screenMaxX + 1 - 8 * static_cast<int>(length));
        GraphText(std::max(nameX, 0), y, color, shown.c_str());
        y += rowHeight;
        GraphText(500, y, color, "min=");
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(s.graphSeries[i].min));
        GraphText(540, y, color, text);
        y += rowHeight;
        GraphText(500, y, color, "max=");
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(s.graphSeries[i].max));
        GraphText(540, y, color, text);
        y += rowHeight + 5;
    }
}

}  // namespace zemb
