/*
 * Puts a status line on the bottom row and can take it back. Each show pushes a record of the
 * cells it is about to cover and each restore pops the newest, so the calls must be paired. A
 * reset drops the records without redrawing anything.
 */
#include "status_bar.h"

#include <array>
#include <cstring>
#include <vector>

#include "globals.h"
#include "key_line.h"
#include "saved_row.h"
#include "screen.h"
#include "settings.h"

namespace ui {
namespace {

constexpr uint8_t KEY_NAME_ATTR = 0x74;

// The rows one StatusBarShow saved; nested shows are put back in reverse order.
struct SavedRows {
    ScreenRow bottom{};
    ScreenRow top{};
    bool topSaved = false;
};
std::vector<SavedRows> savedRows;

void WriteLine(const StatusLine& line) {
    KeyLinePaint(24, line.text, line.keys,
                 {.lineAttr = line.attr, .keyAttr = KEY_NAME_ATTR, .width = line.width});
}

}  // namespace

void StatusBarShow() {
    const FrameworkSettings& s = Settings();
    SavedRows& saved = savedRows.emplace_back();
    RowSave(24, saved.bottom);
    WriteLine(exitDialogActive == 1 ? s.statusBarExit : s.statusBarNormal);
    if (topRowInUse == 1) {
        RowSave(0, saved.top);
        // Noted for each show, so a change of topRowInUse in between cannot alter which rows
        // StatusBarRestore puts back.
        saved.topSaved = true;
        for (int16_t x = 0; x < SCREEN_COLUMNS; ++x) ScrPutChar(x, 0, ' ', 0x77);
    }
}

void StatusBarRestore() {
    if (savedRows.empty()) return;
    const SavedRows& saved = savedRows.back();
    RowRestore(24, saved.bottom);
    if (saved.topSaved) RowRestore(0, saved.top);
    savedRows.pop_back();
}

void StatusBarReset() {
    savedRows.clear();
    savedRows.shrink_to_fit();
}

}  // namespace ui
