// The dynamics chart: up to four indicator series (five where the game's row says so) of a game's
// history over the turns of one block, as 3-D bars or 3-D ribbons on receding depth planes.
// A game keeps a ChartState, binds its tables into it (ChartBind), fills its ChartSlotTable with its
// picker and calls ChartShowBars / ChartShowLines from its own graph screen while its chartNextView
// asks for them.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "chart_trace.h"
#include "graphics.h"

namespace tools {

// Plot area shared with the games' start-ups and their own graph screens (the display's layout,
// as altDisplay is, not the chart's state).
extern int16_t screenMaxX;
extern int16_t screenMaxY;
extern int16_t chartLeft;
extern int16_t chartRight;
extern int16_t chartTop;
extern int16_t chartBottom;

constexpr int CHART_MAX_SLOTS = 5;
constexpr int CHART_DEPTH = 25;  // pixels in x and in y per depth plane

// How a block's first column F and turn count N follow from the block table T and block b: up to
// T[b + 1] or one before it, and for the blocks whose first column holds their opening state from
// one column further on.
enum class ChartBlockRule : uint8_t {
    BeforeNextEntry,                   // F = T[b] + 1, N = T[b + 1] - T[b] - 1
    ToNextEntrySkippingLaterOpenings,  // block 1 as ToNextEntry; later F = T[b] + 2, N = T[b + 1] - T[b] - 1
    BeforeNextEntrySkippingOpenings,   // every block F = T[b] + 2, N = T[b + 1] - T[b] - 1
    ToNextEntry,                       // F = T[b] + 1, N = T[b + 1] - T[b]
};

enum class ChartCaptionForm : uint8_t {
    Pointers,  // one NUL-terminated caption per indicator
    Records,   // fixed records of captionRecordLength characters (NUL-terminated within)
};

enum class ChartCommonScale : uint8_t {
    Flag,    // the game keeps a commonScaleFlag; the views set it to 1
    Always,  // the game has no flag
};

// Plot bottom of a view: base + (odd or even) + perAlt x altDisplay, where base is screenMaxY or
// 0 (an absolute value); "odd" applies with 1, 3 or 5 slots in use.
struct ChartBottomRule {
    bool fromScreenMaxY = true;
    int16_t even = 0;
    int16_t odd = 0;
    int16_t perAlt = 0;
    bool setOnLeave = false;  // the game's own bottom is put back on leaving a view
    int16_t leaveOffset = 0;  // from screenMaxY
    int16_t leavePerAlt = 0;
};

// The bottom most games use: 68 pixels above screenMaxY, 100 more on the alternate display.
constexpr ChartBottomRule CHART_BOTTOM_FRAME = {
    .fromScreenMaxY = true, .even = -68, .odd = -68, .perAlt = -100};

// What a game's chart looks like and how it reads the game's tables (a game's profile holds its row).
struct ChartGameSpec {
    int16_t rowLength = 0;  // values per indicator row; 0: the game's own history capacity
    ChartCaptionForm captionForm = ChartCaptionForm::Pointers;
    int16_t captionRecordLength = 0;
    bool hasMarker = false;
    double marker = 0.0;  // the game's mark of a missing value
    ChartBlockRule blockRule = ChartBlockRule::BeforeNextEntry;
    ChartBottomRule bottom = CHART_BOTTOM_FRAME;
    const char* yLabelFormat = "%8.1f";
    const char* minMaxFormat = "%.2f";
    const char* xCaption = "N партии";
    ChartCommonScale commonScale = ChartCommonScale::Flag;
    int16_t maxSlots = 4;
    bool screenMaxY479OnAlt = false;  // the layout bottom is 479 on the alternate display
};

// What a game hands over. The spans and pointers must stay valid while the chart is bound; the
// chart reads the block number and the tables each time a view opens.
struct ChartBinding {
    const ChartGameSpec* spec = nullptr;    // the game's row (nullptr: the defaults)
    std::span<const float> values;          // row k of indicator k: values[k * rowStride + column]
    int16_t rowStride = 0;                  // 0: the table's row length
    std::span<const char* const> captions;  // ChartCaptionForm::Pointers
    std::span<const char> captionRecords;   // ChartCaptionForm::Records
    std::span<const int16_t> blockTable;    // T[b], b from 1
    const int16_t* blockNumber = nullptr;   // the block shown
    int16_t* commonScaleFlag = nullptr;     // ChartCommonScale::Flag
};

// Slots in use and the indicator of each; slot 0 is the front series.
struct ChartSlots {
    int16_t count = 0;
    std::array<int16_t, CHART_MAX_SLOTS> indicator{};
};

struct ChartRange {
    float min = 0;
    float max = 0;
    float scale = 0;  // pixels per unit of value
};

// Written when a view is left.
constexpr int16_t CHART_VIEW_OWN = 0;
constexpr int16_t CHART_VIEW_BARS = 1;
constexpr int16_t CHART_VIEW_LINES = 2;
constexpr int16_t CHART_VIEW_LEAVE = 27;

// The chart's own state. Whoever runs the chart owns one (a game's Session) and passes it to every
// call; Reset() gives the values the program starts with.
struct ChartState {
    void Reset() { *this = ChartState{}; }

    ChartBinding binding;       // what ChartBind was given, the row stride filled in
    ChartSlots ChartSlotTable;  // the picker's slots
    std::array<ChartRange, CHART_MAX_SLOTS> ChartSeriesRange{};
    float chartCommonMin = 0;
    float chartCommonMax = 0;
    int16_t chartFirstColumn = 0;
    int16_t chartTurnCount = 0;
    int16_t chartTurnStep = 0;
    std::array<int16_t, CHART_MAX_SLOTS> ChartEdgeColors{};
    std::array<int16_t, CHART_MAX_SLOTS> ChartFillColors{};
    int16_t chartNextView = CHART_VIEW_OWN;
    int lineThickness = pc::NORM_WIDTH;  // the thickness of the chart's lines, which its key caps keep
    // Tests: every drawing call the chart issues (chart_trace.h); empty: nothing is recorded.
    std::function<void(const ChartTraceCall& call)> trace;
};

void ChartBind(ChartState& chart, const ChartBinding& binding);
const ChartGameSpec& ChartSpec(const ChartState& chart);

struct ChartBlockSpan {
    int first = 0;
    int count = 0;
};
// First column and turn count of block b by a rule; a count below 0 becomes 0, and so does the
// count of a block whose next entry lies beyond the table.
ChartBlockSpan ChartBlockRangeOf(ChartBlockRule rule, std::span<const int16_t> blockTable, int block);
// chartFirstColumn and chartTurnCount of the bound game's shown block, kept within the rows.
void ChartComputeBlockRange(ChartState& chart);

// The bound tables as the games' own graphs read them: indicator k's value in column t (a cell
// outside the tables counts as missing), whether a value is the game's marker, k's caption ("" outside).
float ChartValueOf(const ChartState& chart, int indicator, int column);
bool ChartValueMissing(const ChartState& chart, float value);
std::string ChartCaptionOf(const ChartState& chart, int indicator);

// The plot bottom of a view of the bound game with the current slot count.
int16_t ChartViewBottom(const ChartState& chart);

// Views: return when the player leaves, with chartNextView set.
void ChartShowBars(ChartState& chart);
void ChartShowLines(ChartState& chart);

void ChartComputeRanges(ChartState& chart);
void ChartComputeSlotRange(ChartState& chart, int slot);
void ChartComputeCommonRange(ChartState& chart);
void ChartDrawAxes(ChartState& chart);
void ChartRotateUp(ChartState& chart);
void ChartRotateDown(ChartState& chart);
void ChartDrawKeyCap(ChartState& chart, int x, int y, const char* label);

void ChartDrawBars(ChartState& chart);
void ChartDrawBox3D(ChartState& chart, int x1, int yBase, int x2, int yTop, int depthX, int depthY,
                    int edgeColor, int fillColor);
void ChartDrawLines(ChartState& chart);
void ChartDrawRibbon(ChartState& chart, int x1, int y1, int x2, int y2, int depthX, int depthY, int edgeColor,
                     int fillColor);
void ChartDrawLegend(ChartState& chart);

// The colour tables in their start order.
void ChartFillColorTables(ChartState& chart);

}  // namespace tools
