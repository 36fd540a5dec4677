// The grade of a test.
#pragma once

#include "question_bank.h"

namespace control {

enum class Grade { EXCELLENT, GOOD, SATISFACTORY, UNSATISFACTORY };

Grade TestGrade(int rightAnswers, const GradeThresholds& thresholds);

// "Ваша оценка : ..." as the grade window writes it.
const char* TestGradeText(Grade grade);

}  // namespace control
