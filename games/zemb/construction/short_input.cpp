// The console cursor keeper of the enterprise game's message windows and viewers.
#include "pc.h"
#include "zemb/screens.h"
#include "zemb/session.h"

namespace zemb {

void CursorPosKeep(Session& s, int16_t flag) {
    if (flag == 0) {
        s.keptColumn = static_cast<int16_t>(pc::wherex());
        s.keptRow = static_cast<int16_t>(pc::wherey());
    } else {
        pc::gotoxy(s.keptColumn, s.keptRow);
    }
}

}  // namespace zemb
