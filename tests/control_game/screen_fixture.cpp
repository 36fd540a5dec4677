/*
 * Runs the program in-process on scripted keys: Script installs the front end, Start passes the
 * arguments through start-up, and RunMainLoop plays the keys until an exception brings control
 * back to the test. ScriptEnded means the keys ran out, ProgramEnded that the exit hook was
 * called. Script must come before RunMainLoop, since SetUp leaves an empty script.
 */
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

void ControlTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    pc::KeyboardClear();
    Script({});
    workDir_.emplace();
    dir = workDir_->Path();
}

void ControlTest::TearDown() {
    workDir_.reset();
}

void ControlTest::PutFile(const std::string& name, const std::string& bytes) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out << bytes;
}

SnapFrontEnd* ControlTest::Script(std::vector<pctest::ScriptItem> items) {
    frontEnd = pctest::UseRecordingScript(std::move(items));
    return frontEnd;
}

void ControlTest::Start(const std::vector<std::string>& args) {
    argStore = {"C:\\CONTROL.EXE"};
    argStore.insert(argStore.end(), args.begin(), args.end());
    argv.clear();
    for (std::string& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    control::ControlStartUp(static_cast<int>(argStore.size()), argv.data());
    // Set after ControlStartUp, so start-up cannot replace it. Throwing unwinds to RunMainLoop
    // instead of ending the test process.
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

std::vector<pctest::ScriptItem> Keys(std::initializer_list<uint16_t> words) {
    std::vector<pctest::ScriptItem> items;
    for (uint16_t w : words) items.push_back(pctest::Key(w));
    return items;
}

uint16_t CtrlC() {
    return pc::KeyWordForChar(3);
}

}  // namespace gametest
