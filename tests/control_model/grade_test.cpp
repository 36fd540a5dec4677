/*
 * Checks how a number of right answers becomes a grade and which text belongs to the grade. The
 * grade cases run through a table of threshold sets, mostly on both sides of a boundary; the texts
 * are compared literally.
 */
#include "grade.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using control::Grade;

TEST(Grade, EveryThreshold) {
    struct Case {
        control::GradeThresholds thresholds;
        int right;
        Grade grade;
    };
    // A threshold is inclusive: with 9 7 5, 9 right is excellent and 8 is good. The highest grade
    // reached wins, so 0 right against 0 0 0 is excellent.
    const Case cases[] = {
        {{9, 7, 5}, 10, Grade::EXCELLENT},     {{9, 7, 5}, 9, Grade::EXCELLENT},
        {{9, 7, 5}, 8, Grade::GOOD},           {{9, 7, 5}, 7, Grade::GOOD},
        {{9, 7, 5}, 6, Grade::SATISFACTORY},   {{9, 7, 5}, 5, Grade::SATISFACTORY},
        {{9, 7, 5}, 4, Grade::UNSATISFACTORY}, {{9, 7, 5}, 0, Grade::UNSATISFACTORY},
        {{8, 6, 4}, 8, Grade::EXCELLENT},      {{8, 6, 4}, 7, Grade::GOOD},
        {{8, 6, 4}, 6, Grade::GOOD},           {{8, 6, 4}, 5, Grade::SATISFACTORY},
        {{8, 6, 4}, 4, Grade::SATISFACTORY},   {{8, 6, 4}, 3, Grade::UNSATISFACTORY},
        {{10, 7, 5}, 9, Grade::GOOD},          {{0, 0, 0}, 0, Grade::EXCELLENT},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(control::TestGrade(c.right, c.thresholds), c.grade)
            << c.thresholds.excellent << c.thresholds.good << c.thresholds.satisfactory << " " << c.right;
    }
}

TEST(Grade, Texts) {
    // Wrapped in std::string so that the characters are compared, not pointers.
    EXPECT_EQ(std::string(control::TestGradeText(Grade::EXCELLENT)), "Ваша оценка : отлично");
    EXPECT_EQ(std::string(control::TestGradeText(Grade::GOOD)), "Ваша оценка : хорошо");
    EXPECT_EQ(std::string(control::TestGradeText(Grade::SATISFACTORY)), "Ваша оценка : удовлетворительно");
    EXPECT_EQ(std::string(control::TestGradeText(Grade::UNSATISFACTORY)),
              "Ваша оценка : неудовлетворительно");
}

}  // namespace
