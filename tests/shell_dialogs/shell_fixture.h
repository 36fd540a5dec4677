// A fresh stand-in PC, framework and working directory for each test of the shared dialogs.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pc.h"
#include "recording_frontend.h"
#include "settings.h"
#include "window_spec.h"

namespace shelltest {

using Cells = std::vector<uint8_t>;

// The screen at every delay (the messages shown for a time) and at every wait.
using SnapFrontEnd = pctest::RecordingFrontEnd;

Cells ScreenCells();
// Characters of a row from column x, n cells.
std::string RowText(const Cells& cells, int y, int x = 0, int n = 80);
std::string RowText(int y, int x = 0, int n = 80);
uint8_t AttrAt(const Cells& cells, int x, int y);
// A window's interior row: its characters from interior column col on.
std::string InteriorRow(const Cells& cells, const shell::WindowSpec& w, int row, int col = 0);
bool Contains(const std::string& haystack, const std::string& needle);

// Typed text followed by Enter.
std::vector<pctest::ScriptItem> Line(const std::string& text866);
pctest::ScriptItem K(uint16_t keyWord);

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void Use(const ui::FrameworkSettings& settings);
    SnapFrontEnd* Script(std::vector<pctest::ScriptItem> items);

    void WriteFile(const std::string& name, const std::string& content);
    std::string ReadFile(const std::string& name);
    bool Exists(const std::string& name);
    bool AnyWindowOpen();

    SnapFrontEnd* frontEnd = nullptr;
    std::string dir;

private:
    std::string oldDir_;
};

}  // namespace shelltest
