// The competition game in process: a Session after Reset, the framework with the game's hooks, its
// windows and menus, the model drawing from the library's generator seeded always in the same
// second, and a scripted keyboard that keeps the screen and the help topic at every key wait.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generator_random.h"
#include "keyboard.h"
#include "nelb/game.h"
#include "nelb/session.h"
#include "program_exit.h"
#include "recording_frontend.h"
#include "work_dir.h"

namespace nelbtest {

using pctest::AttrOf;
using pctest::RowOf;
using Screen = pctest::TextScreen;

// The program ended (the exit handler's last step), with its code.
using pctest::ProgramEnded;

class TopicRecorder : public pctest::RecordingFrontEnd {
public:
    void WaitForKey() override;
    std::vector<std::string> topics;  // the help topic at every key wait, one for each key
};

// Every block's set-up drawn from the seed 1000000000: money demand 3991, sizes 185, 147, 140, 133
// of types 1 to 4, prices of types 0 to 4 2.1, 2.3, 4.3, 3.2, 3.0, types 1 and 4 out of the first
// turn, type 2 offering 147 x 4.3 x 0.7 = 442.47 and type 3 140 x 3.2 x 0.7 = 313.6.
constexpr uint32_t SEED_SECOND = 1000000000u;

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TopicRecorder* Script(std::vector<pctest::ScriptItem> items);
    // Blocks until the keys are used up or the program ends.
    void Play();
    std::unique_ptr<nelb::Session> session;
    pctest::GeneratorRandom random{SEED_SECOND};
    TopicRecorder* frontEnd = nullptr;
    bool programEnded = false;
    int exitCode = -1;

private:
    pctest::ScopedWorkDir workDir_;
};

// The interior row of a window, trailing blanks cut: now, or on a kept screen.
std::string WindowLine(int16_t window, int row);
std::string WindowLine(const Screen& screen, int16_t window, int row);
// Whether any window is open.
bool AnyWindowOpen();

inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}
// Text (code page 866 in the test's literals) then Enter.
std::vector<pctest::ScriptItem> Line(const std::string& text866);
// A plan typed and kept: price, quantity, НЕТ to "Будете менять план ?".
std::vector<pctest::ScriptItem> Plan(const std::string& price, const std::string& quantity);

}  // namespace nelbtest
