#include "construction_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "frontend.h"
#include "globals.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "zemb/construction/config_description.h"
#include "zemb/model/turn_calc.h"

namespace constest {

void RecordingFrontEnd::Delay(uint32_t milliseconds) {
    delayScreens.push_back(ScreenNow());
    if (ui::WindowIsOpen(zemb::WIN_MESSAGE)) {
        messages.push_back(Trim(RowNow(12, 21, 42)));
        messageMs.push_back(milliseconds);
    }
    ScriptedFrontEnd::Delay(milliseconds);
}

void RecordingFrontEnd::WaitForKey() {
    if (next < items.size() && items[next].keyWord != 0) keyScreens.push_back(ScreenNow());
    ScriptedFrontEnd::WaitForKey();
}

RecordingFrontEnd* ConstructionTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<RecordingFrontEnd>();
    fe->items = std::move(items);
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

void ConstructionTest::SetUp() {
    std::string pattern = "/tmp/zemb_cons_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    oldCwd_ = std::filesystem::current_path().string();
    std::filesystem::current_path(dir);

    pc::ResetTextAdapter();
    pc::ResetConsole();
    session.Reset();
    Script({});
    ui::ScrInitVideo();
    zemb::GameInstallFramework(session);
    zemb::GameDefineMenus(session);
    zemb::GameDefineWindows();
    zemb::GameResetConfiguration(session);
    session.configMask = "*.fki";
    session.gameMode = zemb::MODE_CONSTRUCTION;
    ui::altF7Flag = 0;
}

void ConstructionTest::TearDown() {
    session.description.Close();
    std::filesystem::current_path(oldCwd_);
    std::filesystem::remove_all(dir);
}

void ConstructionTest::UseTempDirAsProgramDir() {
    session.programDir = dir + "/";
    session.configMask = session.programDir + "*.fki";
}

std::string ConstructionTest::WriteFile(const std::string& name, const std::string& bytes) const {
    const std::string path = dir + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return path;
}

std::string ConstructionTest::ReadFile(const std::string& name) const {
    std::ifstream in(dir + "/" + name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool ConstructionTest::Exists(const std::string& name) const {
    return std::filesystem::exists(dir + "/" + name);
}

std::vector<pctest::ScriptItem> Type(const std::string& text866) {
    auto keys = pctest::Keys(text866);
    keys.push_back(pctest::Key(pc::keyword::ENTER));
    return keys;
}

std::vector<pctest::ScriptItem> Repeat(uint16_t word, int times) {
    return std::vector<pctest::ScriptItem>(static_cast<std::size_t>(times), pctest::Key(word));
}

std::string RowText(const Screen& screen, int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(screen[static_cast<std::size_t>(y * 160 + (x + i) * 2)]);
    return s;
}

std::string RowNow(int y, int x, int n) {
    return RowText(ScreenNow(), y, x, n);
}

uint8_t AttrAt(const Screen& screen, int x, int y) {
    return screen[static_cast<std::size_t>(y * 160 + x * 2 + 1)];
}

Screen ScreenNow() {
    const uint8_t* base = pc::TextMemory();
    return {base, base + pc::TEXT_VISIBLE_BYTES};
}

std::string Trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

}  // namespace constest
