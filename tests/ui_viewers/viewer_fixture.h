// A fresh stand-in PC and framework per test, a temporary directory for the files the viewers read,
// and a front end that keeps a copy of the screen whenever the code waits for a key or pauses.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "help.h"
#include "pc.h"
#include "recording_frontend.h"
#include "screen_text.h"
#include "scripted_frontend.h"
#include "ui.h"

namespace vt {

// The recording front end, with a call before each key is handed over.
class SnapFrontEnd : public pctest::RecordingFrontEnd {
public:
    SnapFrontEnd();
    std::function<void()> onKey;
};

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Takes a program's settings and defines the windows the program defines for the viewers.
    void Use(const ui::FrameworkSettings& settings);
    SnapFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // Writes bytes into the temporary directory; the full path.
    std::string WriteFile(const std::string& name, const std::string& bytes);
    std::string PathOf(const std::string& name) const { return dir_ + "/" + name; }

    SnapFrontEnd* frontEnd = nullptr;

private:
    std::string dir_;
    std::vector<std::string> written_;
};

// The visible bytes of the text screen; a pattern in every cell.
inline std::vector<uint8_t> ScreenBytes() {
    return pctest::TextScreenNow();
}
using pctest::FillPattern;
// Characters of a screen row (from a copy or the live screen).
std::string RowText(const std::vector<uint8_t>& screen, int y, int x = 0, int n = 80);
std::string RowText(int y, int x = 0, int n = 80);
uint8_t AttrAt(const std::vector<uint8_t>& screen, int x, int y);
uint8_t CharAt(const std::vector<uint8_t>& screen, int x, int y);
// The interior row r of a window (10,3)-(70,21) without trailing blanks.
std::string InteriorRow(const std::vector<uint8_t>& screen, int r);
std::string TrimRight(std::string s);
// True when the text stands anywhere on the screen.
bool ScreenHas(const std::vector<uint8_t>& screen, const std::string& text);

pctest::ScriptItem Key(uint16_t keyWord);
inline const uint16_t kF1 = pc::keyword::F(1), kF3 = pc::keyword::F(3), kF5 = pc::keyword::F(5);

}  // namespace vt
