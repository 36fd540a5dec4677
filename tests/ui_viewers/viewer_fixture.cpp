/*
 * Gives each viewer test a reset text adapter, console and keyboard, and a private directory that
 * is removed afterwards. SetUp installs an empty script before it initialises video, then defines
 * the default windows through Use; a test may call Use or Script again to replace either. The free
 * functions read a screen copy of 25 rows by 80 cells, each cell a character byte followed by its
 * attribute byte.
 */
#include "viewer_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "all_profiles.h"
#include "frontend.h"

namespace vt {

SnapFrontEnd::SnapFrontEnd() {
    // The lambda holds this, so the object must stay at one address; Script keeps it on the heap.
    // An index past the script's end or an item with key word 0 does not trigger onKey.
    onWait = [this](std::size_t item) {
        if (item < items.size() && items[item].keyWord != 0 && onKey) onKey();
    };
}

void ViewerTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    pc::KeyboardClear();
    Script({});
    ui::ScrInitVideo();
    // A memory file system where there is one: the mutation test writes thousands of files.
    std::string pattern =
        ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/pc_viewers_XXXXXX" : "/tmp/pc_viewers_XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real directory name afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    Use(control::kFrameworkSettings);
}

void ViewerTest::TearDown() {
    ui::HelpReset();
    // rmdir removes only an empty directory, so the files go first.
    for (const std::string& path : written_) std::remove(path.c_str());
    ::rmdir(dir_.c_str());
}

void ViewerTest::Use(const ui::FrameworkSettings& s) {
    ui::FrameworkInit(s);
    ui::HelpReset();
    // The windows the program defines; the viewers of two programs define theirs themselves.
    const std::pair<int16_t, uint8_t> viewers[] = {{s.helpWindow, ui::VIEWER_HELP},
                                                   {s.assignmentWindow, ui::VIEWER_ASSIGNMENT},
                                                   {s.descriptionWindow, ui::VIEWER_DESCRIPTION}};
    for (const auto& [window, bit] : viewers) {
        if ((s.viewerDefinesWindow & bit) == 0)
            ui::WinDefine(window, nullptr, 1, 10, 3, 70, 21, 1, 0x7F, 0x71);
    }
    // A negative messageWindow defines no message window.
    if (s.messageWindow == 43) {
        ui::WinDefine(43, nullptr, 1, 18, 11, 61, 13, 1, 0x4A, 0x4F);
    } else if (s.messageWindow >= 0) {
        ui::WinDefine(s.messageWindow, nullptr, 1, 20, 11, 63, 13, 1, 0x4E, 0x71);
    }
}

SnapFrontEnd* ViewerTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<SnapFrontEnd>();
    fe->items = std::move(items);
    // Ownership passes to pc below; frontEnd is only a borrowed pointer to the latest script.
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

std::string ViewerTest::WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = PathOf(name);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    EXPECT_NE(f, nullptr) << path;
    if (f == nullptr) return path;
    EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
    EXPECT_EQ(std::fclose(f), 0);
    // A file written twice is listed once, so TearDown removes it once.
    if (std::find(written_.begin(), written_.end(), path) == written_.end()) written_.push_back(path);
    return path;
}

std::string RowText(const std::vector<uint8_t>& screen, int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(screen[static_cast<std::size_t>(y * 160 + (x + i) * 2)]);
    return s;
}

std::string RowText(int y, int x, int n) {
    return RowText(ScreenBytes(), y, x, n);
}

uint8_t AttrAt(const std::vector<uint8_t>& screen, int x, int y) {
    // For x 11, y 4 this is 640 + 22 + 1 = byte 663.
    return screen[static_cast<std::size_t>(y * 160 + x * 2 + 1)];
}

uint8_t CharAt(const std::vector<uint8_t>& screen, int x, int y) {
    return screen[static_cast<std::size_t>(y * 160 + x * 2)];
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string InteriorRow(const std::vector<uint8_t>& screen, int r) {
    // Row 0 is screen row 4, just inside the border; columns 11 to 69 make 59.
    return TrimRight(RowText(screen, 4 + r, 11, 59));
}

bool ScreenHas(const std::vector<uint8_t>& screen, const std::string& text) {
    std::string all;
    // Rows are joined without a separator, so text running over a row's end also matches.
    for (int y = 0; y < 25; ++y) all += RowText(screen, y);
    return all.find(text) != std::string::npos;
}

pctest::ScriptItem Key(uint16_t keyWord) {
    return pctest::Key(keyWord);
}

}  // namespace vt
