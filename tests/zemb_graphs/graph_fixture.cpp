#include "graph_fixture.h"

#include <cstdlib>
#include <memory>

#include "chart.h"
#include "expected_png.h"
#include "font.h"
#include "frontend.h"
#include "graphics.h"
#include "pc.h"
#include "render.h"
#include "screen.h"
#include "video.h"
#include "window.h"
#include "zemb/graphs/graphs.h"

namespace graphtest {

void SnapFrontEnd::Delay(uint32_t milliseconds) {
    const uint8_t* base = pc::TextMemory();
    delayScreens.emplace_back(base, base + pc::TEXT_VISIBLE_BYTES);
    ScriptedFrontEnd::Delay(milliseconds);
}

SnapFrontEnd* GraphTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<SnapFrontEnd>();
    fe->items = std::move(items);
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

void GraphTest::StartGraphics(pc::AdapterKind kind) {
    pc::SetAdapterForTest(kind);
    pc::GraphicsResetForTest();
    tools::altDisplay = 0;
    session.seriesColors = zemb::SERIES_COLORS;
    zemb::GameStartGraphics(session);
    tools::VideoSetTextMode();
    tools::FontLoadCyrillic();
    ui::ScrInitVideo();
}

void GraphTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session.Reset();
    Script({});
    StartGraphics(pc::AdapterKind::Vga);
    zemb::GameInstallFramework(session);
    zemb::GameDefineMenus(session);
    zemb::GameDefineWindows();
    session.blockTable[1] = -1;
}

void GraphTest::TearDown() {
    tools::altDisplay = 0;
    pc::GraphicsResetForTest();
    pc::SetGraphicsCharTable(pc::RomFont8x8() + 128 * 8);
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

pctest::ScriptItem K(uint16_t word) {
    return pctest::Key(word);
}

std::vector<pctest::ScriptItem> Repeat(uint16_t word, int times) {
    return std::vector<pctest::ScriptItem>(static_cast<std::size_t>(times), pctest::Key(word));
}

std::string RowOf(const std::vector<uint8_t>& screen, int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n && x + i < 80; ++i)
        s += static_cast<char>(screen[static_cast<std::size_t>(y * 160 + (x + i) * 2)]);
    return s;
}

std::string RowNow(int y, int x, int n) {
    const uint8_t* base = pc::TextMemory();
    return RowOf(std::vector<uint8_t>(base, base + pc::TEXT_VISIBLE_BYTES), y, x, n);
}

uint8_t AttrNow(int x, int y) {
    return pc::TextMemory()[y * 160 + x * 2 + 1];
}

int Pixel(int x, int y) {
    return static_cast<int>(pc::getpixel(x, y));
}

void ExpectShownAs(const std::string& name) {
    pctest::ExpectShownAs(std::string(PC_TEST_DATA_DIR) + "/" + name);
}

void FillThreeTurnBlock(zemb::Session& session) {
    session.blockTable[1] = -1;
    session.blockTable[2] = 3;
    session.currentBlock = 1;
    session.chosenBlock = 1;
    session.lastSlot = 3;
    session.turnsPlayed = 3;
}

}  // namespace graphtest
