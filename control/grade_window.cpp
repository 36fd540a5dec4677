/*
 * Fills the grade window from the finished test's results and holds it until Enter.
 */
#include "grade_window.h"

#include "control_shell.h"
#include "grade.h"
#include "help.h"
#include "key_legend.h"
#include "pc.h"
#include "test_run.h"
#include "topics.h"
#include "ui.h"

namespace control {

void TestShowGrade() {
    KeyLegendShow(KeyLine::Grade);
    ui::WinOpenExploding(WINDOW_GRADE);
    ui::WinGotoXY(WINDOW_GRADE, 10, 0);
    pc::cprintf("Количество вопросов: %3d", QUESTIONS_PER_TEST);
    ui::WinGotoXY(WINDOW_GRADE, 10, 1);
    pc::cprintf("Количество правильных ответов: %3d", static_cast<int>(rightAnswers));
    ui::WinGotoXY(WINDOW_GRADE, 10, 2);
    // The grade is worked out only now, so questionBank must still hold the thresholds of the test
    // just taken.
    ui::WinPuts(WINDOW_GRADE, TestGradeText(TestGrade(rightAnswers, questionBank.thresholds)));
    ui::HelpSetTopic(topic::GRADE);
    // Other keys are read and dropped.
    while (ui::GetKey() != ui::KEY_ENTER) {
    }
    ui::WinClose(WINDOW_GRADE);
}

}  // namespace control
