// One test: the question file, the questions asked and the answers counted.
#pragma once
#include <cstdint>

#include "question_bank.h"
#include "question_draw.h"

namespace control {

// The questions of the file read last, and the state of the test that runs.
extern QuestionBank questionBank;
extern QuestionChoice chosenQuestions;
extern int16_t rightAnswers;

// Runs the test of a game (0 or 1); clears its testedGame flag when the test cannot start.
void TestRun(int game);

// The seed of the questions' draw: the time of day in seconds.
uint32_t TestRandomSeed();

}  // namespace control
