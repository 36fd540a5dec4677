/*
 * Gives each dialog test a reset PC, a scripted keyboard and an empty directory of its own, and
 * reads back what was drawn. A test picks a game's settings with Use, loads keys with Script, runs
 * a dialog and then examines text memory or the screens recorded by the front end. File names are
 * relative, so they fall into the temporary directory that SetUp enters and TearDown removes.
 */
#include "shell_fixture.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "all_profiles.h"
#include "frontend.h"
#include "help.h"
#include "run_program.h"
#include "screen.h"
#include "window.h"
#include "yes_no.h"

namespace shelltest {

Cells ScreenCells() {
    const uint8_t* base = pc::TextMemory();
    return {base, base + pc::TEXT_VISIBLE_BYTES};
}

// A cell is two bytes, character then attribute, and a row 160: row 2, column 11 is at 2 * 160 +
// 22 = 342. Reading stops at column 80, so the result can be shorter than n.
std::string RowText(const Cells& cells, int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n && x + i < 80; ++i)
        s += static_cast<char>(cells[static_cast<std::size_t>(y * 160 + (x + i) * 2)]);
    return s;
}

std::string RowText(int y, int x, int n) {
    return RowText(ScreenCells(), y, x, n);
}

uint8_t AttrAt(const Cells& cells, int x, int y) {
    return cells[static_cast<std::size_t>(y * 160 + x * 2 + 1)];
}

std::string InteriorRow(const Cells& cells, const shell::WindowSpec& w, int row, int col) {
    // The 1 added to each corner skips the frame: for columns 10 to 70 the text starts at column
    // 11 and is 59 cells long.
    return RowText(cells, w.y1 + 1 + row, w.x1 + 1 + col, w.x2 - w.x1 - 1 - col);
}

bool Contains(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}

std::vector<pctest::ScriptItem> Line(const std::string& text866) {
    return pctest::Keys(text866) + std::vector<pctest::ScriptItem>{pctest::Key(pc::keyword::ENTER)};
}

pctest::ScriptItem K(uint16_t keyWord) {
    return pctest::Key(keyWord);
}

namespace {

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    return ::remove(path);
}

}  // namespace

void ShellTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    pc::KeyboardClear();
    frontEnd = Script({});
    ui::ScrInitVideo();
    Use(zemb::kFrameworkSettings);
    shell::chooserItem = 0;

    char cwd[PATH_MAX];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    oldDir_ = cwd;
    char pattern[] = "/tmp/shell_dialogs_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir = pattern;
    ASSERT_EQ(::chdir(dir.c_str()), 0);
}

void ShellTest::TearDown() {
    // The directory is left before it is deleted; an empty oldDir_ means that SetUp never got that
    // far.
    if (!oldDir_.empty() && ::chdir(oldDir_.c_str()) != 0) ADD_FAILURE() << "cannot go back to " << oldDir_;
    // FTW_DEPTH visits the contents before their directory, since remove fails on one that is not
    // empty; FTW_PHYS keeps the walk from following links out of it.
    if (!dir.empty()) ::nftw(dir.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void ShellTest::Use(const ui::FrameworkSettings& settings) {
    ui::FrameworkInit(settings);
    ui::HelpReset();
}

SnapFrontEnd* ShellTest::Script(std::vector<pctest::ScriptItem> items) {
    frontEnd = pctest::UseRecordingScript(std::move(items));
    return frontEnd;
}

void ShellTest::WriteFile(const std::string& name, const std::string& content) {
    std::ofstream out(name, std::ios::binary);
    out << content;
}

std::string ShellTest::ReadFile(const std::string& name) {
    return pctest::ReadFileBytes(name);
}

bool ShellTest::Exists(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0;
}

bool ShellTest::AnyWindowOpen() {
    for (int i = 0; i < ui::WindowSlots(); ++i) {
        if (ui::WindowIsOpen(static_cast<int16_t>(i))) return true;
    }
    return false;
}

}  // namespace shelltest
