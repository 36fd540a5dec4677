/*
 * Gives each test a session on an emulated text and graphics adapter, driven by a scripted
 * keyboard. SetUp builds it, and TearDown resets the global display state that outlives the
 * session. The run helpers take a used-up script or a trapped program exit as the normal end of a
 * run.
 */
#include "game_fixture.h"

#include "conio.h"
#include "dorv/screens.h"
#include "graphics.h"
#include "keyreader.h"
#include "screen.h"
#include "text_adapter.h"
#include "video.h"

namespace dorvtest {

void GameTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session = std::make_unique<dorv::Session>();
    session->Reset();
    Script({});
    ui::ScrInitVideo();
    dorv::GameInstallFramework(*session);
    pctest::TrapProgramExit(programEnded, exitCode);
    dorv::GameDefineMenus();
    dorv::GameDefineWindows();
    session->graphDriver = pc::CGA;  // the end shows no exit screen
}

void GameTest::TearDown() {
    session.reset();
    tools::altDisplay = 0;
    pc::GraphicsResetForTest();
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

// Destroys the old session, so references into its model must be taken again afterwards.
void GameTest::Fresh() {
    TearDown();
    SetUp();
}

pctest::RecordingFrontEnd* GameTest::Script(std::vector<pctest::ScriptItem> items) {
    frontEnd = pctest::UseRecordingScript(std::move(items));
    return frontEnd;
}

void GameTest::RunFirmMode(std::vector<int> draws) {
    random = std::make_unique<pctest::ScriptedRandom>(std::move(draws));
    // The fixture keeps ownership, so the generator outlives this call.
    session->draws = random.get();
    try {
        dorv::FirmModeRun(*session);
    } catch (const pctest::ScriptEnded&) {
    } catch (const ProgramEnded&) {
    }
}

void GameTest::RunStartMenu() {
    try {
        // Only an exception leaves this loop.
        for (;;) dorv::StartMenuPass(*session);
    } catch (const pctest::ScriptEnded&) {
    } catch (const ProgramEnded&) {
    }
}

}  // namespace dorvtest
