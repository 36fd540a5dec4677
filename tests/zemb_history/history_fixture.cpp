#include "history_fixture.h"

#include <ftw.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <memory>

#include "chart.h"
#include "frontend.h"
#include "pc.h"
#include "screen.h"
#include "video.h"
#include "window.h"
#include "zemb/game.h"

namespace zhtest {

Cells ScreenNow() {
    const uint8_t* base = pc::TextMemory();
    return {base, base + pc::TEXT_VISIBLE_BYTES};
}

void KeepingFrontEnd::WaitForKey() {
    // One screen per key handed over: the waits before a key is given are polls of the same screen.
    if (keptFor_ != next) {
        waits.push_back(ScreenNow());
        keptFor_ = next;
    } else {
        waits.back() = ScreenNow();
    }
    ScriptedFrontEnd::WaitForKey();
}

void KeepingFrontEnd::Delay(uint32_t milliseconds) {
    delays.push_back(ScreenNow());
    delayMs.push_back(milliseconds);
    ScriptedFrontEnd::Delay(milliseconds);
}

std::string Row(const Cells& cells, int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n && x + i < 80; ++i)
        s += static_cast<char>(cells[static_cast<std::size_t>(y * 160 + (x + i) * 2)]);
    return s;
}

std::string RowNow(int y, int x, int n) {
    return Row(ScreenNow(), y, x, n);
}

uint8_t Attr(const Cells& cells, int x, int y) {
    return cells[static_cast<std::size_t>(y * 160 + x * 2 + 1)];
}

KeepingFrontEnd* HistoryTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<KeepingFrontEnd>();
    fe->items = std::move(items);
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

void HistoryTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    session.Reset();
    Script({});
    ui::ScrInitVideo();
    zemb::GameInstallFramework(session);
    zemb::GameDefineMenus(session);
    zemb::GameDefineWindows();
    zemb::GameResetConfiguration(session);
    tools::altDisplay = 0;
    session.chart.ChartSlotTable = {};
    Blocks({0});
}

void HistoryTest::TearDown() {
    if (!oldDir_.empty() && ::chdir(oldDir_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << oldDir_;
    if (!dir.empty()) {
        ::nftw(
            dir.c_str(),
            [](const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }
}

void HistoryTest::Blocks(const std::vector<int>& turns) {
    session.blockTable.fill(0);
    session.blockTable[1] = -1;
    int last = -1;
    for (std::size_t b = 0; b < turns.size(); ++b) {
        last += 1 + turns[b];  // the opening state, then the turns
        session.blockTable[b + 2] = static_cast<int16_t>(last);
    }
    session.currentBlock = static_cast<int16_t>(turns.size());
    session.chosenBlock = session.currentBlock;
    session.lastSlot = static_cast<int16_t>(last);
    session.turnsPlayed = static_cast<int16_t>(turns.back());
}

void HistoryTest::FillDistinct() {
    for (int row = 0; row < zemb::HISTORY_ROWS; ++row) {
        for (int slot = 0; slot < zemb::HISTORY_SLOTS; ++slot)
            session.HistoryTable[row][slot] = static_cast<float>(row * 1000 + slot);
    }
}

void HistoryTest::UseTempDir() {
    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    oldDir_ = cwd;
    char pattern[] = "/tmp/zemb_history_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    ASSERT_EQ(::chdir(dir.c_str()), 0);
}

std::vector<pctest::ScriptItem> Repeat(uint16_t word, int times) {
    return std::vector<pctest::ScriptItem>(static_cast<std::size_t>(times), pctest::Key(word));
}

}  // namespace zhtest
