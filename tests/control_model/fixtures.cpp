/*
 * Builds small question files in memory for the tests. Question fills fixed blocks of 15 lines,
 * the callers chain these blocks, and File puts the scrambled integers in front of them. The
 * integers are written out by hand, so the tests do not depend on the generator's own scrambling.
 */
#include "fixtures.h"

namespace fixtures {

std::vector<std::string> Question(const std::string& text, const std::vector<std::string>& options) {
    std::vector<std::string> lines(15);
    lines[1] = text;
    for (std::size_t n = 0; n < options.size() && n < 5; ++n) lines[5 + 2 * n] = options[n];
    return lines;
}

std::string File(const std::vector<std::string>& integers, const std::vector<std::string>& lines,
                 const std::string& eol) {
    std::string file;
    for (std::size_t i = 0; i < integers.size(); ++i) {
        file += integers[i];
        // No line end follows the last integer, so lines[0] lands directly behind the thresholds.
        // With a blank lines[0], its own line end closes that line.
        if (i + 1 < integers.size()) file += eol;
    }
    for (const std::string& line : lines) file += line + eol;
    return file;
}

std::vector<std::string> ThreeQuestionLines() {
    std::vector<std::string> lines;
    for (const auto& q :
         {Question("Первый вопрос", {"один", "два", "три"}), Question("Второй вопрос", {"да", "нет"}),
          Question("Третий вопрос", {"A", "B", "C", "D", "E"})}) {
        lines.insert(lines.end(), q.begin(), q.end());
    }
    return lines;
}

// Count 3: 3 x 373 = 1119. Keys: question 0 divides by 1 + 41 = 42, so 2 -> 84 + 20 = 104;
// question 1 by 4 + 41 = 45, so 1 -> 45 + 44 = 89; question 2 by 9 + 41 = 50, so 3 -> 150.
// Thresholds 975 x 29 = 28275, + 3.
std::string ThreeQuestions(const std::string& eol) {
    return File({"1119", "104", "89", "150", "28278"}, ThreeQuestionLines(), eol);
}

// Count 12: 12 x 373 = 4476. Key 1 is the divisor itself, (i + 1)^2 + 41: 42 45 50 57 66 77 90 105
// 122 141 162 185; question 3 stores 10 (key 0), question 7 stores 3 x 105 = 315 (key 3).
std::string TwelveQuestions() {
    std::vector<std::string> lines;
    for (int q = 0; q < 12; ++q) {
        auto block = Question("Вопрос " + std::to_string(q), {"верно", "неверно"});
        lines.insert(lines.end(), block.begin(), block.end());
    }
    return File(
        {"4476", "42", "45", "50", "10", "66", "77", "90", "315", "122", "141", "162", "185", "28275"},
        lines);
}

}  // namespace fixtures
