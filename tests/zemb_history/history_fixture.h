// The enterprise game's framework, windows and menus in process, with a scripted keyboard that
// keeps the screen at every key wait and at every delay.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard.h"
#include "scripted_frontend.h"
#include "zemb/session.h"

namespace zhtest {

using Cells = std::vector<uint8_t>;

class KeepingFrontEnd : public pctest::ScriptedFrontEnd {
public:
    void WaitForKey() override;
    void Delay(uint32_t milliseconds) override;
    std::vector<Cells> waits;   // the screen whenever a key was waited for (one per key handed over)
    std::vector<Cells> delays;  // the screen at every delay
    std::vector<uint32_t> delayMs;

private:
    std::size_t keptFor_ = static_cast<std::size_t>(-1);
};

// Characters of a screen row, n cells from column x.
std::string Row(const Cells& cells, int y, int x = 0, int n = 80);
std::string RowNow(int y, int x = 0, int n = 80);
uint8_t Attr(const Cells& cells, int x, int y);
Cells ScreenNow();

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    KeepingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // Block table for blocks of the given turn counts (each block: its opening slot and its turns);
    // the last block is the current one. lastSlot is its last slot.
    void Blocks(const std::vector<int>& turns);
    // Every history value = row x 1000 + slot.
    void FillDistinct();
    // A fresh temporary working directory (removed at the end).
    void UseTempDir();

    zemb::Session session;
    KeepingFrontEnd* frontEnd = nullptr;
    std::string dir;

private:
    std::string oldDir_;
};

inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}
std::vector<pctest::ScriptItem> Repeat(uint16_t word, int times);

}  // namespace zhtest
