/*
 * Picks a test's questions by drawing random indices and rejecting those already asked or
 * unusable.
 */
#include "question_draw.h"

#include "random.h"

namespace control {

int TestCountUsable(QuestionBank& bank) {
    bank.asked.fill(0);
    int usable = 0;
    for (int q = 0; q < bank.count; ++q) {
        if (TestQuestionUsable(bank, q)) ++usable;
    }
    return usable;
}

bool TestDrawQuestions(QuestionBank& bank, QuestionChoice& chosen) {
    // The count also clears the asked flags. With fewer usable questions than needed, the loop
    // below would never end.
    if (TestCountUsable(bank) < QUESTIONS_PER_TEST) return false;
    int accepted = 0;
    while (accepted < QUESTIONS_PER_TEST) {
        int32_t q = static_cast<int32_t>(bank.count) * pc::rand() / 32768;
        if (bank.asked[q] != 0 || !TestQuestionUsable(bank, q)) continue;
        bank.asked[q] = 1;
        chosen[accepted++] = static_cast<int16_t>(q);
    }
    return true;
}

}  // namespace control
