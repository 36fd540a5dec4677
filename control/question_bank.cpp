/*
 * Counts a question's options from its stored lines, checks its key against them and empties a
 * bank.
 */
#include "question_bank.h"

namespace control {

int TestOptionCount(const QuestionBank& bank, int q) {
    int n = 0;
    while (n < OPTION_SLOTS && TestOptionLine(bank, q, n)[0] != '\0') ++n;
    return n;
}

bool TestQuestionUsable(const QuestionBank& bank, int q) {
    if (q < 0 || q >= bank.count) return false;
    int key = bank.correctOption[q];
    // Key 0 fails; with three options present, keys 1 to 3 pass.
    return key >= 1 && key <= TestOptionCount(bank, q);
}

void TestClearBank(QuestionBank& bank) {
    for (auto& line : bank.lines) line.fill('\0');
    bank.correctOption.fill(0);
    bank.asked.fill(0);
    bank.count = 0;
    bank.thresholds = GradeThresholds{};
}

}  // namespace control
