/*
 * Shows a block's indicator values as pages of turn columns and runs the key loop that pages,
 * changes the block and starts graphs. TurnPagedTableShow holds the state, the chosen block and
 * the page; the TurnPage functions compute pages without drawing. Each round of the loop looks up
 * the block's span, redraws the page from the chart, waits for a key and changes block or page for
 * the next round. Captions and heading are not part of that redraw, so a step that paints over
 * them has to put them back itself.
 */
#include "turn_paged_table.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "chart.h"
#include "conio.h"
#include "cursor.h"
#include "graph_picture.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace shell {
namespace {

// The graph's step divides by the turns less one, so a single turn would divide by zero.
constexpr int MIN_GRAPH_TURNS = 2;

void PaintKeyLine(int16_t context) {
    if (context >= 0 && ui::hooks.keyLegendPainter) ui::hooks.keyLegendPainter(context);
}

tools::ChartBlockSpan SpanOf(const tools::ChartState& chart, int16_t block) {
    return tools::ChartBlockRangeOf(tools::ChartSpec(chart).blockRule, chart.binding.blockTable, block);
}

// Into the title's gap of three cells; again over the number shown before.
void ShowBlockNumber(const TurnPagedTable& t, int16_t block, bool again) {
    // Padding to three cells wipes the digits of a longer number: 5 shown over 12 is written as
    // "5" and two blanks.
    char text[16];
    std::snprintf(text, sizeof text, again ? "%-3d" : "%d", block);
    ui::ScrPutText(t.blockNumber.col, t.blockNumber.row, text,
                   t.blockNumberAttr != 0 ? t.blockNumberAttr : t.attr);
}

// Turns count from 1 and chart columns from span.first, so turn i is read at span.first + i - 1.
// With numberCol 26 and columnWidth 8, page 6 .. 11 puts turn 7 at window column 34. An empty page
// (last below first) draws nothing.
void ShowPage(const tools::ChartState& chart, const TurnPagedTable& t, const TurnPagedTableHooks& h,
              const tools::ChartBlockSpan& span, TurnPage page) {
    const std::size_t rows = h.captions.size();
    char text[32];
    for (int i = page.first; i <= page.last; ++i) {
        const int col = t.numberCol + t.columnWidth * (i - page.first);
        std::snprintf(text, sizeof text, t.numberFormat, i - 1 + t.numberBase);
        ui::WinPutsAttrAt(t.window, col, t.heading.row, text, t.attr);
        for (std::size_t k = 0; k < rows; ++k) {
            const float v = tools::ChartValueOf(chart, static_cast<int>(k), span.first + i - 1);
            // The hook's text goes first, even for a missing value; then the missing text, then
            // the number. All three are cut to 31 characters by the buffer.
            const char* own = h.valueText ? h.valueText(k, v) : nullptr;
            if (own != nullptr) {
                std::snprintf(text, sizeof text, "%s", own);
            } else if (tools::ChartValueMissing(chart, v)) {
                std::snprintf(text, sizeof text, "%s", t.missingText);
            } else {
                std::snprintf(text, sizeof text, t.valueFormat, static_cast<double>(v));
            }
            ui::WinPutsAttrAt(t.window, col + t.valueShift, t.captions.row + static_cast<int>(k), text,
                              t.attr);
        }
    }
}

void ShowHeading(const TurnPagedTable& t) {
    ui::WinPutsAttrAt(t.window, t.heading.col, t.heading.row, t.headingText,
                      t.headingAttr != 0 ? t.headingAttr : t.attr);
}

void ClearValues(const TurnPagedTable& t) {
    const ui::WindowSlot& w = ui::WindowAt(t.window);
    // The columns inside the frame from clearCol to the right edge: x1 = 0, x2 = 79 and clearCol =
    // 29 give 49 blanks. Without this, a new block with fewer turns would leave the old block's
    // values in the columns its page does not reach.
    const int width = w.x2 - w.x1 - 1 - t.clearCol;
    if (width <= 0) return;
    const std::string blanks(static_cast<std::size_t>(width), ' ');
    for (int row = t.clearFirstRow; row <= t.clearLastRow; ++row) {
        ui::WinPutsAttrAt(t.window, t.clearCol, row, blanks.c_str(), t.attr);
    }
}

// A graph key: the notice for too few turns, or the picker and the game's graph. True when drawn.
bool ShowGraph(const TurnPagedTable& t, const TurnPagedTableHooks& h, const TurnTableGraphKey& g, int count) {
    if (count < MIN_GRAPH_TURNS) {
        ui::WinOpenExploding(t.tooFewWindow);
        ui::WinPutsAt(t.tooFewWindow, t.tooFewPlace.col, t.tooFewPlace.row, t.tooFewText);
        pc::delay(t.tooFewMs);
        ui::WinClose(t.tooFewWindow);
        return false;
    }
    if (g.topic != nullptr) ui::HelpSetTopic(g.topic);
    PaintKeyLine(g.keyLine);
    static const IndicatorPicker defaultPicker{};
    const bool picked = ChartPickIndicators(*h.chart, g.picker != nullptr ? *g.picker : defaultPicker,
                                            t.pickPlace.col, t.pickPlace.row, h.captions);
    if (picked) {
        tools::chartRight = GRAPH_RIGHT;
        // Whole units only, the remainder staying free at the right: a width of 500 with 8 turns
        // gives a step of 71, so the last turn lies 497 from the left. The check for too few turns
        // keeps the divisor at 1 or more.
        h.chart->chartTurnStep = static_cast<int16_t>((GRAPH_RIGHT - tools::chartLeft) / (count - 1));
        if (h.drawGraph) h.drawGraph(g.key);
    }
    // Needed after a cancelled pick as well, since the picker has worked over the captions in
    // either case.
    TurnPagedTableShowCaptions(t, h.captions);
    if (picked) ui::CursorHide();
    return picked;
}

}  // namespace

// A block without turns gives 1 .. 0, which ShowPage treats as empty.
TurnPage TurnPageFirst(const TurnPagedTable& table, int count) {
    return {1, std::min<int>(table.pageTurns, count)};
}

// Only this page may have a length of its own; Left and Right go on from it in steps of pageTurns
// - 1.
TurnPage TurnPageChosen(const TurnPagedTable& table, int count) {
    const int turns = table.chosenPageTurns > 0 ? table.chosenPageTurns : table.pageTurns;
    return {1, std::min(turns, count)};
}

// Six turns a page make a step of 5, so one turn stays in view: 6 .. 11 becomes 1 .. 6. first is
// limited before last is derived from it, so 4 .. 9 also leads to a full page 1 .. 6.
TurnPage TurnPageLeft(const TurnPagedTable& table, TurnPage page, int count) {
    const int step = table.pageTurns - 1;
    page.first = std::max(page.first - step, 1);
    page.last = std::min(page.first + step, count);
    return page;
}

// Here last is limited first and first follows from it: of 14 turns, 6 .. 11 becomes 9 .. 14,
// again a full page. A block of no more turns than the step has just one page, which starts at 1.
TurnPage TurnPageRight(const TurnPagedTable& table, TurnPage page, int count) {
    const int step = table.pageTurns - 1;
    page.last = std::min(page.last + step, count);
    page.first = count <= step ? 1 : page.last - step;
    return page;
}

// A null caption is written as empty text but keeps its row, so the later captions still stand
// beside their values.
void TurnPagedTableShowCaptions(const TurnPagedTable& t, std::span<const char* const> captions) {
    for (std::size_t k = 0; k < captions.size(); ++k) {
        ui::WinPutsAttrAt(t.window, t.captions.col, t.captions.row + static_cast<int>(k),
                          captions[k] != nullptr ? captions[k] : "", t.attr);
    }
}

void TurnPagedTableShowAgain(const TurnPagedTable& t, std::span<const char* const> captions, int16_t block) {
    ShowBlockNumber(t, block, true);
    ShowHeading(t);
    TurnPagedTableShowCaptions(t, captions);
}

int16_t TurnPagedTableShow(const TurnPagedTable& t, const TurnPagedTableHooks& h) {
    int16_t localBlock = h.currentBlock;
    // A reference, so that a new block is seen here whichever way it is set. The chooseBlock hook
    // has no argument or result and can report its choice only through chosenBlock.
    int16_t& chosen = h.chosenBlock != nullptr ? *h.chosenBlock : localBlock;
    chosen = h.firstBlock != 0 ? h.firstBlock : h.currentBlock;
    tools::ChartBlockSpan span = SpanOf(*h.chart, chosen);
    // Leaves before the window is opened, so there is nothing to close. Without the hook the table
    // opens with an empty page.
    if (span.count == 0 && h.emptyBlock) {
        h.emptyBlock();
        return ui::KEY_ESC;
    }
    ui::WinOpen(t.window);
    ShowBlockNumber(t, chosen, false);
    if (h.showBlock) h.showBlock();
    ShowHeading(t);
    TurnPagedTableShowCaptions(t, h.captions);
    TurnPage page = TurnPageFirst(t, span.count);
    for (;;) {
        PaintKeyLine(t.keyLine);
        if (t.topic != nullptr) ui::HelpSetTopic(t.topic);
        // Looked up again each round because F4 may have changed the block; the limit on last then
        // keeps the page from reading columns past the block's end.
        span = SpanOf(*h.chart, chosen);
        page.last = std::min(page.last, span.count);
        ShowPage(*h.chart, t, h, span, page);
        const int16_t key = ui::GetKey();
        if (key == ui::KEY_ESC) {
            if (h.leave) h.leave();
            ui::WinClose(t.window);
            pc::normvideo();
            pc::textbackground(t.leaveBackground);
            pc::textcolor(t.leaveText);
            return key;
        }
        if (key == ui::KEY_LEFT) {
            page = TurnPageLeft(t, page, span.count);
        } else if (key == ui::KEY_RIGHT) {
            page = TurnPageRight(t, page, span.count);
        } else if (key == ui::KEY_F4) {
            PaintKeyLine(t.chooserKeyLine);
            if (h.chooseBlock) {
                h.chooseBlock();
            } else if (t.chooser != nullptr) {
                BlockChoose(*t.chooser, h.currentBlock, chosen);
            }
            // Done whatever the chooser did, so F4 returns to the first page even when the block
            // stays the same.
            page = TurnPageChosen(t, SpanOf(*h.chart, chosen).count);
            ShowBlockNumber(t, chosen, true);
            ClearValues(t);
            if (h.showBlock) h.showBlock();
        } else {
            const auto graph =
                std::find_if(t.graphs.begin(), t.graphs.end(),
                             [key](const TurnTableGraphKey& g) { return g.key != 0 && g.key == key; });
            if (graph != t.graphs.end()) {
                if (ShowGraph(t, h, *graph, span.count) && graph->firstPageAfter) {
                    page = TurnPageFirst(t, SpanOf(*h.chart, chosen).count);
                }
            } else if (h.endKey && h.endKey(key)) {
                // On this way out neither the leave hook nor the reset of the console's colours
                // runs.
                return key;
            } else if (h.otherKey) {
                h.otherKey(key);
            }
        }
    }
}

}  // namespace shell
