// The message box (window 3): the game's messages, shown for a while with the text cursor hidden.
#pragma once
#include "shell/model/model_message.h"

namespace firma {

// Opens the box, the cursor hidden; MessageClose closes it and shows the cursor again if it was.
// Lines are centred by their length as they stand.
struct MessageBox {
    MessageBox();
    ~MessageBox();
    MessageBox(const MessageBox&) = delete;
    MessageBox& operator=(const MessageBox&) = delete;

    void Line(int row, const char* text) const;
    void Clear() const;

private:
    bool cursorWasShown_;
};

// A bell first when the message has one; one line in the middle row, two in the first and last.
void GameMessage(const shell::ModelMessage& message);

}  // namespace firma
