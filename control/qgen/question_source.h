// The readable source of a question file (UTF-8).
//
//   # comment                    (a '#' in the first column)
//   thresholds 9 7 5             least right answers for the three grades, once, before the questions
//   ? question text              a question: up to 4 lines
//     continued text             two blanks continue the question or option above
//   - wrong option               2 to 5 options of up to 2 lines each
//   + right option               exactly one per question
//
// Blank lines are ignored. Every line of text holds at most 60 characters of code page 866.
#pragma once
#include <string>
#include <vector>

#include "question_bank.h"

namespace qgen {

constexpr int SOURCE_TEXT_LINES = control::QUESTION_TEXT_LINES - 1;  // line 0 stays blank
constexpr int SOURCE_OPTION_LINES = 2;
constexpr int SOURCE_MIN_OPTIONS = 2;

struct SourceQuestion {
    int line = 0;                                   // where it starts in the source
    std::vector<std::string> text;                  // code page 866
    std::vector<std::vector<std::string>> options;  // code page 866
    int right = 0;                                  // 1-based
};

struct QuestionSource {
    bool hasThresholds = false;
    control::GradeThresholds thresholds;
    std::vector<SourceQuestion> questions;
};

// Reads and checks a source; on failure `error` says where and why.
bool SourceParse(const std::string& utf8, const std::string& name, QuestionSource& source,
                 std::string& error);

}  // namespace qgen
