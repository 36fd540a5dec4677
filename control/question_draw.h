// Choosing the questions of one test.
#pragma once
#include <array>
#include <cstdint>

#include "question_bank.h"

namespace control {

using QuestionChoice = std::array<int16_t, QUESTIONS_PER_TEST>;

// Questions that can be asked; clears every asked flag.
int TestCountUsable(QuestionBank& bank);

// Draws QUESTIONS_PER_TEST distinct usable questions in the order drawn: q = count * rand() / 32768,
// taken when not drawn before and usable (its asked flag set). False, drawing nothing, when the
// bank has fewer usable questions than a test asks.
bool TestDrawQuestions(QuestionBank& bank, QuestionChoice& chosen);

}  // namespace control
