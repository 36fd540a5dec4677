// The results report over a block played by keys: trades on every screen, F4 on the loan screen, two
// turns, then saving by F10 or F9, and the report's dialogs when the file cannot take the block.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cp866.h"
#include "file_size_limit.h"
#include "game_fixture.h"
#include "keyboard.h"
#include "kvl/model/results_format.h"
#include "run_program.h"
#include "scripted_random.h"

namespace kvltest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::F;
using pc::keyword::LEFT;
using pc::keyword::RIGHT;
using pctest::ScriptItem;
using Keys = std::vector<ScriptItem>;

Keys Type(const char* text) {
    return pctest::Keys(text) + Keys{K(ENTER)};
}

// The defaults at a dollar rate of 1580: every price and rate is its base one (the scale is 1).
const std::string CONFIG_1580 = "50000 10000 5000\r\n100 10 10\r\n200 15 20\r\n0 0 0 0 0 0 50\r\n1580\r\n";

// The opening draws: shares 0.6, 0.9, 0.1, 0.2, 0.1; bank 0 offers 3 000 000 for 1 turn at 40 % due
// at turn 2, bank 1 5 000 000 for 3 at 15 % due 4, bank 2 27 500 000 for 5 at 10 % due 6, bank 3
// 3 500 000 for 2 at 20 % due 3, bank 4 6 000 000 for 4 at 5 % due 5. Every later draw is 0, so every
// r(N) after them is 0.
const std::vector<int> OPENING_DRAWS = {0,     32767, 16384, 16384, 0,     16384, 16384, 16384, 0, 0,
                                        32767, 32767, 16384, 8192,  16384, 0,     24576, 0,     0};

// From the main menu (its first item each time):
//   deposit: 10000 put in (account 40000, deposit 20000);
//   currency: 50 DM sold at 931 (account 86550, 150 DM);
//   securities: 20 shares of fund 0 bought at 720 (72150); 5 of enterprise 0 bought at 1120, 2 sold
//     at 1100 (68750; the volumes 5600 and 2200); 10 bonds sold at 10000 (168750, 40 bonds);
//   credit: 100000 from bank 0 (268750, due at turn 2);
//   loans: maximum 60000; the six clients draw 100 each: 60000 x 1.57 x 100 / 600 = 15700, cut to
//     10000, x 1.4 x 1.3 = 18200; client 1 granted (250550); F4 writes this state into column 1
//     (Esc leaves the statistics, then the screen).
const Keys TRADES = Keys{K(DOWN), K(ENTER)} + Type("10000") + Keys{K(ESC)} +                           //
                    Keys{K(DOWN), K(DOWN), K(ENTER), K(RIGHT), K(DOWN)} + Type("50") + Keys{K(ESC)} +  //
                    Keys{K(DOWN), K(DOWN), K(DOWN), K(DOWN), K(ENTER)} +                               //
                    Keys{K(ENTER), K(RIGHT)} + Type("20") + Keys{K(ESC)} +                             //
                    Keys{K(DOWN), K(ENTER), K(RIGHT)} + Type("5") + Keys{K(LEFT)} + Type("2") + Keys{K(ESC)} +
                    Keys{K(DOWN), K(DOWN), K(ENTER)} + Type("10") + Keys{K(ESC), K(ESC)} +  //
                    Keys{K(ENTER)} + Type("100000") + Keys{K(ESC)} +                        //
                    Keys{K(DOWN), K(DOWN), K(DOWN), K(ENTER), K(DOWN)} + Type("60000") +    //
                    Keys{K(F(2)), K(ENTER), K(ESC), K(F(4)), K(ESC), K(ESC)};  // F4, the statistics left
const Keys TWO_TURNS = {K(F(2)), K(F(2))};
// F10, ДА; the save question ДА.
const Keys EXIT_SAVING = {K(F(10)), K(RIGHT), K(ENTER), K(ENTER)};
// F9, ДА; the save question ДА or НЕТ.
const Keys RESTART_SAVING = {K(F(9)), K(ENTER), K(ENTER)};
const Keys RESTART_NOT_SAVING = {K(F(9)), K(ENTER), K(RIGHT), K(ENTER)};
// The report's name question: ДА to the name offered; НЕТ, then a name typed (ten keys at most).
const Keys NAME_OFFERED = {K(ENTER)};
Keys NameTyped(const char* name) {
    return Keys{K(RIGHT), K(ENTER)} + Type(name);
}

std::string Expected(const char* file) {
    return pc::Utf8ToCp866(pctest::ReadFileBytes(std::string(PC_TEST_DATA_DIR) + "/expected/" + file));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    const std::size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

class Report : public KvlGameTest {
protected:
    void SetUp() override {
        KvlGameTest::SetUp();
        WriteFile("base.ifk", CONFIG_1580);
        session->draws = &draws;
    }
    void Play(const Keys& keys) {
        Script(keys);
        RunLoop();
    }
    // The delays of 4 s (the report's messages), the screen of each.
    std::vector<Screen> Shown4s() const {
        std::vector<Screen> out;
        for (const Shown& m : Messages(*frontEnd)) {
            if (m.ms == 4000) out.push_back(m.screen);
        }
        return out;
    }
    pctest::ScriptedRandom draws{OPENING_DRAWS};
};

// Worked out by hand from the formulas, reals kept in single precision (expected/trades_two_turns.rez):
//   turn 1: client 1 owes 18200 x 1.1 = 20020, the deposit 20000 x 1.17 = 23400, bank 0 100000 x 1.4;
//     dividends (r = 0): fund 0 (2500 / (20 + 500))^0.5 x 13.5 = 29.60 a share, enterprise 0
//     (2000 / (3 + 5))^0.5 x 4.5 = 71.15, the coupon 30 x 40 x 10000 / 1000 = 12000: 12805.5 in all;
//     levels 400 sin(6.28 / 40 x 2 + 0.1) + 2000 + 14400^0.45 = 2235.26 (fund 0) and
//     ... + 5600^0.45 - 2200^0.35 = 2194.73 (enterprise 0); USD 1430 x 1.5 / 1.17^3 - 50 = 1289.27,
//     DM / 1.3; fund 0 (2235.26 / 53 + 29.60 / 300) / 2.17 x 45 + 50 = 926.6, x 0.96; bonds
//     10000 x 0.23 / 0.67 x 3.1 - 5 = 10636.8, x 0.97; the caps share x net assets, two digits kept.
//   turn 2: the level sums 11013.07 - 10834.55 give the deposit rate |trunc(17 - 178.5 x 0.03)| = 11;
//     the banks without credit offer for 1 turn at ceil(11 x 0.25) x 10 = 30 %, due at turn 4; bank 0
//     (196000) is overdue: 80 % and no due turn, written as a dash.
TEST_F(Report, ExitWithSavingWritesTheBlockAsWorkedOut) {
    Play(TRADES + TWO_TURNS + EXIT_SAVING + NAME_OFFERED);
    ASSERT_TRUE(programEnded);
    EXPECT_EQ(ReadFile("kvl.rez"), Expected("trades_two_turns.rez"));
    EXPECT_TRUE(session->report.chosen);
}

// The first save asks for the file, the next one appends without asking.
TEST_F(Report, SecondBlockIsAppended) {
    Play(TRADES + TWO_TURNS + RESTART_SAVING + NAME_OFFERED + Keys{K(F(2))} + EXIT_SAVING);
    ASSERT_TRUE(programEnded);
    const std::string first = Expected("trades_two_turns.rez");
    const std::string text = ReadFile("kvl.rez");
    ASSERT_GT(text.size(), first.size());
    EXPECT_EQ(text.substr(0, first.size()), first);
    const std::vector<std::string> second = Lines(text.substr(first.size()));
    EXPECT_EQ(second[0], std::string(66, '-'));
    EXPECT_EQ(second[1], " файл конфигурации: base.ifk");
    EXPECT_EQ(second[2], "           Результаты игры в блоке N: 2 ");
    EXPECT_EQ(second[5], "      N партии :              1            2");
    // the block's opening state is the configuration's, in the column after block 1's last
    EXPECT_EQ(second[7],
              "Расчетный счет    " + std::string(2 + 6, ' ') + "50000.0" + std::string(6, ' ') + "65000.0");
    EXPECT_EQ(second.size(), 5u + 80 + 1);
}

// F9 without saving starts the block again in its own columns: the report holds the new play only.
TEST_F(Report, RestartWithoutSavingRewritesTheColumns) {
    Play(TRADES + TWO_TURNS + RESTART_NOT_SAVING + Keys{K(F(2))} + EXIT_SAVING + NAME_OFFERED);
    ASSERT_TRUE(programEnded);
    const std::vector<std::string> lines = Lines(ReadFile("kvl.rez"));
    ASSERT_EQ(lines.size(), 5u + 80 + 1);
    EXPECT_EQ(lines[2], "           Результаты игры в блоке N: 1 ");
    EXPECT_EQ(lines[5], "      N партии :              1            2");
    // 50000 + the coupon of 50 bonds, 30 x 50 x 10000 / 1000 = 15000
    EXPECT_EQ(lines[7],
              "Расчетный счет    " + std::string(8, ' ') + "50000.0" + std::string(6, ' ') + "65000.0");
    EXPECT_EQ(Trim(lines[7 + 53]), "Сумма     КОМБАНК             0.0          0.0")
        << "the credit was in the old play";
}

// Declined (Esc on the name, НЕТ to creating one): nothing written, and the next save asks again.
TEST_F(Report, DeclinedReportIsAskedAgainNextTime) {
    const Keys decline = {K(ESC), K(RIGHT), K(ENTER)};
    Play(TWO_TURNS + RESTART_SAVING + decline);
    EXPECT_FALSE(std::filesystem::exists("kvl.rez"));
    EXPECT_FALSE(session->report.chosen);
    EXPECT_EQ(session->model.history.blockCount, 2) << "the block is ended as saved";
    Play(Keys{K(F(2))} + EXIT_SAVING + NAME_OFFERED);
    ASSERT_TRUE(programEnded);
    const std::vector<std::string> lines = Lines(ReadFile("kvl.rez"));
    EXPECT_EQ(lines[2], "           Результаты игры в блоке N: 2 ");
}

// A full disk: the message for 4 s, the name asked again, the block written whole under another.
TEST_F(Report, FullDiskAsksAgainAndTheBlockGoesWholeElsewhere) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // НЕТ, "/dev/full", ДА to overwriting it; after the failure НЕТ to that name, "good.rez"
    Play(TRADES + TWO_TURNS + EXIT_SAVING + NameTyped("/dev/full") + Keys{K(ENTER)} + NameTyped("good.rez"));
    ASSERT_TRUE(programEnded);
    const std::vector<Screen> shown = Shown4s();
    ASSERT_EQ(shown.size(), 1u);
    // window 8 (22,9-60,12), the lines at column 1
    EXPECT_EQ(RowOf(shown[0], 10, 24, 28), " Файл не может быть записан ");
    EXPECT_EQ(RowOf(shown[0], 11, 24, 29), " Недостаточно места на диске.");
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_EQ(ReadFile("good.rez"), Expected("trades_two_turns.rez"));
    EXPECT_EQ(session->report.name, "good.rez");
}

// The file chosen on the first save cannot be opened on the next (its directory went): the write
// error, the chosen flag cleared, the name asked again; the block is written whole under the new one.
TEST_F(Report, FileThatCannotBeOpenedAsksAgain) {
    std::filesystem::create_directory("sub");
    Play(TWO_TURNS + RESTART_SAVING + NameTyped("sub/a.rez"));
    ASSERT_TRUE(std::filesystem::exists("sub/a.rez"));
    std::filesystem::remove_all("sub");
    Play(Keys{K(F(2))} + EXIT_SAVING + Keys{K(RIGHT), K(ENTER)} + Type("second.rez"));
    ASSERT_TRUE(programEnded);
    const std::vector<Screen> shown = Shown4s();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(RowOf(shown[0], 10, 24, 28), " Файл не может быть записан ");
    EXPECT_EQ(RowOf(shown[0], 11, 24, 18), "   Ошибка записи. ");
    const kvl::InvestmentHistory& h = session->model.history;
    EXPECT_EQ(ReadFile("second.rez"), kvl::ResultsFormatBlock(h, "base.ifk", 2, 1)) << "block 2, whole";
    EXPECT_FALSE(std::filesystem::exists("sub"));
}

// A name in a directory that takes no file: " Неверно задано имя. " and the name asked again.
TEST_F(Report, ReadOnlyDirectoryIsRefusedAtTheName) {
    std::string name = "ro/kvl.rez";
    if (::geteuid() == 0) {
        name = "/sys/k.rez";  // the superuser writes in any directory but this one
    } else {
        ASSERT_EQ(::mkdir("ro", 0555), 0);
    }
    Play(TWO_TURNS + EXIT_SAVING + NameTyped(name.c_str()) + Type("kvl.rez"));
    ASSERT_TRUE(programEnded);
    const std::vector<Screen> shown = Shown4s();
    ASSERT_EQ(shown.size(), 1u);
    // window 15 (23,11-56,14)
    EXPECT_EQ(RowOf(shown[0], 12, 27, 29), " Файл не может быть записан. ");
    EXPECT_EQ(RowOf(shown[0], 13, 29, 21), " Неверно задано имя. ");
    EXPECT_EQ(Lines(ReadFile("kvl.rez"))[2], "           Результаты игры в блоке N: 1 ");
    EXPECT_FALSE(std::filesystem::exists(name));
    if (::geteuid() != 0) ::chmod("ro", 0755);
}

// A write that fails midway (the file size limit) leaves the file as it was: no part of the block.
TEST_F(Report, WriteFailingMidwayLeavesNoPartOfTheBlock) {
    Play(TWO_TURNS + RESTART_SAVING + NAME_OFFERED);
    const std::string first = ReadFile("kvl.rez");
    ASSERT_FALSE(first.empty());

    {
        // the failure; then НЕТ to the name offered and another name, small enough for the limit
        const pctest::FileSizeLimit limit(first.size() + 100);
        Play(Keys{K(F(2))} + EXIT_SAVING + Keys{K(RIGHT), K(ENTER)} + Type("other.rez"));
    }
    ASSERT_TRUE(programEnded);
    EXPECT_EQ(ReadFile("kvl.rez"), first) << "cut back to what it held";
    ASSERT_EQ(Shown4s().size(), 1u);
    // the file was chosen: the name question comes only after the failure
    const auto asked = std::count_if(frontEnd->waits.begin(), frontEnd->waits.end(), [](const Screen& w) {
        return Trim(RowOf(w, 9, 11, 59)) == "Результаты записать в файл с именем    kvl.rez ?";
    });
    EXPECT_GT(asked, 0) << "asked again";
    EXPECT_EQ(ReadFile("other.rez"), kvl::ResultsFormatBlock(session->model.history, "base.ifk", 2, 1))
        << "the same block, whole";
}

}  // namespace
}  // namespace kvltest
