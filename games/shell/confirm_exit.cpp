/*
 * Asks whether to leave the game, offers to save the results and then ends the program.
 * GameConfirmExit holds ui::exitDialogActive at 1 while it asks, which stops the question from
 * opening inside itself. A no undoes everything and returns; a yes goes on to GameEndProgram with
 * the flag still set.
 */
#include "confirm_exit.h"

#include "about.h"
#include "cursor.h"
#include "globals.h"
#include "help.h"
#include "keyreader.h"
#include "menu.h"
#include "pc.h"
#include "screen_save.h"
#include "video.h"
#include "window.h"
#include "yes_no.h"

namespace shell {
namespace {

constexpr int BELL = 7;

// The console's text attribute and cursor, and the cursor's visibility, as before the question.
struct ConsoleKept {
    // The visibility is read before the cursor is hidden, so Restore shows it again only if it was
    // visible at the start.
    ConsoleKept()
        : attr(pc::CurrentTextAttr()), x(pc::wherex()), y(pc::wherey()), shown(ui::cursorVisible == 1) {
        if (shown) ui::CursorHide();
    }
    void Restore() const {
        pc::textattr(attr);
        pc::gotoxy(x, y);
        if (shown) ui::CursorShow();
    }
    int attr, x, y;
    bool shown;
};

// The bar run until yes or no; anything else rings the bell. True for yes.
bool AskYes(int16_t bar) {
    const ui::MenuResult answer = ChooseBar(bar, nullptr, BarRetry::Bell);
    ui::HMenuClose(bar);
    return answer.IsItem(0);
}

}  // namespace

void GameConfirmExit(const ExitQuestion& question, const ExitHooks& hooks) {
    if (ui::exitDialogActive == 1) {
        pc::StdoutPutc(BELL);
        return;
    }
    ui::exitDialogActive = 1;
    const ConsoleKept console;
    ui::HelpSelectTopic(EXIT_TOPIC);
    const int16_t w = question.window;
    ui::WinOpen(w);
    ui::WinGotoXY(w, 0, 0);
    ui::WinPuts(w, question.question);
    if (!AskYes(question.bar)) {
        ui::WinClose(w);
        ui::exitDialogActive = 0;
        console.Restore();
        // The game's topic is taken back from currentTopicKey, so nothing in the question may
        // store the exit topic there.
        ui::HelpSelectTopic(ui::currentTopicKey);
        return;
    }
    if (hooks.resultsUnsaved && hooks.resultsUnsaved()) {
        ui::WinGotoXY(w, 0, 0);
        // The texts come from the game's record; a save question shorter than the first one would
        // otherwise leave its tail on the row.
        ui::WinClearEol(w);
        ui::WinPuts(w, question.saveQuestion);
        // Run once, without the retry of AskYes: Esc or any answer but item 0 exits without a
        // report.
        const ui::MenuResult save = ui::HMenuRun(question.bar);
        ui::HMenuClose(question.bar);
        if (!question.windowUpWhileSaving) ui::WinClose(w);
        if (save.IsItem(0) && hooks.writeReport) hooks.writeReport();
    }
    ui::WinClose(w);
    GameEndProgram(hooks.graphDriver);
}

void GameEndProgram(int graphDriver) {
    tools::AboutExitPath(graphDriver);
    if (tools::altDisplay == 0) ui::ScreenRestore();
    // An installed hook takes the place of pc::Exit and receives the same code 0.
    if (ui::hooks.programExit) {
        ui::hooks.programExit(0);
    } else {
        pc::Exit(0);
    }
}

}  // namespace shell
