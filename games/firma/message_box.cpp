#include "firma/message_box.h"

#include <cstring>

#include "cursor.h"
#include "firma/windows.h"
#include "globals.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"

namespace firma {
namespace {

int InteriorWidth() {
    const ui::WindowSlot& w = ui::WindowAt(WIN_MESSAGE);
    return w.x2 - w.x1 - 1;
}

}  // namespace

MessageBox::MessageBox() : cursorWasShown_(ui::cursorVisible == 1) {
    if (cursorWasShown_) ui::CursorHide();
    ui::WinOpen(WIN_MESSAGE);
}

MessageBox::~MessageBox() {
    ui::WinClose(WIN_MESSAGE);
    if (cursorWasShown_) ui::CursorShow();
}

void MessageBox::Line(int row, const char* text) const {
    const int len = static_cast<int>(std::strlen(text));
    const int col = len < InteriorWidth() ? (InteriorWidth() - len) / 2 : 0;
    ui::WinPutsAt(WIN_MESSAGE, col, row, text);
}

void MessageBox::Clear() const {
    ui::WinClear(WIN_MESSAGE);
}

void GameMessage(const shell::ModelMessage& message) {
    if (message.bell) pc::Bell();
    const MessageBox box;
    if (message.line2 == nullptr || message.line2[0] == '\0') {
        box.Line(1, message.line1);
    } else {
        box.Line(0, message.line1);
        box.Line(2, message.line2);
    }
    pc::delay(static_cast<unsigned>(message.ms));
}

}  // namespace firma
