// The knowledge test's screens in-process: a scripted front end that keeps the screen at every timed
// pause and at every key it hands over, and a fresh PC with a working directory of its own.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "recording_frontend.h"
#include "work_dir.h"

namespace gametest {

using Screen = pctest::TextScreen;
using Shot = pctest::RecordingFrontEnd::Shown;
using SnapFrontEnd = pctest::RecordingFrontEnd;

// The program ended (hooks.programExit).
struct ProgramEnded {
    int code = -1;
};

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void PutFile(const std::string& name, const std::string& bytes);
    SnapFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // The program's start-up with these arguments (after argv[0]).
    void Start(const std::vector<std::string>& args = {});
    // The game menu until the script is used up (-1) or the program ends (its code).
    int RunMainLoop();

    SnapFrontEnd* frontEnd = nullptr;
    std::string dir;
    std::vector<std::string> argStore;
    std::vector<char*> argv;

private:
    std::optional<pctest::ScopedWorkDir> workDir_;
};

inline Screen ScreenBytes() {
    return pctest::TextScreenNow();
}
// n characters of row y from column x (866 bytes).
inline std::string Text(const Screen& screen, int x, int y, int n) {
    return pctest::RowOf(screen, y, x, n);
}
inline uint8_t Attr(const Screen& screen, int x, int y) {
    return pctest::AttrOf(screen, x, y);
}

std::vector<pctest::ScriptItem> Keys(std::initializer_list<uint16_t> words);
uint16_t CtrlC();

}  // namespace gametest
