// The demand game in process: a Session after Reset with a scripted random source, the framework
// with the game's hooks, its windows and menus, and a scripted keyboard that keeps the screen at
// every key wait and every delay.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "klint/game.h"
#include "klint/session.h"
#include "program_exit.h"
#include "recording_frontend.h"
#include "scripted_random.h"
#include "work_dir.h"

namespace klinttest {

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
    // Runs a step of the game until the keys are used up or the program ends.
    template <typename Step>
    void Run(Step step) {
        try {
            step();
        } catch (const pctest::ScriptEnded&) {
        } catch (const ProgramEnded&) {
        }
    }
    // Passes of the main menu until the keys are used up or the program ends.
    void RunMainMenu();
    // The screens kept at the delays of a length.
    std::vector<Screen> ShownFor(uint32_t ms) const;

    std::unique_ptr<klint::Session> session;
    pctest::ScriptedRandom random{16383};  // B = 50 + 16383 * 6 / 32768 = 52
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

// Keys of a typed text (866), then Enter.
std::vector<pctest::ScriptItem> Typed(const std::string& text);
// A screen's rows as one text (866), for searching.
std::string TextOf(const Screen& s);
bool Shows(const Screen& s, const std::string& text);

}  // namespace klinttest
