/*
 * Gives each test a fresh session with scripted draws, no keys and a plain desktop, and afterwards
 * puts the shared display state back.
 */
#include "game_fixture.h"

#include "conio.h"
#include "graphics.h"
#include "keyreader.h"
#include "screen.h"
#include "text_adapter.h"
#include "video.h"

namespace tevtest {

void GameTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session = std::make_unique<tev::Session>();
    session->Reset();
    // The session keeps a pointer to the fixture's member, so assigning new values to draws later
    // changes what it draws.
    session->random = &draws;
    Script({});
    ui::ScrInitVideo();
    tev::GameInstallFramework(*session);
    pctest::TrapProgramExit(programEnded, exitCode);
    tev::GameDefineMenus();
    tev::GameDefineWindows();
    ui::DesktopFill(0x71);
    session->graphDriver = pc::CGA;  // the end shows no exit screen
}

void GameTest::TearDown() {
    session.reset();
    tools::altDisplay = 0;
    pc::GraphicsResetForTest();
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

pctest::RecordingFrontEnd* GameTest::Script(std::vector<pctest::ScriptItem> items) {
    frontEnd = pctest::UseRecordingScript(std::move(items));
    return frontEnd;
}

// The result points into fe.delays, so use it before more delays are recorded.
const Screen* ShownFor(const pctest::RecordingFrontEnd& fe, uint32_t ms) {
    for (const auto& d : fe.delays) {
        if (d.ms == ms) return &d.screen;
    }
    return nullptr;
}

}  // namespace tevtest
