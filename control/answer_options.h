// Moving the highlight over the answer options of a question.
#pragma once

#include "question_bank.h"

namespace control {

// Where the highlight goes from option `current` (0-based) on Down (or Space) or Up. `options` starts
// at OPTION_SLOTS for each question and shrinks as empty options are met, as the picker keeps it.
int TestStepOption(const QuestionBank& bank, int q, int current, int& options, bool up);

}  // namespace control
