// The exit handler of the games that ask "Вы хотите выйти из игры?" and then, where results are not
// saved yet, whether to save them; and the end of such a program after its questions.
#pragma once
#include <cstdint>
#include <functional>

namespace shell {

constexpr const char* EXIT_QUESTION_TEXT = "   Вы хотите выйти из игры?";
constexpr const char* EXIT_SAVE_QUESTION_TEXT = "    Сохранить результаты ? ";
constexpr const char* EXIT_TOPIC = "F10";

// A game's exit question: its window, yes/no bar and texts.
struct ExitQuestion {
    int16_t window = -1;
    int16_t bar = -1;
    const char* question = EXIT_QUESTION_TEXT;
    const char* saveQuestion = EXIT_SAVE_QUESTION_TEXT;
    bool windowUpWhileSaving = false;  // the window is closed after the report, not before it
};

// What the game decides at run time.
struct ExitHooks {
    std::function<bool()> resultsUnsaved;  // the save question is asked (empty: never)
    std::function<void()> writeReport;     // the report of what is played now
    int graphDriver = 0;                   // the exit screen is not shown on CGA
};

// F10: inside its own question only a bell. "No" gives back the cursor, the text attribute and the
// help topic as they were; "yes" asks the save question where the hooks say so, writes the report
// on yes and ends the program (GameEndProgram). Other answers ring the bell and ask again.
void GameConfirmExit(const ExitQuestion& question, const ExitHooks& hooks);

// The end after the questions: the screen cleared, the exit screen (not on CGA, the advert box on
// the alternate display), the adapter's font back, the screen of the start back (not on the
// alternate display), exit code 0.
void GameEndProgram(int graphDriver);

}  // namespace shell
