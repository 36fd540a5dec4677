// The competition game's history run whole, headless: two blocks of two turns, F4 on the second,
// F6, F7 through the line and bar views and back, F8 with the arrows, F4 to block 1, Esc.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

const std::string START = "wait 30330\n";  // the title runs to its end
const std::string INFO = "Enter\n";        // ДА to the competitor information

std::string Plan(const std::string& price, const std::string& quantity) {
    return "\"" + price + "\" Enter \"" + quantity + "\" Enter Enter\n";
}

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

TEST(NelbProgram, HistoryTableGraphsAndPie) {
    const std::string block = INFO + Plan("3.5", "400") + "F2\n";
    const std::string script =
        START + block + "F9 Enter Enter Enter\n" + block +  // block 1 saved
        "F4 dump table\n" + "F6 Space Enter shot f6 Space dump back6\n" +
        "F7 Space Down Space Enter shot f7 Left shot lines Right Right shot bars Left Esc "
        "dump back7\n" +
        "F8 Down Enter shot pie Left Right Enter Esc dump back8\n" +
        "F4 dump chooser Left Enter dump block1\n" + "Esc dump loop\n" +
        "F10 Enter Right Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("nelb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto table = run.Screen("table");
    ASSERT_EQ(table.size(), 25u);
    EXPECT_NE(table[0].find("Результаты работы за предыдущие партии (блок N:2"), std::string::npos);
    EXPECT_NE(table[1].find(" партии  NN:         1       2 "), std::string::npos) << table[1];
    EXPECT_NE(table[2].find(" спрос "), std::string::npos) << table[2];
    EXPECT_EQ(table[24], " F1-помощь F4-блок  <--начало -->конец F6,F7,F8-графики Alt+F3-кальк. F10-выход ");
    for (const char* shot : {"f6", "f7", "lines", "bars", "pie"}) {
        EXPECT_TRUE(run.HasFile(std::string("dump/") + shot + ".png")) << shot;
    }
    // Every graph gives the table back as it was.
    for (const char* back : {"back6", "back7", "back8"}) EXPECT_EQ(run.Screen(back), table) << back;
    EXPECT_TRUE(Has(run, "chooser", "Всего  сыграно"));
    EXPECT_NE(run.Screen("block1")[0].find("(блок N:1"), std::string::npos);
    EXPECT_FALSE(Has(run, "loop", "Результаты работы за предыдущие партии"));
}

}  // namespace
