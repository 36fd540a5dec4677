#include "game_fixture.h"

#include <memory>

#include "frontend.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "zemb/model/turn_calc.h"

namespace zembtest {
namespace {

std::string Cut(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string RowOf(const uint8_t* base, int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(base[y * 160 + (x + i) * 2]);
    return s;
}

}  // namespace

void RecordingFrontEnd::Delay(uint32_t milliseconds) {
    if (ui::WindowIsOpen(zemb::WIN_MESSAGE)) messages.push_back(Cut(RowOf(pc::TextMemory(), 12, 21, 42)));
    const uint8_t* base = pc::TextMemory();
    delayScreens.emplace_back(base, base + pc::TEXT_VISIBLE_BYTES);
    ScriptedFrontEnd::Delay(milliseconds);
}

void RecordingFrontEnd::WaitForKey() {
    const uint8_t* base = pc::TextMemory();
    screen.assign(base, base + pc::TEXT_VISIBLE_BYTES);
    GameSnapshot g;
    g.turnsPlayed = session_.turnsPlayed;
    g.lastSlot = session_.lastSlot;
    g.currentBlock = session_.currentBlock;
    for (int i = 0; i < 4; ++i) g.blockTable[i] = session_.blockTable[i];
    snapshots[next] = g;
    ScriptedFrontEnd::WaitForKey();
}

RecordingFrontEnd* GameTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<RecordingFrontEnd>(session);
    fe->items = std::move(items);
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

void GameTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session.Reset();
    Script({});
    ui::ScrInitVideo();
    zemb::GameInstallFramework(session);
    zemb::GameDefineMenus(session);
    zemb::GameDefineWindows();
    zemb::GameResetConfiguration(session);
    session.blockTable[1] = -1;
    session.turnsPlayed = 1;
    ASSERT_EQ(zemb::GameComputeOpening(session.config, session.state, session.Random()).code,
              zemb::TurnCode::ok);
    session.turnsPlayed = 0;
}

std::vector<std::string> GameTest::Messages() const {
    return frontEnd->messages;
}

std::string GameTest::ScreenRow(int y, int x, int n) const {
    if (frontEnd->screen.empty()) return {};
    return RowOf(frontEnd->screen.data(), y, x, n);
}

std::vector<pctest::ScriptItem> Type(const std::string& text866) {
    auto keys = pctest::Keys(text866);
    keys.push_back(pctest::Key(pc::keyword::ENTER));
    return keys;
}

std::vector<pctest::ScriptItem> Repeat(uint16_t word, int times) {
    return std::vector<pctest::ScriptItem>(static_cast<std::size_t>(times), pctest::Key(word));
}

std::string RowOf(const std::vector<uint8_t>& screen, int y, int x, int n) {
    return RowOf(screen.data(), y, x, n);
}

std::string RowNow(int y, int x, int n) {
    return RowOf(pc::TextMemory(), y, x, n);
}

}  // namespace zembtest
