#include "answer_options.h"

namespace control {

int TestStepOption(const QuestionBank& bank, int q, int current, int& options, bool up) {
    int n = up ? current - 1 : current + 1;
    if (n >= options) n = 0;
    if (n < 0) n = options - 1;
    while (n > 0 && TestOptionLine(bank, q, n)[0] == '\0') {
        options = n;
        n = up ? n - 1 : 0;
    }
    return n;
}

}  // namespace control
