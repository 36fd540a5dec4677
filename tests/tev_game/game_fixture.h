// The auction game in process: a Session after Reset with scripted draws, the framework with the
// game's hooks, its windows and menus on the desktop, and a scripted keyboard that keeps the
// screen at every key wait and every delay.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "keyboard.h"
#include "program_exit.h"
#include "recording_frontend.h"
#include "scripted_random.h"
#include "tev/game.h"
#include "tev/session.h"
#include "work_dir.h"

namespace tevtest {

using pctest::AttrOf;
using pctest::RowOf;
using Screen = pctest::TextScreen;
namespace kw = pc::keyword;

// The program ended (the exit handler's last step), with its code.
using pctest::ProgramEnded;

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    pctest::RecordingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // Runs the call until it returns, the keys are used up or the program ends; true when it
    // returned.
    template <typename Call>
    bool Run(Call call) {
        try {
            call();
            return true;
        } catch (const pctest::ScriptEnded&) {
        } catch (const ProgramEnded&) {
        }
        return false;
    }

    std::unique_ptr<tev::Session> session;
    pctest::ScriptedRandom draws{0};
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

// The screen shown during the first delay of ms milliseconds (nullptr when there was none).
const Screen* ShownFor(const pctest::RecordingFrontEnd& fe, uint32_t ms);

}  // namespace tevtest
