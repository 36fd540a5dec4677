// Question files for the knowledge test's program, written with the program's scrambling constants.
#pragma once
#include <string>
#include <vector>

namespace gamefix {

struct Question {
    int options = 4;  // options present (1..5)
    int key = 1;      // the right option as stored: 1..5, or any value to make it unusable
};

// "Question N" on line 1 of question N (1-based), "Option N.k" as the first line of option k.
// Thresholds as the packed digits, e.g. 864 for 8, 6 and 4.
std::string QuestionFile(const std::vector<Question>& questions, int packedThresholds = 864);

// count questions of four options, every key 1.
std::string AllFirstFile(int count = 12);

std::string QuestionText(int n);            // "Question N"
std::string OptionText(int n, int option);  // "Option N.k"

}  // namespace gamefix
