/*
 * Turns column and row into an address in text memory and writes characters with their attributes
 * there. The writers go through ScrCell, which fetches the base at first use, and they drop a cell
 * for which it gives nullptr.
 */
#include "screen.h"

#include <cstring>

#include "pc.h"
#include "settings.h"

namespace ui {
namespace {

uint8_t* videoBase = nullptr;

}  // namespace

void ScrInitVideo() {
    videoBase = pc::TextMemory();
}

uint8_t* ScrCell(int x, int y) {
    if (videoBase == nullptr) ScrInitVideo();
    // A row is 160 bytes and a cell two, so (2, 1) is offset 164; (80, 0) and (0, 1) are both 160.
    const long offset = static_cast<long>(y) * 160 + static_cast<long>(x) * 2;
    if (offset < 0 || offset + 1 >= static_cast<long>(pc::TEXT_MEMORY_SIZE)) return nullptr;
    return videoBase + offset;
}

void ScrPutChar(int16_t x, int16_t y, uint8_t ch, uint8_t attr) {
    uint8_t* cell = ScrCell(x, y);
    if (cell == nullptr) return;
    cell[0] = ch;
    cell[1] = attr;
}

void ScrPutText(int16_t x, int16_t y, const char* s, uint8_t attr) {
    if (s == nullptr) return;
    for (int i = 0; s[i] != '\0'; ++i)
        ScrPutChar(static_cast<int16_t>(x + i), y, static_cast<uint8_t>(s[i]), attr);
}

void ScrPutTextHotkey(int16_t x, int16_t y, const char* hotkeys, const char* item, uint8_t attr) {
    if (item == nullptr) return;
    for (int i = 0; item[i] != '\0'; ++i) {
        uint8_t a = attr;
        // strchr would also match a terminating zero, but the loop ends before item[1] can be one.
        if (i == 1 && hotkeys != nullptr && std::strchr(hotkeys, item[1]) != nullptr) a = attr | 8;
        ScrPutChar(static_cast<int16_t>(x + i), y, static_cast<uint8_t>(item[i]), a);
    }
}

void DesktopFill(uint8_t attr) {
    for (int16_t y = 0; y < SCREEN_ROWS; ++y) {
        for (int16_t x = 0; x < SCREEN_COLUMNS; ++x) ScrPutChar(x, y, 176, attr);
    }
}

void DesktopFill() {
    DesktopFill(Settings().desktopAttr);
}

}  // namespace ui
