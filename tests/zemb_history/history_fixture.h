// The enterprise game in process (pctest::ZembTest) with the block table and the history filled by
// the test.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "keyboard.h"
#include "work_dir.h"
#include "zemb_test.h"

namespace zhtest {

using Cells = pctest::TextScreen;

class HistoryTest : public pctest::ZembTest {
protected:
    void SetUp() override;
    // Block table for blocks of the given turn counts (each block: its opening slot and its turns);
    // the last block is the current one. lastSlot is its last slot.
    void Blocks(const std::vector<int>& turns);
    // Every history value = row x 1000 + slot.
    void FillDistinct();
    // A fresh temporary working directory (removed at the end).
    void UseTempDir();

    std::string dir;

private:
    std::optional<pctest::ScopedWorkDir> workDir_;
};

inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}
using pctest::Repeat;
using pctest::RowNow;
inline pctest::TextScreen ScreenNow() {
    return pctest::TextScreenNow();
}
// Characters of a screen row, n cells from column x; a cell's attribute.
inline std::string Row(const Cells& cells, int y, int x = 0, int n = 80) {
    return pctest::RowOf(cells, y, x, n);
}
inline uint8_t Attr(const Cells& cells, int x, int y) {
    return pctest::AttrOf(cells, x, y);
}

}  // namespace zhtest
