// The demand game run whole, headless: research blocks saved into klint.rez and a plan run into
// klint.pln (compared with files made by hand), the exit question with and without saving, a full disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "run_program.h"

namespace {

// The clock starts at 1000000003 s. The title's 30 s and the keys bring it to about 1000000036 when
// the research mode seeds the generator; every second from 1000000029 to 1000000043 gives the first
// draw r = ((t * 22695477 + 1) >> 16) & 0x7FFF from 11218 to 16066, so B = 50 + 6r / 32768 = 52.
// A second entry 16 s later (about 1000000052) falls into 1000000044 .. 1000000059: r from 16413
// to 20049, B = 53.
const std::vector<std::pair<std::string, std::string>> CLOCK = {{"PC_TIME", "1000000003"}};
const std::string START = "wait 30000\n";
const std::string NO = "Right Enter";
// The exit question answered yes; the key the exit screen waits for.
const std::string EXIT = "F10 Enter\nwait 500 Esc\n";

// Market А, price researched: 10, 20, 30, 40 with marketing 50 and technology 20.
const std::string FOUR_PRICES =
    "Enter Enter Enter\n\"10\" Enter \"50\" Enter \"20\" Enter\n"
    "Enter \"20\" Enter Enter \"30\" Enter Enter \"40\" Enter\n";
// Market C, technology researched: 50, then 150, with price 95 and marketing 0.
const std::string TWO_TECHNOLOGIES =
    "Enter Down Down Enter Down Down Enter\n"
    "\"95\" Enter \"0\" Enter \"50\" Enter Enter \"150\" Enter\n";

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// Block 1 (B = 52, C = 4): orders trunc(0.2 sqrt(50) - 2p + 72 + 0.05 x 20) = trunc(74.41 - 2p): 54,
// 34, 14, 0; sales 540, 680, 420, 0; profit np - (4 / 1.87) n (1 + (20 / 70)^0.2) - 70 = np - 3.804n
// - 70: 264.6, 480.7, 296.7, -70. Segmentation: w = 10, low {10} 54, middle {20, 30} 24, high {40} 0;
// low 54 - 24 = 30, middle 24 - 0 = 24, high 0.
// Block 2 (B = 53, market C, c = -10): x = -0.1 x 95 + 43 + 0.1 E(t): t = 50 gives 38.5, so 38;
// t = 150, E = 101.54, int 101, gives 43.6, so 43; sales 3610, 4085; profit 95n - (4 / 1.87) n x 2 -
// t: 3397.4, 3751.0. No after two turns: the refusal, no segmentation section; the second save
// appends without the name dialog.
TEST(KlintProgram, TwoResearchBlocksAsMadeByHand) {
    const std::string script = START + FOUR_PRICES + NO + " dump segmented\n" + "Enter dump name\n" +
                               "Enter dump menu\n" + "wait 16000 " + TWO_TECHNOLOGIES + "dump turn2 " + NO +
                               " dump refused\n" + "Enter dump menu2\n" + "F10 dump exit\n" +
                               "Enter\nwait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("klint", script, {.env = CLOCK});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "segmented", "низкая  :           30.0"));
    EXPECT_TRUE(Has(run, "segmented", "Сохpанить pезультаты?"));
    EXPECT_TRUE(Has(run, "name", "Результаты записать в файл с именем    klint.rez ?"));
    EXPECT_TRUE(Has(run, "menu", "ИССЛЕДОВАНИЕ  РЫНКОВ  СБЫТА"));
    EXPECT_TRUE(Has(run, "refused", "КОЛИЧЕСТВО  ИССЛЕДОВАНИЙ  НЕ  ПОЗВОЛЯЕТ"));
    EXPECT_TRUE(Has(run, "turn2", " 95.0      0.0        150.0        43        4085      3751.0"));
    EXPECT_TRUE(Has(run, "menu2", "ИССЛЕДОВАНИЕ  РЫНКОВ  СБЫТА"));
    // From the main menu the exit asks nothing more.
    EXPECT_TRUE(Has(run, "exit", "Вы хотите выйти из игры?"));
    EXPECT_EQ(run.File("klint.rez"), pctest::ReadFileBytes(PC_TEST_DATA_DIR "/two_blocks.rez"));
}

// F10 in the research mode with a turn: the save question; yes writes the block, no writes nothing.
TEST(KlintProgram, ExitWithAndWithoutSaving) {
    const std::string oneTurn = START + "Enter Enter Enter \"10\" Enter \"50\" Enter \"20\" Enter\n";
    const pctest::Run saved =
        pctest::RunProgram("klint", oneTurn + "F10 Enter dump save Enter dump name Enter\nwait 500 Esc\n");
    ASSERT_EQ(saved.exitCode, 0) << saved.stderrText;
    EXPECT_TRUE(Has(saved, "save", "Сохранить результаты ?"));
    EXPECT_TRUE(Has(saved, "name", "Результаты записать в файл с именем    klint.rez ?"));
    const std::string report = saved.File("klint.rez");
    EXPECT_EQ(Count(report, std::string(66, '-') + "\n"), 1);
    EXPECT_EQ(Count(report, "\x90\xa5\xa7\xe3\xab\xec\xe2\xa0\xe2\xeb \xa8\xa3\xe0\xeb \xa7\xa0 1 "),
              1);  // "за 1 партий"

    const pctest::Run unsaved = pctest::RunProgram("klint", oneTurn + "F10 Enter " + NO + "\nwait 500 Esc\n");
    ASSERT_EQ(unsaved.exitCode, 0) << unsaved.stderrText;
    EXPECT_FALSE(unsaved.HasFile("klint.rez"));

    // Before the first turn there is nothing to save: no question.
    const pctest::Run none = pctest::RunProgram("klint", START + "Enter Enter Enter dump prompt " + EXIT);
    ASSERT_EQ(none.exitCode, 0) << none.stderrText;
    EXPECT_TRUE(Has(none, "prompt", "ЦЕНА ПРОДАЖИ ? :"));
    EXPECT_FALSE(none.HasFile("klint.rez"));
}

// klint.rez on a full disk: the message for 4000 ms, the name asked again; Esc and no give up.
TEST(KlintProgram, AFullDiskIsReported) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const pctest::Run probe = pctest::RunProgram("klint", "");  // a working directory for the test
    ASSERT_EQ(::symlink("/dev/full", (probe.workDir + "/klint.rez").c_str()), 0);
    // Yes to "klint.rez ?", yes to overwriting it.
    const std::string script = START +
                               "trace disk Enter Enter Enter \"10\" Enter \"50\" Enter \"20\" Enter " + NO +
                               " Enter Enter Enter dump again\n" + "Esc " + NO + " dump menu\n" + EXIT;
    const pctest::Run run = pctest::RunProgram("klint", script, {.workDir = probe.workDir});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.TracedWith("disk", " Файл не может быть записан. "), 1);
    EXPECT_EQ(run.TracedWith("disk", " Недостаточно места на диске."), 1);
    EXPECT_TRUE(Has(run, "again", "Результаты записать в файл с именем"));
    EXPECT_TRUE(Has(run, "menu", "ИССЛЕДОВАНИЕ  РЫНКОВ  СБЫТА"));
    EXPECT_GE(Count(run.File("dump/sound.log"), "bell"), 1);
}

// The research history whole: four price turns, F4 (the table with its segmentation after the block
// is saved), F6 with two indicators picked (the graph until a key), and back to the table.
TEST(KlintProgram, HistoryAndGraph) {
    const std::string script =
        START + FOUR_PRICES + "F4 dump table F6 Space Down Down Down Space Enter shot graph\n" +
        "Esc dump back Esc dump question\n" + NO + " Enter Enter\n" +
        "Enter Enter Enter \"10\" Enter \"50\" Enter \"20\" Enter F4 F4 Left Enter dump first Esc\n" +
        "F10 Enter " + NO + "\nwait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("klint", script, {.env = CLOCK});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "table", "NN:         1       2       3       4"));
    EXPECT_TRUE(Has(run, "table", " число заказов(спрос)         54.0    34.0    14.0     0.0"));
    EXPECT_TRUE(run.HasFile("dump/graph.png"));
    EXPECT_EQ(run.ScreenText("back"), run.ScreenText("table"));
    EXPECT_TRUE(Has(run, "question", "Будете продолжать исследование?"));
    EXPECT_TRUE(Has(run, "first", "(блок N:1  )"));
    EXPECT_TRUE(Has(run, "first", " СЕГМЕНТАЦИЯ СПРОСА "));
    EXPECT_TRUE(Has(run, "first", "   низкие     :     30.0"));
}

// The plan mode (B = 52 as above, C = 4): price А 25 recorded, then price В 30 and price С 40 each
// recorded too; F4 shows three columns; F9, yes, yes to saving and to "klint.pln ?". The report holds
// the first plan: А 0.2 sqrt 20 - 50 + 72 + 1 = 23.89 -> 23, cost 4 / 1.87 * 23 * (1 + 0.5^0.2) = 92.03,
// profit 575 - 92.03 - 40 = 442.97; В 62 and С 44 as at entry (costs 248.07, 176.05, profits 951.93,
// 663.95); 129 orders, profit 2058.85.
const std::string THREE_PLANS = "Down Enter \"25\" Enter F7 \"30\" Enter F7 \"40\" Enter F7\n";

TEST(KlintProgram, PlanRunSavedAsMadeByHand) {
    const std::string script = START + THREE_PLANS + "F4 dump history Esc\n" +
                               "F9 Enter dump save Enter dump name\n" + "Enter dump menu\n" + EXIT;
    const pctest::Run run = pctest::RunProgram("klint", script, {.env = CLOCK});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "history", "NN:         1       2       3"));
    EXPECT_TRUE(Has(run, "history", "  цена    р.А ->              25.0    25.0    25.0"));
    EXPECT_TRUE(Has(run, "history", " суммарная прибыль          2058.8"));
    EXPECT_TRUE(Has(run, "save", "Сохpанить pезультаты?"));
    EXPECT_TRUE(Has(run, "name", "Результаты планирования записать в файл с именем"));
    EXPECT_TRUE(Has(run, "name", "klint.pln ?"));
    EXPECT_TRUE(Has(run, "menu", "РАЗРАБОТКА  ПЛАНА  СБЫТА"));
    EXPECT_EQ(run.File("klint.pln"), pctest::ReadFileBytes(PC_TEST_DATA_DIR "/three_plans.pln"));
    EXPECT_FALSE(run.HasFile("klint.rez"));
}

// F10 in the plan mode: the save question only after a record; yes writes the plan report.
TEST(KlintProgram, PlanExitWithAndWithoutSaving) {
    const pctest::Run none = pctest::RunProgram("klint", START + "Down Enter dump plan " + EXIT);
    ASSERT_EQ(none.exitCode, 0) << none.stderrText;
    EXPECT_TRUE(Has(none, "plan", "рынок  А       рынок  В       рынок  С"));
    EXPECT_FALSE(none.HasFile("klint.pln"));

    const pctest::Run saved = pctest::RunProgram(
        "klint", START + THREE_PLANS + "F10 Enter dump ask Enter Enter\nwait 500 Esc\n", {.env = CLOCK});
    ASSERT_EQ(saved.exitCode, 0) << saved.stderrText;
    EXPECT_TRUE(Has(saved, "ask", "Сохранить результаты ?"));
    EXPECT_EQ(saved.File("klint.pln"), pctest::ReadFileBytes(PC_TEST_DATA_DIR "/three_plans.pln"));
}

// klint.pln on a full disk: the message for 4000 ms, the name asked again; Esc gives the report up
// and the mode ends.
TEST(KlintProgram, PlanReportOnAFullDisk) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const pctest::Run probe = pctest::RunProgram("klint", "");
    ASSERT_EQ(::symlink("/dev/full", (probe.workDir + "/klint.pln").c_str()), 0);
    // Yes to "klint.pln ?", yes to overwriting it.
    const std::string script = START + "trace disk " + THREE_PLANS +
                               "F9 Enter Enter Enter Enter dump again\n" + "Esc " + NO + " dump menu\n" +
                               EXIT;
    const pctest::Run run = pctest::RunProgram("klint", script, {.workDir = probe.workDir});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.TracedWith("disk", " Файл не может быть записан. "), 1);
    EXPECT_EQ(run.TracedWith("disk", " Недостаточно места на диске."), 1);
    EXPECT_TRUE(Has(run, "again", "Результаты планирования записать в файл с именем"));
    EXPECT_TRUE(Has(run, "menu", "РАЗРАБОТКА  ПЛАНА  СБЫТА"));
}

// Without klint.hlp beside the program F1 says so in window 43, and the menu goes on.
TEST(KlintProgram, HelpMissing) {
    const std::string dir = pctest::ProgramCopy("klint", "klint-nohelp");
    std::filesystem::remove(std::filesystem::path(dir) / "klint.hlp");
    ASSERT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "klint.za"));
    const pctest::Run run = pctest::RunProgram(
        dir + "/klint", START + "dump menu trace none F1 dump back\n" + EXIT, {.workDir = dir});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto shown = run.Screen("none-1");
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(pctest::DumpCells(shown[12], 19, 34), "       Файл klint.hlp  не найден !");
    EXPECT_EQ(run.ScreenText("back"), run.ScreenText("menu"));
    std::filesystem::remove_all(std::filesystem::path(dir).parent_path());
}

}  // namespace
