// A fresh screen, framework and calculator per test; key sequences written as short strings.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc.h"
#include "pc.h"
#include "recording_frontend.h"
#include "screen_text.h"
#include "scripted_frontend.h"
#include "ui.h"

namespace calctest {

// Keeps the calculator's display each time the calculator waits for a key.
class RecordingFrontEnd : public pctest::RecordingFrontEnd {
public:
    RecordingFrontEnd();
    std::vector<std::string> displays;  // 18 cells from the sign cell
    std::function<void()> whileOpen;    // called at each wait while the calculator is open
};

// Keys of a sequence: digits, ".", "+-*/" as typed; "=" Enter, "^" F2, "~" Tab, "S" F6, "R" F7,
// "<" Backspace, "D" Del, "x" a key the calculator ignores.
std::vector<pctest::ScriptItem> CalcKeys(const std::string& text);

// The value part of a display (sign cell and 14 cells, blanks at both ends dropped) and its marks.
std::string DisplayValue(const std::string& display);
std::string DisplayMarks(const std::string& display);

class CalcTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Takes a program's framework settings and calculator variant.
    void Use(const ui::FrameworkSettings& framework, const tools::CalcSettings& calc);
    // Installs a script and returns its front end.
    RecordingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // Runs the calculator over keys followed by Esc; returns the displays seen at each wait.
    std::vector<std::string> Run(const std::string& keys);
    // The display when the last key (Esc) was awaited.
    std::string Final(const std::string& keys);

    RecordingFrontEnd* frontEnd = nullptr;
    const char* topic = "start";
};

// The visible bytes of the text screen; a pattern in every cell.
inline std::vector<uint8_t> ScreenBytes() {
    return pctest::TextScreenNow();
}
using pctest::FillPattern;
std::string RowText(int y, int x = 0, int n = 80);

}  // namespace calctest
