// Small question files for the knowledge test's model.
#pragma once
#include <string>
#include <vector>

namespace fixtures {

// 15 lines of one question: line 0 blank, `text` on line 1, the options' first lines on 5, 7, ...
std::vector<std::string> Question(const std::string& text, const std::vector<std::string>& options);

// A file: the integers as written, then the lines (the first continues the thresholds' line).
std::string File(const std::vector<std::string>& integers, const std::vector<std::string>& lines,
                 const std::string& eol = "\n");

// Three questions (keys 2, 1, 3; thresholds 9 7 5).
std::vector<std::string> ThreeQuestionLines();
std::string ThreeQuestions(const std::string& eol = "\n");

// Twelve questions, all keys 1; question 3 has the key 0 and question 7 the key 3 of two options.
std::string TwelveQuestions();

}  // namespace fixtures
