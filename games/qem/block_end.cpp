// F9 from any screen: the restart question, then the end of the block with its save question.
#include "block_restart.h"
#include "help.h"
#include "menu.h"
#include "qem/game.h"
#include "qem/profile.h"
#include "qem/screens.h"
#include "qem/topics.h"
#include "window.h"
#include "yes_no.h"

namespace qem {
namespace {

constexpr const char* SAVE_QUESTION = "   Сохpанить pезультаты? ";
constexpr int16_t SAVE_QUESTION_COL = 2;

}  // namespace

// blockRestartRequested is handed to the confirmation, and the screens further up test it to
// unwind to GameLoop; BlockRun clears it for the next block.
bool BlockRestart(Session& s) {
    if (!shell::BlockConfirmRestart(kBlockRestart, s.model.month.monthsInBlock, s.blockRestartRequested))
        return false;
    BlockEnd(s);
    return true;
}

void BlockEnd(Session& s) {
    ui::HelpSetTopic(topic::BLOCK_SAVE);
    ui::WinOpen(WIN_QUESTION);
    ui::WinGotoXY(WIN_QUESTION, SAVE_QUESTION_COL, 0);
    ui::WinPuts(WIN_QUESTION, SAVE_QUESTION);
    // Item 0 is ДА, the answer that saves.
    const bool save = shell::ChooseBar(MENU_YES_NO, nullptr, shell::BarRetry::Bell).IsItem(0);
    ui::HMenuClose(MENU_YES_NO);
    ui::WinClose(WIN_QUESTION);
    // The report is written before GameEndBlock, which moves the model on to the next block or
    // replays this one.
    if (save) ResultsAppendBlock(s);
    // Reached when the tables have no room for another block; the player is told that the block is
    // played again.
    if (GameEndBlock(s.model, save) == shell::BlockEndOutcome::replayedTablesFull)
        GameShowMessage(shell::MSG_BLOCK_TABLES_FULL);
}

}  // namespace qem
