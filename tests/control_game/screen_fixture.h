// The knowledge test's screens in-process: a scripted front end that keeps the screen at every timed
// pause and at every key it hands over, and a fresh PC with a working directory of its own.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scripted_frontend.h"

namespace gametest {

using Screen = std::vector<uint8_t>;

struct Shot {
    Screen screen;
    uint32_t ms = 0;
};

class SnapFrontEnd : public pctest::ScriptedFrontEnd {
public:
    void Delay(uint32_t milliseconds) override;
    void WaitForKey() override;
    void EmptyPoll(uint32_t run) override;

    std::vector<Shot> shots;              // the screen at each delay, with its length
    std::map<std::size_t, Screen> atKey;  // the screen when script item i (a key) was handed over

private:
    void KeepScreenForKey();
};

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
    std::string oldDir;
    std::vector<std::string> argStore;
    std::vector<char*> argv;
};

Screen ScreenBytes();
// n characters of row y from column x (866 bytes).
std::string Text(const Screen& screen, int x, int y, int n);
uint8_t Attr(const Screen& screen, int x, int y);

std::vector<pctest::ScriptItem> Keys(std::initializer_list<uint16_t> words);
uint16_t CtrlC();

}  // namespace gametest
