// The message box (window 3): the game's messages, shown for a while with the text cursor hidden.
#pragma once
#include <cstdint>

#include "menu_result.h"
#include "shell/model/model_message.h"

namespace firma {

// Opens the box, the cursor hidden; its end closes it and shows the cursor again if it was. A line's
// words are centred, its blanks written as they stand.
struct MessageBox {
    MessageBox();
    ~MessageBox();
    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    void Line(int row, const char* text) const;
    void Clear() const;
    // A question on the first row, answered on the two-item bar (its row closed after): the item
    // chosen, or Esc; keys the bar hands back ask again.
    ui::MenuResult Ask(const char* question, int16_t menu, const char* topicKey) const;

private:
    bool cursorWasShown_;
};

// A bell first when the message has one; one line in the middle row, two in the first and last.
void GameMessage(const shell::ModelMessage& message);

}  // namespace firma
