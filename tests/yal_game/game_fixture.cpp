/*
 * Runs the game inside a test and keeps a picture of the screen and turn state at each wait and
 * delay. SetUp builds a new session and draws the start screen; a test then passes its keys to
 * Script and runs game code, which triggers the recording callbacks. The pictures are read through
 * frontEnd, a plain pointer to an object handed over to pc, so each new Script call replaces it.
 */
#include "game_fixture.h"

#include "conio.h"
#include "cursor.h"
#include "frontend.h"
#include "globals.h"
#include "help.h"
#include "keyboard.h"
#include "keyreader.h"
#include "pc.h"
#include "screen.h"

namespace yaltest {

std::string Shot::Row(int y, int x, int n) const {
    return pctest::RowOf(cells, y, x, n);
}

uint8_t Shot::Attr(int x, int y) const {
    return pctest::AttrOf(cells, x, y);
}

Shot RecordingFrontEnd::Take() const {
    Shot shot{pctest::TextScreenNow(), session_.model.engine};
    shot.topic = ui::currentTopicKey != nullptr ? ui::currentTopicKey : "";
    shot.cursorShown = ui::cursorVisible == 1;
    int16_t column = 0, row = 0;
    ui::CursorGetPos(column, row);
    shot.cursorRow = row;
    return shot;
}

RecordingFrontEnd::RecordingFrontEnd(const yal::Session& session) : session_(session) {
    // Shots are indexed by script item, so a second wait on the same item overwrites the first.
    onWait = [this](std::size_t item) {
        if (keyShots.size() <= item) keyShots.resize(item + 1);
        keyShots[item] = Take();
    };
    onDelay = [this](uint32_t ms) { delayShots.push_back({Take(), ms}); };
}

RecordingFrontEnd* GameTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<RecordingFrontEnd>(*session);
    fe->items = std::move(items);
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

void GameTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session = std::make_unique<yal::Session>();
    session->Reset();
    session->random = &random;
    // An empty script puts a front end in place before the framework and video start.
    Script({});
    yal::GameInstallFramework(*session);
    ui::hooks.programExit = [](int code) { throw ProgramEnded{code}; };
    ui::ScrInitVideo();
    yal::GameStartScreen(*session);
}

// The turn loop has no end of its own: running out of keys throws ScriptEnded, which is caught
// here, while ProgramEnded passes through to the test.
void GameTest::PlayUntilScriptEnds() {
    try {
        for (;;) yal::GamePlayTurn(*session);
    } catch (const pctest::ScriptEnded&) {
    }
}

pctest::ScriptItem K(uint16_t keyWord) {
    return pctest::Key(keyWord);
}

}  // namespace yaltest
