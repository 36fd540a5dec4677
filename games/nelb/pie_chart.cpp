/*
 * Lets the user pick one of two series and draws it as a pie for a turn of the shown block.
 * PieChooseSeries stores the choice in the session's pieMode; PieDrawTurn binds the history data,
 * enters graphics mode and runs the key loop. The drawing helpers read pieMode and pieColumn from
 * the session, so both must be set before DrawPie. The arrow keys change only the selected turn
 * and its number, and the pie follows on Enter.
 */
#include "nelb/pie_chart.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "chart.h"
#include "graph_screen.h"
#include "graphics.h"
#include "help.h"
#include "key_word.h"
#include "keyreader.h"
#include "keys.h"
#include "nelb/history_captions.h"
#include "nelb/history_graphs.h"
#include "nelb/topics.h"
#include "screen.h"
#include "video.h"

namespace nelb {
namespace {

constexpr uint8_t CURSOR_ATTR = 0x55, ERASE_ATTR = 0x11, MARKED_ATTR = 0x3E;

// One choice of the chooser and the chart rows it draws. Only the first `count` entries of rows
// are valid: the rest are filled with 0, which is itself the number of a real row.
struct PieRows {
    int16_t mode;
    int16_t captionRow;  // where the chooser's cursor stands
    int count;
    std::array<int, 5> rows;
};
// The order matters: RowsOf picks by fixed index, and the chooser starts on the first entry.
constexpr std::array<PieRows, 2> PIE_ROWS = {{
    {PIE_DEMAND_OFFER, ROW_TOTAL_OFFER, 2, {ROW_DEMAND_UNITS, ROW_TOTAL_OFFER}},
    {PIE_SHARES,
     ROW_MARKET_SHARE,
     5,
     {ROW_MARKET_SHARE, ROW_RIVAL_SHARE, ROW_RIVAL_SHARE + 1, ROW_RIVAL_SHARE + 2, ROW_RIVAL_SHARE + 3}},
}};

// Colours and patterns are indexed by slice number in both the pie and the legend, which is what
// ties a caption to its slice. Both arrays need as many entries as the largest count.
constexpr std::array<int, 5> SLICE_COLORS = {58, 60, 62, 59, 61};
constexpr std::array<int, 5> SLICE_PATTERNS = {pc::HATCH_FILL, pc::INTERLEAVE_FILL, pc::WIDE_DOT_FILL,
                                               pc::LINE_FILL, pc::LTSLASH_FILL};

// Drawn on page 1 (0 on the alternate display), background 0; the keys stay.
constexpr shell::GraphScreen PIE_SCREEN{
    .backdrop = 12, .page = shell::GraphPage::Behind, .background = 0, .flushOnLeave = false};

constexpr int OUTLINE_COLOR = 0x3F;
constexpr int CENTRE_X = 240, RADIUS_X = 230;
constexpr int LEGEND_BAR_X1 = 520, LEGEND_BAR_X2 = 570, LEGEND_TEXT_X = 470, LEGEND_VALUE_X = 530;
constexpr int NOTE_X = 10, LINE_DY = 14;
constexpr int TURN_BOX_X1 = 310, TURN_BOX_X2 = 350;

const PieRows& RowsOf(int16_t mode) {
    // Any mode other than PIE_SHARES falls back to demand and offer.
    return mode == PIE_SHARES ? PIE_ROWS[1] : PIE_ROWS[0];
}

// The centres of the top and bottom ellipses and their common vertical radius; the gap between the
// centres is the height of the cylinder.
struct PieShape {
    int upperY, lowerY, radiusY;
};

PieShape ShapeOf(int driver) {
    if (driver == pc::CGA) return {90, 110, 60};
    return {160, 200, tools::altDisplay ? 120 : 100};
}

void Text(int x, int y, int color, const char* text) {
    pc::setcolor(color);
    tools::VideoDrawText(x, y, text);
}

// The part of the pie a slice takes: of the sum of demand and offer, or a share in percent.
double SliceFraction(const Session& s, const PieRows& rows, int k) {
    const int column = s.pieColumn;
    const double v = tools::ChartValueOf(s.chart, rows.rows[static_cast<std::size_t>(k)], column);
    double fraction = 0;
    if (rows.mode == PIE_SHARES) {
        // Rows of this mode hold percentages, so 25 becomes 0.25.
        fraction = v / 100.0;
    } else {
        // Demand 1600 and offer 400 give slices of 0.8 and 0.2.
        const double sum = static_cast<double>(tools::ChartValueOf(s.chart, ROW_DEMAND_UNITS, column)) +
                           tools::ChartValueOf(s.chart, ROW_TOTAL_OFFER, column);
        if (sum > 0) fraction = v / sum;  // nothing to share: no slice
    }
    // The negated test also catches NaN, along with zero and negative values.
    if (!(fraction > 0)) return 0;
    return fraction > 1 ? 1 : fraction;
}

int Bottom() {
    // altDisplay works as a number here: with screenMaxY 479 and altDisplay 1 the notes start at
    // 479 - 45 - 30 = 404.
    return tools::screenMaxY - 45 - 30 * tools::altDisplay;
}

void DrawTurnNumber(const Session& s) {
    const int y = Bottom() + 2 * LINE_DY;
    // The old number is wiped first, because this is also called on its own, without a cleared
    // screen, when the turn changes.
    pc::setfillstyle(pc::SOLID_FILL, 0);
    pc::bar(TURN_BOX_X1, y - 3, TURN_BOX_X2, y + 10);
    char text[16];
    std::snprintf(text, sizeof text, "%2d", s.pieTurn);
    Text(TURN_BOX_X1 + 12, y, 0x3E, text);
}

void DrawLegend(const Session& s, const PieRows& rows) {
    const int a = tools::altDisplay;
    // The step between legend lines. A screenMaxX of 639 gives 12, or 24 with altDisplay 1; at 12
    // an entry of bar, caption and value takes 3 x 12 + 5 = 41 pixels.
    const int d = (tools::screenMaxX / 50) * (1 + a);
    int y = tools::screenMaxX > 300 ? 10 : 2;
    char text[48];
    for (int k = 0; k < rows.count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        pc::setfillstyle(SLICE_PATTERNS[i], SLICE_COLORS[i]);
        pc::bar(LEGEND_BAR_X1, y, LEGEND_BAR_X2, y + d / 2);
        y += d;
        Text(LEGEND_TEXT_X, y, SLICE_COLORS[i], CHART_CAPTIONS[static_cast<std::size_t>(rows.rows[i])]);
        y += d;
        std::snprintf(text, sizeof text, "%.2f",
                      static_cast<double>(tools::ChartValueOf(s.chart, rows.rows[i], s.pieColumn)));
        Text(LEGEND_VALUE_X, y, SLICE_COLORS[i], text);
        y += d + 5;
    }
}

void DrawNotes(const Session& s) {
    const int y = Bottom();
    Text(NOTE_X, y, 0x3C, "ESC - выход из режима графики");
    Text(NOTE_X, y + LINE_DY, 0x3B, "Стрелками <- и -> выберите номер партии и нажмите ввод");
    Text(NOTE_X, y + 2 * LINE_DY, 0x3D, "Номер БЛОКА:");
    char text[16];
    std::snprintf(text, sizeof text, "%d", s.shownBlock);
    // The label has 12 characters, so 13 cells of 8 pixels leave one blank before the number.
    Text(NOTE_X + 13 * 8, y + 2 * LINE_DY, 0x3D, text);
    Text(200, y + 2 * LINE_DY, 0x3E, "НОМЕР ПАРТИИ");
    DrawTurnNumber(s);
}

// The pie of pieColumn: the cylinder's outline, the slices on its top, the legend, the notes.
void DrawPie(const Session& s) {
    pc::cleardevice();
    const PieShape shape = ShapeOf(s.graphDriver);
    const PieRows& rows = RowsOf(s.pieMode);
    pc::setcolor(OUTLINE_COLOR);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    // The empty fill clears the inside of both ellipses. The lower one is drawn second and
    // overlaps the upper; the slices later cover the top again.
    pc::setfillstyle(pc::EMPTY_FILL, OUTLINE_COLOR);
    pc::fillellipse(CENTRE_X, shape.upperY, RADIUS_X, shape.radiusY);
    pc::fillellipse(CENTRE_X, shape.lowerY, RADIUS_X, shape.radiusY);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::line(CENTRE_X - RADIUS_X, shape.upperY, CENTRE_X - RADIUS_X, shape.lowerY);
    pc::line(CENTRE_X + RADIUS_X, shape.upperY, CENTRE_X + RADIUS_X, shape.lowerY);
    // From 180 to 360 degrees is the lower half of the ellipse, the front rim of the cylinder,
    // drawn thick like its sides.
    pc::ellipse(CENTRE_X, shape.lowerY, 180, 360, RADIUS_X, shape.radiusY);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    int angle = 0;
    for (int k = 0; k < rows.count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Whole degrees, rounded down: 0.8 gives 287 and 0.2 gives 71. The factor 359.9 keeps a
        // full slice at 359, so its start and end angles never coincide on the circle.
        const int span = static_cast<int>(std::floor(SliceFraction(s, rows, k) * 359.9));
        pc::setcolor(OUTLINE_COLOR);
        pc::setfillstyle(SLICE_PATTERNS[i], SLICE_COLORS[i]);
        pc::sector(CENTRE_X, shape.upperY, angle, angle + span, RADIUS_X, shape.radiusY);
        // Adding the rounded span makes the next slice begin exactly where this one ends; the
        // degrees lost in rounding stay as a gap after the last slice.
        angle += span;
    }
    DrawLegend(s, rows);
    DrawNotes(s);
    // Done last, so the first pie is complete before its page comes into view.
    pc::setvisualpage(1 - tools::altDisplay);
}

}  // namespace

int16_t PieChooseSeries(Session& s, int16_t x, int16_t y) {
    std::size_t k = 0;
    for (;;) {
        const auto row = static_cast<int16_t>(y + PIE_ROWS[k].captionRow);
        ui::ScrPutText(static_cast<int16_t>(x - 1), row, "  ", CURSOR_ATTR);
        ui::HelpSetTopic(topic::PIE_CHOOSER);
        const int key = ui::GetKey();
        // Erased before the key is handled, so no way out leaves the cursor behind. The two blanks
        // also cover column x, so the marked caption has to be written after them.
        ui::ScrPutText(static_cast<int16_t>(x - 1), row, "  ", ERASE_ATTR);
        if (key == ui::KEY_UP || key == ui::KEY_DOWN) {
            // Up and Down do the same, which works only while PIE_ROWS has two entries.
            k = 1 - k;
        } else if (key == ui::KEY_ENTER || key == ui::KEY_SPACE) {
            if (key == ui::KEY_SPACE) {
                ui::ScrPutText(x, row, SHOWN_CAPTIONS[static_cast<std::size_t>(PIE_ROWS[k].captionRow)],
                               MARKED_ATTR);
            }
            s.pieMode = PIE_ROWS[k].mode;
            return 0;
        } else if (key == ui::KEY_ESC) {
            // pieMode keeps its earlier value.
            return -1;
        }
    }
}

void PieDrawTurn(Session& s) {
    HistoryBindChart(s);
    shell::GraphScreenEnter(PIE_SCREEN, s.graphDriver);
    // Set after entering graphics, so that these are the values the drawing uses; chartBottom
    // becomes 479 - 168 = 311.
    if (tools::altDisplay) {
        tools::screenMaxY = 479;
        tools::chartBottom = static_cast<int16_t>(tools::screenMaxY - 168);
    }
    const tools::ChartBlockSpan block = HistoryBlockSpan(s, s.shownBlock);
    // A block of 3 columns from column 5 ends at 5 + 3 - 1 = 7.
    const int last = block.first + block.count - 1;
    s.pieColumn = static_cast<int16_t>(last);
    s.pieTurn = static_cast<int16_t>(block.count);
    DrawPie(s);
    for (;;) {
        const int code = ui::ConsoleCodeOf(ui::KeyWordRead());
        if (code == ui::SCAN_LEFT || code == ui::SCAN_RIGHT) {
            const int step = code == ui::SCAN_RIGHT ? 1 : -1;
            // Column and turn number move together, keeping pieColumn equal to block.first +
            // pieTurn - 1; the wrap at either end resets both.
            s.pieColumn = static_cast<int16_t>(s.pieColumn + step);
            s.pieTurn = static_cast<int16_t>(s.pieTurn + step);
            if (s.pieTurn > block.count) {
                s.pieTurn = 1;
                s.pieColumn = static_cast<int16_t>(block.first);
            } else if (s.pieTurn < 1) {
                s.pieTurn = static_cast<int16_t>(block.count);
                s.pieColumn = static_cast<int16_t>(last);
            }
            // The pie still shows the former turn until Enter redraws it.
            DrawTurnNumber(s);
        } else if (code == ui::KEY_ENTER) {
            DrawPie(s);
        } else if (code == ui::KEY_ESC) {
            break;
        }
    }
    shell::GraphScreenLeave(PIE_SCREEN);
}

}  // namespace nelb
