// The console cursor keeper of the enterprise game's message windows and viewers.
#include "pc.h"
#include "screens.h"

namespace zemb {
namespace {

int16_t keptColumn = 1, keptRow = 1;

}  // namespace

void CursorPosKeep(int16_t flag) {
    if (flag == 0) {
        keptColumn = static_cast<int16_t>(pc::wherex());
        keptRow = static_cast<int16_t>(pc::wherey());
    } else {
        pc::gotoxy(keptColumn, keptRow);
    }
}

}  // namespace zemb
