/*
 * Turns a count of right answers into a grade, and a grade into its text.
 */
#include "grade.h"

namespace control {

// Thresholds are tried from the highest down and each is inclusive: with 9, 7 and 5, eight right
// answers miss 9 and give GOOD.
Grade TestGrade(int rightAnswers, const GradeThresholds& thresholds) {
    if (rightAnswers >= thresholds.excellent) return Grade::EXCELLENT;
    if (rightAnswers >= thresholds.good) return Grade::GOOD;
    if (rightAnswers >= thresholds.satisfactory) return Grade::SATISFACTORY;
    return Grade::UNSATISFACTORY;
}

const char* TestGradeText(Grade grade) {
    switch (grade) {
        case Grade::EXCELLENT:
            return "Ваша оценка : отлично";
        case Grade::GOOD:
            return "Ваша оценка : хорошо";
        case Grade::SATISFACTORY:
            return "Ваша оценка : удовлетворительно";
        case Grade::UNSATISFACTORY:
            break;
    }
    return "Ваша оценка : неудовлетворительно";
}

}  // namespace control
