// The manager game run whole: F4's table, both graphs, the chart's views and the block chooser, and
// back to the decision form.
#include <gtest/gtest.h>

#include <string>

#include "expected_png.h"
#include "render.h"
#include "run_program.h"

namespace {

const std::string START = "wait 30000\n";
const std::string EXIT = "F10 Right Enter Right Enter wait 500 Esc\n";

uint32_t PixelOf(const pctest::Run& run, const std::string& shot, int x, int y) {
    pc::Image image;
    if (!pctest::ReadPng(run.workDir + "/dump/" + shot + ".png", image)) return 0xFFFFFFFF;
    return image.pixels[static_cast<std::size_t>(y * image.width + x)];
}

constexpr uint32_t GREEN = 0x55FF55, BLUE = 0x0000AA;

// Three turns in block 1, saved by F9; one turn in block 2. F4: block 2's table; F6 the first
// indicator (capacity) on its own scale, any key; F7 the same on one scale, Right to the bars,
// Left back, Esc; F4 to block 1; Esc to the form with key line 1.
TEST(FirmaProgramHistory, TableGraphsViewsAndChooser) {
    const std::string script = START + "F2 F2 F2\n" + "F9 Enter Enter Enter\n" + "F2\n" + "F4 dump table2\n" +
                               "F6 dump picker Space Enter shot lines \"x\"\n" +
                               "F7 Space Enter shot common Right shot bars Left shot back Esc\n" +
                               "dump table_again\n" + "F4 Left dump chooser Enter dump table1\n" +
                               "Esc dump form\n" + EXIT;
    const pctest::Run run = pctest::RunProgram("firma", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;

    const std::string title = " Результаты работы за пpедыдущие партии (блок N:";
    EXPECT_EQ(run.Row("table2", 0, 13, 53), title + "2  ) ");
    EXPECT_EQ(run.Row("table2", 2, 1, 42), "             партии  NN:         0       1");
    EXPECT_EQ(run.Row("table2", 24),
              " <── начало  ──> конец  F4-блоки F6, F7-графики  Alt+F3-калькулятор ESC-возврат ");
    EXPECT_EQ(run.Row("picker", 24),
              "  ПРОБЕЛ - выбрать показатель;   ВК - построить графики;    ESC - возврат       ");

    // Block 2's capacity 64 (start), 63.85: on its own scale the start state at the top, turn 1 at
    // the bottom (left 25, x step 464); on one scale the same from x 70.
    EXPECT_EQ(PixelOf(run, "lines", 25, 10), GREEN);
    EXPECT_EQ(PixelOf(run, "lines", 489, 281), GREEN);
    EXPECT_EQ(PixelOf(run, "common", 70, 10), GREEN);
    EXPECT_EQ(PixelOf(run, "common", 489, 281), GREEN);
    // The bars view: its front y axis at x 70 down to its bottom, 296 with one slot.
    EXPECT_EQ(PixelOf(run, "bars", 70, 290), BLUE);
    EXPECT_NE(PixelOf(run, "common", 70, 290), BLUE);
    // Left from the bars: the graph on one scale again.
    EXPECT_EQ(PixelOf(run, "back", 70, 10), GREEN);

    EXPECT_EQ(run.Row("table_again", 0, 13, 53), title + "2  ) ");
    EXPECT_NE(run.ScreenText("chooser").find("Выберите стрелками нужный блок"), std::string::npos);
    EXPECT_EQ(run.Row("table1", 0, 13, 53), title + "1  ) ");
    EXPECT_EQ(run.Row("table1", 2, 1, 58), "             партии  NN:         0       1       2       3");
    EXPECT_EQ(run.Row("table1", 16, 2, 57), " денежная наличность          743     967    1102    1146");

    EXPECT_EQ(run.Row("form", 24),
              "F1-помощь  F2-pасчет  F3-задания  F4-история  F5-описание  F9-начало  F10-выход ");
    EXPECT_EQ(run.Row("form", 11, 63, 13), " партия :  1 ");
    EXPECT_EQ(run.ScreenText("form").find("Результаты работы"), std::string::npos);
}

}  // namespace
