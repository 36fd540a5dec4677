#include <cstdio>

#include "cursor.h"
#include "game.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "window.h"
#include "window_text.h"
#include "yal/exchange.h"
#include "yal/history_table.h"
#include "yal/topics.h"

namespace yal {
namespace {

constexpr const char* PROMPTS[PLAYER_COUNT] = {"    ВАШ ХОД, ИГРОК 1", "    ВАШ ХОД, ИГРОК 2"};

// "ПАРТИЯ  n" in the turn window, n the turn to be played.
void ShowTurnNumber(const Session& s) {
    char text[24];
    std::snprintf(text, sizeof text, "ПАРТИЯ  %d", s.model.engine.turn + 1);
    ui::WinPutsAt(WIN_TURN, 6, 0, text);
}

void ShowBothPortfolios(const Session& s) {
    for (int p = 0; p < PLAYER_COUNT; ++p) ExchangeShowPortfolios(s, p);
}

// The prompt of the player to move, until Enter lets the move begin (true) or a restart was decided
// (false). Esc and every other key only prompt again.
bool GamePrompt(Session& s) {
    TurnState& e = s.model.engine;
    const int player = e.moveStep - 1;
    const auto window = static_cast<int16_t>(WIN_PROMPT + player);
    for (;;) {
        ui::WinOpen(window);
        ui::HelpSetTopic(topic::PROMPT);
        ui::WinPutsAt(window, 0, 0, PROMPTS[player]);
        s.lastKey = ui::GetKey();
        if (s.lastKey == ui::KEY_F4) {
            HistoryShowTable(s);
        } else if (s.lastKey == ui::KEY_F9) {
            GameRestartKey(s);
        } else {
            ui::WinClose(window);
            if (s.lastKey != ui::KEY_ENTER) continue;
            if (GameAcceptPrompt(s.model) == PromptOutcome::move) break;
            GameShowMessage(WIN_MESSAGE, MSG_HISTORY_FULL);
            continue;
        }
        if (e.resetRequested) {
            ui::WinClose(window);
            return false;
        }
    }
    if (player == 0) ShowBothPortfolios(s);  // the incomes have been credited
    PlayerHeaderShow(player);
    return true;
}

// Top of a turn: a decided restart starts the block afresh, then the turn's market counts.
void GameTurnTop(Session& s) {
    if (s.model.engine.resetRequested) {
        GameCloseWindows();
        ChartSetGeometry(s);
        GameInitState(s);
        s.model.engine.resetRequested = false;
    }
    GameStartTurn(s.model, *s.random);
}

}  // namespace

void GameInitState(Session& s) {
    yal::GameInitState(s.model);
    ShowBothPortfolios(s);
    ShowTurnNumber(s);
    ExchangeShowProfits(s);
    ui::CursorHide();
}

void GameRestartKey(Session& s) {
    if (!GameRestartAllowed(s.model)) {
        GameShowMessage(WIN_MESSAGE, MSG_GAME_START);
        return;
    }
    ui::HelpSetTopic(topic::RESTART);
    GameApplyRestart(s.model, GameConfirmRestart(s, 1));
}

void GamePlayTurn(Session& s) {
    GameTurnTop(s);
    for (;;) {
        if (s.model.engine.moveStep == 1) {
            GameRecordTurnStart(s.model);
            ShowBothPortfolios(s);
        }
        if (GamePrompt(s)) ExchangeRunMove(s);
        switch (GameFinishMove(s.model)) {
            case MoveOutcome::restart:
                return;
            case MoveOutcome::secondPlayer:
                continue;
            case MoveOutcome::turnComplete:
                ShowTurnNumber(s);
                return;
        }
    }
}

void GameLoop(Session& s) {
    for (;;) GamePlayTurn(s);
}

}  // namespace yal
