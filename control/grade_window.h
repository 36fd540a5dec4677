// The grade of a finished test.
#pragma once

namespace control {

// Shows the number of questions, the right answers and the grade until Enter.
void TestShowGrade();

}  // namespace control
