// A fresh stand-in PC and framework for each test.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc.h"
#include "recording_frontend.h"
#include "screen_text.h"
#include "scripted_frontend.h"
#include "ui.h"

namespace uitest {

// The screen at every delay (messages shown for a time) and at every wait.
using SnapFrontEnd = pctest::RecordingFrontEnd;
SnapFrontEnd* UseSnapScript(std::vector<pctest::ScriptItem> items);

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Takes a program's settings (tables emptied, hooks cleared).
    void Use(const ui::FrameworkSettings& settings);
    pctest::ScriptedFrontEnd* Script(std::vector<pctest::ScriptItem> items) {
        return pctest::UseScript(std::move(items));
    }

    pctest::ScriptedFrontEnd* frontEnd = nullptr;
};

// The visible bytes of the text screen; a pattern in every cell.
inline std::vector<uint8_t> ScreenBytes() {
    return pctest::TextScreenNow();
}
using pctest::FillPattern;
// Characters of a row from column x, n cells (bytes as they stand).
std::string RowText(int y, int x = 0, int n = 80);
uint8_t CharAt(int x, int y);
uint8_t AttrAt(int x, int y);

}  // namespace uitest
