/*
 * Asks on a yes/no bar whether to start again; ChooseBar does the repeating, and both bar and
 * window are closed before the answer becomes the result.
 */
#include "confirm_restart.h"

#include "help.h"
#include "menu.h"
#include "window.h"
#include "yes_no.h"

namespace shell {

bool GameConfirmRestart(const RestartQuestion& question) {
    ui::HelpSetTopic(question.topic);
    ui::WinOpen(question.window);
    ui::WinGotoXY(question.window, 0, 0);
    ui::WinPuts(question.window, RESTART_QUESTION_TEXT);
    const ui::MenuResult answer = ChooseBar(question.bar, nullptr, BarRetry::Bell);
    ui::HMenuClose(question.bar);
    ui::WinClose(question.window);
    return answer.IsItem(0);
}

}  // namespace shell
