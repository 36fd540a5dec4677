/*
 * Points the session's single chart at a history and draws it in one of two graph forms. A binding
 * gathers the values, captions and block table. Both drawing functions bind it first and then pass
 * the same style and look to the shell, so neither depends on what the chart showed before.
 */
#include "dorv/history_graphs.h"

#include "dorv/profile.h"
#include "graphics.h"
#include "history_graph_parts.h"
#include "history_graph_screens.h"

namespace dorv {
namespace {

constexpr std::size_t CAPTION_LENGTH = 26;

// Evaluated at compile time. Should the table have fewer than FIRM_SHOWN_ROWS texts, the remaining
// entries are null, and reading through them stops the build as well.
constexpr bool AllOfLength(const std::array<const char*, FIRM_SHOWN_ROWS>& captions) {
    for (const char* c : captions) {
        std::size_t n = 0;
        while (c[n] != '\0') ++n;
        if (n != CAPTION_LENGTH) return false;
    }
    return true;
}

}  // namespace

// Each a blank, the text, blanks to 26 characters.
constexpr std::array<const char*, FIRM_SHOWN_ROWS> FIRM_CAPTION_TEXTS = {
    " спрос                    ", " цена продукции           ", " произв-во продукции      ",
    " на складе                ", " сбыт продукции           ", " процент реализации       ",
    " затраты                  ", " прибыль                  ", " наличность               ",
    " доля рынка, %            ", " эластичность спроса      ", " эластичность предлож.    ",
    " емкость рынка            ", " себестоимость            ",
};
static_assert(AllOfLength(FIRM_CAPTION_TEXTS));
// The check above needs a constexpr table, while the header declares a plain const array with
// external linkage, hence the second object.
const std::array<const char*, FIRM_SHOWN_ROWS> FIRM_CAPTIONS = FIRM_CAPTION_TEXTS;

// blockNumber points into the session, so the binding follows chosenBlock and must not outlive the
// session. The captions cover rows 0 to 13; the slopes, the freshness mark and the model in rows
// 14 to 17 have none.
tools::ChartBinding FirmHistoryBinding(const Session& s) {
    tools::ChartBinding b;
    b.spec = &kChartSpec;
    b.values = s.model.firmHistory.values;
    b.rowStride = FIRM_HISTORY_SLOTS;
    b.captions = FIRM_CAPTIONS;
    b.blockTable = s.model.firm.blockTable;
    b.blockNumber = &s.chosenBlock;
    return b;
}

// CGA has too few colours to tell many series apart, so line styles are switched on there.
shell::GraphLook GraphLookOf(const Session& s) {
    return {.colors = s.seriesColors, .lineStyles = s.graphDriver == pc::CGA};
}

void HistoryDrawDynamics(Session& s, const tools::ChartBinding& binding) {
    tools::ChartBind(s.dynamicsChart, binding);
    shell::ChartDrawDynamics(s.dynamicsChart, kDynamicsGraph,
                             shell::DynamicsGraphParts(kGraphStyle, GraphLookOf(s)), s.graphDriver);
}

// Differs from HistoryDrawDynamics in the graph description and parts, and in the shell routine
// that draws them.
void HistoryDrawBlockGraph(Session& s, const tools::ChartBinding& binding) {
    tools::ChartBind(s.dynamicsChart, binding);
    shell::ChartDrawIndicators(s.dynamicsChart, kBlockGraph,
                               shell::BlockGraphParts(kGraphStyle, GraphLookOf(s)), s.graphDriver);
}

}  // namespace dorv
