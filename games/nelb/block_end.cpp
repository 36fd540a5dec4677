// The end of a block: whether to save it, and where the next block's columns begin.
#include "help.h"
#include "menu.h"
#include "nelb/game.h"
#include "nelb/results_block.h"
#include "nelb/topics.h"
#include "nelb/windows.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"

namespace nelb {

// blockEndDone is set before the question, so a second call for the same block returns at once.
// GameWaitForKey clears it when F2 starts another turn.
void BlockEnd(Session& s) {
    CompetitionHistory& history = s.history;
    if (history.turnsSinceBlockEnd == 0 || s.blockEndDone == 1) return;
    s.blockEndDone = 1;
    ui::HelpSetTopic(topic::SAVE_BLOCK);
    ui::WinOpenExploding(WIN_MESSAGE);
    ui::WinPutsAt(WIN_MESSAGE, 2, 0, "   Сохpанить pезультаты? ");
    for (;;) {
        const ui::MenuResult answer = ui::HMenuRun(MENU_YES_NO);
        ui::HMenuClose(MENU_YES_NO);
        if (answer.IsItem(0)) {
            // The window is closed before the report is written, because GameMessage opens the
            // same WIN_MESSAGE for the replay notice.
            ui::WinClose(WIN_MESSAGE);
            ResultsAppendBlock(s);
            if (HistoryBlockSaved(history) == BlockSaveOutcome::Replayed) GameMessage(HISTORY_REPLAY_LINES);
            return;
        }
        if (answer.IsItem(1)) {
            ui::WinClose(WIN_MESSAGE);
            HistoryBlockDiscarded(history);
            return;
        }
        // Only the two items end the loop; Esc or another key rings the bell and the question is
        // put again.
        pc::Bell();
    }
}

}  // namespace nelb
