/*
 * Opens a full-screen window and moves 20 copies of a short name about until a key is pressed.
 * Each step erases a randomly picked copy with blanks in attribute 0, using its stored position,
 * then SaverPlace gives it a new place and colour.
 */
#include <array>

#include "keyreader.h"
#include "pc.h"
#include "settings.h"
#include "window.h"

namespace ui {
namespace {

constexpr const char* kSaverName = "ТАЛЕМ";
constexpr const char* kSaverBlank = "     ";
constexpr int SAVER_COPIES = 20;

struct SaverCopy {
    int column = 1;
    int row = 1;
};

int Random(int n) {
    // With pc::rand() in 0..32767 the result is 0..n-1: for n 20 at most 655340 / 32768 = 19.
    return n * pc::rand() / 32768;
}

// A new place and colour for one copy of the name, and the name written there.
void SaverPlace(SaverCopy& copy) {
    copy.column = 1 + Random(13);
    if (copy.column > 1 && copy.column < 13) copy.column = (copy.column - 1) * 6 + 1;
    copy.row = 1 + Random(24);
    pc::textattr(1 + Random(15));
    pc::gotoxy(copy.column, copy.row);
    pc::cputs(kSaverName);
}

}  // namespace

void ScreenSaver() {
    const int16_t slot = Settings().saverWindow;
    const int keptX = pc::wherex(), keptY = pc::wherey();
    pc::srand(static_cast<uint32_t>(pc::time()));
    WinDefine(slot, nullptr, 0, 0, 0, 79, 24, 0, 0, 0);
    WinOpen(slot);
    std::array<SaverCopy, SAVER_COPIES> copies{};
    for (SaverCopy& copy : copies) SaverPlace(copy);
    while (pc::bioskey(1) == 0) {
        SaverCopy& copy = copies[static_cast<std::size_t>(Random(SAVER_COPIES))];
        pc::textattr(0);
        pc::gotoxy(copy.column, copy.row);
        pc::cputs(kSaverBlank);
        SaverPlace(copy);
        pc::delay(70);
    }
    // Takes out the key that bioskey(1) merely saw, so it is not read later as input.
    pc::bioskey(0);
    pc::textattr(0);
    pc::gotoxy(keptX, keptY);
    WinClose(slot);
}

}  // namespace ui
