#include "graph_fixture.h"

#include <png.h>

#include <cstdlib>
#include <memory>

#include "chart.h"
#include "font.h"
#include "frontend.h"
#include "graphics.h"
#include "graphs.h"
#include "pc.h"
#include "render.h"
#include "screen.h"
#include "video.h"
#include "window.h"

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
    zemb::seriesColors = {10, 12, 1, 13};
    zemb::GameStartGraphics();
    tools::VideoSetTextMode();
    tools::FontLoadCyrillic();
    ui::ScrInitVideo();
}

void GraphTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    Script({});
    StartGraphics(pc::AdapterKind::Vga);
    zemb::GameInstallFramework();
    zemb::GameDefineMenus();
    zemb::GameDefineWindows();
    zemb::config = zemb::EnterpriseConfig{};
    zemb::state = zemb::EnterpriseState{};
    for (auto& row : zemb::HistoryTable) row.fill(0);
    for (auto& row : zemb::BlockMarketTable) row.fill(0);
    zemb::blockTable.fill(0);
    zemb::blockTable[1] = -1;
    zemb::currentBlock = 1;
    zemb::chosenBlock = 1;
    zemb::lastSlot = 0;
    zemb::turnsPlayed = 0;
    zemb::vMenuItem = 0;
    zemb::hMenuItem = 0;
    zemb::commonScaleFlag = 0;
    zemb::graphSeriesList = {};
}

void GraphTest::TearDown() {
    tools::altDisplay = 0;
    zemb::seriesColors = {10, 12, 1, 13};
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

namespace {

bool ReadPng(const std::string& path, pc::Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) return false;
    png.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) return false;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = static_cast<uint32_t>(rgb[3 * i] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i + 2]);
    }
    return true;
}

}  // namespace

void ExpectShownAs(const std::string& name) {
    const std::string path = std::string(PC_TEST_DATA_DIR) + "/" + name;
    pc::Image shown;
    pc::RenderDisplay(shown, true);
    const char* update = std::getenv("PC_UPDATE_EXPECTED");
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(pc::WritePng(path, shown));
        GTEST_SKIP() << "wrote " << path;
    }
    pc::Image expected;
    ASSERT_TRUE(ReadPng(path, expected)) << path;
    ASSERT_EQ(expected.width, shown.width);
    ASSERT_EQ(expected.height, shown.height);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(shown.width) + static_cast<size_t>(x);
            if (shown.pixels[i] == expected.pixels[i]) continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY;
}

void FillThreeTurnBlock() {
    zemb::blockTable[1] = -1;
    zemb::blockTable[2] = 3;
    zemb::currentBlock = 1;
    zemb::chosenBlock = 1;
    zemb::lastSlot = 3;
    zemb::turnsPlayed = 3;
}

}  // namespace graphtest
