// The game loop: a new block when one is due, the main screen, the bankruptcy test and the main
// menu's keys.
#include "globals.h"
#include "help.h"
#include "keys.h"
#include "kvl/game.h"
#include "kvl/model/history_table.h"
#include "kvl/model/investment_config.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/model/turn_calc.h"
#include "kvl/screens.h"
#include "kvl/topics.h"
#include "menu.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr const char* BASE_CONFIG_NAME = "base.ifk";
constexpr const char* BASE_CONFIG_TEXT = "БАЗОВАЯ КОНФИГУРАЦИЯ";
constexpr unsigned BASE_CONFIG_SECONDS = 2;
// Shown when a saved block leaves no room in the history for another block.
constexpr const char* HISTORY_NO_BLOCK_LINE2 = " Блок начинается заново. ";

// The one-time steps of the first pass.
void GameFirstPass(Session& s) {
    InvestmentHistory& h = s.model.history;
    h.lastSlot = 0;
    h.currentBlock = h.blockCount = 1;
    s.SeedFromClock();
    GameInitScreens(s);
    s.model.configPath = s.programDir + BASE_CONFIG_NAME;
    s.firstPass = 0;
}

// F2: the turn into the next column, its messages shown; refused when the history is full.
void PlayTurn(Session& s) {
    ui::topRowInUse = 0;
    const TurnResult r = GamePlayTurn(s.model, s.Random());
    if (r.outcome == TurnOutcome::historyFull) {
        GameMessage(6, HISTORY_FULL_LINE1, 5, HISTORY_FULL_LINE2, HISTORY_FULL_SECONDS);
        return;
    }
    GameShowMarketMessages(s, r.messages);
}

// F4: the current state into the current column, then the statistics.
void ShowHistory(Session& s) {
    ui::topRowInUse = 0;
    MainScreenClose();
    HistoryRecordTurn(s.model.history, s.model.portfolio);
    HistoryShowMenu(s);
}

// F7: into the construction mode with the password.
void ToConstruction(Session& s) {
    KeyLegendShow(LEGEND_CONSTRUCTION);
    const PasswordAnswer answer = ConfigAskPassword(s);
    if (answer == PasswordAnswer::NoPassword) {
        ui::WinOpen(WIN_BASE_CONFIG);
        ui::WinPutsAt(WIN_BASE_CONFIG, 8, 0, BASE_CONFIG_TEXT);
        pc::sleep(BASE_CONFIG_SECONDS);
        ui::WinClose(WIN_BASE_CONFIG);
        return;
    }
    if (answer != PasswordAnswer::Right) return;
    ui::HelpSetTopic(topic::TO_CONSTRUCTION);
    const RestartAnswer restart = GameConfirmRestart(s, RestartMode::ToConstruction);
    if (restart == RestartAnswer::Saved) BlockEndSaved(s);
    if (restart == RestartAnswer::NotSaved) BlockEndNotSaved(s);
    MainScreenClose();
    ConfigMenuRun(s);
    s.restartPending = 1;  // configLoaded stays: the block takes what the construction mode left
}

// F9: a new block, saved or not, after the questions.
void RestartBlock(Session& s) {
    ui::HelpSetTopic(topic::RESTART);
    const RestartAnswer answer = GameConfirmRestart(s, RestartMode::F9);
    MainScreenClose();
    if (answer == RestartAnswer::Cancelled) return;
    if (answer == RestartAnswer::Saved) {
        BlockEndSaved(s);
    } else {
        BlockEndNotSaved(s);
    }
    s.restartPending = 1;
    s.configLoaded = 0;
}

void RunOperation(Session& s, int item) {
    ui::topRowInUse = 0;
    MainScreenClose();
    switch (item) {
        case 0:
            OperationCredit(s);
            break;
        case 1:
            OperationDeposit(s);
            break;
        case 2:
            OperationCurrency(s);
            break;
        case 3:
            OperationLoans(s);
            break;
        case 4:
            OperationSecurities(s);
            break;
    }
}

}  // namespace

void GameStartBlock(Session& s) {
    GameInitState(s.model.portfolio, s.Random());
    s.restartPending = 0;
    GameSetChartGeometry(s);
    if (!s.configLoaded) GameLoadConfiguration(s);
    ui::DesktopFill(0x71);
    KeyLegendShow(LEGEND_BLOCK_START);
    if (s.constructionAllowed) {
        KeyLegendShow(LEGEND_CLEAR_TOP);
        if (!s.constructionDone) {
            ConfigMenuRun(s);
            s.constructionDone = 1;
        }
        if (s.configLoaded) ConfigApply(s.model.config, s.model.portfolio);
    }
    HistoryRecordTurn(s.model.history, s.model.portfolio);
}

void BlockEndSaved(Session& s) {
    if (BlockStartNext(s.model.history, s.model.portfolio)) return;
    GameMessage(6, HISTORY_FULL_LINE1, 6, HISTORY_NO_BLOCK_LINE2, HISTORY_FULL_SECONDS);
    BlockRestart(s.model.history);
}

void BlockEndNotSaved(Session& s) {
    BlockRestart(s.model.history);
}

void GameLoopPass(Session& s) {
    if (s.firstPass) GameFirstPass(s);
    if (s.restartPending) GameStartBlock(s);
    MainScreenShow(s);
    if (PortfolioBankrupt(s.model.portfolio)) {
        GameBankruptcy(s);
        return;
    }
    KeyLegendShow(LEGEND_MAIN_TOP);
    KeyLegendShow(LEGEND_MAIN);
    const ui::MenuResult chosen = ui::VMenuRun(MENU_MAIN);
    if (chosen.IsItemBelow(5)) {
        RunOperation(s, chosen.item);
        return;
    }
    switch (chosen.pick == ui::MenuPick::Key ? chosen.key : 0) {
        case ui::KEY_F2:
            PlayTurn(s);  // the windows stay; the next pass shows the new values
            break;
        case ui::KEY_F4:
            ShowHistory(s);
            break;
        case ui::KEY_F7:
            ToConstruction(s);
            break;
        case ui::KEY_F9:
            RestartBlock(s);
            break;
        default:
            MainScreenClose();
            break;
    }
}

}  // namespace kvl
