/*
 * Builds the hand-worked history on top of the running game session and leaves a text screen ready
 * for graphs to cover. SetUp relies on the base set-up having made the session, then finds
 * graphics through Graphics and fills the history through Set; tests call Pick before drawing.
 */
#include "history_graph_fixture.h"

#include "chart.h"
#include "font.h"
#include "graphics.h"
#include "nelb/model/history.h"
#include "screen.h"
#include "video.h"

namespace nelbtest {

void HistoryGraphs::SetUp() {
    GameTest::SetUp();
    Graphics(pc::AdapterKind::Vga);
    nelb::CompetitionHistory& h = session->history;
    h.blockTable = {-1, 0, 3, 8, 0};
    h.blockCount = 3;
    // Column 11 is the last in use: block 3's table entry 8, its starting column 9, then two
    // turns.
    h.historySlot = 11;
    session->model.turn = 2;
    session->shownBlock = 2;
    Set(1, 5, {100, 200, 150, 120});
    Set(2, 5, {0, 0, 0, 0});
    Set(6, 5, {-50, 0, 50, 0});
    Set(9, 5, {2, -1, 3, 4});
    Set(11, 5, {-1, -1, -1, -1});
    // Written after Graphics has finished switching modes, so tests can read this row back once a
    // graph closes.
    ui::ScrPutText(0, 5, "the screen under the graph", 0x1F);
}

void HistoryGraphs::Graphics(pc::AdapterKind kind) {
    pc::SetAdapterForTest(kind);
    pc::GraphicsResetForTest();
    tools::altDisplay = kind == pc::AdapterKind::Alt ? 1 : 0;
    nelb::GameStartGraphics(*session);
    tools::VideoSetTextMode();
    tools::FontLoadCyrillic();
    ui::ScrInitVideo();
}

void HistoryGraphs::Pick(const std::vector<int16_t>& rows) {
    // Clearing the whole table first keeps picks from an earlier graph out of the slots beyond the
    // new count.
    session->chart.ChartSlotTable = {};
    session->chart.ChartSlotTable.count = static_cast<int16_t>(rows.size());
    for (std::size_t s = 0; s < rows.size(); ++s) session->chart.ChartSlotTable.indicator[s] = rows[s];
}

void HistoryGraphs::Set(int row, int firstColumn, const std::vector<float>& values) {
    for (std::size_t j = 0; j < values.size(); ++j) {
        session->history.At(row, firstColumn + static_cast<int>(j)) = values[j];
    }
}

}  // namespace nelbtest
