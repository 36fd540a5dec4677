/*
 * Writes a question file as text: the scaled count, a scaled key for each question, the scaled
 * thresholds, then a block of LINES_PER_QUESTION lines for each question. Lines without a text,
 * those of absent options among them, stay empty so that every block keeps its length.
 */
#include "game_fixtures.h"

#include "question_bank.h"
#include "question_file.h"

namespace gamefix {

std::string QuestionText(int n) {
    return "Question " + std::to_string(n);
}

std::string OptionText(int n, int option) {
    return "Option " + std::to_string(n) + "." + std::to_string(option);
}

std::string QuestionFile(const std::vector<Question>& questions, int packedThresholds) {
    const int count = static_cast<int>(questions.size());
    std::string file = std::to_string(count * control::COUNT_DIVISOR) + "\n";
    for (int i = 0; i < count; ++i) {
        file +=
            std::to_string(questions[static_cast<std::size_t>(i)].key * control::TestOptionDivisor(i)) + "\n";
    }
    file += std::to_string(packedThresholds * control::THRESHOLD_DIVISOR);  // line 0 of question 1 follows
    for (int i = 0; i < count; ++i) {
        const Question& q = questions[static_cast<std::size_t>(i)];
        for (int j = i == 0 ? 1 : 0; j < control::LINES_PER_QUESTION; ++j) {
            std::string line;
            // Options take two lines each: offsets 0 and 2 after the question text give options 1
            // and 2, and the odd offsets stay empty.
            const int option = (j - control::QUESTION_TEXT_LINES) / 2 + 1;
            if (j == 1) {
                line = QuestionText(i + 1);
            } else if (j >= control::QUESTION_TEXT_LINES && (j - control::QUESTION_TEXT_LINES) % 2 == 0 &&
                       option <= q.options) {
                line = OptionText(i + 1, option);
            }
            file += "\n" + line;
        }
    }
    return file + "\n";
}

std::string AllFirstFile(int count) {
    return QuestionFile(std::vector<Question>(static_cast<std::size_t>(count), Question{4, 1}));
}

}  // namespace gamefix
