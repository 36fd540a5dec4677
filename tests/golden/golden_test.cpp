// Whole runs of the enterprise game and the knowledge test, each compared with what it showed and
// wrote when it was recorded: every text dump (.txt and .attr) byte for byte, every picture it shot
// pixel for pixel, and every file it wrote byte for byte. PC_UPDATE_EXPECTED=1 records them anew.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "expected_png.h"
#include "run_program.h"
#include "update_expected.h"

namespace {

namespace fs = std::filesystem;

const fs::path HERE = PC_TEST_DATA_DIR;

struct GoldenRun {
    const char* name;     // scripts/NAME.keys; expected/NAME/
    const char* program;  // zemb or control
    std::vector<std::string> args;
    std::vector<std::string> fixtures;  // files of fixtures/ put into the working directory
    bool programCopy = false;           // the program runs from a copy in the working directory
    int exitCode = 0;
};

// The program's own files beside the copy: its binary and data, the shipped configurations.
void CopyProgram(const std::string& program, const fs::path& dir) {
    const fs::path bin = pctest::BinDir();
    fs::copy_file(bin / program, dir / program);
    for (const auto& entry : fs::directory_iterator(bin)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(program + ".", 0) == 0 || entry.path().extension() == ".fki") {
            fs::copy_file(entry.path(), dir / name, fs::copy_options::overwrite_existing);
        }
    }
}

std::map<std::string, std::string> FilesIn(const fs::path& dir) {
    std::map<std::string, std::string> files;
    if (!fs::is_directory(dir)) return files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = pctest::ReadFileBytes(entry.path().string());
        }
    }
    return files;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

bool IsTextDump(const fs::path& p) {
    return p.extension() == ".txt" || p.extension() == ".attr";
}

// A picture the script shot (end.png is left out: it repeats end.txt's screen).
bool IsShot(const fs::path& p) {
    return p.extension() == ".png" && p.filename() != "end.png";
}

// The files the run wrote into its working directory: new ones and changed ones.
std::map<std::string, std::string> Written(const fs::path& dir,
                                           const std::map<std::string, std::string>& before) {
    static const std::set<std::string> harness = {"keys.txt", "stdout.txt", "stderr.txt"};
    std::map<std::string, std::string> written;
    for (const auto& [name, bytes] : FilesIn(dir)) {
        if (harness.count(name) != 0) continue;
        const auto old = before.find(name);
        if (old == before.end() || old->second != bytes) written[name] = bytes;
    }
    return written;
}

std::set<std::string> Names(const fs::path& dir, bool (*keep)(const fs::path&)) {
    std::set<std::string> names;
    if (!fs::is_directory(dir)) return names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file() && keep(entry.path())) names.insert(entry.path().filename().string());
    }
    return names;
}

void ExpectSamePicture(const fs::path& expected, const fs::path& shown) {
    pc::Image want, got;
    ASSERT_TRUE(pctest::ReadPng(expected.string(), want)) << expected;
    ASSERT_TRUE(pctest::ReadPng(shown.string(), got)) << shown;
    ASSERT_EQ(want.width, got.width) << shown;
    ASSERT_EQ(want.height, got.height) << shown;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < want.pixels.size(); ++i) differing += want.pixels[i] != got.pixels[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << shown.filename() << ": pixels differ";
}

void PrintTo(const GoldenRun& run, std::ostream* out) {
    *out << run.name;
}

class Golden : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(Golden, ScreensAndFilesAsRecorded) {
    const GoldenRun& g = GetParam();
    static int counter = 0;
    const fs::path dir = fs::temp_directory_path() /
                         ("golden-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir / "dump");
    if (g.programCopy) CopyProgram(g.program, dir);
    for (const std::string& f : g.fixtures) fs::copy_file(HERE / "fixtures" / f, dir / f);
    const auto before = FilesIn(dir);

    const std::string program = g.programCopy ? (dir / g.program).string() : std::string(g.program);
    const std::string script =
        pctest::ReadFileBytes((HERE / "scripts" / (std::string(g.name) + ".keys")).string());
    ASSERT_FALSE(script.empty()) << g.name;
    const pctest::Run run =
        pctest::RunProgram(program, script,
                           {.args = g.args,
                            .env = {{"PC_ADAPTER", "vga"}, {"PC_TIME", "946728000"}, {"TZ", "UTC"}},
                            .workDir = dir.string()});
    EXPECT_EQ(run.exitCode, g.exitCode) << run.stderrText;

    const fs::path expected = HERE / "expected" / g.name;
    const fs::path dumps = dir / "dump";
    const auto written = Written(dir, before);
    if (pctest::UpdateExpected()) {
        fs::remove_all(expected);
        fs::create_directories(expected / "dump");
        for (const std::string& n : Names(dumps, IsTextDump)) fs::copy_file(dumps / n, expected / "dump" / n);
        for (const std::string& n : Names(dumps, IsShot)) fs::copy_file(dumps / n, expected / "dump" / n);
        for (const auto& [name, bytes] : written) WriteFile(expected / "files" / name, bytes);
        fs::remove_all(dir);
        GTEST_SKIP() << "recorded " << expected;
    }

    EXPECT_EQ(Names(dumps, IsTextDump), Names(expected / "dump", IsTextDump));
    for (const std::string& n : Names(expected / "dump", IsTextDump)) {
        EXPECT_EQ(pctest::ReadFileBytes((dumps / n).string()),
                  pctest::ReadFileBytes((expected / "dump" / n).string()))
            << g.name << ": dump " << n;
    }
    EXPECT_EQ(Names(dumps, IsShot), Names(expected / "dump", IsShot));
    for (const std::string& n : Names(expected / "dump", IsShot)) {
        if (fs::exists(dumps / n)) ExpectSamePicture(expected / "dump" / n, dumps / n);
    }
    const auto want = FilesIn(expected / "files");
    std::set<std::string> wantNames, gotNames;
    for (const auto& [name, bytes] : want) wantNames.insert(name);
    for (const auto& [name, bytes] : written) gotNames.insert(name);
    EXPECT_EQ(gotNames, wantNames) << g.name << ": files written";
    for (const auto& [name, bytes] : want) {
        const auto got = written.find(name);
        if (got != written.end()) {
            EXPECT_EQ(got->second, bytes) << g.name << ": file " << name;
        }
    }
    if (!HasFailure()) fs::remove_all(dir);
}

const GoldenRun RUNS[] = {
    // The plan bar and its forms, the preview.
    {.name = "zemb_plan", .program = "zemb", .exitCode = 3},
    // Two turns, the information screens, the history table, the graphs and the 3-D views.
    {.name = "zemb_info", .program = "zemb"},
    // F9 with saving: the name question, the name entry, the create question; saving at the exit.
    {.name = "zemb_report", .program = "zemb"},
    // The report's name taken by a file: the overwrite question.
    {.name = "zemb_overwrite", .program = "zemb", .fixtures = {"zemb.rez"}},
    // F10 everywhere, F9 with nothing played, the viewers and the calculator.
    {.name = "zemb_exit", .program = "zemb"},
    // The construction mode: every editor, saving a configuration, the chooser, back and forth.
    {.name = "zemb_construction", .program = "zemb", .args = {"пароль"}, .programCopy = true},
    // The knowledge test with the feedback switch, a test taken twice, the exit question.
    {.name = "control_feedback",
     .program = "control",
     .args = {"p"},
     .fixtures = {"firma.con", "yal.con", "control.hlp"}},
    // Without the switch: the second game, help in a question, the saver, Ctrl-Q.
    {.name = "control_plain",
     .program = "control",
     .fixtures = {"firma.con", "yal.con", "control.hlp"},
     .exitCode = 1},
};

INSTANTIATE_TEST_SUITE_P(Runs, Golden, ::testing::ValuesIn(RUNS),
                         [](const ::testing::TestParamInfo<GoldenRun>& run) {
                             return std::string(run.param.name);
                         });

}  // namespace
