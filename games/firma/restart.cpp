// F9: the restart question and the start of a fresh block.
#include "firma/game.h"
#include "firma/game_texts.h"
#include "firma/message_box.h"
#include "firma/report_screen.h"
#include "firma/results_block.h"
#include "firma/topics.h"
#include "firma/windows.h"
#include "help.h"
#include "menu.h"
#include "yes_no.h"

namespace firma {
namespace {

constexpr int YES = 0;

// A question in the message box on the ДА/НЕТ bar: true for ДА; НЕТ and Esc are false, other keys
// ask again.
bool AskYes(const MessageBox& box, const char* question, const char* topicKey) {
    box.Clear();
    box.Line(0, question);
    const int answer = shell::ChooseBar(MENU_YES_NO, topicKey);
    ui::HMenuClose(MENU_YES_NO);
    return answer == YES;
}

}  // namespace

RestartAnswer GameConfirmRestart(Session& session, bool ask) {
    {
        const MessageBox box;
        if (ask && !AskYes(box, game_text::ASK_RESTART, topic::RESTART)) return RestartAnswer::Cancelled;
        ui::HelpSetTopic(topic::SAVE_QUESTION);
        if (!AskYes(box, game_text::ASK_SAVE_BLOCK, topic::SAVE_QUESTION)) return RestartAnswer::NotSaved;
    }
    ResultsAppendBlock(session);
    return RestartAnswer::Saved;
}

void GameStartOver(Session& session) {
    if (session.model.state.turnsInBlock == 0) {
        GameMessage(game_text::MSG_BLOCK_START);
        return;
    }
    ui::HelpSetTopic(topic::RESTART);
    const RestartAnswer answer = GameConfirmRestart(session, true);
    if (answer == RestartAnswer::Cancelled) return;
    if (GameEndBlock(session.model, answer == RestartAnswer::Saved) ==
        shell::BlockEndOutcome::replayedTablesFull)
        GameMessage(shell::MSG_BLOCK_TABLES_FULL);
    GameStartBlock(session.model);
    GameOpenScreen(session);
}

}  // namespace firma
