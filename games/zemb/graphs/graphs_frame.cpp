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

GraphSeriesList graphSeriesList;
std::array<shell::GraphRange, GRAPH_MAX_SERIES> graphSeries{};
shell::GraphCommon graphCommon;
int16_t commonScaleFlag = 0;
int16_t graphXStep = 0;
int16_t pieTurn = 1;

namespace {

constexpr int AXIS_THICK = pc::THICK_WIDTH;
constexpr int GRID_COLOR = 9;
constexpr int LABEL_COLOR = 4;
constexpr int CAPTION_COLOR = 1;

int SeriesCount() {
    return std::clamp<int>(graphSeriesList.count, 0, GRAPH_MAX_SERIES);
}

int Divisions() {
    return 10 - 5 * tools::altDisplay;
}

// Horizontal divisions: 5 on a screen lower than 340 pixels.
int HorizontalDivisions() {
    return tools::screenMaxY < 340 ? 5 : Divisions();
}

void SetSeriesLine(int s) {
    pc::setlinestyle(GraphOnCga() ? s % 4 : pc::SOLID_LINE, 0, pc::THICK_WIDTH);
}

}  // namespace

bool GraphOnCga() {
    return graphDriver == pc::CGA;
}

void GraphSetFrame(int16_t left, int16_t right) {
    tools::chartLeft = left;
    tools::chartRight = right;
    tools::chartTop = GRAPH_TOP;
    tools::chartBottom = shell::GraphFrameBottom(tools::screenMaxY);
}

void GraphComputeRanges(const shell::GraphValues& table, int first, int count, bool common) {
    const int n = SeriesCount();
    const int height = tools::chartBottom - tools::chartTop;
    for (int s = 0; s < n; ++s) {
        graphSeries[static_cast<std::size_t>(s)] = shell::GraphSeriesRange(
            table, graphSeriesList.row[static_cast<std::size_t>(s)], first, count, height);
    }
    graphCommon = {};
    if (common && n > 0) {
        graphCommon = shell::GraphCommonRange(std::span(graphSeries).first(static_cast<std::size_t>(n)),
                                              tools::chartTop, tools::chartBottom, table.marker);
    }
}

int GraphPointY(double value, double base, double scale) {
    const double offset = std::trunc((value - base) * scale);
    const double y = tools::chartBottom - offset;
    return static_cast<int>(std::clamp<double>(y, tools::chartTop, tools::chartBottom));
}

void GraphText(int x, int y, int color, const char* text) {
    pc::setcolor(color);
    tools::VideoDrawText(x, y, text);
}

void GraphDrawGrid(bool labels) {
    const int a = tools::altDisplay;
    const int left = tools::chartLeft, right = tools::chartRight;
    const int top = tools::chartTop, bottom = tools::chartBottom;
    const int rows = HorizontalDivisions();
    const int stepY = (bottom - top) / rows;
    const int stepX = (right - left) / Divisions();

    pc::setcolor(GRID_COLOR);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    for (int i = 1; i <= rows; ++i) {
        const int y = bottom - i * stepY;
        pc::line(left, y, right, y);
        if (a == 1) pc::line(left, y + 1, right, y + 1);
    }
    for (int x = left + stepX; stepX > 0 && x <= right; x += stepX) pc::line(x, top, x, bottom);

    pc::setcolor(8 + a);
    pc::setlinestyle(pc::SOLID_LINE, 0, AXIS_THICK);
    pc::line(left, top - 5, left, bottom);
    pc::line(left, bottom, right + 5, bottom);
    GraphText(500, bottom - 5 * a + 10, CAPTION_COLOR, "N партии");

    if (!labels) return;
    char text[32];
    for (int i = 0; i <= rows; ++i) {
        const double value =
            graphCommon.min + i * (static_cast<double>(graphCommon.max) - graphCommon.min) / rows;
        std::snprintf(text, sizeof text, "%8.1f", value);
        GraphText(0, bottom - i * stepY - 4, LABEL_COLOR, text);
    }
}

void GraphDrawLines(const shell::GraphValues& table, int first, int lastIndex, bool common) {
    const int n = SeriesCount();
    const int labelStep = lastIndex > 10 ? lastIndex / 10 : 1;
    auto value = [&](int s, int j) -> double {
        const long at =
            static_cast<long>(graphSeriesList.row[static_cast<std::size_t>(s)]) * table.rowStride + first + j;
        if (at < 0 || at >= static_cast<long>(table.values.size())) return 0;
        return table.values[static_cast<std::size_t>(at)];
    };
    char text[16];
    for (int s = 0; s < n; ++s) {
        const shell::GraphRange& r = graphSeries[static_cast<std::size_t>(s)];
        const double base = common ? graphCommon.min : r.min;
        int x = tools::chartLeft;
        int y = GraphPointY(value(s, 0), base, r.scale);
        if (s == 0) GraphText(x, tools::chartBottom + 5, LABEL_COLOR, "1");
        for (int j = 1; j <= lastIndex; ++j) {
            const int x2 = tools::chartLeft + j * graphXStep;
            const int y2 = GraphPointY(value(s, j), base, r.scale);
            pc::setcolor(seriesColors[static_cast<std::size_t>(s % 4)]);
            SetSeriesLine(s);
            pc::line(x, y, x2, y2);
            if (s == 0 && j % labelStep == 0) {
                std::snprintf(text, sizeof text, "%d", j + 1);
                GraphText(x2, tools::chartBottom + 5, LABEL_COLOR, text);
            }
            x = x2;
            y = y2;
        }
    }
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
}

void GraphDrawLegend(const std::array<const char*, GRAPH_MAX_SERIES>& names) {
    const int a = tools::altDisplay;
    const int rowHeight = 12 * (a + 1);
    int y = 10;
    char text[32];
    for (int s = 0; s < SeriesCount(); ++s) {
        const auto i = static_cast<std::size_t>(s);
        const int color = seriesColors[i % 4];
        pc::setcolor(color);
        SetSeriesLine(s);
        pc::line(500, y + 5 * a, 550, y + 5 * a);
        pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
        y += rowHeight / 2;
        // The name without its blanks, moved left where it would run past the screen's edge.
        const char* name = names[i] != nullptr ? names[i] : "";
        while (*name == ' ') ++name;
        std::size_t length = std::strlen(name);
        while (length > 0 && name[length - 1] == ' ') --length;
        const std::string shown(name, length);
        const int nameX = std::min<int>(460, tools::screenMaxX + 1 - 8 * static_cast<int>(length));
        GraphText(std::max(nameX, 0), y, color, shown.c_str());
        y += rowHeight;
        GraphText(500, y, color, "min=");
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(graphSeries[i].min));
        GraphText(540, y, color, text);
        y += rowHeight;
        GraphText(500, y, color, "max=");
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(graphSeries[i].max));
        GraphText(540, y, color, text);
        y += rowHeight + 5;
    }
}

}  // namespace zemb
