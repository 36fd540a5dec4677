// Moving the highlight over the answer options of a question.
#pragma once

#include "question_bank.h"

namespace control {

// Where the highlight goes from option `current` (0-based) on Down (or Space) or Up: over the options
// present (those before the first empty one), wrapping among them.
int TestStepOption(const QuestionBank& bank, int q, int current, bool up);

}  // namespace control
