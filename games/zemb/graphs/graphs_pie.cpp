// The pie diagram: the shares of the markets in play in one indicator of one good in one turn,
// drawn on the hidden page and then shown.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "chart.h"
#include "graphics.h"
#include "key_word.h"
#include "pc.h"
#include "video.h"
#include "zemb/game.h"
#include "zemb/graphs/graphs.h"

namespace zemb {
namespace {

constexpr int CENTER_X = 240;
constexpr int RADIUS_X = 230;
constexpr int OUTLINE_COLOR = 1;
constexpr int TEXT_COLOR = 1;
constexpr int NUMBER_COLOR = 4;
constexpr std::array<int, MAX_MARKETS> SECTOR_COLORS = {10, 12, 9, 13, 14};
constexpr std::array<int, MAX_MARKETS> SECTOR_PATTERNS = {pc::SOLID_FILL, pc::LTSLASH_FILL, pc::HATCH_FILL,
                                                          pc::XHATCH_FILL, pc::WIDE_DOT_FILL};
constexpr int KEY_ENTER = 13, KEY_ESC = 27;

// The measures that depend on the screen height; depth is the height of the rim.
struct PieShape {
    int centerY, radiusY, depth;
};

PieShape Shape(Session& s) {
    return GraphOnCga(s) ? PieShape{90, 60, 20} : PieShape{160, 100, 40};
}

// Turns are numbered from 1 and are used directly as table columns. A row or turn outside the
// table counts as 0; market itself is not checked and must be below MAX_MARKETS.
double MarketValue(Session& s, int market, int turn) {
    const int row = s.graphSeriesList.row[static_cast<std::size_t>(market)];
    if (row < 0 || row >= MARKET_TABLE_ROWS || turn < 1 || turn >= TURN_SLOTS) return 0;
    return s.BlockMarketTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(turn)];
}

// Rows of the bottom lines below the pie.
int BottomLine(Session& s, int i) {
    const PieShape p = Shape(s);
    const int pitch = GraphOnCga(s) ? 8 : tools::altDisplay ? 36 : 12;
    return p.centerY + p.depth + p.radiusY + (GraphOnCga(s) ? 5 : 8) + i * pitch;
}

void DrawTurnNumber(Session& s) {
    const int y = BottomLine(s, 1);
    // Colour 0 is the background: the bar wipes the old digits, which would otherwise show through
    // the new ones. This lets an arrow key change the number without redrawing the pie.
    pc::setfillstyle(pc::SOLID_FILL, 0);
    pc::bar(204, y, 204 + 16, y + (tools::altDisplay ? 32 : 8) - 1);
    char text[8];
    std::snprintf(text, sizeof text, "%2d", s.pieTurn);
    GraphText(204, y, NUMBER_COLOR, text);
}

void DrawPie(Session& s) {
    const int markets = MarketsInPlay(s.config);
    const PieShape p = Shape(s);
    pc::cleardevice();
    pc::setbkcolor(7);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    pc::setcolor(OUTLINE_COLOR);
    // The rim: the lower half-ellipse below the pie and the sides between them.
    pc::ellipse(CENTER_X, p.centerY + p.depth, 180, 360, RADIUS_X, p.radiusY);
    pc::line(CENTER_X - RADIUS_X, p.centerY, CENTER_X - RADIUS_X, p.centerY + p.depth);
    pc::line(CENTER_X + RADIUS_X, p.centerY, CENTER_X + RADIUS_X, p.centerY + p.depth);
    // The full outline is drawn even when all shares are 0, leaving an empty pie.
    pc::ellipse(CENTER_X, p.centerY, 0, 360, RADIUS_X, p.radiusY);

    const std::array<int, MAX_MARKETS> angles = PieSectorEnds(s, s.pieTurn);
    int start = 0;
    for (int m = 0; m < markets; ++m) {
        const int end = angles[static_cast<std::size_t>(m)];
        // Skips markets without a share and those whose share comes to less than one degree.
        if (end > start) {
            pc::setcolor(OUTLINE_COLOR);
            pc::setfillstyle(SECTOR_PATTERNS[static_cast<std::size_t>(m)],
                             SECTOR_COLORS[static_cast<std::size_t>(m)]);
            pc::sector(CENTER_X, p.centerY, start, end, RADIUS_X, p.radiusY);
        }
        start = end;
    }

    // Legend: per market a box in its pattern, the name and the value.
    const int pitch = GraphOnCga(s) ? 26 : tools::altDisplay ? 72 : 34;
    char text[32];
    for (int m = 0; m < markets; ++m) {
        const int y = 10 + m * pitch;
        pc::setfillstyle(SECTOR_PATTERNS[static_cast<std::size_t>(m)],
                         SECTOR_COLORS[static_cast<std::size_t>(m)]);
        pc::bar(480, y, 500, y + 10);
        pc::setcolor(OUTLINE_COLOR);
        pc::rectangle(480, y, 500, y + 10);
        std::string name(s.config.marketNames[static_cast<std::size_t>(m)].data());
        // For an all-blank name the search gives npos, and erase then removes the whole name.
        name.erase(0, name.find_first_not_of(' '));
        GraphText(510, y + 1, TEXT_COLOR, name.c_str());
        std::snprintf(text, sizeof text, "%.0f", MarketValue(s, m, s.pieTurn));
        GraphText(510, y + 1 + pitch / 2, NUMBER_COLOR, text);
    }

    GraphText(10, BottomLine(s, 0), TEXT_COLOR, "Стрелками <- и -> выберите номер партии и нажмите ввод");
    GraphText(100, BottomLine(s, 1), TEXT_COLOR, "НОМЕР ПАРТИИ");
    DrawTurnNumber(s);
    GraphText(10, BottomLine(s, 2), TEXT_COLOR, "ESC - выход из режима графики");
}

}  // namespace

std::array<double, MAX_MARKETS> PieShares(Session& s, int turn) {
    std::array<double, MAX_MARKETS> shares{};
    const int markets = MarketsInPlay(s.config);
    double sum = 0;
    for (int m = 0; m < markets; ++m) sum += MarketValue(s, m, turn);
    // Avoids the division by 0; entries past the markets in play stay 0 as well.
    if (sum == 0) return shares;
    for (int m = 0; m < markets; ++m) shares[static_cast<std::size_t>(m)] = MarketValue(s, m, turn) / sum;
    return shares;
}

std::array<int, MAX_MARKETS> PieSectorEnds(Session& s, int turn) {
    const std::array<double, MAX_MARKETS> shares = PieShares(s, turn);
    const int markets = MarketsInPlay(s.config);
    std::array<int, MAX_MARKETS> ends{};
    int angle = 0;
    for (int m = 0; m < markets; ++m) {
        const auto i = static_cast<std::size_t>(m);
        // Each share is cut to whole degrees and added to the previous end. Values 1, 1, 1, 1 and
        // 3 give ends 51, 102, 153 and 204; the fifth would end at 358 and is set to 360.
        angle += static_cast<int>(std::trunc(shares[i] * 360));
        // With five markets the last closes the circle (the whole parts lose a few degrees).
        if (m == MAX_MARKETS - 1 && shares[i] > 0) angle = 360;
        ends[i] = std::clamp(angle, 0, 360);
    }
    return ends;
}

void ChartDrawPie(Session& s) {
    // Any other list would not hold one row per market.
    if (s.graphSeriesList.count != GRAPH_PIE_SET) return;
    const int turns = std::min<int>(s.turnsPlayed, MAX_TURNS);
    if (turns < 1) return;
    // Starts at the latest turn.
    s.pieTurn = static_cast<int16_t>(turns);
    shell::GraphScreenEnter(GRAPH_SCREEN, s.graphDriver);
    int visiblePage = 0;
    for (bool redraw = true;;) {
        if (redraw) {
            // The pages are 0 and 1, so this picks the one not on show. The pie is finished there
            // before the switch, and a half-drawn picture is never seen.
            const int hidden = 1 - visiblePage;
            pc::setactivepage(hidden);
            DrawPie(s);
            pc::setvisualpage(hidden);
            visiblePage = hidden;
            redraw = false;
        }
        const uint16_t key = shell::GraphReadKey();
        // The low byte is the character and the high byte the scan code; arrow keys have character
        // 0 and are known by the scan code alone.
        const int ascii = key & 0xFF;
        const int scan = key >> 8;
        if (ascii == KEY_ESC) break;
        // The arrows change only the number; the pie keeps showing the earlier turn until Enter
        // redraws it.
        if (ascii == KEY_ENTER) {
            redraw = true;
        } else if (ascii == 0 && (scan == ui::SCAN_LEFT || scan == ui::SCAN_RIGHT)) {
            s.pieTurn = static_cast<int16_t>(scan == ui::SCAN_LEFT ? s.pieTurn - 1 : s.pieTurn + 1);
            // The choice wraps around: with 12 turns, left from 1 gives 0 and so 12, and right
            // from 12 gives 13 and so 1.
            if (s.pieTurn < 1) s.pieTurn = static_cast<int16_t>(turns);
            if (s.pieTurn > turns) s.pieTurn = 1;
            pc::setactivepage(visiblePage);
            DrawTurnNumber(s);
        }
    }
    // The loop can end on page 1, so both pages go back to 0 before graphics is left.
    pc::setactivepage(0);
    pc::setvisualpage(0);
    shell::GraphScreenLeave(GRAPH_SCREEN);
}

}  // namespace zemb
