// The forecast mode run whole, headless: forecasts by both methods and models, the history, blocks
// saved and discarded into dorv.pro, the switches between the modes, the exit with both reports, a
// full disk and a directory that takes no file.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "run_program.h"
#include "update_expected.h"

namespace {

// The title runs to its end before the first key; then the forecast mode from the start menu.
const std::string START = "wait 30000\nEnter\n";

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// "Результаты прогноза в блоке  N: %d " in code page 866.
std::string BlockHeading(int block) {
    const std::string words =
        "\x90\xa5\xa7\xe3\xab\xec\xe2\xa0\xe2\xeb \xaf\xe0\xae\xa3\xad\xae\xa7\xa0 \xa2 "
        "\xa1\xab\xae\xaa\xa5  N: ";
    return words + std::to_string(block) + " \n";
}

// Block 1, linear A1 2, A2 1, B1 100, Sb 10: p0 50, D - S = 110 - 3p, equilibrium 36.6667.
//   F2 halving 25, 37.5, 31.25, ... ends at 36.669922 (D - S = -0.0098): deals floor(26.660) = 26,
//   profit 26 x 26.669922 = 693.418.
//   F8 cobweb from 23.3333, next (110 - p) / 2, D - S = 40 (-1/2)^k, after 12 passes at 36.663411:
//   deals floor(26.673) = 26, profit 26 x 26.663411 = 693.249.
// Block 2, linear A1 1, A2 2, B1 100, Sb 10: the cobweb's first point 10 + 90 / 3 = 40 is the
// equilibrium (100 + 20) / 3: deals 60, profit 60 x 30 = 1800. Its first visit (from the start
// menu, F7 to the firm mode) is discarded; the second is saved. The file beside this test was made
// from these figures.
TEST(DorvForecastProgram, BlocksSavedAndDiscardedAsMadeByHand) {
    const std::string block1 = "\"2\" Enter \"1\" Enter \"100\" Enter \"10\" Enter\n";
    const std::string block2 = "\"1\" Enter \"2\" Enter \"100\" Enter \"10\" Enter\n";
    const std::string script =
        START + "dump model Enter dump fields\n" + block1 + "dump ready F2 dump halving Space dump found\n" +
        "F8 Space dump cobweb F4 dump history F6 Space Enter shot graph Space Esc\n" +
        "trace nofirm Ctrl-F4 F9 Enter dump save Enter dump name Enter dump menu\n" +
        // The second visit, nonlinear, discarded on the way to the firm mode.
        "Enter Down Enter \"4\" Enter \"2\" Enter \"400\" Enter \"20\" Enter F2 Space dump nonlinear\n" +
        "F7 Enter dump discard Right Enter dump firm Ctrl-F4 dump firmforecast Esc\n" +
        "F9 Enter dump menu2\n" + "Up Enter Enter " + block2 + "F8 Space F9 Enter Enter dump menu3\n" +
        "F10 Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("dorv", script, {.env = {{"PC_TIME", "1700000000"}}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.File("dorv.pro"), pctest::ReadFileBytes(PC_TEST_DATA_DIR "/forecast_blocks.pro"));

    EXPECT_TRUE(Has(run, "model", "ЛИНЕЙНАЯ    МОДЕЛЬ   СПРОСА")) << run.ScreenText("model");
    EXPECT_TRUE(Has(run, "fields", "SP(t) = -  A1   *C(t)  +     B1")) << run.ScreenText("fields");
    EXPECT_TRUE(Has(run, "fields", "Эластичность  спроса     , A1            0.0"))
        << run.ScreenText("fields");
    EXPECT_TRUE(Has(run, "ready", "F2-расчет(неравн.)")) << run.ScreenText("ready");
    EXPECT_TRUE(Has(run, "ready", "SP(t) = - 2     *C(t)  +  100     ")) << run.ScreenText("ready");
    EXPECT_TRUE(Has(run, "found", "цена равновесия   :    36.7")) << run.ScreenText("found");
    EXPECT_TRUE(Has(run, "found", "количество сделок :      26")) << run.ScreenText("found");
    EXPECT_TRUE(Has(run, "found", "прибыль           :   693.4")) << run.ScreenText("found");
    EXPECT_TRUE(Has(run, "cobweb", "прибыль           :   693.2")) << run.ScreenText("cobweb");
    EXPECT_TRUE(Has(run, "history", "(блок N:1  )")) << run.ScreenText("history");
    EXPECT_TRUE(Has(run, "history", "NN:         1       2")) << run.ScreenText("history");
    EXPECT_TRUE(run.HasFile("dump/graph.png"));
    EXPECT_GE(run.TracedWith("nofirm", "В истории нет информации"), 1);
    EXPECT_TRUE(Has(run, "save", "Сохpанить pезультаты?")) << run.ScreenText("save");
    EXPECT_TRUE(Has(run, "name", "dorv.pro")) << run.ScreenText("name");
    // Nonlinear A1 4, A2 2, B1 400, Sb 20: the equilibrium 56.99265 (u = 100 - p solves
    // u^2 + 50 u - 4000 = 0), deals floor(73.985) = 73.
    EXPECT_TRUE(Has(run, "nonlinear", "SP(t) = F( 4     ,  400  , C(t) )")) << run.ScreenText("nonlinear");
    EXPECT_TRUE(Has(run, "nonlinear", "цена равновесия   :    57.0")) << run.ScreenText("nonlinear");
    EXPECT_TRUE(Has(run, "nonlinear", "количество сделок :      73")) << run.ScreenText("nonlinear");
    // The firm mode's Ctrl-F4: the last completed forecast block, 1.
    EXPECT_TRUE(Has(run, "firmforecast", "(блок N:1  )")) << run.ScreenText("firmforecast");
    EXPECT_TRUE(Has(run, "firmforecast", "NN:         1       2")) << run.ScreenText("firmforecast");
    EXPECT_TRUE(Has(run, "menu", "ПРОГНОЗ  ДОРВАЛЯ")) << run.ScreenText("menu");
    EXPECT_TRUE(Has(run, "discard", "Сохpанить pезультаты?")) << run.ScreenText("discard");
    EXPECT_TRUE(Has(run, "firm", "ПРОИЗВОДСТВЕННАЯ  МОЩНОСТЬ")) << run.ScreenText("firm");
    EXPECT_TRUE(Has(run, "menu2", "ПРОГНОЗ  ДОРВАЛЯ")) << run.ScreenText("menu2");
    EXPECT_TRUE(Has(run, "menu3", "ПРОГНОЗ  ДОРВАЛЯ")) << run.ScreenText("menu3");
}

// F10 in a visit from the firm mode, with a firm turn and a forecast unsaved: the save question
// once, and ДА writes both reports. dorv.pro first to /dev/full, which takes the file and then not
// the block: the message, the name asked again, dorv.pro gets the block whole; then dorv.rez.
TEST(DorvForecastProgram, ExitFromAVisitOfTheFirmModeWritesBothReports) {
    const std::string script =
        "wait 30000\nDown Enter\n\"30\" Enter F2\n" +
        std::string("F7 Up Enter \"1\" Enter \"2\" Enter \"100\" Enter \"10\" Enter F8 Space\n") +
        "F10 Enter dump exitsave Enter dump name\n" +
        "Right Enter \"/dev/full\" Enter Enter trace full Enter\n" +
        "Enter Right Enter \"dorv.pro\" Enter Enter Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("dorv", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "exitsave", "Сохранить результаты ?")) << run.ScreenText("exitsave");
    EXPECT_TRUE(Has(run, "name", "dorv.pro")) << run.ScreenText("name");
    EXPECT_GE(run.TracedWith("full", " Файл не может быть записан. "), 1);
    EXPECT_GE(run.TracedWith("full", " Недостаточно места на диске."), 1);
    const std::string forecasts = run.File("dorv.pro");
    EXPECT_EQ(Count(forecasts, BlockHeading(1)), 1);
    EXPECT_EQ(Count(forecasts, std::string(66, '-')), 1);
    EXPECT_EQ(forecasts.substr(forecasts.size() - 2), "\n\n") << "the block whole";
    EXPECT_EQ(Count(run.File("dorv.rez"), std::string(66, '-')), 1);
}

// The halving on the linear market of block 1 as each layout shows it at its result: axes, grid,
// demand from (40, Y(100)) to (585, 185), supply from X(10) = 149, the steps and the dashed lines to
// the price 36.7 and the 26 deals. PC_UPDATE_EXPECTED=1 writes the pictures anew.
TEST(DorvForecastProgram, PriceDisplayOfEachLayout) {
    const std::pair<const char*, const char*> layouts[] = {{"vga", "price_display_200.png"},
                                                           {"alt", "price_display_480.png"}};
    for (const auto& [adapter, png] : layouts) {
        const std::string script = START + "Enter \"2\" Enter \"1\" Enter \"100\" Enter \"10\" Enter\n" +
                                   "F2 shot display Space F10 Enter Right Enter wait 500 Esc\n";
        const pctest::Run run = pctest::RunProgram("dorv", script, {.env = {{"PC_ADAPTER", adapter}}});
        ASSERT_EQ(run.exitCode, 0) << adapter << run.stderrText;
        const std::string path = std::string(PC_TEST_DATA_DIR "/") + png;
        if (pctest::UpdateExpected()) {
            std::ofstream(path, std::ios::binary) << run.File("dump/display.png");
            continue;
        }
        EXPECT_EQ(run.File("dump/display.png"), pctest::ReadFileBytes(path)) << adapter;
    }
}

// F7 in the firm mode both ways: a visit left with F7 opens the plan form (as F6); one left with F9
// asks the firm mode's restart question (as F9), whose ДА ends the firm block.
TEST(DorvForecastProgram, VisitsFromTheFirmMode) {
    const std::string script =
        "wait 30000\nDown Enter\n\"30\" Enter F2\n" +
        std::string("F7 Up Enter dump visit F7 Enter dump plan F2\n") +
        "F7 Enter Ctrl-F4 dump firmhistory Esc F9 Enter dump restart Enter dump save Right Enter\n" +
        "dump menu F10 Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("dorv", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "visit", "МОДЕЛЬ ПРОГНОЗА")) << run.ScreenText("visit");
    EXPECT_TRUE(Has(run, "plan", "ПРОИЗВОДСТВЕННАЯ  МОЩНОСТЬ")) << run.ScreenText("plan");
    // Ctrl-F4 in a visit from the firm mode: the firm block in play, of two turns.
    EXPECT_TRUE(Has(run, "firmhistory", "NN:         1       2")) << run.ScreenText("firmhistory");
    EXPECT_TRUE(Has(run, "restart", "Переходим на начало игры ?")) << run.ScreenText("restart");
    EXPECT_TRUE(Has(run, "save", "Сохpанить pезультаты?")) << run.ScreenText("save");
    EXPECT_TRUE(Has(run, "menu", "ПРОГНОЗ  ДОРВАЛЯ")) << run.ScreenText("menu");
    EXPECT_FALSE(run.HasFile("dorv.rez"));
    EXPECT_FALSE(run.HasFile("dorv.pro"));
}

// A directory that takes no file: " Неверно задано имя. ", the name asked again, dorv.pro then
// gets the block.
TEST(DorvForecastProgram, ForecastReportIntoADirectoryThatTakesNoFile) {
    const std::string script = START + "Enter \"1\" Enter \"2\" Enter \"100\" Enter \"10\" Enter F8 Space\n" +
                               "F9 Enter Enter Right Enter \"/proc/dorv.pro\" trace ro Enter\n" +
                               "\"dorv.pro\" Enter dump menu F10 Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("dorv", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_GE(run.TracedWith("ro", " Неверно задано имя. "), 1);
    EXPECT_TRUE(Has(run, "menu", "ПРОГНОЗ  ДОРВАЛЯ")) << run.ScreenText("menu");
    EXPECT_EQ(Count(run.File("dorv.pro"), BlockHeading(1)), 1);
}

}  // namespace
