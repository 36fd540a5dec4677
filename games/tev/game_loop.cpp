// The game loop: the kind menu before each turn, the turn of the kind chosen, the seller names,
// and a new block's cash after a confirmed restart.
#include "keys.h"
#include "menu.h"
#include "menu_select_help.h"
#include "screen.h"
#include "tev/game.h"
#include "tev/key_lines.h"
#include "tev/model/auction_history.h"
#include "tev/model/model_state.h"
#include "tev/profile.h"
#include "tev/screens.h"
#include "window.h"

namespace tev {
namespace {

// Drives the game one pass at a time: the kind menu picks an auction or the name editing, and a
// turn makes orders, lets the player choose among them and runs the auction. A confirmed F9 shows
// as blockRestartRequested, which a pass tests after the menu and again after a turn, so the next
// block has its cash before it is played. GameLoopStart must come before the first pass.
constexpr int16_t KIND_TITLE_X = 33, KIND_TITLE_Y = 6;
constexpr uint8_t KIND_TITLE_ATTR = 0x34;
constexpr const char* KIND_TITLE = " ВИД ТОРГА ";

// After a confirmed restart the next block starts with a new cash.
void NewBlockWhenRestarted(Session& s) {
    if (s.model.blockRestartRequested == 1) GameNewBlockCash(s.model, s.Random());
}

void PlayTurn(Session& s, AuctionKind kind) {
    OrderMakeAll(s.model, s.Random());
    // OrderChoose also gives Trade after a confirmed F9, so the flag must be tested too; otherwise
    // an auction would start with no orders chosen, in a block already ended.
    if (OrderChoose(s) != OrderChoice::Trade || s.model.blockRestartRequested != 0) return;
    if (kind == AuctionKind::American) {
        AuctionRunAmerican(s);
    } else {
        AuctionRunDutch(s);
    }
}

}  // namespace

void GameLoopStart(Session& s) {
    GameNewBlockCash(s.model, s.Random());
}

void GameLoopPass(Session& s) {
    const KindChoice k = AuctionChooseKind(s);
    // Stands before the switch because the Restarted case returns at once and would miss the new
    // cash.
    NewBlockWhenRestarted(s);
    switch (k) {
        case KindChoice::American:
            s.model.auctionKind = static_cast<int16_t>(AuctionKind::American);
            AuctionPlayAmericanTurn(s);
            break;
        case KindChoice::Dutch:
            s.model.auctionKind = static_cast<int16_t>(AuctionKind::Dutch);
            AuctionPlayDutchTurn(s);
            break;
        case KindChoice::EditNames:
            AuctionEditSellerNames(s);
            return;
        case KindChoice::Restarted:
            return;
    }
    // Catches a restart confirmed during the order choice or the auction.
    NewBlockWhenRestarted(s);
}

KindChoice AuctionChooseKind(Session& s) {
    ui::WinOpen(WIN_KIND_MENU);
    ui::ScrPutText(KIND_TITLE_X, KIND_TITLE_Y, KIND_TITLE, KIND_TITLE_ATTR);
    // The line names F8 before the first turn and F9 after it, the same split as the key tests
    // below.
    KeyLegendShow(s.model.turnsInBlock == 0 ? KeyLine::KindMenuFirst : KeyLine::KindMenuLater);
    for (;;) {
        const ui::MenuResult chosen = shell::VMenuSelectHelp(MENU_KIND, kKindMenu, s.menuItem);
        ui::VMenuClose(MENU_KIND);
        // Must precede the next branch, which accepts a kind without looking for room.
        if ((chosen.IsItem(0) || chosen.IsItem(1)) && !HistoryHasRoom(s.model)) {
            ShowHistoryMessage(HISTORY_FULL_LINES);
        } else if (chosen.IsItem(0) || chosen.IsItem(1)) {
            ui::WinClose(WIN_KIND_MENU);
            return chosen.IsItem(0) ? KindChoice::American : KindChoice::Dutch;
        } else if (chosen.IsKey(ui::KEY_F4)) {
            HistoryShowTable(s);
        } else if (chosen.IsKey(ui::KEY_F8) && s.model.turnsInBlock == 0) {
            ui::WinClose(WIN_KIND_MENU);
            return KindChoice::EditNames;
        } else if (chosen.IsKey(ui::KEY_F9) && s.model.turnsInBlock > 0 && GameConfirmBlockRestart(s)) {
            // Reached only after a yes; a no matches no branch, and the menu runs again.
            ui::WinClose(WIN_KIND_MENU);
            return KindChoice::Restarted;
        }
    }
}

void AuctionPlayAmericanTurn(Session& s) {
    PlayTurn(s, AuctionKind::American);
}

void AuctionPlayDutchTurn(Session& s) {
    PlayTurn(s, AuctionKind::Dutch);
}

}  // namespace tev
