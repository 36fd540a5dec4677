// The research history and the plan history on the shell's paged table: window 8 with the block's
// market and parameter over the research table, window 17 with its segmentation; the plan table
// shows the run in play only.
#include <array>
#include <cstdio>

#include "chart.h"
#include "keys.h"
#include "klint/plan_report.h"
#include "klint/profile.h"
#include "klint/research_texts.h"
#include "klint/screens.h"
#include "klint/windows.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace klint {
namespace {

constexpr uint8_t HEADER_VALUE_ATTR = 0x5B;   // colour 11 on 5
constexpr uint8_t SEGMENT_TITLE_ATTR = 0x3E;  // on the box's top border
constexpr uint8_t SEGMENT_VALUE_ATTR = 0x34;
constexpr uint32_t NOTICE_MS = 1000;

// Indexed by the parameter number minus one; the order has to stay price, marketing, technology.
constexpr std::array<const char*, 3> SEGMENT_HEADINGS = {
    "           ЦЕНЫ ПРОДАЖИ ТОВАРА",
    "           ЗАТРАТЫ НА МАРКЕТИНГ",
    "   ЗАТРАТЫ НА ТЕХНОЛОГИЮ И КАЧЕСТВО ТОВАРА",
};
constexpr std::array<const char*, 3> SEGMENT_LABELS = {
    "   низкие     :  ", "   средние    :  ", "   высокие    :  "};

// Turns any block number into a usable index for the per-block arrays: numbers from 1 to
// RESEARCH_LAST_BLOCK pass unchanged, others, such as 0, become 1.
int BlockIndex(int block) {
    return block >= 1 && block <= RESEARCH_LAST_BLOCK ? block : 1;
}

// Window 8: the market and the parameter of the block shown.
void ShowHeader(const Session& s) {
    const ResearchHistory& h = s.model.researchHistory;
    const int b = BlockIndex(s.viewedBlock);
    // The window stays open while the user pages through blocks, so the previous names are wiped
    // before shorter ones are written.
    ui::WinClear(WIN_HISTORY_HEADER);
    ui::WinPutsAt(WIN_HISTORY_HEADER, 0, 0, "  ИССЛЕДУЕМЫЙ РЫНОК :   ");
    // Both captions are 24 columns long, so the values start at column 24 in their own attribute.
    ui::WinPutsAttrAt(WIN_HISTORY_HEADER, 24, 0, MarketLetter(h.blockMarket[b]), HEADER_VALUE_ATTR);
    ui::WinPutsAt(WIN_HISTORY_HEADER, 0, 2, "  ИССЛЕДУЕМЫЙ ПАРАМЕТР :");
    ui::WinPutsAttrAt(WIN_HISTORY_HEADER, 24, 2, ParameterName(h.blockParameter[b]), HEADER_VALUE_ATTR);
}

// Window 17 with the block's segmentation, or closed when it has none.
void ShowSegmentation(const Session& s) {
    const ResearchHistory& h = s.model.researchHistory;
    const int b = BlockIndex(s.viewedBlock);
    // Closing comes before the test so that a block without segmentation does not keep the box of
    // the block shown before it.
    ui::WinClose(WIN_SEGMENTATION);
    if (!ResearchHasSegmentation(h, b)) return;
    ui::WinOpenExploding(WIN_SEGMENTATION);
    // Written in screen coordinates because the title sits on the border, outside the window's
    // text area. Row 17 is the top edge of WIN_SEGMENTATION, so this must follow the opening,
    // which would paint over it.
    ui::ScrPutText(33, 17, " СЕГМЕНТАЦИЯ СПРОСА ", SEGMENT_TITLE_ATTR);
    // A parameter outside the known range falls back to price, which keeps the heading index
    // between 0 and 2.
    const int parameter = h.blockParameter[b] >= RESEARCH_PRICE && h.blockParameter[b] <= RESEARCH_TECHNOLOGY
                              ? h.blockParameter[b]
                              : RESEARCH_PRICE;
    ui::WinPutsAt(WIN_SEGMENTATION, 0, 0, SEGMENT_HEADINGS[static_cast<std::size_t>(parameter - 1)]);
    for (std::size_t i = 0; i < SEGMENT_LABELS.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        ui::WinPutsAt(WIN_SEGMENTATION, 0, row, SEGMENT_LABELS[i]);
        char text[32];
        // The fixed width of 7 lines up the decimal points of the three rows; 12.5 becomes three
        // spaces and 12.5. Row 0 holds the heading, so value i goes to row i + 1.
        std::snprintf(text, sizeof text, "%7.1f",
                      static_cast<double>(h.segmentation[static_cast<std::size_t>(b)][i]));
        ui::WinPutsAttrAt(WIN_SEGMENTATION, 17, row, text, SEGMENT_VALUE_ATTR);
    }
}

// Holds the program for the full delay before closing the window; keys are not read here in the
// meantime.
void ShowNotice(const char* text) {
    ui::WinOpenExploding(WIN_NOTICE);
    ui::WinPutsAt(WIN_NOTICE, 0, 1, text);
    pc::delay(NOTICE_MS);
    ui::WinClose(WIN_NOTICE);
}

}  // namespace

// The binding refers to the session's data, so the session must outlive it. blockNumber is the
// address of viewedBlock, which lets the chart see a block chosen later without a new binding.
tools::ChartBinding ResearchHistoryBinding(const Session& s) {
    tools::ChartBinding b;
    b.spec = &kResearchChartSpec;
    b.values = s.model.researchHistory.values;
    b.rowStride = RESEARCH_HISTORY_SLOTS;
    b.captions = RESEARCH_CAPTIONS;
    b.blockTable = s.model.researchHistory.blockStartTable;
    b.blockNumber = &s.viewedBlock;
    return b;
}

void HistoryShowTable(Session& s) {
    ResearchHistory& h = s.model.researchHistory;
    // The market and parameter of the run in play are copied into its block first, because
    // ShowHeader reads them from the history arrays and not from the run.
    const int current = BlockIndex(h.currentBlock);
    h.blockMarket[static_cast<std::size_t>(current)] = s.model.research.market;
    h.blockParameter[static_cast<std::size_t>(current)] = s.model.research.parameter;
    tools::ChartBind(s.historyChart, ResearchHistoryBinding(s));
    // Shared by reference with showBlock, so the header opens with its effect once and later
    // blocks only repaint its text.
    bool headerOpen = false;
    const shell::TurnPagedTableHooks hooks{
        .chart = &s.historyChart,
        .captions = RESEARCH_CAPTIONS,
        .currentBlock = h.currentBlock,
        .chosenBlock = &s.viewedBlock,
        .showBlock =
            [&s, &headerOpen] {
                if (!headerOpen) ui::WinOpenExploding(WIN_HISTORY_HEADER);
                headerOpen = true;
                ShowHeader(s);
                // Comes after the header and reopens its own window for each block, as its
                // presence depends on the block.
                ShowSegmentation(s);
            },
        .leave =
            [] {
                // Leaving closes both extra windows, whether or not the last block had a
                // segmentation.
                ui::WinClose(WIN_SEGMENTATION);
                ui::WinClose(WIN_HISTORY_HEADER);
            },
        .drawGraph = [&s](int16_t) { HistoryDrawGraph(s); },
    };
    shell::TurnPagedTableShow(kHistoryTable, hooks);
}

tools::ChartBinding PlanHistoryBinding(const Session& s) {
    tools::ChartBinding b;
    b.spec = &kPlanChartSpec;
    b.values = s.model.planHistory.values;
    b.rowStride = PLAN_HISTORY_SLOTS;
    b.captions = PLAN_CAPTIONS;
    b.blockTable = s.model.planHistory.blockStartTable;
    // The plan follows its own block number and not viewedBlock, so browsing the research history
    // has no effect on it.
    b.blockNumber = &s.model.planHistory.block;
    return b;
}

void HistoryShowPlan(Session& s) {
    tools::ChartBind(s.historyChart, PlanHistoryBinding(s));
    // The table gets a local copy to choose with, so planHistory.block cannot be changed through
    // it.
    int16_t shown = s.model.planHistory.block;
    // No graph routine is supplied here: F6 and the block choice are both answered with a short
    // notice, and other keys reaching otherKey do nothing.
    const shell::TurnPagedTableHooks hooks{
        .chart = &s.historyChart,
        .captions = PLAN_CAPTIONS,
        .currentBlock = s.model.planHistory.block,
        .chosenBlock = &shown,
        .otherKey =
            [](int16_t key) {
                if (key == ui::KEY_F6) ShowNotice("  Недостаточно точек для графика ");
            },
        .chooseBlock = [] { ShowNotice("    Сейчас идет первый блок"); },
    };
    shell::TurnPagedTableShow(kPlanHistoryTable, hooks);
}

}  // namespace klint
