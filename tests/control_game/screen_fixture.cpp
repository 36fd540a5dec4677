#include "screen_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "control_shell.h"
#include "frontend.h"
#include "pc.h"
#include "ui.h"

namespace gametest {

void SnapFrontEnd::Delay(uint32_t milliseconds) {
    shots.push_back({ScreenBytes(), milliseconds});
    ScriptedFrontEnd::Delay(milliseconds);
}

void SnapFrontEnd::KeepScreenForKey() {
    if (next < items.size() && items[next].keyWord != 0 && atKey.count(next) == 0)
        atKey[next] = ScreenBytes();
}

void SnapFrontEnd::WaitForKey() {
    KeepScreenForKey();
    ScriptedFrontEnd::WaitForKey();
}

void SnapFrontEnd::EmptyPoll(uint32_t run) {
    if (run >= 1000) KeepScreenForKey();
    ScriptedFrontEnd::EmptyPoll(run);
}

void ControlTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    pc::KeyboardClear();
    Script({});
    char pattern[] = "/tmp/control-game-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    oldDir = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);
}

void ControlTest::TearDown() {
    std::filesystem::current_path(oldDir);
    std::filesystem::remove_all(dir);
}

void ControlTest::PutFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out << bytes;
}

SnapFrontEnd* ControlTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<SnapFrontEnd>();
    fe->items = std::move(items);
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

void ControlTest::Start(const std::vector<std::string>& args) {
    argStore = {"C:\\CONTROL.EXE"};
    argStore.insert(argStore.end(), args.begin(), args.end());
    argv.clear();
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    control::ControlStartUp(static_cast<int>(argStore.size()), argv.data());
    ui::hooks.programExit = [](int code) { throw ProgramEnded{code}; };
}

int ControlTest::RunMainLoop() {
    try {
        control::ControlMainLoop();
    } catch (const pctest::ScriptEnded&) {
        return -1;
    } catch (const ProgramEnded& e) {
        return e.code;
    }
}

Screen ScreenBytes() {
    const uint8_t* base = pc::TextMemory();
    return {base, base + pc::TEXT_VISIBLE_BYTES};
}

std::string Text(const Screen& screen, int x, int y, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(screen[static_cast<std::size_t>(y * 160 + (x + i) * 2)]);
    return s;
}

uint8_t Attr(const Screen& screen, int x, int y) {
    return screen[static_cast<std::size_t>(y * 160 + x * 2 + 1)];
}

std::vector<pctest::ScriptItem> Keys(std::initializer_list<uint16_t> words) {
    std::vector<pctest::ScriptItem> items;
    for (uint16_t w : words) items.push_back(pctest::Key(w));
    return items;
}

uint16_t CtrlC() {
    return pc::KeyWordForChar(3);
}

}  // namespace gametest
