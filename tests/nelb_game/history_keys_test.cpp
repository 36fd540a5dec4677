// The history table's F8 on the small history: the pie's chooser with its key line and topic, and
// the diagram after it.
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

TEST_F(HistoryKeys, EscAtThePieChooserDrawsNothing) {
    TopicRecorder* fe = Script({K(ESC)});
    nelb::HistoryPieKey(*session);
    EXPECT_EQ(fe->waits.size(), 1U);
    EXPECT_FALSE(pc::GraphicsShown());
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
