// The accounting game in process: a Session after Reset with its first block started, the
// framework with the game's hooks, its windows and menus, the desktop, and a scripted keyboard that
// keeps the screen at every key wait and every delay.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "program_exit.h"
#include "qem/game.h"
#include "qem/session.h"
#include "recording_frontend.h"
#include "work_dir.h"

namespace qemtest {

using pctest::AttrOf;
using pctest::RowOf;
using Screen = pctest::TextScreen;

// The program ended (the exit handler's last step), with its code.
using pctest::ProgramEnded;

// The recording front end that also keeps the help topic selected at every key wait.
class GameFrontEnd : public pctest::RecordingFrontEnd {
public:
    void WaitForKey() override;
    std::vector<std::string> topics;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    GameFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // A new session and framework, for the next case of a table.
    void Fresh();
    // Blocks one after another until the keys are used up or the program ends.
    void RunBlocks();
    // What the journal will do once the month is posted: the posting flag cleared, the month counted
    // in its quarter.
    void PostMonth();
    // The delays of at least 300 ms (the messages shown for a time), in order.
    std::vector<pctest::RecordingFrontEnd::Shown> Messages() const;

    std::unique_ptr<qem::Session> session;
    GameFrontEnd* frontEnd = nullptr;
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

// The operative panel's six values as shown ("%7.0f" each, joined by '|').
std::string PanelValues(const Screen& screen);
// A window's interior row from interior column col, as many cells as the interior is wide.
std::string WindowRow(const Screen& screen, int16_t window, int row, int col = 0);
// Whether the screen shows the text anywhere.
bool Shows(const Screen& screen, const std::string& text866);

}  // namespace qemtest
