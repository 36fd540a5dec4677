// The forecast history on the shell's paged table: the demand model of the block over it, the
// one-window graph from it.
#include <algorithm>

#include "dorv/firm_screens.h"
#include "dorv/forecast_screens.h"
#include "dorv/history_graphs.h"
#include "dorv/profile.h"
#include "dorv/windows.h"
#include "window.h"
#include "window_text.h"

namespace dorv {
namespace {

// Shows the forecast history of one block in the shell's paged table, with the block's demand
// model as a title above it. Everything hangs on chosenForecastBlock in the session: the table is
// given its address, the chart binding points at it, and the title looks up its slot range through
// it. The captions are checked at compile time for equal width.
constexpr std::size_t CAPTION_LENGTH = 26;

// Measures by hand in a constexpr loop so that static_assert can use it; a caption one character
// short or long stops the build.
constexpr bool AllOfLength(const std::array<const char*, FORECAST_SHOWN_ROWS>& captions) {
    for (const char* c : captions) {
        std::size_t n = 0;
        while (c[n] != '\0') ++n;
        if (n != CAPTION_LENGTH) return false;
    }
    return true;
}

// The order must follow the history rows 0 to 6, since captions are matched to rows by index.
constexpr std::array<const char*, FORECAST_SHOWN_ROWS> CAPTION_TEXTS = {
    " эластичность спроса      ", " эластичность предлож.    ", " емкость рынка            ",
    " себестоимость            ", " цена равновесия          ", " количество сделок        ",
    " прибыль                  ",
};
static_assert(AllOfLength(CAPTION_TEXTS));

void ShowModelLine(const Session& s) {
    const ForecastState& f = s.model.forecast;
    // The clamp keeps the lookup inside the history even if the block's span starts outside it.
    const tools::ChartBlockSpan span =
        tools::ChartBlockRangeOf(kForecastChartSpec.blockRule, f.blockTable, s.chosenForecastBlock);
    const float model =
        ForecastHistoryAt(f, FORECAST_ROW_MODEL, std::clamp(span.first, 0, FORECAST_LAST_SLOT));
    // Closed and opened again on each call, so the title of the block shown before does not
    // remain.
    ui::WinClose(WIN_MODEL_TITLE);
    ui::WinOpen(WIN_MODEL_TITLE);
    ui::WinPutsAt(
        WIN_MODEL_TITLE, 0, 0,
        model == DEMAND_LINEAR ? "     ЛИНЕЙНАЯ  МОДЕЛЬ  СПРОСА" : "    НЕЛИНЕЙНАЯ  МОДЕЛЬ  СПРОСА");
}

}  // namespace

// Gives the checked texts the external linkage that the header promises and the report uses.
const std::array<const char*, FORECAST_SHOWN_ROWS> FORECAST_CAPTIONS = CAPTION_TEXTS;

tools::ChartBinding ForecastHistoryBinding(const Session& s) {
    tools::ChartBinding b;
    b.spec = &kForecastChartSpec;
    b.values = s.model.forecast.values;
    b.rowStride = FORECAST_HISTORY_SLOTS;
    b.captions = FORECAST_CAPTIONS;
    b.blockTable = s.model.forecast.blockTable;
    // A pointer, not a number: the binding follows later changes of the block, and the session
    // must outlive it.
    b.blockNumber = &s.chosenForecastBlock;
    return b;
}

void HistoryShowForecastTable(Session& s, int16_t block) {
    const ForecastState& f = s.model.forecast;
    // Block 0 is a normal argument here: with block 1 in play, the last completed block is asked
    // for as 1 - 1. The table's last index is refused as well.
    if (block < 1 || block >= FORECAST_BLOCK_TABLE_SIZE - 1 || f.slot == 0) {
        ShowNoHistory();
        return;
    }
    tools::ChartBind(s.dynamicsChart, ForecastHistoryBinding(s));
    const shell::TurnPagedTableHooks hooks{
        .chart = &s.dynamicsChart,
        .captions = FORECAST_CAPTIONS,
        .currentBlock = block,
        .chosenBlock = &s.chosenForecastBlock,
        .showBlock = [&s] { ShowModelLine(s); },
        .leave = [] { ui::WinClose(WIN_MODEL_TITLE); },
        .emptyBlock = ShowNoHistory,
        .drawGraph = [&s](int16_t) { HistoryDrawDynamics(s, ForecastHistoryBinding(s)); },
    };
    shell::TurnPagedTableShow(kForecastTable, hooks);
}

}  // namespace dorv
