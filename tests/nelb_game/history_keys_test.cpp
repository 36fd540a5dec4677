// The history table's graph keys on the small history: the notice for a block of one turn, the
// pickers with their key line and topics, the graph after them, the pie's chooser and diagram.
#include "nelb/history_keys.h"

#include <string>
#include <vector>

#include "chart.h"
#include "history_graph_fixture.h"
#include "nelb/history_captions.h"
#include "nelb/pie_chart.h"
#include "nelb/windows.h"
#include "screen.h"
#include "text_adapter.h"
#include "window.h"

namespace nelbtest {
namespace {

using namespace pc::keyword;

class HistoryKeys : public HistoryGraphs {
protected:
    void SetUp() override {
        HistoryGraphs::SetUp();
        for (std::size_t r = 0; r < nelb::TABLE_CAPTIONS.size(); ++r) {
            ui::ScrPutText(2, static_cast<int16_t>(2 + r), nelb::TABLE_CAPTIONS[r], 0x1E);
        }
    }
};

TEST_F(HistoryKeys, ABlockOfOneTurnShowsTheNotice) {
    session->shownBlock = 3;  // in play, one turn so far
    session->model.turn = 1;
    for (nelb::HistoryGraph graph : {nelb::HistoryGraph::Dynamics, nelb::HistoryGraph::Block}) {
        TopicRecorder* fe = Script({});
        nelb::HistoryGraphKey(*session, graph);
        ASSERT_EQ(fe->delays.size(), 1U);
        EXPECT_EQ(fe->delays[0].ms, 1000U);
        EXPECT_EQ(WindowLine(fe->delays[0].screen, nelb::WIN_GRAPH_NOTICE, 1),
                  "  Недостаточно точек для графика");
        EXPECT_TRUE(fe->waits.empty());  // no picker
        EXPECT_FALSE(ui::WindowIsOpen(nelb::WIN_GRAPH_NOTICE));
        EXPECT_FALSE(pc::GraphicsShown());
    }
}

TEST_F(HistoryKeys, PickersThenTheGraph) {
    struct Case {
        nelb::HistoryGraph graph;
        const char* topic;
        int picks;  // Space presses that end the picker by themselves
    };
    const Case cases[] = {{nelb::HistoryGraph::Dynamics, "12", 4}, {nelb::HistoryGraph::Block, "13", 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        // Space on the first rows until the limit, then Esc leaves the graph.
        std::vector<pctest::ScriptItem> keys(static_cast<std::size_t>(c.picks), K(SPACE));
        keys.push_back(K(ESC));
        TopicRecorder* fe = Script(keys);
        nelb::HistoryGraphKey(*session, c.graph);
        EXPECT_TRUE(fe->Finished());
        EXPECT_EQ(tools::ChartSlotTable.count, c.picks);
        EXPECT_EQ(fe->topics[0], c.topic);
        EXPECT_EQ(RowOf(fe->waits[0], 24, 0, 33), "F1-помощь ПРОБЕЛ-выбор показателя");
        EXPECT_FALSE(pc::GraphicsShown());
        EXPECT_FALSE(ui::WindowIsOpen(nelb::WIN_GRAPH_COVER));
        EXPECT_EQ(tools::chartRight, 489);
    }
}

TEST_F(HistoryKeys, EscAtThePickerDrawsNothing) {
    TopicRecorder* fe = Script({K(DOWN), K(ESC)});
    nelb::HistoryGraphKey(*session, nelb::HistoryGraph::Dynamics);
    EXPECT_TRUE(fe->Finished());
    EXPECT_EQ(fe->waits.size(), 2U);  // the picker's keys only
    fe = Script({K(ESC)});
    nelb::HistoryPieKey(*session);
    EXPECT_EQ(fe->waits.size(), 1U);
}

TEST_F(HistoryKeys, PieKeyChoosesAndDraws) {
    // Down to the shares, Enter; in the pie Esc.
    TopicRecorder* fe = Script({K(DOWN), K(ENTER), K(ESC)});
    nelb::HistoryPieKey(*session);
    EXPECT_TRUE(fe->Finished());
    EXPECT_EQ(session->pieMode, nelb::PIE_SHARES);
    EXPECT_EQ(RowOf(fe->waits[0], 24, 0, 41), "    F1-помощь      ВК-построить диаграмму");
    EXPECT_EQ(fe->topics[0], "14");
    EXPECT_EQ(session->pieTurn, 4);
    EXPECT_FALSE(pc::GraphicsShown());
    EXPECT_FALSE(ui::WindowIsOpen(nelb::WIN_GRAPH_COVER));
}

}  // namespace
}  // namespace nelbtest
