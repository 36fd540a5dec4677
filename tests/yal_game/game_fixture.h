// The securities game in process: the framework, the screen of the turn loop and a session after
// its reset, with scripted keys, scripted draws and the screens kept at each wait.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "keyboard.h"
#include "recording_frontend.h"
#include "scripted_random.h"
#include "work_dir.h"
#include "yal/game.h"

namespace yaltest {

// The screen and the game's turn state whenever the program waited.
struct Shot {
    pctest::TextScreen cells;  // character and attribute, 80 x 25
    yal::TurnState engine;
    std::string topic;  // the help topic selected
    bool cursorShown = false;
    int cursorRow = 0;                                    // the hardware cursor's row
    std::string Row(int y, int x = 0, int n = 80) const;  // characters, trailing blanks kept
    uint8_t Attr(int x, int y) const;
};

// The shared recording, and with each wait and each delay the game's state as a Shot.
class RecordingFrontEnd : public pctest::RecordingFrontEnd {
public:
    explicit RecordingFrontEnd(const yal::Session& session);

    // The screen item i was typed into; the last one the screen when the script ran out.
    std::vector<Shot> keyShots;
    struct Paused {
        Shot shot;
        uint32_t ms;
    };
    std::vector<Paused> delayShots;  // beside delays

private:
    Shot Take() const;
    const yal::Session& session_;
};

// The game ended through its exit handler with this code.
struct ProgramEnded {
    int code;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    RecordingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // Plays turns from the top of a turn until the script is used up.
    void PlayUntilScriptEnds();
    // The screen now.
    static std::string RowNow(int y, int x = 0, int n = 80) { return pctest::RowNow(y, x, n); }
    static uint8_t AttrNow(int x, int y) { return pctest::AttrNow(x, y); }

    pctest::ScopedWorkDir workDir;  // where the results report goes
    std::unique_ptr<yal::Session> session;
    pctest::ScriptedRandom random{0};
    RecordingFrontEnd* frontEnd = nullptr;
};

// Keys.
pctest::ScriptItem K(uint16_t keyWord);
using pctest::operator+;
using pctest::Repeat;
using pctest::Type;

// Cut trailing blanks.
inline std::string Trim(std::string s) {
    return pctest::TrimEnd(std::move(s));
}

}  // namespace yaltest
