// The market-equilibrium game in process: a Session after Reset, the framework with the game's
// hooks, its windows and menus, and a scripted keyboard that keeps the screen at every key wait
// and every delay.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dorv/game.h"
#include "dorv/session.h"
#include "scripted_frontend.h"
#include "work_dir.h"

namespace dorvtest {

using Screen = std::vector<uint8_t>;

struct Shown {
    uint32_t ms = 0;
    Screen screen;
};

class RecordingFrontEnd : public pctest::ScriptedFrontEnd {
public:
    void Delay(uint32_t milliseconds) override;
    void WaitForKey() override;
    std::vector<Shown> delays;  // every delay, with the screen
    std::vector<Screen> waits;  // the screen at every key wait
};

// The program ended (the exit handler's last step), with its code.
struct ProgramEnded {
    int code;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    RecordingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // A new session and framework, for the next case of a table.
    void Fresh();
    // Passes of the start menu until the keys are used up or the program ends.
    void RunStartMenu();

    std::unique_ptr<dorv::Session> session;
    RecordingFrontEnd* frontEnd = nullptr;
    bool programEnded = false;
    int exitCode = -1;

private:
    pctest::ScopedWorkDir workDir_;
};

// Characters (866 bytes) of a screen row from column x, n cells; a cell's attribute.
std::string RowOf(const Screen& screen, int y, int x = 0, int n = 80);
uint8_t AttrOf(const Screen& screen, int x, int y);
Screen ScreenNow();

inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}

}  // namespace dorvtest
