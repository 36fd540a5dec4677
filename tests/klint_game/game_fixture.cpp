/*
 * Runs a whole game session in process for each test, feeds it scripted keys and picks out the
 * screens recorded at delays. SetUp leaves an empty script, so a test calls Script with its own
 * keys before running a step, then queries frontEnd.
 */
#include "game_fixture.h"

#include "conio.h"
#include "graphics.h"
#include "keyboard.h"
#include "keyreader.h"
#include "screen.h"
#include "text_adapter.h"
#include "video.h"

namespace klinttest {

void GameTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session = std::make_unique<klint::Session>();
    session->Reset();
    session->random = &random;
    Script({});
    ui::ScrInitVideo();
    klint::GameInstallFramework(*session);
    pctest::TrapProgramExit(programEnded, exitCode);
    klint::GameDefineMenus();
    klint::GameDefineWindows();
    session->graphDriver = pc::CGA;  // the end shows no exit screen
}

void GameTest::TearDown() {
    session.reset();
    tools::altDisplay = 0;
    pc::GraphicsResetForTest();
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

// TearDown returns the adapter to VGA and SetUp empties the script, so choose an adapter and
// script keys after this call; random is not rewound.
void GameTest::Fresh() {
    TearDown();
    programEnded = false;
    exitCode = -1;
    SetUp();
}

pctest::RecordingFrontEnd* GameTest::Script(std::vector<pctest::ScriptItem> items) {
    frontEnd = pctest::UseRecordingScript(std::move(items));
    return frontEnd;
}

void GameTest::RunMainMenu() {
    Run([this] {
        // The loop has no exit of its own; ScriptEnded or ProgramEnded, caught in Run, ends it.
        for (;;) klint::MainMenuPass(*session);
    });
}

std::vector<Screen> GameTest::ShownFor(uint32_t ms) const {
    std::vector<Screen> shown;
    // Searches only the recorder of the latest Script call.
    for (const auto& d : frontEnd->delays) {
        if (d.ms == ms) shown.push_back(d.screen);
    }
    return shown;
}

std::vector<pctest::ScriptItem> Typed(const std::string& text) {
    return pctest::Keys(text) + std::vector<pctest::ScriptItem>{K(pc::keyword::ENTER)};
}

std::string TextOf(const Screen& s) {
    std::string text;
    // The newline keeps a search from matching across two rows.
    for (int y = 0; y < 25; ++y) text += RowOf(s, y) + "\n";
    return text;
}

bool Shows(const Screen& s, const std::string& text) {
    return TextOf(s).find(text) != std::string::npos;
}

}  // namespace klinttest
