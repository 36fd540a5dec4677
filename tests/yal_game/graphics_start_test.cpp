// The graphics start on each adapter: the driver found and the chart frame set from the screen.
#include <gtest/gtest.h>

#include "chart.h"
#include "graphics.h"
#include "graphics_reset.h"
#include "text_adapter.h"
#include "video.h"
#include "yal/game.h"

namespace {

struct AdapterCase {
    const char* name;
    pc::AdapterKind adapter;
    int driver;
    int16_t maxX, bottom, chartRight, chartBottom;
};

// Frame: left 25, right maxX - 150, top 10, bottom = screen bottom - 100 x alternate - 50; the screen
// bottom is getmaxy() on CGA, 349 on EGA and VGA, 479 on the alternate display.
const AdapterCase CASES[] = {
    {"Vga", pc::AdapterKind::Vga, pc::VGA, 639, 349, 489, 299},
    {"Ega", pc::AdapterKind::Ega, pc::EGA, 639, 349, 489, 299},
    {"Cga", pc::AdapterKind::Cga, pc::CGA, 639, 199, 489, 149},
    {"Alternate", pc::AdapterKind::Alt, pc::VGA, 639, 479, 489, 329},
};

class GraphicsStart : public ::testing::TestWithParam<AdapterCase> {
protected:
    void TearDown() override {
        tools::altDisplay = 0;
        pctest::GraphicsPowerOn();
    }
};

TEST_P(GraphicsStart, DriverAndChartFrame) {
    const AdapterCase& t = GetParam();
    pc::SetAdapterForTest(t.adapter);
    pc::GraphicsResetForTest();
    tools::altDisplay = tools::VideoProbeAltDisplay();
    yal::Session session;
    session.Reset();
    yal::GameStartGraphics(session);
    EXPECT_EQ(session.graphDriver, t.driver);
    EXPECT_EQ(tools::screenMaxX, t.maxX);
    EXPECT_EQ(tools::screenMaxY, t.bottom);
    EXPECT_EQ(tools::chartLeft, 25);
    EXPECT_EQ(tools::chartRight, t.chartRight);
    EXPECT_EQ(tools::chartTop, 10);
    EXPECT_EQ(tools::chartBottom, t.chartBottom);
}

INSTANTIATE_TEST_SUITE_P(Adapters, GraphicsStart, ::testing::ValuesIn(CASES),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
