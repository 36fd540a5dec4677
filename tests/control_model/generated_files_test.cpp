// The shipped question files, read back by the program's reader and compared with their sources.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "cp866.h"
#include "question_draw.h"
#include "question_file.h"

namespace {

// One question as the source text states it. The first index of `options` is the option, the
// second its line; `right` counts from 1, and 0 means no '+' was seen.
struct SourceQuestion {
    std::vector<std::string> text;                  // 866
    std::vector<std::vector<std::string>> options;  // 866
    int right = 0;
};

// A plain reading of the source format: '?', '-', '+' start items, two blanks continue them.
std::vector<SourceQuestion> ReadSource(const std::string& path) {
    // The open is not checked here: a wrong path gives an empty vector, which the size assertion
    // in the test catches.
    std::ifstream in(path);
    std::vector<SourceQuestion> questions;
    std::string line;
    // Tells whether a continuation line belongs to the last option or to the question's text.
    bool inOption = false;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
        // Blank lines, comments and lines too short for a marker, a blank and a character are
        // passed over. The thresholds line gets past this check but matches no marker below, so it
        // is ignored as well.
        if (line.size() < 3 || line[0] == '#') continue;
        std::string text = pc::Utf8ToCp866(line.substr(2));
        if (line[0] == '?') {
            questions.push_back({{text}, {}, 0});
            inOption = false;
        } else if (line[0] == '-' || line[0] == '+') {
            // An option needs a question before it, since it is added to the last one read.
            questions.back().options.push_back({text});
            // Taken after the push, so the size is the option's number from 1: a '+' on the second
            // option gives 2, the same numbering as the bank's correctOption.
            if (line[0] == '+') questions.back().right = static_cast<int>(questions.back().options.size());
            inOption = true;
        } else if (line[0] == ' ' && line[1] == ' ') {
            if (inOption) {
                questions.back().options.back().push_back(text);
            } else {
                questions.back().text.push_back(text);
            }
        }
    }
    return questions;
}

// The parameter is the base name shared by the source (.txt) and the built file (.con).
class GeneratedFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(GeneratedFileTest, EveryQuestionReadsBackWithItsKey) {
    const std::string game = GetParam();
    auto source = ReadSource(std::string(PC_SOURCE_DIR) + "/control/questions/" + game + ".txt");
    // Guards against an empty or cut source, with which the comparisons below would prove little.
    ASSERT_GE(source.size(), 30u);

    auto bank = std::make_unique<control::QuestionBank>();
    const std::string file = std::string(PC_BIN_DIR) + "/" + game + ".con";
    ASSERT_EQ(control::TestLoadQuestionFile(file.c_str(), *bank), control::QuestionFileStatus::LOADED)
        << file;
    // An assertion rather than an expectation, because the loop indexes `source` by the bank's
    // count.
    ASSERT_EQ(bank->count, static_cast<int>(source.size()));
    EXPECT_EQ(bank->thresholds.excellent, 9);
    EXPECT_EQ(bank->thresholds.good, 7);
    EXPECT_EQ(bank->thresholds.satisfactory, 5);

    for (int q = 0; q < bank->count; ++q) {
        const SourceQuestion& s = source[q];
        SCOPED_TRACE(game + " question " + std::to_string(q + 1));
        EXPECT_EQ(bank->correctOption[q], s.right);
        EXPECT_EQ(control::TestOptionCount(*bank, q), static_cast<int>(s.options.size()));
        EXPECT_GE(s.options.size(), 2u);
        EXPECT_TRUE(control::TestQuestionUsable(*bank, q));
        EXPECT_STREQ(control::TestQuestionLine(*bank, q, 0), "");
        for (std::size_t j = 0; j < s.text.size(); ++j) {
            EXPECT_EQ(control::TestQuestionLine(*bank, q, static_cast<int>(j) + 1), s.text[j]);
        }
        for (std::size_t n = 0; n < s.options.size(); ++n) {
            for (std::size_t part = 0; part < s.options[n].size(); ++part) {
                // Option and part both count from 0 here, while correctOption counts from 1.
                EXPECT_EQ(control::TestOptionLine(*bank, q, static_cast<int>(n), static_cast<int>(part)),
                          s.options[n][part]);
            }
        }
    }
    EXPECT_EQ(control::TestCountUsable(*bank), bank->count);
    control::QuestionChoice chosen{};
    EXPECT_TRUE(control::TestDrawQuestions(*bank, chosen));
}

// Picking the same option number every time must not earn a passing grade: with N questions drawn,
// the expected right answers of any one option number stay below the satisfactory threshold.
TEST_P(GeneratedFileTest, NoOptionNumberPassesTheTestByItself) {
    const std::string game = GetParam();
    auto bank = std::make_unique<control::QuestionBank>();
    const std::string file = std::string(PC_BIN_DIR) + "/" + game + ".con";
    ASSERT_EQ(control::TestLoadQuestionFile(file.c_str(), *bank), control::QuestionFileStatus::LOADED);
    const int usable = control::TestCountUsable(*bank);
    // With no usable question the right side of the comparison below would be 0, and the check
    // would fail for each option number without telling why.
    ASSERT_GT(usable, 0);
    for (int option = 1; option <= control::OPTION_SLOTS; ++option) {
        int right = 0;
        for (int q = 0; q < bank->count; ++q) right += bank->correctOption[q] == option ? 1 : 0;
        // The expected score is QUESTIONS_PER_TEST x right / usable. Multiplying both sides by
        // `usable` avoids rounding: with 10 drawn, threshold 5 and 40 usable questions, 19 right
        // answers on one number pass (190 < 200) and 20 fail.
        EXPECT_LT(control::QUESTIONS_PER_TEST * right, bank->thresholds.satisfactory * usable)
            << game << ": option " << option << " is right in " << right << " of " << usable;
    }
}

INSTANTIATE_TEST_SUITE_P(Games, GeneratedFileTest, ::testing::Values("firma", "yal"));

}  // namespace
