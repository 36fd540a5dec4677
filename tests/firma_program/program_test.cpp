// The manager game run whole, headless: the main screen, turns, the wide assets, restarts, the exit.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"
#include "screen_text.h"

namespace {

// The title runs to its end before the first key.
const std::string START = "wait 30000\n";
// ДА to the exit question (НЕТ first); the exit screen waits for a key.
const std::string EXIT = "F10 Right Enter wait 500 Esc\n";
const std::string EXIT_NOT_SAVING = "F10 Right Enter Right Enter wait 500 Esc\n";

using pctest::DumpCells;
using pctest::Count;

std::size_t CellCount(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// A report row's 40 cells inside the frame: its caption, then the values from column col.
std::string ReportLine(const std::string& caption, const std::string& values, std::size_t col = 24) {
    std::string line = caption + std::string(col - CellCount(caption), ' ') + values;
    return line + std::string(40 - CellCount(line), ' ');
}

// Interior row of the report (screen row 2 + row, from column 2).
std::string ReportRow(const std::vector<std::string>& s, int row) {
    return DumpCells(s[static_cast<std::size_t>(2 + row)], 2, 40);
}

TEST(FirmaProgram, StartShowsTheReportTheFormAndTheKeyLine) {
    const pctest::Run run = pctest::RunProgram("firma", START + "dump start\n" + EXIT);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto s = run.Screen("start");
    ASSERT_EQ(s.size(), 25u);
    EXPECT_EQ(DumpCells(s[2], 1, 42), "║       ОПЕРАТИВНЫЙ ОТЧЕТ   (факт)       ║");
    EXPECT_EQ(ReportRow(s, 2), ReportLine(" мощность предприятия ", "      64      0"));
    EXPECT_EQ(ReportRow(s, 19), ReportLine(" активы ", "    2873      0"));
    EXPECT_EQ(DumpCells(s[12], 1, 42), "╠════════════════════════════════════════╣");
    EXPECT_EQ(DumpCells(s[17], 1, 42), "╟────────────────────────────────────────╢");
    EXPECT_EQ(DumpCells(s[7], 47, 28), " ИТОГО        47          0 ");
    EXPECT_EQ(DumpCells(s[11], 63, 13), " начало игры ");
    EXPECT_EQ(DumpCells(s[16], 47, 31), "  Производство          60   ◄ ");
    EXPECT_EQ(DumpCells(s[18], 47, 31), "  Маpкетинг             100    ");
    EXPECT_EQ(s[24], "F1-помощь  F2-pасчет  F3-задания  F4-история  F5-описание  F9-начало  F10-выход ");
    // Only the exit question: no turn, nothing to save.
    EXPECT_FALSE(run.HasFile("firma.rez"));
}

// Three turns with the start decisions (worked by hand: turn 3 leaves stock 70.94, cash 1146.36,
// K' 975.65, assets 4959.41), then F10 without saving.
TEST(FirmaProgram, ThreeTurnsThenExitWithoutSaving) {
    const pctest::Run run = pctest::RunProgram(
        "firma",
        START + "F2 F2 F2 dump three\nF10 dump exit\nRight Enter dump save\nRight Enter wait 500 Esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto s = run.Screen("three");
    EXPECT_EQ(DumpCells(s[11], 63, 13), " партия :  3 ");
    EXPECT_EQ(ReportRow(s, 13), ReportLine(" на складе ", "      71     14"));
    EXPECT_EQ(ReportRow(s, 17), ReportLine(" денежная наличность ", "    1146     44"));
    EXPECT_EQ(ReportRow(s, 18), ReportLine(" основной капитал ", "     976     26"));
    EXPECT_EQ(ReportRow(s, 19), ReportLine(" активы ", "    4959    615"));
    EXPECT_EQ(DumpCells(run.Screen("exit")[13], 23, 34), "    Вы хотите выйти из игры ?     ");
    EXPECT_EQ(DumpCells(run.Screen("exit")[15], 33, 15), "  НЕТ     ДА   ");
    EXPECT_EQ(DumpCells(run.Screen("save")[13], 23, 34), "   Сохранить результаты игры ?    ");
    EXPECT_FALSE(run.HasFile("firma.rez"));
}

TEST(FirmaProgram, ExitAnsweredNoGoesOn) {
    const pctest::Run run = pctest::RunProgram(
        "firma", START + "F10 Enter F2 dump turn\nF10 Esc F2 dump second\n" + EXIT_NOT_SAVING);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(DumpCells(run.Screen("turn")[11], 63, 13), " партия :  1 ");
    EXPECT_EQ(DumpCells(run.Screen("second")[11], 63, 13), " партия :  2 ");
}

TEST(FirmaProgram, ExitKeyInsideTheExitQuestionRingsTheBell) {
    const pctest::Run run =
        pctest::RunProgram("firma", START + "F10 F10 dump still\nRight Enter wait 500 Esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(DumpCells(run.Screen("still")[13], 23, 34), "    Вы хотите выйти из игры ?     ");
    EXPECT_EQ(Count(run.File("dump/sound.log"), "bell"), 1);
}

// Price 9999 with nothing sold: the stock counts in the assets at that price. Turn 1 (production
// 61): stock 92, storage 782, costs 915, profit -(100 + 782 + 46 + 140 + 915) = -1983, cash -1240,
// assets 9999 x 92 + 920 - 1240 = 919588. Turn 2 (production 62, K' 949.6, labour cost 47.48):
// stock 154, storage 1309, costs 930, profit -2526.48, cash -3766.48, assets 9999 x 154 + 949.6 -
// 3766.48 = 1537029.12, up 617441.12: from column 20 "%10.0f%10.0f". Started again, 2873 in the
// narrow field with the wide one cleared.
TEST(FirmaProgram, WideAssetsAndBackAtTheNextStart) {
    const std::string script = START + "\"61\" Enter Up \"0\" Enter Up \"9999\" F2 dump narrow\n" +
                               "Down Down \"62\" Enter F2 dump wide\n" + "F9 Enter Right Enter dump again\n" +
                               EXIT;
    const pctest::Run run = pctest::RunProgram("firma", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(ReportRow(run.Screen("narrow"), 19), ReportLine(" активы ", "  919588 916715"));
    EXPECT_EQ(ReportRow(run.Screen("narrow"), 18), ReportLine(" основной капитал ", "     920     30"));
    EXPECT_EQ(ReportRow(run.Screen("wide"), 19), ReportLine(" активы ", "   1537029    617441", 20));
    EXPECT_EQ(ReportRow(run.Screen("wide"), 17), ReportLine(" денежная наличность ", "   -3766  -2526"));
    EXPECT_EQ(ReportRow(run.Screen("again"), 19), ReportLine(" активы ", "    2873      0"));
    EXPECT_EQ(DumpCells(run.Screen("again")[11], 63, 13), " начало игры ");
}

TEST(FirmaProgram, F1ShowsTheTopicOfTheRow) {
    const pctest::Run run =
        pctest::RunProgram("firma", START + "F1 dump production\nEsc Up F1 dump sales\nEsc " + EXIT);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_NE(run.ScreenText("production").find(" ПРОИЗВОДСТВО"), std::string::npos);
    EXPECT_NE(run.ScreenText("sales").find(" СБЫТ"), std::string::npos);
}

}  // namespace
