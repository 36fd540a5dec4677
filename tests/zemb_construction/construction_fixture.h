// The construction mode in process: framework, windows and menus of the game, the base variant, a
// temporary directory, and a scripted keyboard that keeps the messages and screens shown.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyboard.h"
#include "scripted_frontend.h"
#include "zemb/game.h"

namespace constest {

using Screen = std::vector<uint8_t>;

class RecordingFrontEnd : public pctest::ScriptedFrontEnd {
public:
    void Delay(uint32_t milliseconds) override;
    void WaitForKey() override;
    std::vector<std::string> messages;  // window 7's text at each pause it is open in
    std::vector<uint32_t> messageMs;
    std::vector<Screen> delayScreens;  // the screen at each pause
    std::vector<Screen> keyScreens;    // the screen whenever a key is handed over
};

class ConstructionTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    RecordingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    std::vector<std::string> Messages() const { return frontEnd->messages; }
    // Writes bytes into the temporary directory; the full path.
    std::string WriteFile(const std::string& name, const std::string& bytes) const;
    std::string ReadFile(const std::string& name) const;
    bool Exists(const std::string& name) const;
    // The game's files are looked for in the temporary directory, which is also the current one.
    void UseTempDirAsProgramDir();

    zemb::Session session;
    RecordingFrontEnd* frontEnd = nullptr;
    std::string dir;

private:
    std::string oldCwd_;
};

inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}
using pctest::operator+;
inline std::vector<pctest::ScriptItem> operator+(std::vector<pctest::ScriptItem> a, pctest::ScriptItem b) {
    a.push_back(b);
    return a;
}
std::vector<pctest::ScriptItem> Type(const std::string& text866);  // the text, then Enter
std::vector<pctest::ScriptItem> Repeat(uint16_t word, int times);

// Characters of a screen row (a copy, or the live screen).
std::string RowText(const Screen& screen, int y, int x = 0, int n = 80);
std::string RowNow(int y, int x = 0, int n = 80);
uint8_t AttrAt(const Screen& screen, int x, int y);
Screen ScreenNow();
std::string Trim(std::string s);

}  // namespace constest
