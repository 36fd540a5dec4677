/*
 * Puts the simulated PC and the framework into a known state before a test and reads characters
 * and attributes straight from text memory. SetUp resets adapter, console and keyboard before it
 * starts video and installs control's settings.
 */
#include "ui_fixture.h"

#include "all_profiles.h"
#include "frontend.h"

namespace uitest {

SnapFrontEnd* UseSnapScript(std::vector<pctest::ScriptItem> items) {
    return pctest::UseRecordingScript(std::move(items));
}

void UiTest::SetUp() {
    pc::ResetTextAdapter();
    pc::ResetConsole();
    pc::KeyboardClear();
    frontEnd = pctest::UseScript({});
    ui::ScrInitVideo();
    Use(control::kFrameworkSettings);
}

void UiTest::Use(const ui::FrameworkSettings& settings) {
    ui::FrameworkInit(settings);
}

std::string RowText(int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(CharAt(x + i, y));
    return s;
}

uint8_t CharAt(int x, int y) {
    // Two bytes per cell, character first, then attribute: cell (79, 24) has its character at 24 *
    // 160 + 158 = 3998. Coordinates count from 0 and are not checked.
    return pc::TextMemory()[y * 160 + x * 2];
}
uint8_t AttrAt(int x, int y) {
    return pc::TextMemory()[y * 160 + x * 2 + 1];
}

}  // namespace uitest
