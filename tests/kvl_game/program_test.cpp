// The investment game run whole, headless, each run with a program directory of its own (the
// program reads and makes base.ifk beside itself) and its own current directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "cp866.h"
#include "run_program.h"
#include "temp_root.h"

namespace {
namespace fs = std::filesystem;

// The title runs to its end before the first key.
const std::string START = "wait 30000\n";
// The exit question (НЕТ first) answered ДА, and the key the exit screen waits for.
const std::string EXIT_YES = "F10 Right Enter\n";
const std::string EXIT_SCREEN_KEY = "wait 500 Esc\n";

// The defaults and the built-in names, CR LF after every line but the last (UTF-8 here; the
// program writes code page 866).
const std::string DEFAULT_FILE_UTF8 =
    "50000 10000 5000\r\n100 10 10\r\n200 15 20\r\n0 0 0 0 0 0 50\r\n2000\r\n"
    "СТРЕЛЕЦ#\r\nАНДРОМЕДА#\r\nБЛИЗНЕЦЫ#\r\nАВТОМАЗ#\r\nМЕТАЛЛУРГ#\r\nЭЛЕКТРОН#\r\n"
    "КОМБАНК#\r\nСОЦБАНК#\r\nМОЙБАНК#\r\nТВОЙБАНК#\r\nНАШБАНК#";

// Code page 866 bytes of the Cyrillic capitals used above (А..Я are 0x80..0x9F).
std::string To866(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == 0xD0 && i + 1 < utf8.size()) {
            const auto d = static_cast<unsigned char>(utf8[++i]);
            out += static_cast<char>(d - 0x90 + 0x80);  // А (D0 90) .. Я (D0 AF)
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

using pctest::DumpCells;

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

struct KvlRun : pctest::Run {
    std::string ProgramFile(const std::string& name) const {
        return pctest::ReadFileBytes(workDir + "/prog/" + name);
    }
    bool HasProgramFile(const std::string& name) const {
        return fs::exists(fs::path(workDir) / "prog" / name);
    }
};

// Files for the program directory before the run.
struct Setup {
    std::vector<std::pair<std::string, std::string>> programFiles;
    std::vector<std::pair<std::string, std::string>> files;  // the current directory
    std::vector<std::string> args;
    std::vector<std::string> programDirs;   // directories made in the program directory
    std::vector<std::string> readOnlyDirs;  // directories made in the current directory, read-only
};

KvlRun RunKvl(const std::string& script, const Setup& setup = {}) {
    const fs::path dir = pctest::NewTempDir("kvlrun");
    fs::create_directories(dir / "prog");
    fs::copy_file(fs::path(pctest::BinDir()) / "kvl", dir / "prog" / "kvl");
    for (const auto& [name, bytes] : setup.programFiles)
        std::ofstream(dir / "prog" / name, std::ios::binary) << bytes;
    for (const std::string& d : setup.programDirs) fs::create_directories(dir / "prog" / d);
    for (const std::string& d : setup.readOnlyDirs) {
        fs::create_directories(dir / d);
        fs::permissions(dir / d, fs::perms::owner_read | fs::perms::owner_exec);
    }
    KvlRun run;
    static_cast<pctest::Run&>(run) =
        pctest::RunProgram((dir / "prog" / "kvl").string(), script,
                           {.args = setup.args, .files = setup.files, .workDir = dir.string()});
    fs::remove(dir / "prog" / "kvl");  // the copy is large; the files the run left stay to be read
    for (const std::string& d : setup.readOnlyDirs) fs::permissions(dir / d, fs::perms::owner_all);
    return run;
}

TEST(KvlProgram, FirstStartMakesTheBaseConfigurationBesideTheProgram) {
    const KvlRun run = RunKvl(START + "dump start\n" + EXIT_YES + EXIT_SCREEN_KEY);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.ProgramFile("base.ifk"), To866(DEFAULT_FILE_UTF8));
    EXPECT_FALSE(run.HasFile("base.ifk")) << "not in the current directory";
    EXPECT_FALSE(run.HasFile("temp.ifk"));
    const auto s = run.Screen("start");
    ASSERT_EQ(s.size(), 25u);
    EXPECT_EQ(DumpCells(s[2], 20, 42), "НАПРАВЛЕНИЯ ИНВЕСТИЦИЙ        ПАРТИЯ :   1");
    EXPECT_EQ(DumpCells(s[11], 30, 18), " БАЛАНС КАПИТАЛОВ ");
    EXPECT_EQ(DumpCells(s[12], 9, 48), "РАСЧЕТНЫЙ СЧЕТ            :         50000.0 руб.");
    EXPECT_EQ(DumpCells(s[20], 9, 48), "ИТОГО АКТИВОВ             :       1124607.6 руб.");
    EXPECT_EQ(s[24], "F1-помощь F3-задания F4-история F5-описание F7-конфигурация F9-начало F10-выход ");
}

// A given configuration is read, not rewritten; with an argument the construction mode comes first
// ("Переход к игре", НЕТ to a new file: the working file "temp.ifk") and the game starts from it.
TEST(KvlProgram, GivenConfigurationIsPlayed) {
    const std::string file = "70000 10000 5000\r\n100 10 10\r\n200 15 20\r\n0 0 0 0 0 0 50\r\n2000\r\n";
    const KvlRun run = RunKvl(START + "Down Down Enter Enter dump start\n" + EXIT_YES + EXIT_SCREEN_KEY,
                              {.programFiles = {{"base.ifk", file}}, .args = {"word"}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.ProgramFile("base.ifk"), file);
    EXPECT_EQ(DumpCells(run.Screen("start")[12], 9, 48), "РАСЧЕТНЫЙ СЧЕТ            :         70000.0 руб.");
    EXPECT_EQ(DumpCells(run.Screen("start")[2], 50, 12), "ПАРТИЯ :   1");
}

// Two turns: the coupon of 50 bonds (30 x 50 x 10000 / 1000 = 15000) each turn, the deposit at 17 %.
TEST(KvlProgram, TwoTurnsThenExitWithTheSaveQuestion) {
    const std::string script = START + "F2 F2 dump two\n" + "F10 dump exit\n" + "Right Enter dump save\n" +
                               "Right Enter\n" + EXIT_SCREEN_KEY;
    const KvlRun run = RunKvl(script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto two = run.Screen("two");
    EXPECT_EQ(DumpCells(two[2], 50, 12), "ПАРТИЯ :   3");
    EXPECT_EQ(DumpCells(two[12], 9, 48), "РАСЧЕТНЫЙ СЧЕТ            :         80000.0 руб.");
    EXPECT_EQ(DumpCells(two[15], 9, 48), "ДЕПОЗИТНЫЙ СЧЕТ           :         13689.0 руб.");
    EXPECT_EQ(DumpCells(run.Screen("exit")[10], 25, 30), "   Вы хотите выйти из игры ?  ");
    EXPECT_EQ(DumpCells(run.Screen("save")[10], 25, 32), "   Сохранить результаты игры ?  ");
}

TEST(KvlProgram, RestartBeforeAndAfterATurn) {
    const std::string script = START + "trace early F9 dump before\n" + "F2 F9 dump restart\n" +
                               "Enter dump save\n" + "Right Enter dump again\n" + EXIT_YES + EXIT_SCREEN_KEY;
    const KvlRun run = RunKvl(script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(DumpCells(run.Screen("early-1")[10], 35, 11), "Начало игpы");
    EXPECT_EQ(DumpCells(run.Screen("before")[2], 50, 12), "ПАРТИЯ :   1");
    EXPECT_EQ(DumpCells(run.Screen("restart")[10], 23, 34), "   Переходим на начало игры ?     ");
    EXPECT_EQ(DumpCells(run.Screen("save")[10], 23, 33), "   Cохранить Ваши результаты ?   ");  // a Latin C
    EXPECT_EQ(DumpCells(run.Screen("again")[2], 50, 12), "ПАРТИЯ :   1");
    EXPECT_EQ(DumpCells(run.Screen("again")[12], 9, 48), "РАСЧЕТНЫЙ СЧЕТ            :         50000.0 руб.");
}

TEST(KvlProgram, ExitKeyInsideTheExitQuestionRingsTheBell) {
    const KvlRun run = RunKvl(START + "F10 F10 dump still\n" + "Right Enter\n" + EXIT_SCREEN_KEY);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(DumpCells(run.Screen("still")[10], 25, 30), "   Вы хотите выйти из игры ?  ");
    EXPECT_NE(run.File("dump/sound.log").find("bell"), std::string::npos);
}

// Ctrl-Q ends at once with code 1; a working file this run did not write stays.
TEST(KvlProgram, CtrlQEndsAtOnceAndKeepsOthersFiles) {
    const KvlRun run = RunKvl(START + "F2 Ctrl-Q\n", {.files = {{"temp.ifk", "x\r\n"}}});
    EXPECT_EQ(run.exitCode, 1) << run.stderrText;
    EXPECT_EQ(run.File("temp.ifk"), "x\r\n");
    EXPECT_FALSE(run.HasFile("dump/end.txt")) << "it did not wait for more keys";
}

TEST(KvlProgram, F10KeepsOthersWorkingFile) {
    const KvlRun run = RunKvl(START + EXIT_YES + EXIT_SCREEN_KEY, {.files = {{"temp.ifk", "x\r\n"}}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.File("temp.ifk"), "x\r\n");
}

// 398 turns fill the history (400 columns: each turn one, the next block's opening one); the next
// F2 is refused; a saved block leaves no room for another, so the same block starts again.
TEST(KvlProgram, HistoryLimit) {
    std::string script = START;
    for (int i = 0; i < 398; ++i) script += "F2\n";
    script += "dump full trace refused F2 dump after\n";
    script += "trace again F9 Enter Enter Enter dump restarted\n";  // the report's name too
    script += EXIT_YES + EXIT_SCREEN_KEY;
    const KvlRun run = RunKvl(script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(DumpCells(run.Screen("full")[2], 50, 12), "ПАРТИЯ : 399");
    EXPECT_TRUE(Has(run, "refused-1", " История игры заполнена. "));
    EXPECT_TRUE(Has(run, "refused-1", " Нажмите F9 - начало игры. "));
    EXPECT_EQ(DumpCells(run.Screen("after")[2], 50, 12), "ПАРТИЯ : 399");
    EXPECT_TRUE(Has(run, "again-1", " Блок начинается заново. "));
    EXPECT_EQ(DumpCells(run.Screen("restarted")[2], 50, 12), "ПАРТИЯ :   1");
}

// A damaged base configuration is told by name and left as it is; the game plays the defaults.
TEST(KvlProgram, DamagedConfigurationIsRefused) {
    const std::string file = "50000 10000 5000\r\n100 10\r\n";
    const KvlRun run = RunKvl("trace msg " + START + "dump start\n" + EXIT_YES + EXIT_SCREEN_KEY,
                              {.programFiles = {{"base.ifk", file}}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(run.ProgramFile("base.ifk"), file);
    EXPECT_EQ(DumpCells(run.Screen("start")[12], 9, 48), "РАСЧЕТНЫЙ СЧЕТ            :         50000.0 руб.");
    // The trace holds every wait from the start, the title's too: the message is among them.
    bool shown = false;
    for (int i = 1; i < 40 && !shown; ++i) {
        const std::string name = "msg-" + std::to_string(i);
        shown = Has(run, name, " Файл base.ifk не принят:") && Has(run, name, " Числа в файле испорчены.");
    }
    EXPECT_TRUE(shown);
}

// The help file is looked for beside the program; without it F1 says so for 3 s.
TEST(KvlProgram, HelpBesideTheProgram) {
    const std::string help = pctest::ReadFileBytes(PC_SOURCE_DIR "/data/kvl/kvl.hlp");
    ASSERT_FALSE(help.empty());
    const KvlRun with =
        RunKvl(START + "F1 dump help Esc\n" + EXIT_YES + EXIT_SCREEN_KEY,
               {.programFiles = {{"kvl.hlp", help}}, .files = {{"kvl.hlp", "<1\r\nwrong\r\n"}}});
    ASSERT_EQ(with.exitCode, 0) << with.stderrText;
    EXPECT_TRUE(Has(with, "help", "║ НАПРАВЛЕНИЯ ИНВЕСТИЦИЙ "));  // topic "1"
    EXPECT_FALSE(Has(with, "help", "wrong"));

    const KvlRun without = RunKvl(START + "trace none F1 dump back\n" + EXIT_YES + EXIT_SCREEN_KEY);
    ASSERT_EQ(without.exitCode, 0) << without.stderrText;
    EXPECT_TRUE(Has(without, "none-1", "Не могу открыть файл помощи"));
    EXPECT_EQ(DumpCells(without.Screen("back")[2], 50, 12), "ПАРТИЯ :   1");
}

TEST(KvlProgram, F7WithoutArgumentNamesTheBaseConfiguration) {
    const KvlRun run = RunKvl(START + "trace base F7 dump back\n" + EXIT_YES + EXIT_SCREEN_KEY);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(DumpCells(run.Screen("base-1")[10], 31, 20), "БАЗОВАЯ КОНФИГУРАЦИЯ");
    EXPECT_EQ(DumpCells(run.Screen("back")[2], 50, 12), "ПАРТИЯ :   1");
}

// The lines of a report (code page 866 bytes), split at the line ends.
std::vector<std::string> ReportLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

// A report line: the caption to 20 columns, then each value in 13 (UTF-8 here, 866 in the file).
std::string ReportRow(const std::string& captionUtf8, std::vector<std::string> values) {
    std::string line = pc::Utf8ToCp866(captionUtf8);
    line.resize(20, ' ');
    for (const std::string& v : values) line += std::string(13 - v.size(), ' ') + v;
    return line;
}

// A user's block: a trade on every screen (10000 on the deposit, 50 DM sold, 20 shares of
// СТРЕЛЕЦ bought, 1000 of credit from КОМБАНК, the loan conditions' F2 and a client granted), F4 on
// the credit screen (the statistics left with Esc), two turns, F10 with saving to the report offered.
TEST(KvlProgram, TradesOnEveryScreenAndTheReport) {
    const std::string script =
        START +
        "Down Enter dump deposit \"10000\" Enter dump deposited Esc\n"
        "Down Down Enter Right Down dump currency \"50\" Enter dump sold Esc\n"
        "Down Down Down Down Enter dump securities Enter Right \"20\" Enter dump bought Esc Esc\n"
        "Down Down Down Enter dump loans F2 dump applications Enter dump granted Esc Esc\n"
        "Enter dump credit \"1000\" Enter F4 Esc dump taken Esc\n"
        "F2 F2 dump main\n"
        "F10 Right Enter Enter dump name Enter\n" +
        EXIT_SCREEN_KEY;
    const KvlRun run = RunKvl(script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "deposit", " Д Е П О Н И Р О В А Н И Е   В К Л А Д А "));
    EXPECT_TRUE(Has(run, "deposited", "УРОВЕНЬ ДЕПОЗИТА :              20000.0 руб."));
    EXPECT_TRUE(
        Has(run, "currency", " НАИМЕНОВАНИЕ ║ КУРС ПОКУПКИ │ МИН. ПАРТИЯ ║ КУРС ПРОДАЖИ │ МИН. ПАРТИЯ "));
    EXPECT_TRUE(Has(run, "sold", "150 DM"));
    EXPECT_TRUE(Has(run, "securities", "     Акции инвестиционных фондов        "));
    EXPECT_TRUE(Has(run, "bought", "СТРЕЛЕЦ" + std::string(26, ' ') + "20"));
    EXPECT_TRUE(Has(run, "loans", " Условия выдачи ссуды "));
    EXPECT_TRUE(Has(run, "applications", " Клиент 6 "));
    EXPECT_TRUE(Has(run, "granted", "║         -  "));
    EXPECT_TRUE(
        Has(run, "credit", "  БАНК     МАКСИМ.  СРОК    ПРОЦЕНТ            СУММА       ОБСЛУЖИВАНИЕ"));
    EXPECT_TRUE(Has(run, "taken", "ЗАДОЛЖЕННОСТЬ БАНКАМ :               1000.0 руб."));
    EXPECT_EQ(DumpCells(run.Screen("main")[2], 50, 12), "ПАРТИЯ :   3");
    EXPECT_TRUE(Has(run, "name", "Результаты записать в файл с именем    kvl.rez ?"));

    // The block: three columns; the first is the state F4 wrote after the trades.
    const std::vector<std::string> lines = ReportLines(run.File("kvl.rez"));
    ASSERT_EQ(lines.size(), 5u + 80 + 1);
    EXPECT_EQ(lines[0], std::string(66, '-'));
    EXPECT_EQ(lines[1].substr(0, 20), pc::Utf8ToCp866(" файл конфигурации: "));
    EXPECT_EQ(lines[1].substr(lines[1].size() - 13), "prog\\base.ifk") << "the program's directory";
    EXPECT_EQ(lines[2], pc::Utf8ToCp866("           Результаты игры в блоке N: 1 "));
    EXPECT_EQ(lines[5], pc::Utf8ToCp866("      N партии :              1            2            3"));
    EXPECT_EQ(lines[7 + 1].substr(0, 33), ReportRow("Уровень депозита", {"20000.0"}));
    EXPECT_EQ(lines[7 + 7].substr(0, 33), ReportRow("Колич. DM", {"150.0"}));
    EXPECT_EQ(lines[7 + 31].substr(0, 33), ReportRow("Нал.      СТРЕЛЕЦ", {"20.0"}));
    EXPECT_EQ(lines[7 + 53].substr(0, 33), ReportRow("Сумма     КОМБАНК", {"1000.0"}));
    EXPECT_EQ(lines[84], "");
    EXPECT_EQ(lines[85], "");
}

// The report's dialogs in the real program: a full disk (the message, the name asked again), a
// directory that takes no file (refused at the name), then the report offered.
TEST(KvlProgram, ReportToAFullDiskThenAReadOnlyDirectory) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    // the superuser writes in any directory but the system's own
    const std::string readOnly = ::geteuid() == 0 ? "/sys/k.rez" : "ro/k.rez";
    const std::string script = START + "F2\n" + "F10 Right Enter Enter\n" +
                               "Right Enter \"/dev/full\" Enter trace full Enter\n" + "Right Enter \"" +
                               readOnly + "\" trace ro Enter\n" + "\"kvl.rez\" Enter\n" + EXIT_SCREEN_KEY;
    const KvlRun run = RunKvl(script, {.readOnlyDirs = {"ro"}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "full-1", " Файл не может быть записан "));
    EXPECT_TRUE(Has(run, "full-1", " Недостаточно места на диске."));
    EXPECT_TRUE(Has(run, "ro-1", " Неверно задано имя. "));
    const std::vector<std::string> lines = ReportLines(run.File("kvl.rez"));
    ASSERT_EQ(lines.size(), 5u + 80 + 1) << "the block whole";
    EXPECT_EQ(lines[5], pc::Utf8ToCp866("      N партии :              1            2"));
    EXPECT_FALSE(run.HasFile("ro/k.rez"));
}

}  // namespace

// The construction mode as an instructor uses it: at start-up the first value and the first name
// edited and saved as a new file; a day; F7 with the password (an argument of 20 characters keeps
// 15), the block not saved, the file chosen again and play going on from it through "temp.ifk".
TEST(KvlProgram, ConstructionEditsSavesChoosesAgainAndPlays) {
    const std::string script =
        START +
        "dump menu Down Enter dump balance Right Enter \"123456\" Enter dump edited Esc\n"
        "\"STAR\" Enter Esc dump back Down Down Enter Right Enter \"mine\" Enter dump main\n"
        "F2 F7 \"abcdefghijklmno\" Right Enter dump again Enter dump chooser Enter\n"
        "Down Down Enter Enter dump main2\n" +
        EXIT_YES + EXIT_SCREEN_KEY;
    const KvlRun run = RunKvl(script, {.args = {"abcdefghijklmnopqrst"}});
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "menu", "КОНСТРУИРОВАНИЕ ДЕЛОВОЙ ИГРЫ"));
    EXPECT_TRUE(Has(run, "balance", " БАЛАНС КАПИТАЛОВ "));
    EXPECT_TRUE(Has(run, "balance", "ИТОГО АКТИВОВ             :       1124607.6 руб."));
    EXPECT_TRUE(Has(run, "edited", "              123456 руб."));
    EXPECT_TRUE(Has(run, "back", "КОНСТРУИРОВАНИЕ ДЕЛОВОЙ ИГРЫ"));
    EXPECT_TRUE(Has(run, "main", "РАСЧЕТНЫЙ СЧЕТ            :        123456.0 руб."));
    EXPECT_TRUE(Has(run, "again", "КОНСТРУИРОВАНИЕ ДЕЛОВОЙ ИГРЫ")) << "the password was right";
    EXPECT_TRUE(Has(run, "chooser", " Имя файла "));
    EXPECT_TRUE(Has(run, "chooser", "mine.ifk"));
    EXPECT_TRUE(Has(run, "main2", "РАСЧЕТНЫЙ СЧЕТ            :        123456.0 руб."));
    EXPECT_EQ(DumpCells(run.Screen("main2")[2], 50, 12), "ПАРТИЯ :   1");
    const std::string mine = run.File("mine.ifk");
    EXPECT_EQ(mine.rfind("123456 10000 5000\r\n", 0), 0u) << mine;
    EXPECT_NE(mine.find("\r\nSTAR#\r\n"), std::string::npos) << mine;
    EXPECT_FALSE(run.HasFile("temp.ifk")) << "the working file goes at the end";
    EXPECT_EQ(run.ProgramFile("base.ifk"), To866(DEFAULT_FILE_UTF8)) << "the base configuration untouched";
}
