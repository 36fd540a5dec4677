/*
 * Lets the user move a highlight over the options until a key ends the choice. TestPickAnswer
 * reads the keys, OptionDraw sets the colour and OptionLine prints into the question window, which
 * must already be open.
 */
#include "answer_pick.h"

#include <cstring>

#include "answer_options.h"
#include "control_shell.h"
#include "pc.h"
#include "test_run.h"
#include "ui.h"

namespace control {
namespace {

constexpr uint8_t OPTION_ATTR = 0x71;
constexpr uint8_t OPTION_HIGHLIGHT_ATTR = 0x1E;
constexpr int KEY_CTRL_C = 3;
constexpr int OPTION_CELLS = 61;  // an option line with its blanks fills the window's width

void OptionLine(int question, int option, int part) {
    // Each option takes two rows from row 7 on: option 2, part 1 lands on row 7 + 4 + 1 = 12.
    ui::WinGotoXY(WINDOW_QUESTION, 0, static_cast<int16_t>(7 + 2 * option + part));
    const char* text = TestOptionLine(questionBank, question, option, part);
    pc::cputs(text);
    for (int n = static_cast<int>(std::strlen(text)); n < OPTION_CELLS; ++n) pc::putch(' ');
}

void OptionDraw(int question, int option, uint8_t attr) {
    pc::textattr(attr);
    OptionLine(question, option, 0);
    OptionLine(question, option, 1);
}

}  // namespace

int TestPickAnswer(int question) {
    int n = 0;
    OptionDraw(question, n, OPTION_HIGHLIGHT_ATTR);
    for (;;) {
        const int key = ui::GetKey();
        // The plain colour returns before the key is examined, so no return leaves a highlighted
        // option behind.
        OptionDraw(question, n, OPTION_ATTR);
        if (key == KEY_CTRL_C) return PICK_INTERRUPTED;
        if (key == ui::KEY_ENTER) return n;
        if (key == ui::KEY_SPACE || key == ui::KEY_DOWN) {
            n = TestStepOption(questionBank, question, n, false);
        } else if (key == ui::KEY_UP) {
            n = TestStepOption(questionBank, question, n, true);
        } else {
            return PICK_OTHER_KEY;
        }
        OptionDraw(question, n, OPTION_HIGHLIGHT_ATTR);
    }
}

}  // namespace control
