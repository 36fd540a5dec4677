// The enterprise game in process (pctest::ZembTest), the opening state of a block computed, with
// the game's counters kept at each key wait.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "keyboard.h"
#include "work_dir.h"
#include "zemb/game.h"
#include "zemb_test.h"

namespace zembtest {

// The game's counters when it waited for a key.
struct GameSnapshot {
    int16_t turnsPlayed = 0, lastSlot = 0, currentBlock = 0;
    std::array<int16_t, 4> blockTable{};  // entries 0 to 3
};

class GameTest : public pctest::ZembTest {
protected:
    void SetUp() override;
    // Keys for the code under test; what the previous script recorded is dropped.
    pctest::RecordingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // Characters of a row of the screen at the last key wait, n cells from column x.
    std::string ScreenRow(int y, int x = 0, int n = 80) const;
    // The screen at the last key wait.
    pctest::TextScreen LastScreen() const;
    // The screens at the delays, in order.
    std::vector<pctest::TextScreen> DelayScreens() const;

    // The counters at the last wait before script item i was handed over.
    std::map<std::size_t, GameSnapshot> snapshots;

private:
    pctest::ScopedWorkDir workDir_;  // the game writes its working configuration here
};

// Key helpers.
inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}
using pctest::Repeat;
using pctest::RowNow;
using pctest::RowOf;
using pctest::Type;

}  // namespace zembtest
