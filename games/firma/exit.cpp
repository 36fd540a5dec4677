// F10: the exit question, the last save and the end of the program.
#include "about.h"
#include "cursor.h"
#include "firma/game.h"
#include "firma/game_texts.h"
#include "firma/message_box.h"
#include "firma/results_block.h"
#include "firma/topics.h"
#include "firma/windows.h"
#include "globals.h"
#include "help.h"
#include "pc.h"
#include "window.h"

namespace firma {
namespace {

constexpr int NO_YES_YES = 1;  // ДА on the НЕТ/ДА bar
constexpr int YES_NO_YES = 0;

}  // namespace

void GameConfirmExit(Session& session) {
    int16_t column = 0, row = 0;
    ui::CursorGetPos(column, row);
    const bool cursorWasShown = ui::cursorVisible == 1;
    if (cursorWasShown) ui::CursorHide();
    // The exit question, or another question in the message box, waits for its answer.
    if (session.exitActive != 0 || ui::WindowIsOpen(WIN_MESSAGE)) {
        pc::Bell();
        if (cursorWasShown) ui::CursorShow();
        return;
    }
    session.exitActive = 1;
    ui::exitDialogActive = 1;
    const char* screenTopic = ui::currentTopicKey;
    ui::HelpSetTopic(topic::EXIT);
    bool save = false;
    {
        const MessageBox box;
        if (!box.Ask(game_text::ASK_EXIT, MENU_NO_YES, topic::EXIT).IsItem(NO_YES_YES)) {
            session.exitActive = 0;
            ui::exitDialogActive = 0;
            ui::CursorSetPos(column, row);
            if (cursorWasShown) ui::CursorShow();
            if (screenTopic != nullptr) ui::HelpSetTopic(screenTopic);
            return;
        }
        if (session.model.state.turnsInBlock > 0)
            save = box.Ask(game_text::ASK_SAVE_AT_EXIT, MENU_YES_NO, topic::SAVE_QUESTION).IsItem(YES_NO_YES);
    }
    if (save) ResultsAppendBlock(session);
    tools::AboutExitPath(session.graphDriver, tools::AboutExitOrder::ScreenFirst);
    pc::Exit(0);
}

}  // namespace firma
