// The investment game in process: a Session after Reset, the framework, windows and menus, a
// scripted keyboard that keeps the screen at every key wait and every timed message, and known draws.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kvl/game.h"
#include "kvl/session.h"
#include "program_exit.h"
#include "recording_frontend.h"
#include "scripted_random.h"
#include "work_dir.h"

namespace kvltest {

using Screen = pctest::TextScreen;
// A delay and the screen while it ran.
using Shown = pctest::RecordingFrontEnd::Shown;

// The counters the loop keeps when it waited for a key.
struct Counters {
    int16_t turn = 0, lastSlot = 0, currentBlock = 0, blockCount = 0;
};

// The shared recording (delays and waits with their screens) and the counters at each wait.
class RecordingFrontEnd : public pctest::RecordingFrontEnd {
public:
    explicit RecordingFrontEnd(const kvl::Session* session);
    std::vector<Counters> counters;  // beside waits
};

// The program ended (the exit handler's last step), with its code.
using pctest::ProgramEnded;

class KvlGameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Keys for the code under test; what the previous script recorded is dropped.
    RecordingFrontEnd* Script(std::vector<pctest::ScriptItem> items);
    // A new session and framework for the next case of a table, without the files of the last
    // (configurations and the report).
    void Fresh();
    // Runs passes of the loop until the keys are used up (or the program ends).
    void RunLoop();
    // The new block of the first pass (the configuration read, the opening state recorded).
    void StartBlock();
    // A file of the working directory.
    static void WriteFile(const std::string& name, const std::string& bytes);
    static std::string ReadFile(const std::string& name);

    std::unique_ptr<kvl::Session> session;
    pctest::ScriptedRandom random{16384};  // every r(N) is N / 2
    RecordingFrontEnd* frontEnd = nullptr;
    bool programEnded = false;
    int exitCode = -1;

private:
    pctest::ScopedWorkDir workDir_;
};

// Characters (866 bytes) of a screen row from column x, n cells; and one cell's attribute.
using pctest::AttrOf;
using pctest::RowOf;
inline Screen ScreenNow() {
    return pctest::TextScreenNow();
}
// The delays of at least 300 ms (the timed messages), in order.
std::vector<Shown> Messages(const RecordingFrontEnd& fe);

inline pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}

}  // namespace kvltest
