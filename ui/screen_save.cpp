/*
 * Keeps a single copy of the whole text screen in a static buffer; a second ScreenSave replaces it
 * and ScreenRestore uses it up.
 */
#include "screen_save.h"

#include <cstring>
#include <vector>

#include "screen.h"

namespace ui {
namespace {

constexpr std::size_t SCREEN_BYTES = SCREEN_COLUMNS * SCREEN_ROWS * 2;
std::vector<uint8_t> savedScreen;

}  // namespace

void ScreenSave() {
    savedScreen.assign(ScrCell(0, 0), ScrCell(0, 0) + SCREEN_BYTES);
    for (int16_t y = 0; y < SCREEN_ROWS; ++y) {
        for (int16_t x = 0; x < SCREEN_COLUMNS; ++x) ScrPutChar(x, y, ' ', 0);
    }
}

void ScreenRestore() {
    if (savedScreen.size() != SCREEN_BYTES) return;
    std::memcpy(ScrCell(0, 0), savedScreen.data(), SCREEN_BYTES);
    // Dropping the copy makes a repeated restore stop at the size test above.
    savedScreen.clear();
    savedScreen.shrink_to_fit();
}

void ScreenSaveReset() {
    savedScreen.clear();
    savedScreen.shrink_to_fit();
}

}  // namespace ui
