// The question bank of the knowledge test: the questions of one file, their answer key and grades.
#pragma once
#include <array>
#include <cstdint>

namespace control {

constexpr int QUESTION_SLOTS = 70;      // questions a file may hold
constexpr int LINES_PER_QUESTION = 15;  // text 0-4, options 5-14
constexpr int QUESTION_TEXT_LINES = 5;
constexpr int OPTION_SLOTS = 5;         // options 1..5, two lines each
constexpr int LINE_WIDTH = 60;          // characters kept of a line
constexpr int LINE_BYTES = 62;          // a stored line with its terminating zero
constexpr int QUESTIONS_PER_TEST = 10;  // N
constexpr int BANK_LINES = QUESTION_SLOTS * LINES_PER_QUESTION;

// Least numbers of right answers for "отлично", "хорошо" and "удовлетворительно".
struct GradeThresholds {
    int16_t excellent = 0;
    int16_t good = 0;
    int16_t satisfactory = 0;
};

struct QuestionBank {
    std::array<std::array<char, LINE_BYTES>, BANK_LINES> lines{};  // line j of question q at q * 15 + j
    std::array<int16_t, QUESTION_SLOTS> correctOption{};           // 1..5, 0 = no valid answer
    std::array<int16_t, QUESTION_SLOTS> asked{};
    int16_t count = 0;
    GradeThresholds thresholds;
};

// Line j (0..14) of question q, without its line end.
inline const char* TestQuestionLine(const QuestionBank& bank, int q, int j) {
    return bank.lines[q * LINES_PER_QUESTION + j].data();
}

// First line of option n (0-based).
inline const char* TestOptionLine(const QuestionBank& bank, int q, int n, int part = 0) {
    return TestQuestionLine(bank, q, QUESTION_TEXT_LINES + 2 * n + part);
}

// Options present: those before the first whose first line is empty.
int TestOptionCount(const QuestionBank& bank, int q);

// A question that can be asked: its answer key points at a present option.
bool TestQuestionUsable(const QuestionBank& bank, int q);

void TestClearBank(QuestionBank& bank);

}  // namespace control
