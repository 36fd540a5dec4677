/*
 * Builds a fresh game session for each test, feeds it scripted keys and records what it shows.
 * SetUp wires the session to the console, the windows and a front end; Script swaps in new keys,
 * and RunLoop plays them until an exception stops the loop. The front end reads the session
 * through a raw pointer, so the session has to exist before Script is called.
 */
#include "game_fixture.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "conio.h"
#include "frontend.h"
#include "keyboard.h"
#include "keyreader.h"
#include "screen.h"
#include "text_adapter.h"

namespace kvltest {

RecordingFrontEnd::RecordingFrontEnd(const kvl::Session* session) {
    onWait = [this, session](std::size_t) {
        const kvl::InvestmentHistory& h = session->model.history;
        counters.push_back({session->model.portfolio.turn, h.lastSlot, h.currentBlock, h.blockCount});
    };
}

void KvlGameTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session = std::make_unique<kvl::Session>();
    session->Reset();
    Script({});
    ui::ScrInitVideo();
    kvl::GameInstallFramework(*session);
    pctest::TrapProgramExit(programEnded, exitCode);
    kvl::GameDefineWindows();
    kvl::GameDefineMenus();
    // The first pass's steps without the graphics: the configuration beside the test, a block due.
    session->firstPass = 0;
    session->restartPending = 1;
    session->model.configPath = "base.ifk";
    session->draws = &random;
    session->graphicsDriver = 1;  // CGA: the exit shows no exit screen
}

void KvlGameTest::TearDown() {
    session.reset();
}

// Both calls are virtual, so a derived fixture's own set-up and tear-down run here too.
void KvlGameTest::Fresh() {
    TearDown();
    SetUp();
    std::remove("base.ifk");
    std::remove("temp.ifk");
    std::remove("kvl.rez");
}

RecordingFrontEnd* KvlGameTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<RecordingFrontEnd>(session.get());
    fe->items = std::move(items);
    // Taken before the move gives up ownership; the pointer from an earlier Script call must not
    // be used after this one.
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

// The loop has no exit of its own. The wait that finds no key left is still recorded, so two keys
// can leave three waits.
void KvlGameTest::RunLoop() {
    try {
        for (;;) kvl::GameLoopPass(*session);
    } catch (const pctest::ScriptEnded&) {
    } catch (const ProgramEnded&) {
    }
}

void KvlGameTest::StartBlock() {
    kvl::GameStartBlock(*session);
}

void KvlGameTest::WriteFile(const std::string& name, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the game reads a complete file;
    // binary mode keeps "\r\n" as given.
    std::ofstream(name, std::ios::binary) << bytes;
}

std::string KvlGameTest::ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<Shown> Messages(const RecordingFrontEnd& fe) {
    std::vector<Shown> out;
    for (const Shown& d : fe.delays) {
        if (d.ms >= 300) out.push_back(d);
    }
    return out;
}

}  // namespace kvltest
