/*
 * Shows messages and questions in one window whose opening and closing follow the lifetime of a
 * MessageBox object. GameMessage keeps such an object alive for the length of its pause, and Ask
 * reuses an open box for a question with a menu.
 */
#include "firma/message_box.h"

#include <string_view>

#include "cursor.h"
#include "firma/windows.h"
#include "globals.h"
#include "menu.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"
#include "yes_no.h"

namespace firma {
namespace {

// Leaves out both border columns: x1 = 10 and x2 = 50 give 39 columns, 11 to 49.
int InteriorWidth() {
    const ui::WindowSlot& w = ui::WindowAt(WIN_MESSAGE);
    return w.x2 - w.x1 - 1;
}

}  // namespace

// The cursor state is read in the initializer, before hiding changes it.
MessageBox::MessageBox() : cursorWasShown_(ui::cursorVisible == 1) {
    if (cursorWasShown_) ui::CursorHide();
    ui::WinOpen(WIN_MESSAGE);
}

MessageBox::~MessageBox() {
    ui::WinClose(WIN_MESSAGE);
    if (cursorWasShown_) ui::CursorShow();
}

void MessageBox::Line(int row, const char* text) const {
    // The text as it stands, its blanks included, placed so that its words stand in the middle.
    const std::string_view s(text);
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return;
    const std::size_t words = s.find_last_not_of(' ') + 1 - first;
    // With 39 columns and "  ABC", words is 3 and first is 2, so the text starts at 18 - 2 = 16
    // and ABC at 18. Leading blanks wider than the margin would make this negative, hence the
    // limit of 0 below.
    const int col = (InteriorWidth() - static_cast<int>(words)) / 2 - static_cast<int>(first);
    ui::WinPutsAt(WIN_MESSAGE, col > 0 ? col : 0, row, text);
}

void MessageBox::Clear() const {
    ui::WinClear(WIN_MESSAGE);
}

ui::MenuResult MessageBox::Ask(const char* question, int16_t menu, const char* topicKey) const {
    Clear();
    Line(0, question);
    const ui::MenuResult answer = shell::ChooseBar(menu, topicKey);
    ui::HMenuClose(menu);
    return answer;
}

void GameMessage(const shell::ModelMessage& message) {
    if (message.bell) pc::Bell();
    const MessageBox box;
    // The null test must come first, as the second test reads the text.
    if (message.line2 == nullptr || message.line2[0] == '\0') {
        box.Line(1, message.line1);
    } else {
        box.Line(0, message.line1);
        box.Line(2, message.line2);
    }
    pc::delay(static_cast<unsigned>(message.ms));
}

}  // namespace firma
