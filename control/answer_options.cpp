/*
 * Steps a highlight by one option and wraps at both ends: with three options, Down from 2 gives 0.
 */
#include "answer_options.h"

#include <algorithm>

namespace control {

int TestStepOption(const QuestionBank& bank, int q, int current, bool up) {
    // At least 1, so that a question without options gives 0 in both directions and not -1.
    const int options = std::max(TestOptionCount(bank, q), 1);
    const int n = up ? current - 1 : current + 1;
    if (n >= options) return 0;
    if (n < 0) return options - 1;
    return n;
}

}  // namespace control
