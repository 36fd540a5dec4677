// The key-hint lines of the knowledge test.
#pragma once
#include <cstdint>

namespace control {

// The knowledge test's lines by context: the heading on row 0, the key lines on row 24.
enum class KeyLine : int16_t {
    Heading = 0,       // "МОДУЛЬ КОНТРОЛЯ ЗНАНИЙ" on row 0
    Question = 1,      // while a question is asked: F1, CTRL+C-прерывание, F10
    Menu = 2,          // the game choice: F1, F10
    Blank = 3,         // an empty line
    Grade = 4,         // the grade: F1, ENTER-продолжение, F10
    ExitQuestion = 5,  // the exit question: F1, ESC-возврат
    HelpViewer = 6,    // while the help viewer runs: ESC-возврат
};

constexpr int16_t KeyLineContext(KeyLine line) {
    return static_cast<int16_t>(line);
}

// Paints the line of a context (the framework's painter takes the context as a number).
void KeyLegendShow(int16_t context);
void KeyLegendShow(KeyLine line);

}  // namespace control
