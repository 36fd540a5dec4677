/*
 * Drives the calculator with scripted keys and records what it shows. A key string becomes script
 * items, a front end feeds them to the calculator, and its wait hook copies the display out of
 * text memory before each key is taken. The calculator state, the keyboard and the front end are
 * global, so they are reset around each test, and a new script replaces the front end before each
 * run.
 */
#include "calc_fixture.h"

#include <memory>

#include "all_profiles.h"

namespace calctest {

RecordingFrontEnd::RecordingFrontEnd() {
    // The hook captures this, so the object must stay at one address; Script keeps it on the heap.
    onWait = [this](std::size_t) {
        const tools::CalcState& s = tools::calcState;
        if (!s.open) return;
        displays.push_back(RowText(s.y + 1, s.x + 4, tools::CALC_DISPLAY_CELLS));
        // Called after the display is copied, so anything it changes is not in that entry.
        if (whileOpen) whileOpen();
    };
}

std::vector<pctest::ScriptItem> CalcKeys(const std::string& text) {
    std::vector<pctest::ScriptItem> out;
    for (char c : text) {
        uint16_t word = 0;
        switch (c) {
            case '=':
                word = pc::keyword::ENTER;
                break;
            case '^':
                word = pc::keyword::F(2);
                break;
            case '~':
                word = pc::keyword::TAB;
                break;
            case 'S':
                word = pc::keyword::F(6);
                break;
            case 'R':
                word = pc::keyword::F(7);
                break;
            case '<':
                word = pc::keyword::BACKSPACE;
                break;
            case 'D':
                word = pc::keyword::DEL;
                break;
            default:
                word = pc::KeyWordForChar(static_cast<uint8_t>(c));
                break;
        }
        out.push_back(pctest::Key(word));
    }
    return out;
}

std::string DisplayValue(const std::string& display) {
    std::string v = display.substr(0, 15);
    while (!v.empty() && v.back() == ' ') v.pop_back();
    while (!v.empty() && v.front() == ' ') v.erase(0, 1);
    return v;
}

std::string DisplayMarks(const std::string& display) {
    // Cell 16 holds the operator and cell 17 the memory mark. A display shorter than 16 cells
    // makes substr throw, so check its length first.
    return display.substr(16, 2);
}

void CalcTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    pc::KeyboardClear();
    Script({});
    ui::ScrInitVideo();
    tools::calcState = tools::CalcState{};
    Use(dorv::kFrameworkSettings, dorv::kCalcSettings);
}

void CalcTest::TearDown() {
    tools::calcState = tools::CalcState{};
}

void CalcTest::Use(const ui::FrameworkSettings& framework, const tools::CalcSettings& calc) {
    ui::FrameworkInit(framework);
    tools::CalcInstall(calc, &topic);
}

RecordingFrontEnd* CalcTest::Script(std::vector<pctest::ScriptItem> items) {
    auto fe = std::make_unique<RecordingFrontEnd>();
    fe->items = std::move(items);
    // Taken before the move, which hands ownership to the console; frontEnd only observes, and
    // each new script replaces it.
    frontEnd = fe.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(fe));
    return frontEnd;
}

std::vector<std::string> CalcTest::Run(const std::string& keys) {
    // Esc closes the calculator, so callers leave it out of keys.
    Script(CalcKeys(keys) + std::vector<pctest::ScriptItem>{pctest::Key(pc::keyword::ESC)});
    tools::CalcRun();
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(tools::calcState.open, 0);
    return frontEnd->displays;
}

std::string CalcTest::Final(const std::string& keys) {
    const std::vector<std::string> displays = Run(keys);
    return displays.empty() ? std::string() : displays.back();
}

std::string RowText(int y, int x, int n) {
    std::string s;
    // A row is 80 cells of two bytes, character first: row 2, column 5 is at 2 * 160 + 5 * 2 =
    // 330.
    for (int i = 0; i < n; ++i) s += static_cast<char>(pc::TextMemory()[y * 160 + (x + i) * 2]);
    return s;
}

}  // namespace calctest
