/*
 * Runs a built program as a child process through the shell and gives access to what it left on
 * disk. RunProgram prepares the directory, writes the input files and the key script, then builds
 * a quoted command and waits for it to end. The returned Run holds the exit code and the error
 * output, but reads dumps and other files from workDir at each call. A second run in the same
 * directory therefore changes what the first Run reports.
 */
#include "run_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "temp_root.h"

namespace pctest {
namespace fs = std::filesystem;

namespace {

// Between single quotes the shell leaves everything alone except the quote itself, so that one
// closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

std::string NewWorkDir() {
    const fs::path dir = NewTempDir("run");
    fs::create_directories(dir / "dump");
    return dir.string();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

}  // namespace

std::string BinDir() {
#ifdef PC_BIN_DIR
    return PC_BIN_DIR;
#else
    return "build/bin";
#endif
}

// A file that cannot be opened gives the same empty string as an empty one; Run::HasFile tells the
// two apart.
std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ProgramCopy(const std::string& program, const std::string& name,
                        const std::vector<std::string>& extensions) {
    const fs::path dir = NewTempDir("copy") / name;
    fs::create_directories(dir);
    const fs::path bin = BinDir();
    fs::copy_file(bin / program, dir / program);
    for (const auto& entry : fs::directory_iterator(bin)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().filename().string();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: for "game", "game.dat" is taken and "game2.dat" is not.
        bool wanted = file.rfind(program + ".", 0) == 0;
        for (const std::string& extension : extensions)
            wanted = wanted || entry.path().extension() == extension;
        // A program whose own extension is listed comes by a second time; without
        // overwrite_existing copy_file would throw.
        if (wanted) fs::copy_file(entry.path(), dir / file, fs::copy_options::overwrite_existing);
    }
    return dir.string();
}

Run RunProgram(const std::string& program, const std::string& script, const RunOptions& options) {
    Run run;
    run.workDir = options.workDir.empty() ? NewWorkDir() : options.workDir;
    // Needed for a reused directory without a dump folder; an existing one is left as it is.
    fs::create_directories(fs::path(run.workDir) / "dump");
    for (const auto& [name, bytes] : options.files) WriteBytes(run.workDir + "/" + name, bytes);
    WriteBytes(run.workDir + "/keys.txt", script);
    const std::string binary = program.find('/') != std::string::npos ? program : BinDir() + "/" + program;
    std::string command =
        "cd " + Quote(run.workDir) + " && env PC_FRONTEND=headless PC_KEYS=keys.txt PC_DUMP=dump";
    // Only the value is quoted, so the key must be a plain variable name. env applies assignments
    // from left to right, so an entry here overrides one of the same name set above.
    for (const auto& [k, v] : options.env) command += " " + k + "=" + Quote(v);
    command += " " + Quote(binary);
    for (const std::string& a : options.args) command += " " + Quote(a);
    // With no input to read, the program cannot hang on the terminal. The relative names land in
    // the working directory because the cd comes first.
    command += " </dev/null >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    // system returns a wait status that has to be decoded; -1 stands for a shell that did not exit
    // normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.stderrText = ReadFileBytes(run.workDir + "/stderr.txt");
    return run;
}

std::vector<std::string> Run::Screen(const std::string& name) const {
    std::vector<std::string> lines;
    std::istringstream in(ReadFileBytes(workDir + "/dump/" + name + ".txt"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Run::Row(const std::string& name, int y, int x, int n) const {
    const std::vector<std::string> lines = Screen(name);
    // Negative values are turned away before the casts, which would make huge indexes of them.
    if (y < 0 || y >= static_cast<int>(lines.size()) || x < 0 || n < 0) return {};
    return DumpCells(lines[static_cast<std::size_t>(y)], static_cast<std::size_t>(x),
                 static_cast<std::size_t>(n));
}

std::string Run::ScreenText(const std::string& name) const {
    return ReadFileBytes(workDir + "/dump/" + name + ".txt");
}
std::string Run::Attributes(const std::string& name) const {
    return ReadFileBytes(workDir + "/dump/" + name + ".attr");
}
std::string Run::File(const std::string& relative) const {
    return ReadFileBytes(workDir + "/" + relative);
}
bool Run::HasFile(const std::string& relative) const {
    return fs::exists(fs::path(workDir) / relative);
}

std::vector<std::string> Run::Traced(const std::string& name) const {
    std::vector<std::string> screens;
    // The first missing number ends the list: with 1, 2 and 4 on disk, two screens are returned.
    // In a reused directory, files of an earlier run count too.
    for (int i = 1; HasFile("dump/" + name + "-" + std::to_string(i) + ".txt"); ++i)
        screens.push_back(ScreenText(name + "-" + std::to_string(i)));
    return screens;
}

int Run::TracedWith(const std::string& name, const std::string& text) const {
    int n = 0;
    for (const std::string& screen : Traced(name)) n += screen.find(text) != std::string::npos ? 1 : 0;
    return n;
}

// Walks the line by characters, taking each length from the lead byte, so the line must be valid
// UTF-8. A lead byte of 0xD1 means two bytes and 0xE2 three; either counts as one cell.
std::string DumpCells(const std::string& line, std::size_t x, std::size_t n) {
    std::string out;
    std::size_t cell = 0;
    for (std::size_t i = 0; i < line.size(); ++cell) {
        const auto c = static_cast<unsigned char>(line[i]);
        const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (cell >= x && cell < x + n) out += line.substr(i, len);
        i += len;
    }
    return out;
}

}  // namespace pctest
