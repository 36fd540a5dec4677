// Question files (firma.con, yal.con): reading and unscrambling.
//
// Layout: the scrambled question count; one scrambled correct option per question; the scrambled,
// packed grade thresholds; then 15 text lines per question, counted from the character after the
// thresholds. Integers are decimal, separated by white space.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "question_bank.h"

namespace control {

// The scrambling constants, shared with the question file generator.
constexpr int16_t COUNT_DIVISOR = 373;
constexpr int16_t OPTION_ADDEND = 41;
constexpr int16_t THRESHOLD_DIVISOR = 29;

// Largest file the reader takes in.
constexpr std::size_t QUESTION_FILE_MAX_BYTES = std::size_t{1} << 20;

enum class QuestionFileStatus {
    LOADED,   // the bank holds the file
    MISSING,  // the file cannot be opened, or is no regular file
    SHORT,    // the file is unusable: too many questions, too few lines, unreadable numbers
};

int16_t TestUnscrambleCount(int16_t stored);
// Divisor of question i's (0-based) stored option: (i + 1)^2 + OPTION_ADDEND.
int16_t TestOptionDivisor(int i);
// Correct option 1..5, or 0 when the value gives none.
int16_t TestUnscrambleOption(int16_t stored, int i);
GradeThresholds TestUnscrambleThresholds(int16_t stored);

// Reads a whole file's content into the bank (cleared first; cleared again when refused).
// A question without options or whose key points at an absent option gets the key 0.
QuestionFileStatus TestParseQuestionFile(std::string_view content, QuestionBank& bank);

// Reads the named file (code page 866 name) into the bank.
QuestionFileStatus TestLoadQuestionFile(const char* fileName, QuestionBank& bank);

}  // namespace control
