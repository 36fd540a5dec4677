#include "status_bar.h"

#include <array>
#include <cstring>
#include <vector>

#include "globals.h"
#include "screen.h"
#include "settings.h"

namespace ui {
namespace {

constexpr std::size_t ROW_BYTES = SCREEN_COLUMNS * 2;
constexpr uint8_t KEY_NAME_ATTR = 0x74;

// The rows one StatusBarShow saved; nested shows are put back in reverse order.
struct SavedRows {
    std::array<uint8_t, ROW_BYTES> bottom{};
    std::array<uint8_t, ROW_BYTES> top{};
    bool topSaved = false;
};
std::vector<SavedRows> savedRows;

void SaveRow(int row, std::array<uint8_t, ROW_BYTES>& out) {
    std::memcpy(out.data(), ScrCell(0, row), ROW_BYTES);
}
void PutRow(int row, const std::array<uint8_t, ROW_BYTES>& in) {
    std::memcpy(ScrCell(0, row), in.data(), ROW_BYTES);
}

void WriteLine(const StatusLine& line) {
    if (line.text == nullptr) return;
    const int len = static_cast<int>(std::strlen(line.text));
    for (int16_t x = 0; x < line.width && x < SCREEN_COLUMNS; ++x) {
        ScrPutChar(x, 24, x < len ? static_cast<uint8_t>(line.text[x]) : ' ', line.attr);
    }
    for (const KeyMark& key : line.keys) {
        if (key.name != nullptr) ScrPutText(key.column, 24, key.name, KEY_NAME_ATTR);
    }
}

}  // namespace

void StatusBarShow() {
    const FrameworkSettings& s = Settings();
    SavedRows& saved = savedRows.emplace_back();
    SaveRow(24, saved.bottom);
    WriteLine(exitDialogActive == 1 ? s.statusBarExit : s.statusBarNormal);
    if (topRowInUse == 1) {
        SaveRow(0, saved.top);
        saved.topSaved = true;
        for (int16_t x = 0; x < SCREEN_COLUMNS; ++x) ScrPutChar(x, 0, ' ', 0x77);
    }
}

void StatusBarRestore() {
    if (savedRows.empty()) return;
    const SavedRows& saved = savedRows.back();
    PutRow(24, saved.bottom);
    if (saved.topSaved) PutRow(0, saved.top);
    savedRows.pop_back();
}

void StatusBarReset() {
    savedRows.clear();
    savedRows.shrink_to_fit();
}

}  // namespace ui
