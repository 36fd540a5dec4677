#include "all_profiles.h"
#include "ui_fixture.h"

#include "frontend.h"

namespace uitest {

void SnapFrontEnd::Delay(uint32_t milliseconds) {
    shots.push_back(ScreenBytes());
    ScriptedFrontEnd::Delay(milliseconds);
}

SnapFrontEnd* UseSnapScript(std::vector<pctest::ScriptItem> items) {
    auto frontEnd = std::make_unique<SnapFrontEnd>();
    frontEnd->items = std::move(items);
    SnapFrontEnd* raw = frontEnd.get();
    pc::KeyboardClear();
    pc::SetFrontEnd(std::move(frontEnd));
    return raw;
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

std::vector<uint8_t> ScreenBytes() {
    const uint8_t* base = pc::TextMemory();
    return {base, base + pc::TEXT_VISIBLE_BYTES};
}

void FillPattern() {
    uint8_t* base = pc::TextMemory();
    for (std::size_t i = 0; i < pc::TEXT_VISIBLE_BYTES; i += 2) {
        base[i] = static_cast<uint8_t>('!' + (i / 2) % 90);
        base[i + 1] = static_cast<uint8_t>(0x10 + (i / 2) % 0x6F);
    }
}

std::string RowText(int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(CharAt(x + i, y));
    return s;
}

uint8_t CharAt(int x, int y) {
    return pc::TextMemory()[y * 160 + x * 2];
}
uint8_t AttrAt(int x, int y) {
    return pc::TextMemory()[y * 160 + x * 2 + 1];
}

}  // namespace uitest
