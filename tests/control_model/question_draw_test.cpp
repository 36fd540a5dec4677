/*
 * Checks the drawing of questions for a test and the movement of the highlight over the options.
 * The draw tests share a bank of twelve questions of which ten are usable, exactly as many as a
 * draw needs, and seed the generator themselves so that the order is fixed. The highlight test
 * parses a bank of its own with full, short and interrupted option lists.
 */
#include "question_draw.h"

#include <gtest/gtest.h>

#include <memory>

#include "answer_options.h"
#include "fixtures.h"
#include "question_file.h"
#include "random.h"

namespace {

using control::QuestionBank;

class QuestionDrawTest : public ::testing::Test {
protected:
    std::unique_ptr<QuestionBank> bank = std::make_unique<QuestionBank>();
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running on an unloaded bank.
        ASSERT_EQ(control::TestParseQuestionFile(fixtures::TwelveQuestions(), *bank),
                  control::QuestionFileStatus::LOADED);
    }
};

TEST_F(QuestionDrawTest, CountsUsableQuestionsAndClearsAskedFlags) {
    // Flags left over from an earlier test would block questions, so counting must reset them.
    bank->asked.fill(1);
    EXPECT_EQ(control::TestCountUsable(*bank), 10);  // questions 3 and 7 are never asked
    for (int q = 0; q < 12; ++q) EXPECT_EQ(bank->asked[q], 0);
}

TEST_F(QuestionDrawTest, DrawsWithoutRepetitionInTheGeneratorsOrder) {
    // seed 1991: state 1991 x 22695477 + 1 = 2237021748 (mod 2^32), rand 34134 & 0x7FFF = 1366,
    // q = 12 x 1366 / 32768 = 0; then rand 29718 -> 10, 12098 -> 4, 10062 -> 3 (no key), 553 -> 0 (again),
    // 18379 -> 6, 28242 -> 10 (again), 7231 -> 2, 25379 -> 9, 18790 -> 6, 26831 -> 9, 24743 -> 9,
    // 27633 -> 10, 9682 -> 3, 3902 -> 1, 21029 -> 7 (key of an absent option), 7435 -> 2, 28966 -> 10,
    // 3430 -> 1, 22514 -> 8, 22252 -> 8, 14862 -> 5, 14247 -> 5, 3816 -> 1, 8337 -> 3, 27002 -> 9,
    // 16793 -> 6, 8150 -> 2, 11573 -> 4, 14982 -> 5, 31208 -> 11: 31 draws; the next rand is 11267.
    pc::srand(1991);
    control::QuestionChoice chosen{};
    ASSERT_TRUE(control::TestDrawQuestions(*bank, chosen));
    const control::QuestionChoice expected = {0, 10, 4, 6, 2, 9, 1, 8, 5, 11};
    EXPECT_EQ(chosen, expected);
    // The next number proves that exactly 31 were used: a repeated or unusable question costs one
    // number and is not replaced by its neighbour.
    EXPECT_EQ(pc::rand(), 11267);
    // Ten usable questions and ten drawn: each usable one is marked, while 3 and 7 came up but
    // stay unmarked.
    for (int q = 0; q < 12; ++q) EXPECT_EQ(bank->asked[q], q == 3 || q == 7 ? 0 : 1) << q;
}

TEST_F(QuestionDrawTest, RefusesABankWithTooFewUsableQuestions) {
    // Leaves nine usable questions, one fewer than a draw needs. Without a refusal, a loop that
    // draws until it has ten would not end.
    bank->correctOption[11] = 0;
    pc::srand(5);
    control::QuestionChoice chosen{};
    EXPECT_FALSE(control::TestDrawQuestions(*bank, chosen));
    // This is the first number after seed 5: 113477386 >> 16 = 1731. Any draw made before the
    // refusal would have moved the generator on.
    EXPECT_EQ(pc::rand(), static_cast<int>((5u * 22695477u + 1u) >> 16 & 0x7FFF));  // nothing drawn
}

// The highlight moves over the options present, those before the first empty one, wrapping among
// them: an option after an empty one is absent, also when its lines are filled.
TEST(AnswerOptions, HighlightWrapsOverThePresentOptions) {
    auto bank = std::make_unique<QuestionBank>();
    auto lines = fixtures::Question("три", {"1", "2", "3"});
    auto five = fixtures::Question("пять", {"1", "2", "3", "4", "5"});
    auto one = fixtures::Question("один", {"1"});
    auto gap = fixtures::Question("пропуск", {"1", "", "3", "4"});
    auto gapLater = fixtures::Question("пропуск", {"1", "2", "", "4", "5"});
    // The order fixes the question numbers used below: 0 has three options, 1 has five, 2 has one,
    // 3 has one before its gap and 4 has two.
    for (const auto* q : {&five, &one, &gap, &gapLater}) lines.insert(lines.end(), q->begin(), q->end());
    ASSERT_EQ(control::TestParseQuestionFile(
                  fixtures::File({"1865", "42", "45", "50", "57", "66", "0"}, lines), *bank),
              control::QuestionFileStatus::LOADED);
    struct Case {
        int q, from;
        bool up;
        int to;
    };
    // Options count from 0. Question 4 shows the wrap before a gap: up from 0 goes to 1, not to
    // the filled options behind the empty one. With a single option the highlight stays at 0.
    const Case cases[] = {
        {0, 0, false, 1}, {0, 1, false, 2}, {0, 2, false, 0}, {0, 0, true, 2},  {0, 2, true, 1},
        {1, 4, false, 0}, {1, 0, true, 4},  {1, 2, true, 1},  {2, 0, false, 0}, {2, 0, true, 0},
        {3, 0, true, 0},  {3, 0, false, 0}, {4, 0, true, 1},  {4, 1, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(control::TestStepOption(*bank, c.q, c.from, c.up), c.to) << c.q << " " << c.from;
    }
}

}  // namespace
