#include "exit_dialog.h"

#include "control_shell.h"
#include "font.h"
#include "help.h"
#include "key_legend.h"
#include "pc.h"
#include "topics.h"
#include "ui.h"

namespace control {
namespace {

constexpr int EXIT_NO = 0;  // the bar's items
constexpr int EXIT_YES = 1;

// The line again: the help viewer's while it runs, else the caller's. The caller's context stays the
// current one either way, so that the line put back when the viewer closes is still the one in force.
void RepaintContext(int16_t context) {
    KeyLegendShow(ui::helpViewerActive == 1 ? KeyLineContext(KeyLine::HelpViewer) : context);
    ui::keyLegendContext = context;
}

}  // namespace

void GameConfirmExit() {
    const int16_t context = ui::keyLegendContext;
    KeyLegendShow(ui::helpViewerActive == 1 ? KeyLine::HelpViewer : KeyLine::ExitQuestion);
    const int cursorX = pc::wherex(), cursorY = pc::wherey();
    const bool cursorHidden = ui::cursorVisible == 1;
    if (cursorHidden) ui::CursorHide();

    if (ui::exitDialogActive == 1) {
        pc::putch(7);
        RepaintContext(context);
        return;
    }

    ui::exitDialogActive = 1;
    const char* helpKey = ui::currentTopicKey;
    ui::HelpSetTopic(topic::EXIT);
    ui::WinOpen(WINDOW_EXIT);
    ui::WinGotoXY(WINDOW_EXIT, 2, 0);
    ui::WinPuts(WINDOW_EXIT, "     Закончить работу ?");
    ui::MenuResult answer;
    do {
        answer = ui::HMenuRun(MENU_EXIT);
    } while (!answer.IsItem(EXIT_NO) && !answer.IsItem(EXIT_YES) && !answer.IsEscape());

    if (answer.IsItem(EXIT_YES)) {
        ui::HMenuClose(MENU_EXIT);
        pc::textattr(7);
        pc::clrscr();
        ui::CursorShow();
        tools::FontRestore();
        ui::ScreenRestore();
        ControlCloseFiles();
        ControlExit(0);
        return;
    }

    ui::HMenuClose(MENU_EXIT);
    ui::WinClose(WINDOW_EXIT);
    ui::exitDialogActive = 0;
    if (cursorHidden) {
        pc::gotoxy(cursorX, cursorY);
        ui::CursorShow();
    }
    ui::HelpSetTopic(helpKey);
    RepaintContext(context);
}

}  // namespace control
