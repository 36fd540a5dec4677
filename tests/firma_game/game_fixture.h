// The manager game in process: the framework with the game's hooks over a session after Reset,
// the windows, menus and the main screen of the first block, with a scripted keyboard that keeps
// the screen at every key wait and every delay.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firma/session.h"
#include "keyboard.h"
#include "scripted_frontend.h"
#include "work_dir.h"

namespace firmatest {

using Screen = std::vector<uint8_t>;

class RecordingFrontEnd : public pctest::ScriptedFrontEnd {
public:
    void Delay(uint32_t milliseconds) override;
    void WaitForKey() override;
    std::vector<Screen> waits;   // the screen at every key wait
    std::vector<Screen> delays;  // the screen at every delay
    std::vector<uint32_t> delayMs;
    // The message box's lines (trailing blanks cut, empty lines left out) at each delay it was open.
    std::vector<std::vector<std::string>> messages;
    std::vector<std::string> topics;  // the help topic at every key wait
};

class FirmaTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Keys for the code under test; what the previous script recorded is dropped.
    RecordingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // The decision form until the script is used up.
    void RunForm();
    // The message box's lines shown, one message (its lines joined by " | ") an entry.
    std::vector<std::string> Messages() const;

    firma::Session session;
    RecordingFrontEnd* frontEnd = nullptr;

private:
    pctest::ScopedWorkDir workDir_;  // the results report is written here
};

inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}
// Text (code page 866 in the test's literals) then Enter.
std::vector<pctest::ScriptItem> Type(const std::string& text866);
std::vector<pctest::ScriptItem> Repeat(uint16_t word, int times);

// Characters of a screen row, n cells from column x.
std::string Row(const Screen& screen, int y, int x = 0, int n = 80);
std::string RowNow(int y, int x = 0, int n = 80);
// The text of a window's interior row now (window coordinates).
std::string WindowRow(int16_t window, int row, int col = 0, int n = -1);
std::string Trimmed(std::string s);

}  // namespace firmatest
