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
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(cells[static_cast<std::size_t>(y * 160 + (x + i) * 2)]);
    return s;
}

uint8_t Shot::Attr(int x, int y) const {
    return cells[static_cast<std::size_t>(y * 160 + x * 2 + 1)];
}

Shot RecordingFrontEnd::Take() const {
    const uint8_t* base = pc::TextMemory();
    Shot shot{std::vector<uint8_t>(base, base + pc::TEXT_VISIBLE_BYTES), session_.model.engine};
    shot.topic = ui::currentTopicKey != nullptr ? ui::currentTopicKey : "";
    shot.cursorShown = ui::cursorVisible == 1;
    int16_t column = 0, row = 0;
    ui::CursorGetPos(column, row);
    shot.cursorRow = row;
    return shot;
}

void RecordingFrontEnd::Delay(uint32_t milliseconds) {
    delays.push_back({Take(), milliseconds});
    ScriptedFrontEnd::Delay(milliseconds);
}

void RecordingFrontEnd::WaitForKey() {
    if (keyShots.size() <= next) keyShots.resize(next + 1);
    keyShots[next] = Take();
    ScriptedFrontEnd::WaitForKey();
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
    Script({});
    yal::GameInstallFramework(*session);
    ui::hooks.programExit = [](int code) { throw ProgramEnded{code}; };
    ui::ScrInitVideo();
    yal::GameStartScreen(*session);
}

void GameTest::PlayUntilScriptEnds() {
    try {
        for (;;) yal::GamePlayTurn(*session);
    } catch (const pctest::ScriptEnded&) {
    }
}

std::string GameTest::RowNow(int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(ui::ScrCell(x + i, y)[0]);
    return s;
}

uint8_t GameTest::AttrNow(int x, int y) {
    return ui::ScrCell(x, y)[1];
}

pctest::ScriptItem K(uint16_t keyWord) {
    return pctest::Key(keyWord);
}

std::vector<pctest::ScriptItem> Type(const std::string& text866) {
    auto keys = pctest::Keys(text866);
    keys.push_back(pctest::Key(pc::keyword::ENTER));
    return keys;
}

std::vector<pctest::ScriptItem> Repeat(uint16_t keyWord, int times) {
    return std::vector<pctest::ScriptItem>(static_cast<std::size_t>(times), pctest::Key(keyWord));
}

std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace yaltest
