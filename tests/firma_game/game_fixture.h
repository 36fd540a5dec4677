// The manager game in process: the framework with the game's hooks over a session after Reset,
// the windows, menus and the main screen of the first block, with a scripted keyboard that keeps
// the screen at every key wait and every delay.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firma/session.h"
#include "keyboard.h"
#include "recording_frontend.h"
#include "work_dir.h"

namespace firmatest {

using Screen = pctest::TextScreen;

using pctest::RecordingFrontEnd;

class FirmaTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Keys for the code under test; what the previous script recorded is dropped.
    RecordingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // The decision form until the script is used up.
    void RunForm();
    // The message box's lines shown, one message (its lines joined by " | ") an entry.
    std::vector<std::string> Messages() const;
    // The lengths of the delays, in order.
    std::vector<uint32_t> DelayMs() const;

    firma::Session session;
    RecordingFrontEnd* frontEnd = nullptr;
    // The message box's lines (trailing blanks cut, empty lines left out) at each delay it was open.
    std::vector<std::vector<std::string>> messages;
    std::vector<std::string> topics;  // the help topic at each wait, beside frontEnd->waits

private:
    pctest::ScopedWorkDir workDir_;  // the results report is written here
};

inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}
using pctest::Repeat;
using pctest::RowNow;
using pctest::Type;

// Characters of a screen row, n cells from column x.
inline std::string Row(const Screen& screen, int y, int x = 0, int n = 80) {
    return pctest::RowOf(screen, y, x, n);
}
// The text of a window's interior row now (window coordinates).
std::string WindowRow(int16_t window, int row, int col = 0, int n = -1);
inline std::string Trimmed(std::string s) {
    return pctest::Trim(std::move(s));
}

}  // namespace firmatest
