/*
 * Runs the game under a scripted keyboard and collects what it showed. SetUp opens a fresh game on
 * an empty script; a test then calls Script with its keys, runs game code and reads the results.
 * Messages and DelayMs cover the latest script, because Script clears the lists and replaces the
 * front end.
 */
#include "game_fixture.h"

#include <memory>

#include "firma/decision_form.h"
#include "firma/game.h"
#include "firma/report_screen.h"
#include "firma/windows.h"
#include "frontend.h"
#include "help.h"
#include "pc.h"
#include "screen.h"
#include "window.h"

namespace firmatest {

RecordingFrontEnd* FirmaTest::Script(std::vector<pctest::ScriptItem> items) {
    messages.clear();
    topics.clear();
    frontEnd = pctest::UseRecordingScript(std::move(items));
    frontEnd->onWait = [this](std::size_t) {
        const std::string topic = ui::currentTopicKey != nullptr ? ui::currentTopicKey : "";
        // The hook can run again for a wait already recorded; replacing the last topic then keeps
        // topics[i] paired with waits[i].
        if (topics.size() < frontEnd->waits.size()) {
            topics.push_back(topic);
        } else {
            topics.back() = topic;
        }
    };
    frontEnd->onDelay = [this](uint32_t) {
        // Delays without an open message box add no entry, so Messages can be shorter than
        // DelayMs.
        if (!ui::WindowIsOpen(firma::WIN_MESSAGE)) return;
        std::vector<std::string> lines;
        for (int row = 0; row < 3; ++row) {
            const std::string line = Trimmed(WindowRow(firma::WIN_MESSAGE, row));
            if (!line.empty()) lines.push_back(line);
        }
        messages.push_back(lines);
    };
    return frontEnd;
}

void FirmaTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    Script({});
    session.Reset();
    ui::ScrInitVideo();
    firma::GameInstallFramework(session);
    firma::GameDefineWindows();
    firma::GameDefineMenus();
    firma::GameOpenScreen(session);
}

void FirmaTest::RunForm() {
    // Running out of keys is the expected end; a loop that returns by itself fails the test.
    EXPECT_THROW(firma::GameDecisionLoop(session), pctest::ScriptEnded);
}

std::vector<std::string> FirmaTest::Messages() const {
    std::vector<std::string> out;
    for (const auto& lines : messages) {
        std::string joined;
        for (const std::string& l : lines) joined += (joined.empty() ? "" : " | ") + l;
        // a message stands through one delay; the bankruptcy's two lines each have their own
        out.push_back(joined);
    }
    return out;
}

std::vector<uint32_t> FirmaTest::DelayMs() const {
    std::vector<uint32_t> ms;
    for (const pctest::RecordingFrontEnd::Shown& d : frontEnd->delays) ms.push_back(d.ms);
    return ms;
}

std::string WindowRow(int16_t window, int row, int col, int n) {
    const ui::WindowSlot& w = ui::WindowAt(window);
    // Both frame columns are excluded: x1 = 1 and x2 = 42 give 40 cells, and a negative n from col
    // 24 reads the remaining 16.
    const int width = w.x2 - w.x1 - 1;
    return RowNow(w.y1 + 1 + row, w.x1 + 1 + col, n < 0 ? width - col : n);
}

}  // namespace firmatest
