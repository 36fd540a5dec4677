/*
 * Runs one knowledge test from loading its question file to the grade. TestRun loads the file into
 * the shared questionBank, seeds the generator and draws into chosenQuestions; QuestionsAsk then
 * walks that choice and adds to rightAnswers. A finished test goes on to TestShowGrade, while a
 * broken-off one gets a message with the failing grade instead. The bank must be loaded and its
 * usable questions counted before the draw.
 */
#include "test_run.h"

#include "answer_pick.h"
#include "control_shell.h"
#include "grade_window.h"
#include "help.h"
#include "key_legend.h"
#include "pc.h"
#include "question_file.h"
#include "topics.h"
#include "ui.h"
#include "window_text.h"

namespace control {

QuestionBank questionBank;
QuestionChoice chosenQuestions{};
int16_t rightAnswers = 0;

namespace {

constexpr int FILE_MESSAGE_MS = 4000;
constexpr int ANSWER_MESSAGE_MS = 2000;
constexpr int INTERRUPT_MESSAGE_MS = 4000;
constexpr uint8_t QUESTION_ATTR = 0x71;

void MessageOpen() {
    KeyLegendShow(KeyLine::Blank);
    ui::WinOpen(WINDOW_MESSAGE);
}

void MessageLine(int16_t col, int16_t row, const char* text) {
    ui::WinPutsAt(WINDOW_MESSAGE, col, row, text);
}

void MessageClose(unsigned ms) {
    pc::delay(ms);
    ui::WinClose(WINDOW_MESSAGE);
}

void FileMissingMessage(const char* fileName) {
    KeyLegendShow(KeyLine::Blank);
    pc::textattr(0x4E);
    ui::WinOpen(WINDOW_MESSAGE);
    ui::WinGotoXY(WINDOW_MESSAGE, 5, 0);
    pc::cputs("Не найден файл с данными");
    ui::WinGotoXY(WINDOW_MESSAGE, 14, 1);
    pc::cputs(fileName);
    pc::putch(7);
    MessageClose(FILE_MESSAGE_MS);
}

void FileShortMessage() {
    MessageOpen();
    MessageLine(8, 0, "Вопросов меньше десяти");
    pc::putch(7);
    MessageClose(FILE_MESSAGE_MS);
}

void AnswerMessage(bool right) {
    MessageOpen();
    if (right) {
        MessageLine(13, 0, "Правильно");
    } else {
        MessageLine(12, 0, "Неправильно");
    }
    MessageClose(ANSWER_MESSAGE_MS);
}

void QuestionShow(int k, int question) {
    KeyLegendShow(KeyLine::Question);
    ui::HelpSetTopic(topic::QUESTION);
    pc::textattr(QUESTION_ATTR);
    ui::WinGotoXY(WINDOW_QUESTION, 27, 0);
    pc::cprintf("ВОПРОС %2d", k);
    for (int j = 0; j < LINES_PER_QUESTION; ++j) {
        ui::WinGotoXY(WINDOW_QUESTION, 0, static_cast<int16_t>(j + 2));
        ui::WinClearEol(WINDOW_QUESTION);
        pc::cputs(TestQuestionLine(questionBank, question, j));
    }
}

// Asks the chosen questions; false when the player broke the test off.
bool QuestionsAsk() {
    for (int k = 1; k <= QUESTIONS_PER_TEST; ++k) {
        const int question = chosenQuestions[static_cast<std::size_t>(k - 1)];
        QuestionShow(k, question);
        int pick = PICK_OTHER_KEY;
        // Keys that neither answer nor interrupt leave the same question open and do not count as
        // a wrong answer.
        do {
            pick = TestPickAnswer(question);
        } while (pick == PICK_OTHER_KEY);
        if (pick == PICK_INTERRUPTED) return false;
        // The pick counts from 0 and the key from 1, so pick 2 is right when the key is 3.
        const bool right = pick + 1 == questionBank.correctOption[static_cast<std::size_t>(question)];
        if (right) ++rightAnswers;
        if (feedbackMode == 1) AnswerMessage(right);
        ui::WinClear(WINDOW_QUESTION);
    }
    return true;
}

}  // namespace

uint32_t TestRandomSeed() {
    const pc::TimeOfDay t = pc::gettime();
    // Ranges from 0 to 86399, so tests started in the same second get the same seed.
    return static_cast<uint32_t>(t.hour * 3600 + t.minute * 60 + t.second);
}

void TestRun(int game) {
    // The index is used on kGames and testedGame below, so it must be in range before either is
    // touched.
    if (game < 0 || game >= GAME_COUNT) return;
    const auto g = static_cast<std::size_t>(game);
    const char* fileName = kGames[g].questionFile;
    rightAnswers = 0;

    pc::ffblk found;
    QuestionFileStatus status = QuestionFileStatus::MISSING;
    if (pc::findfirst(fileName, &found, pc::FA_RDONLY) == 0)
        status = TestLoadQuestionFile(fileName, questionBank);
    // Covers both a name that findfirst does not find and one that the loader cannot read as a
    // regular file.
    if (status == QuestionFileStatus::MISSING) {
        FileMissingMessage(fileName);
        testedGame[g] = 0;
        return;
    }
    // The count is taken after a successful load. A file that loads but has fewer than ten usable
    // questions gets the same message as a damaged one.
    if (status != QuestionFileStatus::LOADED || TestCountUsable(questionBank) < QUESTIONS_PER_TEST) {
        FileShortMessage();
        testedGame[g] = 0;
        return;
    }

    KeyLegendShow(KeyLine::Blank);
    pc::srand(TestRandomSeed());
    // The result can be ignored because the check above already ensured enough usable questions.
    TestDrawQuestions(questionBank, chosenQuestions);
    ui::WinOpenExploding(WINDOW_QUESTION);

    if (!QuestionsAsk()) {
        MessageOpen();
        MessageLine(12, 0, "Контроль прерван");
        MessageLine(2, 1, "Ваша оценка - неудовлетворительно");
        MessageClose(INTERRUPT_MESSAGE_MS);
        ui::WinClose(WINDOW_QUESTION);
        return;
    }
    ui::WinClose(WINDOW_QUESTION);
    TestShowGrade();
}

}  // namespace control
