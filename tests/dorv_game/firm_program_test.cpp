// The firm mode run whole, headless: blocks saved and discarded into dorv.rez, bankruptcy answered
// both ways, the exit with saving, a full disk and a directory that takes no file.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

// The title runs to its end before the first key; then the firm mode from the start menu.
const std::string START = "wait 30000\nDown Enter\n";

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// "Результаты игры в блоке  N: %d " in code page 866.
std::string BlockHeading(int block) {
    const std::string words =
        "\x90\xa5\xa7\xe3\xab\xec\xe2\xa0\xe2\xeb \xa8\xa3\xe0\xeb \xa2 \xa1\xab\xae\xaa\xa5  N: ";
    return words + std::to_string(block) + " \n";
}

// Each turn's noise n = rand() * 31 / 32768 after srand(seconds of the clock), rand() =
// (state * 22695477 + 1) >> 16 & 0x7FFF. The clock starts at PC_TIME = 1700000000 and reads 34 s
// more at the first turn (the title, the 30 s wait, the windows' opening effects), 9 s more at each
// later one: seeds 1700000034, 43, 52, 61 give n 28, 0, 3, 6 (the seconds either side give the
// same). Nonlinear demand n + k (p - p0)^2 - 15, k = A^2 / B, p0 = B / A, A = 200 x 1.01^t,
// B = 5030 + 30t; C(Q) = 41487 Q^0.4 / 160.
//   1: p 10, Q 1000: 1825.2286 + 13 = 1838.2286; sells whole: costs 4109.529, profit 5890.471,
//      cash 6390.471, share 54.4002; Sb 4.1095.
//   2: p 12, Q 1200: 1373.2206 - 15 = 1358.2206; whole: profit 14400 - 4420.430 = 9979.570,
//      cash 16370.041, share 88.3509; slope |1358.2206 - 1838.2286| / 2 = 240.004, supply 100:
//      A1 240.004, A2 100, B1 1358.2206 + 2880.048 = 4238.269, Sb 3.6837.
//   3: p 12, Q 2000: 1371.0994 - 12 = 1359.0994; sold 67.9550 %, stock 640.9006, costs 5422.556 +
//      1089.531 = 6512.087, profit 16309.193 - 6512.087 = 9797.106, cash 26167.147; carried slope;
//      supply against turn 1: 500: A1 240.004, A2 300, B1 4239.147, Sb 2.711278 + 1.7 = 4.4113.
//   4: p 8, Q 500: 2353.7969 - 9 = 2344.7969; offer 1140.9006 sells whole: profit 9127.205 -
//      3114.441 = 6012.765, cash 32179.910, share 48.6567; slope 985.6975 / 4 = 246.4244, turn 3
//      fresh now: A1 (240.004 x 2 + 246.4244) / 3 = 242.1441; supply 1500 / 4 = 375: A2 325;
//      B1 2344.7969 + 1937.153 = 4281.950; Sb 6.2289.
//   5: p 30 above p0: no demand, stock 100, costs 1636.033 + 170 = 1806.033, cash 30373.877;
//      slope 2344.7969 / 22 = 106.5817: A1 (726.4364 + 106.5817) / 4 = 208.2535; supply 400 / 22 =
//      18.1818: A2 (975 + 18.1818) / 4 = 248.2955; B1 30 x 208.2535 = 6247.606; Sb 16.3603 + 1.7.
//   6: the same plan: stock 200, costs 1976.033, cash 28397.844; carried slope; supply 18.1818
//      again: A2 (993.1818 + 18.1818) / 5 = 202.2727; B1 6247.606 stays; Sb 18.0603.
// Block 2 (p 30 above p0, noise no matter): Q 0 discarded; then Q 1: stock 1, costs 259.294 + 1.7
// = 260.994, cash 239.006, Sb 261.0. The file beside this test was made from these figures.
TEST(DorvFirmProgram, BlocksSavedAndDiscardedAsMadeByHand) {
    const std::string script = START + R"(
"10" Enter "1000" Enter F2
wait 9000 F6 "12" Enter "1200" Enter F2
wait 9000 F6 "12" Enter "2000" Enter F2
wait 9000 F6 "8" Enter "500" Enter F2
wait 9000 F6 "30" Enter "100" Enter F2
wait 9000 F2 dump turn6
F4 dump page Right dump right Esc
F9 Enter dump save Enter dump name Enter dump menu
Enter "30" Enter F2 F9 Enter Right Enter dump discarded
Enter "30" Enter "1" Enter F2 F4 dump block2 Esc
F9 Enter Enter dump saved
F10 Enter wait 500 Esc
)";
    const pctest::Run run = pctest::RunProgram("dorv", script, {.env = {{"PC_TIME", "1700000000"}}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.File("dorv.rez"), pctest::ReadFileBytes(PC_TEST_DATA_DIR "/firm_blocks.rez"));

    EXPECT_TRUE(Has(run, "turn6", "║  Партия игры            :       6        5      ║"));
    EXPECT_TRUE(Has(run, "turn6", "║  Наличность             : 28397.8  30373.9      ║"));
    // Six turns fill one page; Right keeps it.
    EXPECT_TRUE(Has(run, "page", "NN:         1       2       3       4       5       6"));
    EXPECT_EQ(run.ScreenText("right"), run.ScreenText("page"));
    EXPECT_TRUE(Has(run, "save", "Сохpанить pезультаты?"));
    EXPECT_TRUE(Has(run, "name", "Результаты записать в файл с именем    dorv.rez ?"));
    EXPECT_TRUE(Has(run, "menu", "УПРАВЛЕНИЕ  ПРЕДПРИЯТИЕМ"));
    EXPECT_TRUE(Has(run, "discarded", "УПРАВЛЕНИЕ  ПРЕДПРИЯТИЕМ"));
    // The discarded block's number is played again, in the slots it gave back.
    EXPECT_TRUE(Has(run, "block2", "(блок N:2  )"));
    EXPECT_TRUE(Has(run, "block2", "NN:         1       "));
    EXPECT_TRUE(Has(run, "saved", "УПРАВЛЕНИЕ  ПРЕДПРИЯТИЕМ"));
}

// A plan that sells nothing (price 30 above p0, 100 units: costs 1806.0 against cash 500) goes
// bankrupt in its first turn. F4 shows the history and the question again; ДА ends the block (НЕТ to
// saving: nothing written) and returns to the start menu; the next firm goes bankrupt too, НЕТ ends
// the program with code 0 after its block was saved.
TEST(DorvFirmProgram, BankruptcyAnsweredYesThenNo) {
    const std::string bankrupt = "\"30\" Enter \"100\" Enter F2\n";
    const std::string script = START + bankrupt + "dump question F4 dump history Esc dump again\n" +
                               "Enter dump save Right Enter dump menu\n" + "Enter " + bankrupt +
                               "Right Enter dump save2 Enter dump name Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("dorv", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // The question is one character wider than its window: the "?" falls outside.
    EXPECT_TRUE(Has(run, "question", "║ Вы банкрот !!! Повторить игру ║"));
    EXPECT_TRUE(Has(run, "question", "║  Наличность             : -1306.0    500.0      ║"));
    EXPECT_TRUE(Has(run, "history", "(блок N:1  )"));
    EXPECT_TRUE(Has(run, "again", "║ Вы банкрот !!! Повторить игру ║"));
    EXPECT_TRUE(Has(run, "save", "Сохpанить pезультаты?"));
    EXPECT_TRUE(Has(run, "menu", "УПРАВЛЕНИЕ  ПРЕДПРИЯТИЕМ"));
    EXPECT_TRUE(Has(run, "save2", "Сохpанить pезультаты?"));
    EXPECT_TRUE(Has(run, "name", "dorv.rez ?"));
    // The first block was given back: the saved one is block 1 again, of one turn.
    const std::string report = run.File("dorv.rez");
    EXPECT_EQ(Count(report, BlockHeading(1)), 1);
    EXPECT_EQ(Count(report, BlockHeading(2)), 0);
    EXPECT_EQ(Count(report, "\n         \xad\xae\xac\xa5\xe0\xa0 \xaf\xa0\xe0\xe2\xa8\xa9:           1\n"),
              1);
}

// F10 in a block with a turn: ДА to the exit and to saving. /dev/full takes the file and then not
// the block: the message, nothing half written, the name asked again; /proc takes no file at all:
// " Неверно задано имя. "; dorv.rez then gets the block whole and the program ends with code 0.
TEST(DorvFirmProgram, ExitSavingThroughAFullDiskAndADirectoryThatTakesNoFile) {
    const std::string script = START + "\"30\" Enter F2\n" + "F10 Enter dump exitsave Enter dump name\n" +
                               "Right Enter \"/dev/full\" Enter trace full Enter dump again\n" +
                               "Right Enter \"/proc/dorv.rez\" trace ro Enter dump named\n" +
                               "\"dorv.rez\" Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("dorv", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "exitsave", "Сохранить результаты ?"));
    EXPECT_GE(run.TracedWith("full", " Файл не может быть записан. "), 1);
    EXPECT_GE(run.TracedWith("full", " Недостаточно места на диске."), 1);
    EXPECT_TRUE(Has(run, "again", "Результаты записать в файл с именем"));
    EXPECT_GE(run.TracedWith("ro", " Неверно задано имя. "), 1);
    const std::string report = run.File("dorv.rez");
    EXPECT_EQ(Count(report, BlockHeading(1)), 1);
    EXPECT_EQ(report.substr(report.size() - 2), "\n\n") << "the block whole";
    EXPECT_EQ(Count(report, std::string(66, '-')), 1);
}

}  // namespace
