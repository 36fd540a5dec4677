/*
 * Builds a running game for each test, feeds it scripted keys and reads the results back from the
 * recorded screens. SetUp resets the console and session, installs a front end with an empty
 * script, and then starts the framework and the first block. A test replaces the script through
 * Script and lets the game run until an exception ends it.
 */
#include "game_fixture.h"

#include "conio.h"
#include "frontend.h"
#include "graphics.h"
#include "help.h"
#include "keyboard.h"
#include "keyreader.h"
#include "screen.h"
#include "text_adapter.h"
#include "video.h"
#include "window.h"

namespace qemtest {

void GameTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session = std::make_unique<qem::Session>();
    session->Reset();
    Script({});
    ui::ScrInitVideo();
    qem::GameInstallFramework(*session);
    pctest::TrapProgramExit(programEnded, exitCode);
    qem::GameDefineMenus();
    qem::GameDefineWindows();
    session->graphDriver = pc::CGA;  // the end shows no exit screen
    ui::DesktopFill();
    qem::GameStartBlock(session->model);
}

void GameTest::TearDown() {
    session.reset();
    tools::altDisplay = 0;
    pc::GraphicsResetForTest();
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

void GameTest::Fresh() {
    // Runs the full teardown first so that the adapter and graphics state are reset between cases,
    // just as between tests.
    TearDown();
    SetUp();
}

void GameFrontEnd::WaitForKey() {
    // A topic is added only while the list has not passed the index next, so waiting again at the
    // same index adds nothing. No selected topic is kept as an empty string.
    if (topics.size() <= next) topics.emplace_back(ui::currentTopicKey == nullptr ? "" : ui::currentTopicKey);
    RecordingFrontEnd::WaitForKey();
}

GameFrontEnd* GameTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<GameFrontEnd>();
    fe->items = std::move(items);
    // The raw pointer is taken before ownership moves to SetFrontEnd; frontend only observes the
    // object.
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

void GameTest::RunBlocks() {
    try {
        qem::GameLoop(*session);
        // This loop has no exit of its own: it stops when the keys run out or the program ends,
        // both thrown as exceptions.
        for (;;) qem::BlockRun(*session);
    } catch (const pctest::ScriptEnded&) {
    } catch (const ProgramEnded&) {
    }
}

void GameTest::PostMonth() {
    qem::AccountingMonthState& m = session->model.month;
    m.postingPending = 0;
    // The count runs 0, 1, 2 and wraps to 0 on the third month.
    if (++m.monthInQuarter == 3) m.monthInQuarter = 0;
}

std::vector<pctest::RecordingFrontEnd::Shown> GameTest::Messages() const {
    std::vector<pctest::RecordingFrontEnd::Shown> shown;
    for (const auto& d : frontEnd->delays) {
        if (d.ms >= 300) shown.push_back(d);
    }
    return shown;
}

std::string WindowRow(const Screen& screen, int16_t window, int row, int col) {
    const ui::WindowSlot& w = ui::WindowAt(window);
    // The border is skipped on both sides: x1 = 0 and x2 = 79 leave 78 cells from column 0.
    return RowOf(screen, w.y1 + 1 + row, w.x1 + 1 + col, w.x2 - w.x1 - 1 - col);
}

std::string PanelValues(const Screen& screen) {
    std::string values;
    for (int row = 1; row <= 6; ++row) {
        if (!values.empty()) values += '|';
        values += WindowRow(screen, qem::WIN_OPERATIVE, row, 26).substr(0, 7);
    }
    return values;
}

bool Shows(const Screen& screen, const std::string& text866) {
    for (int y = 0; y < 25; ++y) {
        // Rows are searched one by one, so text broken across two rows is not found.
        if (RowOf(screen, y).find(text866) != std::string::npos) return true;
    }
    return false;
}

}  // namespace qemtest
