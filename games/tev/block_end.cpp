// F9 from the game's screens, the end of a block (saved or played again) and F10.
#include <array>

#include "block_restart.h"
#include "confirm_exit.h"
#include "help.h"
#include "menu.h"
#include "pc.h"
#include "tev/game.h"
#include "tev/model/auction_history.h"
#include "tev/model/auction_texts.h"
#include "tev/profile.h"
#include "tev/screens.h"
#include "tev/topics.h"
#include "window.h"

namespace tev {
namespace {

// Ends a block after a confirmed F9 and puts the exit question for F10. GameConfirmBlockRestart
// asks first, and on yes BlockEnd asks whether to save: either answer ends the block, one with a
// report, the other by replaying it. The true result tells the calling screen to close itself and
// return.
constexpr const char* SAVE_QUESTION = "   Сохpанить pезультаты? ";
constexpr int BELL = 7;

// The bar until ДА or НЕТ, its row closed after each answer; anything else rings the bell.
bool AskSave() {
    for (;;) {
        const ui::MenuResult answer = ui::HMenuRun(MENU_QUESTION);
        ui::HMenuClose(MENU_QUESTION);
        if (answer.IsItem(0)) return true;
        if (answer.IsItem(1)) return false;
        pc::StdoutPutc(BELL);
    }
}

}  // namespace

void ShowHistoryMessage(const std::array<const char*, 2>& lines) {
    pc::StdoutPutc(BELL);
    ui::WinOpen(WIN_QUESTION);
    for (int16_t row = 0; row < 2; ++row) {
        ui::WinGotoXY(WIN_QUESTION, 1, row);
        ui::WinPuts(WIN_QUESTION, lines[static_cast<std::size_t>(row)]);
    }
    pc::delay(MESSAGE_DELAY);
    ui::WinClose(WIN_QUESTION);
}

bool GameConfirmBlockRestart(Session& s) {
    // The question receives the flag itself and sets it on yes, before BlockEnd runs; the game
    // loop tests it later to draw the new cash.
    if (!shell::BlockConfirmRestart(kBlockRestart, s.model.turnsInBlock, s.model.blockRestartRequested))
        return false;
    BlockEnd(s);
    return true;
}

void BlockEnd(Session& s) {
    if (s.model.turnsInBlock == 0) return;
    ui::HelpSetTopic(topic::BLOCK_END);
    ui::WinOpen(WIN_QUESTION);
    ui::WinGotoXY(WIN_QUESTION, 2, 0);
    ui::WinPuts(WIN_QUESTION, SAVE_QUESTION);
    const bool save = AskSave();
    ui::WinClose(WIN_QUESTION);
    if (save) {
        // The report is written first, while the model still describes the block just played;
        // BlockEndSaved then moves the model on.
        ResultsAppendBlock(s);
        // Even after a yes the model may answer Replayed; by then the report is already written,
        // and the message tells the player.
        if (BlockEndSaved(s.model) == BlockSaveOutcome::Replayed) ShowHistoryMessage(HISTORY_REPLAY_LINES);
    } else {
        BlockEndReplayed(s.model);
    }
}

void GameConfirmExit(Session& s) {
    shell::GameConfirmExit(kExitQuestion, {.resultsUnsaved = [&s] { return s.model.turnsInBlock != 0; },
                                           .writeReport = [&s] { ResultsAppendBlock(s); },
                                           .graphDriver = s.graphDriver});
}

}  // namespace tev
