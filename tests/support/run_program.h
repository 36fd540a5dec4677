// Runs a built program headless with a key script in a fresh working directory.
#pragma once
#include <string>
#include <vector>

namespace pctest {

struct Run {
    int exitCode = -1;
    std::string workDir;  // the program's current directory; dumps go to workDir/dump
    std::string stderrText;
    // The dump NAME.txt as UTF-8 lines (25 of 80 characters), empty when missing.
    std::vector<std::string> Screen(const std::string& name) const;
    std::string ScreenText(const std::string& name) const;  // the 25 lines joined with '\n'
    // Cells x .. x + n - 1 of line y of the dump NAME.txt (empty when it has no such line).
    std::string Row(const std::string& name, int y, int x = 0, int n = 80) const;
    std::string Attributes(const std::string& name) const;  // the NAME.attr file
    std::string File(const std::string& relative) const;  // a file of the working directory, bytes as stored
    bool HasFile(const std::string& relative) const;
    // The screens a `trace NAME` wrote (NAME-1, NAME-2, ...), each with its 25 lines joined by '\n'.
    std::vector<std::string> Traced(const std::string& name) const;
    // How many of them show the text.
    int TracedWith(const std::string& name, const std::string& text) const;
};

struct RunOptions {
    std::vector<std::string> args;
    std::vector<std::pair<std::string, std::string>> env;    // extra environment (PC_ADAPTER, PC_TIME, ...)
    std::vector<std::pair<std::string, std::string>> files;  // files put into the working directory first
    std::string workDir;  // reuse a directory of an earlier run (empty: a new one)
};

// program: the name of a binary in the build's bin directory, or a full path.
Run RunProgram(const std::string& program, const std::string& script, const RunOptions& options = {});

std::string BinDir();
// A new directory `name` (any bytes) in a fresh temporary directory, holding a copy of the built
// program and of the files beside it whose names begin with the program's name and a point or end
// in one of the extensions (".fki"); its full path. The program run from there finds them there.
std::string ProgramCopy(const std::string& program, const std::string& name,
                        const std::vector<std::string>& extensions = {});
// Cells x .. x + n - 1 of a dumped line (UTF-8, one character a cell).
std::string DumpCells(const std::string& line, std::size_t x, std::size_t n);
std::string ReadFileBytes(const std::string& path);

}  // namespace pctest
