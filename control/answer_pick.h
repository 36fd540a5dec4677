// Choosing one answer option of the question on the screen.
#pragma once

namespace control {

constexpr int PICK_INTERRUPTED = -1;  // Ctrl+C
constexpr int PICK_OTHER_KEY = -5;    // the caller asks again from option 1

// The option taken with Enter (0..4), PICK_INTERRUPTED or PICK_OTHER_KEY.
int TestPickAnswer(int question);

}  // namespace control
