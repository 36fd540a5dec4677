// F9: the restart question and the start of a fresh block.
#include "firma/game.h"
#include "firma/game_texts.h"
#include "firma/message_box.h"
#include "firma/report_screen.h"
#include "firma/results_block.h"
#include "firma/topics.h"
#include "firma/windows.h"
#include "help.h"

namespace firma {
namespace {

constexpr int YES = 0;  // on the ДА/НЕТ bar

}  // namespace

RestartAnswer GameConfirmRestart(Session& session, bool ask) {
    {
        // The box lives in this inner scope so that it is gone before ResultsAppendBlock, which
        // may put up its own file dialog.
        const MessageBox box;
        // With ask false the first question is skipped, and Cancelled cannot be returned.
        if (ask && !box.Ask(game_text::ASK_RESTART, MENU_YES_NO, topic::RESTART).IsItem(YES))
            return RestartAnswer::Cancelled;
        ui::HelpSetTopic(topic::SAVE_QUESTION);
        if (!box.Ask(game_text::ASK_SAVE_BLOCK, MENU_YES_NO, topic::SAVE_QUESTION).IsItem(YES))
            return RestartAnswer::NotSaved;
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
    // Cancelling leaves before GameEndBlock, so the block in play goes on unchanged.
    if (answer == RestartAnswer::Cancelled) return;
    if (GameEndBlock(session.model, answer == RestartAnswer::Saved) ==
        shell::BlockEndOutcome::replayedTablesFull)
        GameMessage(shell::MSG_BLOCK_TABLES_FULL);
    // The old block must be ended before this call; a fresh one starts even when the tables were
    // full and the message was shown.
    GameStartBlock(session.model);
    GameOpenScreen(session);
}

}  // namespace firma
