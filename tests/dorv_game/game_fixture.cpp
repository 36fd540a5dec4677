#include "game_fixture.h"

#include "conio.h"
#include "frontend.h"
#include "graphics.h"
#include "keyboard.h"
#include "keyreader.h"
#include "screen.h"
#include "text_adapter.h"
#include "video.h"

namespace dorvtest {

void RecordingFrontEnd::Delay(uint32_t milliseconds) {
    delays.push_back({milliseconds, ScreenNow()});
    ScriptedFrontEnd::Delay(milliseconds);
}

void RecordingFrontEnd::WaitForKey() {
    if (waits.size() <= next) waits.push_back(ScreenNow());
    ScriptedFrontEnd::WaitForKey();
}

void GameTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session = std::make_unique<dorv::Session>();
    session->Reset();
    Script({});
    ui::ScrInitVideo();
    dorv::GameInstallFramework(*session);
    ui::hooks.programExit = [this](int code) {
        programEnded = true;
        exitCode = code;
        throw ProgramEnded{code};
    };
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

void GameTest::Fresh() {
    TearDown();
    SetUp();
}

RecordingFrontEnd* GameTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<RecordingFrontEnd>();
    fe->items = std::move(items);
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

void GameTest::RunStartMenu() {
    try {
        for (;;) dorv::StartMenuPass(*session);
    } catch (const pctest::ScriptEnded&) {
    } catch (const ProgramEnded&) {
    }
}

std::string RowOf(const Screen& screen, int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n && x + i < 80; ++i)
        s += static_cast<char>(screen[static_cast<std::size_t>(y * 160 + (x + i) * 2)]);
    return s;
}

uint8_t AttrOf(const Screen& screen, int x, int y) {
    return screen[static_cast<std::size_t>(y * 160 + x * 2 + 1)];
}

Screen ScreenNow() {
    const uint8_t* base = pc::TextMemory();
    return Screen(base, base + pc::TEXT_VISIBLE_BYTES);
}

}  // namespace dorvtest
