// The market-equilibrium game in process: a Session after Reset, the framework with the game's
// hooks, its windows and menus, and a scripted keyboard that keeps the screen at every key wait
// and every delay.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "dorv/game.h"
#include "dorv/session.h"
#include "program_exit.h"
#include "recording_frontend.h"
#include "scripted_random.h"
#include "work_dir.h"

namespace dorvtest {

using pctest::AttrOf;
using pctest::RowOf;
using Screen = pctest::TextScreen;

// The program ended (the exit handler's last step), with its code.
using pctest::ProgramEnded;

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    pctest::RecordingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // A new session and framework, for the next case of a table.
    void Fresh();
    // Passes of the start menu until the keys are used up or the program ends.
    void RunStartMenu();
    // The firm mode until it returns, the keys are used up or the program ends; the model draws
    // the noise from draws.
    void RunFirmMode(std::vector<int> draws);

    std::unique_ptr<pctest::ScriptedRandom> random;

    std::unique_ptr<dorv::Session> session;
    pctest::RecordingFrontEnd* frontEnd = nullptr;
    bool programEnded = false;
    int exitCode = -1;

private:
    pctest::ScopedWorkDir workDir_;
};

inline Screen ScreenNow() {
    return pctest::TextScreenNow();
}

inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}

}  // namespace dorvtest
