/*
 * Plays the real game loop inside a test, with scripted keys for input and recorded screens for
 * output. SetUp builds a fresh session and installs an empty script; a test then calls Script with
 * its keys and Play to run them. The remaining helpers turn typed text into keys and read window
 * text back from a screen.
 */
#include "game_fixture.h"

#include "conio.h"
#include "graphics.h"
#include "help.h"
#include "keyboard.h"
#include "keyreader.h"
#include "screen.h"
#include "text_adapter.h"
#include "video.h"
#include "window.h"

namespace nelbtest {

void TopicRecorder::WaitForKey() {
    // Repeated waits at the same script position add one topic only. It is noted before the base
    // call, so it stays even if that call throws.
    if (topics.size() <= next) topics.emplace_back(ui::currentTopicKey != nullptr ? ui::currentTopicKey : "");
    RecordingFrontEnd::WaitForKey();
}

void GameTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session = std::make_unique<nelb::Session>();
    session->Reset();
    session->random = &random;
    Script({});
    ui::ScrInitVideo();
    nelb::GameInstallFramework(*session);
    pctest::TrapProgramExit(programEnded, exitCode);
    nelb::GameDefineMenus();
    nelb::GameDefineWindows();
    session->graphDriver = pc::CGA;  // the end shows no exit screen
}

void GameTest::TearDown() {
    // Tests may call SetUp and TearDown again for each case, so globals go back to their defaults
    // here.
    session.reset();
    tools::altDisplay = 0;
    pc::GraphicsResetForTest();
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

TopicRecorder* GameTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<TopicRecorder>();
    fe->items = std::move(items);
    // The front end is handed over below, so this plain pointer does not own it; fetch it again
    // after another Script call.
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

void GameTest::Play() {
    try {
        // Only an exception leaves this loop: the script running out, possibly in mid-block, or
        // the program exiting.
        for (;;) nelb::GamePlayBlock(*session);
    } catch (const pctest::ScriptEnded&) {
    } catch (const ProgramEnded&) {
    }
}

std::string WindowLine(const Screen& screen, int16_t window, int row) {
    const ui::WindowSlot& w = ui::WindowAt(window);
    // The corners belong to the frame: x1 = 10 and x2 = 20 give the 9 columns 11 to 19.
    std::string s = RowOf(screen, w.y1 + 1 + row, w.x1 + 1, w.x2 - w.x1 - 1);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string WindowLine(int16_t window, int row) {
    return WindowLine(pctest::TextScreenNow(), window, row);
}

bool AnyWindowOpen() {
    for (int16_t w = 0; w < ui::WindowSlots(); ++w) {
        if (ui::WindowIsOpen(w)) return true;
    }
    return false;
}

std::vector<pctest::ScriptItem> Line(const std::string& text866) {
    auto keys = pctest::Keys(text866);
    keys.push_back(pctest::Key(pc::keyword::ENTER));
    return keys;
}

std::vector<pctest::ScriptItem> Plan(const std::string& price, const std::string& quantity) {
    return Line(price) + Line(quantity) + std::vector<pctest::ScriptItem>{K(pc::keyword::ENTER)};
}

}  // namespace nelbtest
