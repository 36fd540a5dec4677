#include "game_fixture.h"

#include <memory>

#include "firma/decision_form.h"
#include "firma/game.h"
#include "firma/report_screen.h"
#include "firma/windows.h"
#include "frontend.h"
#include "help.h"
#include "pc.h"
#include "screen.h"
#include "window.h"

namespace firmatest {
namespace {

Screen Now() {
    const uint8_t* base = pc::TextMemory();
    return Screen(base, base + pc::TEXT_VISIBLE_BYTES);
}

}  // namespace

std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    std::size_t lead = 0;
    while (lead < s.size() && s[lead] == ' ') ++lead;
    return s.substr(lead);
}

void RecordingFrontEnd::Delay(uint32_t milliseconds) {
    delays.push_back(Now());
    delayMs.push_back(milliseconds);
    if (ui::WindowIsOpen(firma::WIN_MESSAGE)) {
        std::vector<std::string> lines;
        for (int row = 0; row < 3; ++row) {
            const std::string line = Trimmed(WindowRow(firma::WIN_MESSAGE, row));
            if (!line.empty()) lines.push_back(line);
        }
        messages.push_back(lines);
    }
    ScriptedFrontEnd::Delay(milliseconds);
}

void RecordingFrontEnd::WaitForKey() {
    waits.push_back(Now());
    topics.emplace_back(ui::currentTopicKey != nullptr ? ui::currentTopicKey : "");
    ScriptedFrontEnd::WaitForKey();
}

RecordingFrontEnd* FirmaTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<RecordingFrontEnd>();
    fe->items = std::move(items);
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

void FirmaTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    Script({});
    session.Reset();
    ui::ScrInitVideo();
    firma::GameInstallFramework(session);
    firma::GameDefineWindows();
    firma::GameDefineMenus();
    firma::GameOpenScreen(session);
}

void FirmaTest::RunForm() {
    EXPECT_THROW(firma::GameDecisionLoop(session), pctest::ScriptEnded);
}

std::vector<std::string> FirmaTest::Messages() const {
    std::vector<std::string> out;
    for (const auto& lines : frontEnd->messages) {
        std::string joined;
        for (const std::string& l : lines) joined += (joined.empty() ? "" : " | ") + l;
        // a message stands through one delay; the bankruptcy's two lines each have their own
        out.push_back(joined);
    }
    return out;
}

std::vector<pctest::ScriptItem> Type(const std::string& text866) {
    auto keys = pctest::Keys(text866);
    keys.push_back(pctest::Key(pc::keyword::ENTER));
    return keys;
}

std::vector<pctest::ScriptItem> Repeat(uint16_t word, int times) {
    return std::vector<pctest::ScriptItem>(static_cast<std::size_t>(times), pctest::Key(word));
}

std::string Row(const Screen& screen, int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += static_cast<char>(screen[static_cast<std::size_t>(y * 160 + (x + i) * 2)]);
    return s;
}

std::string RowNow(int y, int x, int n) {
    return Row(Now(), y, x, n);
}

std::string WindowRow(int16_t window, int row, int col, int n) {
    const ui::WindowSlot& w = ui::WindowAt(window);
    const int width = w.x2 - w.x1 - 1;
    return RowNow(w.y1 + 1 + row, w.x1 + 1 + col, n < 0 ? width - col : n);
}

}  // namespace firmatest
