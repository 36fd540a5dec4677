// The enterprise game in process: framework, windows, menus and the opening state of a block,
// with a scripted keyboard that keeps the messages shown and the screen at each key wait.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "keyboard.h"
#include "scripted_frontend.h"
#include "work_dir.h"
#include "zemb/game.h"

namespace zembtest {

// The game's counters when it waited for a key.
struct GameSnapshot {
    int16_t turnsPlayed = 0, lastSlot = 0, currentBlock = 0;
    std::array<int16_t, 4> blockTable{};  // entries 0 to 3
};

class RecordingFrontEnd : public pctest::ScriptedFrontEnd {
public:
    explicit RecordingFrontEnd(const zemb::Session& session) : session_(session) {}
    void Delay(uint32_t milliseconds) override;
    void WaitForKey() override;
    std::vector<std::string> messages;  // window 7's text whenever the program waits with it open
    std::vector<uint8_t> screen;        // the screen at the last key wait
    std::vector<std::vector<uint8_t>> delayScreens;  // the screen at every delay
    // The counters at the last wait before script item i was handed over.
    std::map<std::size_t, GameSnapshot> snapshots;

private:
    const zemb::Session& session_;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Keys for the code under test; the messages and screens of the previous script are dropped.
    RecordingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // The message texts shown, trailing blanks cut.
    std::vector<std::string> Messages() const;
    // Characters of a row of the screen at the last key wait, n cells from column x.
    std::string ScreenRow(int y, int x = 0, int n = 80) const;

    zemb::Session session;
    RecordingFrontEnd* frontEnd = nullptr;

private:
    pctest::ScopedWorkDir workDir_;  // the game writes its working configuration here
};

// Key helpers.
inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}
std::vector<pctest::ScriptItem> Type(const std::string& text866);  // text then Enter
std::vector<pctest::ScriptItem> Repeat(uint16_t word, int times);

// Characters of a row of a kept screen.
std::string RowOf(const std::vector<uint8_t>& screen, int y, int x = 0, int n = 80);
// The visible text of the current screen row.
std::string RowNow(int y, int x = 0, int n = 80);

}  // namespace zembtest
