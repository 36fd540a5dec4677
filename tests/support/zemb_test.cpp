/*
 * Brings the game to a known start for each test and collects its timed messages. SetUp installs
 * an empty script before ZembStart, so a key wait during the start throws ScriptEnded.
 */
#include "zemb_test.h"

#include "conio.h"
#include "screen.h"
#include "text_adapter.h"
#include "window.h"
#include "zemb/game.h"

namespace pctest {

namespace {

constexpr int MESSAGE_ROW = 12, MESSAGE_COL = 21, MESSAGE_WIDTH = 42;  // window 7's text on screen

}  // namespace

void ZembStart(zemb::Session& session) {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session.Reset();
    ui::ScrInitVideo();
    zemb::GameInstallFramework(session);
    zemb::GameDefineMenus(session);
    zemb::GameDefineWindows();
    zemb::GameResetConfiguration(session);
}

void ZembTest::SetUp() {
    Script({});
    ZembStart(session);
}

RecordingFrontEnd* ZembTest::Script(std::vector<ScriptItem> items) {
    timedMessages.clear();
    frontEnd = UseRecordingScript(std::move(items));
    // The hook captures this, so no delay may reach this front end after the fixture is gone.
    frontEnd->onDelay = [this](uint32_t ms) {
        // Delays with the window closed are not messages; a text that stays up over two delays is
        // listed twice.
        if (ui::WindowIsOpen(zemb::WIN_MESSAGE))
            timedMessages.push_back({TrimEnd(RowNow(MESSAGE_ROW, MESSAGE_COL, MESSAGE_WIDTH)), ms});
    };
    return frontEnd;
}

std::vector<std::string> ZembTest::Messages() const {
    std::vector<std::string> texts;
    for (const TimedMessage& m : timedMessages) texts.push_back(m.text);
    return texts;
}

}  // namespace pctest
