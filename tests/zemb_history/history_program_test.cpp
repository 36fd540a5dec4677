// The enterprise game run whole, headless: two turns of the base variant, the history table, and
// the results report written on the way out, compared byte for byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "run_program.h"
#include "screen_text.h"

namespace {

// The title runs to its end before the first key.
const std::string START = "wait 30000\n";
const std::string FIRST_TURN = "Down Enter wait 1000\n";  // from item 0
const std::string NEXT_TURN = "Up Enter wait 1000\n";     // from item 2, where the cursor then stands
// The exit question (НЕТ first) answered ДА; "Сохранить результаты игры ?" ДА; the exit screen's key.
const std::string EXIT_YES = "F10 Right Enter\n";
const std::string SAVE_YES = "Enter\n";
const std::string NAME_YES = "Enter\n";  // "Результаты записать в файл с именем zemb.rez?"
const std::string EXIT_SCREEN_KEY = "wait 500 Esc\n";

// UTF-8 text to code page 866 for the texts these tests compare.
std::string To866(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        const unsigned cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
        i += 2;
        unsigned b = '?';
        if (cp >= 0x410 && cp <= 0x42F)
            b = 0x80 + (cp - 0x410);  // А-Я
        else if (cp >= 0x430 && cp <= 0x43F)
            b = 0xA0 + (cp - 0x430);  // а-п
        else if (cp >= 0x440 && cp <= 0x44F)
            b = 0xE0 + (cp - 0x440);  // р-я
        out += static_cast<char>(b);
    }
    return out;
}

struct Line {
    const char* caption;
    std::array<const char*, 2> values;  // "%8.0f" of turns 1 and 2
};

// Base variant, one enterprise, five markets, the plan as it starts (production 20, 30, 50;
// sales plan 4, 6, 10 in every market; prices 90, 120, 80; amortisation 120, 190, 540;
// reconstruction 100, 0, 50; R&D 50, 0, 0; design 10 a good; advertising 24, 10, 4, 0, 14 a good).
// Worked out by hand:
// - Every offer sells (the smallest demand, good 1 in market 1, is 11.5 or more): sold 20, 30, 50,
//   revenue 1800 + 3600 + 4000 = 9400; supply 20, 30, 50; prices 90, 120, 80.
// - The random generator after the title: seed 1958 and 2 x 6000 x 3 draws of snow and melt; then
//   5 draws a turn (one a market) for the opening state, turn 1 and turn 2: additions
//   (rand x 51 / 32768) / 10 of 0, 4, 2, 3, 0 in turn 1 and 5, 4, 3, 4, 4 in turn 2.
// - Demand levels, t = 1 (both turn 1 and the opening are computed at t = 1): 2 x slope + initial =
//   140, 115, 366.67, 210, 440, plus the additions; t = 2: the maxima 200, 150, 500, 300, 600 plus
//   the additions. Marketing spend K stays below 100 everywhere, so the demand is share x level:
//   turn 1: good 1 0.1 x (140 + 119 + 368.67 + 213) + 0.5 x 440 = 304.07; good 2 0.65 x 840.67 +
//   0.2 x 440 = 634.43; good 3 0.25 x 840.67 + 0.3 x 440 = 342.17. Turn 2: 0.1 x 1166 + 0.5 x 604 =
//   418.6; 0.65 x 1166 + 0.2 x 604 = 878.7; 0.25 x 1166 + 0.3 x 604 = 472.7.
// - Unit costs grow by inflation 7 % after each computed turn (the opening counts): production
//   cost 7534 x 1.07 = 8061.38 in turn 1 and 7534 x 1.07^2 = 8625.68 in turn 2;
//   transport 675 x 1.07 = 722.25 and 675 x 1.07^2 = 772.81; fixed costs 150 + 30 + 50 + 156 + 850
//   = 1236. Costs 10019.63 and 10634.48.
// - Turn 1 starts from working capital slot 1 = 50000: profit 9400 - 10019.63 = -619.63, no tax,
//   new working capital 49380.37; turn 2 from 49380.37: profit -1234.48, new 48145.89.
//   Profitability -619.63 / 10019.63 x 100 = -6.18 and -1234.48 / 10634.48 x 100 = -11.61.
// - Fixed capital: turn 1 from slot 0 (as the opening): 5216, 7377.7, 15551.4 (sum 28145.1); turn 2
//   5216 x 0.98 + 120 = 5231.68, 7377.7 x 0.97 + 190 = 7346.37, 15551.4 x 0.985 + 540 = 15858.13
//   (sum 28436.18). Staff = fixed capital / 31: 168.26, 237.99, 501.66; 168.76, 236.98, 511.55.
// - Capacity shown for turn t is slot t - 1: slot 0 = 20, 31, 50; slot 1 = capacity 0 x
//   (5216 / 5200)^1.8 = 20.11, 31 x (7377.7 / 7410)^1.8 = 30.76, 50 x (15551.4 / 15240)^1.8 = 51.85.
// - Unit costs after the turn: 71.3, 64.1, 83.7 x 1.07^2 = 81.63, 73.39, 95.83; x 1.07^3 = 87.35,
//   78.53, 102.54.
const Line BLOCK1[58] = {
    {" производство т1        ", {"20", "20"}},       {" производство т2        ", {"30", "30"}},
    {" производство т3        ", {"50", "50"}},       {" амортизация т1         ", {"120", "120"}},
    {" амортизация т2         ", {"190", "190"}},     {" амортизация т3         ", {"540", "540"}},
    {" развитие про-ва т1     ", {"0", "0"}},         {" развитие про-ва т2     ", {"0", "0"}},
    {" развитие про-ва т3     ", {"0", "0"}},         {" реконстр. т1           ", {"100", "100"}},
    {" реконстр. т2           ", {"0", "0"}},         {" реконстр. т3           ", {"50", "50"}},
    {" заемный капитал        ", {"0", "0"}},         {" депозитный вклад       ", {"0", "0"}},
    {" затраты на науку       ", {"50", "50"}},       {" дизайн (всего)         ", {"30", "30"}},
    {" реклама (всего)        ", {"156", "156"}},     {" ср. цена т1 (игрок)    ", {"90", "90"}},
    {" ср. цена т2 (игрок)    ", {"120", "120"}},     {" ср. цена т3 (игрок)    ", {"80", "80"}},
    {" потребность т1         ", {"304", "419"}},     {" потребность т2         ", {"634", "879"}},
    {" потребность т3         ", {"342", "473"}},     {" предложение т1 (всего) ", {"20", "20"}},
    {" предложение т2 (всего) ", {"30", "30"}},       {" предложение т3 (всего) ", {"50", "50"}},
    {" продано т1 (игрок)     ", {"20", "20"}},       {" продано т2 (игрок)     ", {"30", "30"}},
    {" продано т3 (игрок)     ", {"50", "50"}},       {" ср. цена т1 (рыночная) ", {"90", "90"}},
    {" ср. цена т2 (рыночная) ", {"120", "120"}},     {" ср. цена т3 (рыночная) ", {"80", "80"}},
    {" поступления итоговые  ", {"50000", "49380"}},  {" затраты итоговые       ", {"10020", "10634"}},
    {" рентабельность         ", {"-6", "-12"}},      {" выручка итоговая       ", {"9400", "9400"}},
    {" прибыль                ", {"-620", "-1234"}},  {" налог                  ", {"0", "0"}},
    {" чистая прибыль         ", {"-620", "-1234"}},  {" новый оборотный капитал", {"49380", "48146"}},
    {" основные фонды (всего) ", {"28145", "28436"}}, {" обслуживание кредита   ", {"0", "0"}},
    {" депозитный процент     ", {"0", "0"}},         {" мощность про-ва т1     ", {"20", "20"}},
    {" мощность про-ва т2     ", {"31", "31"}},       {" мощность про-ва т3     ", {"50", "52"}},
    {" основной капитал т1    ", {"5216", "5232"}},   {" основной капитал т2    ", {"7378", "7346"}},
    {" основной капитал т3    ", {"15551", "15858"}}, {" численность занятых т1 ", {"168", "169"}},
    {" численность занятых т2 ", {"238", "237"}},     {" численность занятых т3 ", {"502", "512"}},
    {" себестоимость т1       ", {"82", "87"}},       {" себестоимость т2       ", {"73", "79"}},
    {" себестоимость т3       ", {"96", "103"}},      {" запасы на складах т1   ", {"0", "0"}},
    {" запасы на складах т2   ", {"0", "0"}},         {" запасы на складах т3   ", {"0", "0"}},
};

std::string Field(const std::string& digits) {
    return std::string(8 - digits.size(), ' ') + digits;
}

// A saved block as the report lays it out (UTF-8; the file holds it in code page 866).
std::string Section(int block, const Line (&lines)[58], int turns) {
    std::string s =
        "\n------------------------------------------------------------------\n"
        " файл конфигурации: базовый вариант"
        "\n                     Результаты игры в блоке  N: " +
        std::to_string(block) + " \n\n";
    s += "\n  номера партий:\t";
    for (int t = 1; t <= turns; ++t) s += Field(std::to_string(t));
    s += "\n";
    for (const Line& line : lines) {
        s += "\n";
        s += line.caption;
        for (int t = 0; t < turns; ++t) s += Field(line.values[static_cast<std::size_t>(t)]);
    }
    return s + "\n\n";
}

using pctest::DumpCells;

// A row of the history table: the caption and the values of the turns shown (one or two).
std::string TableLine(const Line& line, int turns) {
    return std::string(line.caption) + "  " + Field(line.values[0]) +
           (turns == 2 ? Field(line.values[1]) : std::string(8, ' '));
}

TEST(ZembHistoryProgram, TwoTurnsSavedAtExit) {
    const pctest::Run run = pctest::RunProgram("zemb", START + FIRST_TURN + NEXT_TURN +
                                                           "F4 dump table PgDn PgDn dump page3 Esc\n" +
                                                           EXIT_YES + SAVE_YES + NAME_YES + EXIT_SCREEN_KEY);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_TRUE(run.HasFile("zemb.rez"));
    EXPECT_EQ(run.File("zemb.rez"), To866(Section(1, BLOCK1, 2)));

    const auto table = run.Screen("table");
    ASSERT_EQ(table.size(), 25u);
    EXPECT_EQ(DumpCells(table[0], 14, 50), " Результаты работы за пpедыдущие партии (блок N: 1");
    EXPECT_EQ(DumpCells(table[2], 4, 40), "             партии  NN:       1       2");
    EXPECT_EQ(DumpCells(table[3], 2, 42), TableLine(BLOCK1[0], 2));
    EXPECT_EQ(DumpCells(table[19], 2, 42), TableLine(BLOCK1[16], 2));
    const auto page3 = run.Screen("page3");
    EXPECT_EQ(DumpCells(page3[3], 2, 42), TableLine(BLOCK1[40], 2));
    EXPECT_EQ(DumpCells(page3[11], 2, 42), TableLine(BLOCK1[48], 2));
    EXPECT_EQ(DumpCells(page3[20], 2, 42), TableLine(BLOCK1[57], 2));
}

// A report that meets a full disk: the dialogs' message says so, the player names another file and
// the block goes there whole.
TEST(ZembHistoryProgram, AFullDiskIsToldAndTheBlockSavedUnderAnotherName) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zemb-full-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::create_symlink("/dev/full", dir / "zemb.rez");
    // ДА to zemb.rez, ДА to overwriting it; after the message НЕТ to the same name, then another.
    const std::string script = START + FIRST_TURN + EXIT_YES + SAVE_YES + "trace full\n" + NAME_YES +
                               "Enter\n" + "Right Enter \"good.rez\" Enter\n" + EXIT_SCREEN_KEY;
    const pctest::Run run = pctest::RunProgram("zemb", script, {.workDir = dir.string()});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.TracedWith("full", "Файл не может быть записан."), 1);
    EXPECT_EQ(run.TracedWith("full", "Недостаточно места на диске."), 1);
    EXPECT_EQ(run.File("good.rez"), To866(Section(1, BLOCK1, 1)));
    std::filesystem::remove_all(dir);
}

// F9 with saving: block 1 goes to the new file; block 2 (one turn) is appended at exit without
// asking. Block 2 starts over from the configuration, so its turn 1 is block 1's turn 1 but for
// the demand: the opening of block 2 draws 0, 0, 0, 3, 1 and its turn 1 draws 0, 2, 3, 2, 3, levels
// 140, 117, 369.67, 212, 443: good 1 0.1 x 838.67 + 0.5 x 443 = 305.37, good 2 0.65 x 838.67 +
// 0.2 x 443 = 633.73, good 3 0.25 x 838.67 + 0.3 x 443 = 342.57.
TEST(ZembHistoryProgram, SecondBlockAppendedToTheSameFile) {
    Line block2[58];
    for (int row = 0; row < 58; ++row) block2[row] = BLOCK1[row];
    block2[20].values = {"305", ""};
    block2[21].values = {"634", ""};
    block2[22].values = {"343", ""};
    const pctest::Run run = pctest::RunProgram(
        "zemb", START + FIRST_TURN + NEXT_TURN + "F9 Enter Enter\n" + NAME_YES + "wait 1000\n" + FIRST_TURN +
                    "F4 dump block2 F4 Left dump chooser Enter dump block1 Esc\n" + EXIT_YES + SAVE_YES +
                    EXIT_SCREEN_KEY);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.File("zemb.rez"), To866(Section(1, BLOCK1, 2) + Section(2, block2, 1)));

    const auto b2 = run.Screen("block2");
    ASSERT_EQ(b2.size(), 25u);
    EXPECT_EQ(DumpCells(b2[0], 63, 1), "2");
    EXPECT_EQ(DumpCells(b2[2], 4, 40), "             партии  NN:       1        ");
    EXPECT_EQ(DumpCells(b2[3], 2, 42), TableLine(block2[0], 1));
    const auto chooser = run.Screen("chooser");
    EXPECT_EQ(DumpCells(chooser[13], 23, 34), "    Всего  сыграно  2   блока     ");
    const auto b1 = run.Screen("block1");
    EXPECT_EQ(DumpCells(b1[0], 63, 1), "1");
    EXPECT_EQ(DumpCells(b1[3], 2, 42), TableLine(BLOCK1[0], 2));
}

}  // namespace
