/*
 * Drives play: computes a block's opening state, then serves the game menu, with F4 for the
 * history and F9 for a restart. Blocks lie one after another in the history slots: lastSlot is the
 * newest slot, blockTable[n] is the slot before block n, and so blockTable[n + 1] is the last slot
 * of block n. A new state is first computed into the session, then recorded at lastSlot, and the
 * block's end is kept in step. A result code other than ok stops this before anything is recorded.
 */
#include <cstdio>

#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "pc.h"
#include "window.h"
#include "zemb/game.h"
#include "zemb/model/turn_calc.h"
#include "zemb/screens.h"
#include "zemb/topics.h"

namespace zemb {
namespace {

constexpr const char* MSG_TURN_DONE = "           Расчет произведен ";
constexpr const char* MSG_HISTORY_FULL = " История заполнена. Повтор того же блока";

// " Количество сыгранных партий :" in window 8.
void ShowTurnCount(Session& s) {
    ui::WinOpen(WIN_TURN_COUNT);
    ui::WinGotoXY(WIN_TURN_COUNT, 0, 0);
    ui::WinPuts(WIN_TURN_COUNT, " Количество сыгранных партий :");
    char text[16];
    std::snprintf(text, sizeof text, " %d", s.turnsPlayed);
    ui::WinPuts(WIN_TURN_COUNT, text);
}

// The overdue notice doesn't depend on the code, so a turn may show two messages, or the notice
// alone when it succeeds.
void ShowTurnMessages(const TurnResult& r) {
    if (r.overdueNotice) GameMessage(MSG_OVERDUE.text, MSG_OVERDUE.ms);
    if (r.code != TurnCode::ok) {
        const TurnMessage m = TurnCodeMessage(r.code);
        GameMessage(m.text, m.ms);
    }
}

// A new block needs room for its opening state and all its turns.
bool HistoryHasRoomForBlock(int openingSlot) {
    // The opening state takes openingSlot and the last turn takes openingSlot + MAX_TURNS, which
    // must itself be a valid index.
    return openingSlot + MAX_TURNS < HISTORY_SLOTS;
}

// Item "Расчет следующей партии игры".
void ComputeNextTurn(Session& s) {
    // The turn needs the slot after lastSlot. Testing this first refuses a full history before any
    // state has changed.
    if (s.lastSlot + 1 >= HISTORY_SLOTS) {
        GameMessage(MSG_BLOCK_FULL.text, MSG_BLOCK_FULL.ms);
        return;
    }
    // The model is given the number of the turn being computed, so the count goes up first and is
    // taken back on failure; lastSlot and blockTable haven't been touched by then.
    ++s.turnsPlayed;
    const TurnResult r = GameComputeTurn(s.config, s.state, s.turnsPlayed, s.Random());
    ShowTurnMessages(r);
    if (r.code != TurnCode::ok) {
        --s.turnsPlayed;
        return;
    }
    // The slot must advance before the recording, since HistoryRecordTurn writes at lastSlot and
    // would otherwise overwrite the previous turn.
    ++s.lastSlot;
    s.blockTable[s.currentBlock + 1] = s.lastSlot;
    HistoryRecordTurn(s);
    GameMessage(MSG_TURN_DONE, 800);
    ui::VMenuClose(MENU_GAME);
    // Moves the game menu to its information item, so that the results of the turn are the next
    // choice.
    s.vMenuItem = 2;
}

// Item "Переход к конструированию новой игры": false when play goes on.
bool LeaveForConstruction(Session& s) {
    const PasswordAnswer answer = ConfigAskPassword(s);
    if (s.password[0] == '\0') {
        ui::WinOpen(18);
        ui::WinGotoXY(18, 0, 0);
        ui::WinPuts(18, "Базовая конфигурация");
        pc::delay(2500);
        ui::WinClose(18);
    }
    if (answer != PasswordAnswer::Right) return false;
    // The flag makes GameConfirmRestart skip its notice for an unplayed block. The answer decides
    // only about saving: NotSaved and Cancelled both go on to the reset.
    s.toConstruction = 1;
    if (GameConfirmRestart(s, RestartKind::ToConstruction) == RestartAnswer::Saved) ResultsAppendBlock(s);
    s.toConstruction = 0;
    // Saving must be over by now, because the configuration, the state and the slot counters of
    // the run are reset from here on.
    GameWorkConfigRead(s);
    GameStartBlock(s.config, s.state, 0);
    // Back to the layout of a fresh run: block 1 begins after slot -1, that is in slot 0, and ends
    // there too.
    s.blockTable[1] = -1;
    s.currentBlock = 1;
    s.turnsPlayed = 0;
    s.lastSlot = 0;
    s.blockTable[2] = 0;
    ui::VMenuClose(MENU_GAME);
    s.vMenuItem = 0;
    ui::WinClose(WIN_MENU_FRAME);
    ui::WinClose(WIN_TURN_COUNT);
    return true;
}

// F9.
void RestartBlock(Session& s) {
    const RestartAnswer answer = GameConfirmRestart(s, RestartKind::F9);
    s.vMenuItem = 0;
    if (answer == RestartAnswer::Cancelled) return;
    // Saved results are kept in the table and a new block follows them if it fits; otherwise the
    // current block starts again in its own slots. With block 1 ending in slot 5, saving opens
    // block 2 in slot 6, while not saving returns to blockTable[1] + 1 = 0.
    bool sameBlock = answer != RestartAnswer::Saved;
    if (answer == RestartAnswer::Saved) {
        ResultsAppendBlock(s);
        if (HistoryHasRoomForBlock(s.lastSlot + 1)) {
            ++s.lastSlot;
            ++s.currentBlock;
        } else {
            GameMessage(MSG_HISTORY_FULL, 2000);
            sameBlock = true;
        }
    }
    if (sameBlock) s.lastSlot = static_cast<int16_t>(s.blockTable[s.currentBlock] + 1);
    GameOpenBlock(s);
}

}  // namespace

// Opens the block that currentBlock and lastSlot already point to, so the caller must set both
// first. Returns 0, or the failing code with nothing recorded.
int GameOpenBlock(Session& s) {
    // The count is 1 only while the opening is computed and recorded, because HistoryRecordTurn
    // skips the market table for a count below 1. It returns to 0 since the opening isn't a played
    // turn.
    s.turnsPlayed = 1;
    GameWorkConfigRead(s);
    // In this mode the defaults must come after the file is read, or the read would undo them, and
    // before GameStartBlock, which works from the configuration.
    if (s.gameMode == MODE_PLAY) ConfigSetDefaults(s.config);
    GameStartBlock(s.config, s.state, s.turnsPlayed);
    const TurnResult r = GameComputeOpening(s.config, s.state, s.Random());
    ShowTurnMessages(r);
    if (r.code != TurnCode::ok) {
        s.turnsPlayed = 0;
        return static_cast<int>(r.code);
    }
    HistoryRecordTurn(s);
    s.blockTable[s.currentBlock + 1] = s.lastSlot;
    s.turnsPlayed = 0;
    return 0;
}

// Plays until the player leaves for construction, or returns at once if the opening fails. Unlike
// GameOpenBlock it doesn't start the block itself, so the configuration and state must be ready on
// entry.
void GameLoop(Session& s) {
    s.turnsPlayed = 1;
    s.lastSlot = 0;
    s.currentBlock = 1;
    s.blockTable[1] = -1;
    const TurnResult opening = GameComputeOpening(s.config, s.state, s.Random());
    ShowTurnMessages(opening);
    if (opening.code != TurnCode::ok) {
        GameMessage(MSG_OPENING_NOT_FINANCED.text, MSG_OPENING_NOT_FINANCED.ms);
        s.turnsPlayed = 0;
        GameWorkConfigRead(s);
        GameStartBlock(s.config, s.state, 0);
        s.vMenuItem = 0;
        return;
    }
    HistoryRecordTurn(s);
    s.blockTable[2] = s.lastSlot;
    s.turnsPlayed = 0;
    s.vMenuItem = 0;

    for (;;) {
        pc::textbackground(7);
        pc::textcolor(0);
        ShowTurnCount(s);
        KeyLegendShow(KeyLine::GameMenu);
        ui::WinOpen(WIN_MENU_FRAME);
        ui::MenuResult chosen;
        // Only items 0 to 3, F4 and F9 get through; after another key, Esc included, the menu
        // simply runs again.
        do {
            chosen = ui::VMenuRun(MENU_GAME);
        } while (!chosen.IsItemBelow(4) && !chosen.IsKey(ui::KEY_F4) && !chosen.IsKey(ui::KEY_F9));
        if (chosen.IsKey(ui::KEY_F4)) {
            GameSetTopic(topic::HISTORY);
            HistoryShowTable(s);
            continue;
        }
        if (chosen.IsKey(ui::KEY_F9)) {
            GameSetTopic(topic::RESTART);
            RestartBlock(s);
            continue;
        }
        switch (chosen.item) {
            case 0:
                ui::VMenuClose(MENU_GAME);
                ui::WinClose(WIN_TURN_COUNT);
                ui::WinClose(WIN_MENU_FRAME);
                PlanMenu(s);
                break;
            case 1:
                ComputeNextTurn(s);
                break;
            case 2:
                ui::VMenuClose(MENU_GAME);
                ui::WinClose(WIN_MENU_FRAME);
                GameShowInfoMenu(s);
                break;
            case 3:
                if (LeaveForConstruction(s)) return;
                break;
        }
    }
}

// After each screen the shared item moves on to the next one and after the third back to the
// first, so confirming repeatedly walks through all three. Only Esc leaves; other results just run
// the menu again.
void GameShowInfoMenu(Session& s) {
    ShowTurnCount(s);
    s.vMenuItem = 0;
    for (;;) {
        // The screens leave their own key line behind.
        KeyLegendShow(KeyLine::Screen);
        ui::WinOpen(WIN_MENU_FRAME);
        const ui::MenuResult chosen = ui::VMenuRun(MENU_INFO);
        if (chosen.IsItem(0)) {
            GameSetTopic(topic::MARKET_STATISTICS);
            ShowMarketStatistics(s);
            s.vMenuItem = 1;
        } else if (chosen.IsItem(1)) {
            GameSetTopic(topic::FINANCES);
            ShowFinances(s);
            s.vMenuItem = 2;
        } else if (chosen.IsItem(2)) {
            GameSetTopic(topic::OPERATIONS);
            ShowOperationalInfo(s);
            s.vMenuItem = 0;
        } else if (chosen.IsEscape()) {
            ui::VMenuClose(MENU_INFO);
            ui::WinClose(WIN_MENU_FRAME);
            pc::textbackground(7);
            return;
        }
    }
}

}  // namespace zemb
