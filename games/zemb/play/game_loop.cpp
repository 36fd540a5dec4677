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
void ShowTurnCount() {
    ui::WinOpen(WIN_TURN_COUNT);
    ui::WinGotoXY(WIN_TURN_COUNT, 0, 0);
    ui::WinPuts(WIN_TURN_COUNT, " Количество сыгранных партий :");
    char text[16];
    std::snprintf(text, sizeof text, " %d", turnsPlayed);
    ui::WinPuts(WIN_TURN_COUNT, text);
}

void ShowTurnMessages(const TurnResult& r) {
    if (r.overdueNotice) GameMessage(MSG_OVERDUE.text, MSG_OVERDUE.ms);
    if (r.code != TurnCode::ok) {
        const TurnMessage m = TurnCodeMessage(r.code);
        GameMessage(m.text, m.ms);
    }
}

// A new block needs room for its opening state and all its turns.
bool HistoryHasRoomForBlock(int openingSlot) {
    return openingSlot + MAX_TURNS < HISTORY_SLOTS;
}

// Item "Расчет следующей партии игры".
void ComputeNextTurn() {
    if (lastSlot + 1 >= HISTORY_SLOTS) {
        GameMessage(MSG_BLOCK_FULL.text, MSG_BLOCK_FULL.ms);
        return;
    }
    ++turnsPlayed;
    const TurnResult r = GameComputeTurn(config, state, turnsPlayed, GameRandom());
    ShowTurnMessages(r);
    if (r.code != TurnCode::ok) {
        --turnsPlayed;
        return;
    }
    ++lastSlot;
    blockTable[currentBlock + 1] = lastSlot;
    HistoryRecordTurn();
    GameMessage(MSG_TURN_DONE, 800);
    ui::VMenuClose(MENU_GAME);
    vMenuItem = 2;
}

// Item "Переход к конструированию новой игры": false when play goes on.
bool LeaveForConstruction() {
    const PasswordAnswer answer = ConfigAskPassword();
    if (password[0] == '\0') {
        ui::WinOpen(18);
        ui::WinGotoXY(18, 0, 0);
        ui::WinPuts(18, "Базовая конфигурация");
        pc::delay(2500);
        ui::WinClose(18);
    }
    if (answer != PasswordAnswer::Right) return false;
    toConstruction = 1;
    if (GameConfirmRestart(RestartKind::ToConstruction) == RestartAnswer::Saved) ResultsAppendBlock();
    toConstruction = 0;
    GameWorkConfigRead();
    GameStartBlock(config, state, 0);
    blockTable[1] = -1;
    currentBlock = 1;
    turnsPlayed = 0;
    lastSlot = 0;
    blockTable[2] = 0;
    ui::VMenuClose(MENU_GAME);
    vMenuItem = 0;
    ui::WinClose(WIN_MENU_FRAME);
    ui::WinClose(WIN_TURN_COUNT);
    return true;
}

// F9.
void RestartBlock() {
    const RestartAnswer answer = GameConfirmRestart(RestartKind::F9);
    vMenuItem = 0;
    if (answer == RestartAnswer::Cancelled) return;
    bool sameBlock = answer != RestartAnswer::Saved;
    if (answer == RestartAnswer::Saved) {
        ResultsAppendBlock();
        if (HistoryHasRoomForBlock(lastSlot + 1)) {
            ++lastSlot;
            ++currentBlock;
        } else {
            GameMessage(MSG_HISTORY_FULL, 2000);
            sameBlock = true;
        }
    }
    if (sameBlock) lastSlot = static_cast<int16_t>(blockTable[currentBlock] + 1);
    GameOpenBlock();
}

}  // namespace

int GameOpenBlock() {
    turnsPlayed = 1;
    GameWorkConfigRead();
    if (gameMode == MODE_PLAY) ConfigSetDefaults(config);
    GameStartBlock(config, state, turnsPlayed);
    const TurnResult r = GameComputeOpening(config, state, GameRandom());
    ShowTurnMessages(r);
    if (r.code != TurnCode::ok) {
        turnsPlayed = 0;
        return static_cast<int>(r.code);
    }
    HistoryRecordTurn();
    blockTable[currentBlock + 1] = lastSlot;
    turnsPlayed = 0;
    return 0;
}

void GameLoop() {
    turnsPlayed = 1;
    lastSlot = 0;
    currentBlock = 1;
    blockTable[1] = -1;
    const TurnResult opening = GameComputeOpening(config, state, GameRandom());
    ShowTurnMessages(opening);
    if (opening.code != TurnCode::ok) {
        GameMessage(MSG_OPENING_NOT_FINANCED.text, MSG_OPENING_NOT_FINANCED.ms);
        turnsPlayed = 0;
        GameWorkConfigRead();
        GameStartBlock(config, state, 0);
        vMenuItem = 0;
        return;
    }
    HistoryRecordTurn();
    blockTable[2] = lastSlot;
    turnsPlayed = 0;
    vMenuItem = 0;

    for (;;) {
        pc::textbackground(7);
        pc::textcolor(0);
        ShowTurnCount();
        KeyLegendShow(KeyLine::GameMenu);
        ui::WinOpen(WIN_MENU_FRAME);
        ui::MenuResult chosen;
        do {
            chosen = ui::VMenuRun(MENU_GAME);
        } while (!chosen.IsItemBelow(4) && !chosen.IsKey(ui::KEY_F4) && !chosen.IsKey(ui::KEY_F9));
        if (chosen.IsKey(ui::KEY_F4)) {
            GameSetTopic(topic::HISTORY);
            HistoryShowTable();
            continue;
        }
        if (chosen.IsKey(ui::KEY_F9)) {
            GameSetTopic(topic::RESTART);
            RestartBlock();
            continue;
        }
        switch (chosen.item) {
            case 0:
                ui::VMenuClose(MENU_GAME);
                ui::WinClose(WIN_TURN_COUNT);
                ui::WinClose(WIN_MENU_FRAME);
                PlanMenu();
                break;
            case 1:
                ComputeNextTurn();
                break;
            case 2:
                ui::VMenuClose(MENU_GAME);
                ui::WinClose(WIN_MENU_FRAME);
                GameShowInfoMenu();
                break;
            case 3:
                if (LeaveForConstruction()) return;
                break;
        }
    }
}

void GameShowInfoMenu() {
    ShowTurnCount();
    vMenuItem = 0;
    for (;;) {
        // The screens leave their own key line behind.
        KeyLegendShow(KeyLine::Screen);
        ui::WinOpen(WIN_MENU_FRAME);
        const ui::MenuResult chosen = ui::VMenuRun(MENU_INFO);
        if (chosen.IsItem(0)) {
            GameSetTopic(topic::MARKET_STATISTICS);
            ShowMarketStatistics();
            vMenuItem = 1;
        } else if (chosen.IsItem(1)) {
            GameSetTopic(topic::FINANCES);
            ShowFinances();
            vMenuItem = 2;
        } else if (chosen.IsItem(2)) {
            GameSetTopic(topic::OPERATIONS);
            ShowOperationalInfo();
            vMenuItem = 0;
        } else if (chosen.IsEscape()) {
            ui::VMenuClose(MENU_INFO);
            ui::WinClose(WIN_MENU_FRAME);
            pc::textbackground(7);
            return;
        }
    }
}

}  // namespace zemb
