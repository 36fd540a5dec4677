/*
 * Shows a text in the message box for a given time, holding up the caller until the box is closed
 * again.
 */
#include "pc.h"
#include "window.h"
#include "zemb/game.h"

namespace zemb {

void GameMessage(const char* text, int ms) {
    ui::WinOpen(WIN_MESSAGE);
    ui::WinGotoXY(WIN_MESSAGE, 0, 0);
    ui::WinPuts(WIN_MESSAGE, text);
    pc::delay(static_cast<unsigned>(ms));
    ui::WinClose(WIN_MESSAGE);
}

}  // namespace zemb
