// The auction game's start-up, game loop, kind menu, order choice, seller names and the end of a
// block.
#pragma once
#include <array>
#include <cstdint>

#include "tev/model/auction_state.h"
#include "tev/session.h"
#include "tev/windows.h"

namespace tev {

// --- start-up ---
// The framework with the game's settings and hooks over the session; the missing-file windows.
void GameInstallFramework(Session& s);
// Display probe, framework, graphics and the title, text mode and font, menus and windows, the
// viewer files, the block table, the desktop and the generator seeded from the clock.
void GameStart(Session& s, int argc, char** argv);
// Graphics by the driver detected, and the plot area of the graph screens.
void GameStartGraphics(Session& s);
void GameDefineMenus();
void GameDefineWindows();

// --- the game loop ---
// The first block's cash (the loop's first step).
void GameLoopStart(Session& s);
// One pass: the kind menu and what it chose; a confirmed restart draws the new block's cash.
void GameLoopPass(Session& s);

// What the kind menu gives.
enum class KindChoice : int16_t {
    American = 0,
    Dutch = 1,
    EditNames = 194,  // F8 before the block's first turn
    Restarted = -1,   // F9 confirmed, the block ended
};
// A kind chosen with no slot left for the turn is refused (HISTORY_FULL_LINES) and asked again.
KindChoice AuctionChooseKind(Session& s);

// The turn's orders, their choice and, when orders were taken, the auction.
void AuctionPlayAmericanTurn(Session& s);
void AuctionPlayDutchTurn(Session& s);

// --- the order choice ---
enum class OrderChoice : int16_t {
    Trade = 0,  // F2 with orders chosen; also after a confirmed F9, with none chosen
    Back = 1,   // Esc
};
OrderChoice OrderChoose(Session& s);
// "Нет  выбранных  заявок" for 1500 ms.
void OrderShowNoneChosen();

// --- the seller names (F8) ---
void AuctionEditSellerNames(Session& s);
// Results of the name entry besides the keys it hands back (Esc, F4, Up, Down).
constexpr int16_t NAME_TYPED = -1;    // Enter after typing: the buffer holds the name
constexpr int16_t NAME_UNTYPED = 13;  // Enter with nothing typed
// Reads a name of at most maxLength characters into buffer (maxLength + 1 bytes) at the window
// cursor, echoing it.
int16_t SellerNameEntry(int16_t window, char* buffer, int16_t maxLength);

// --- F9, the end of a block, F10 ---
// F9 from a screen: the restart question (with no turn played only "Начало игpы."); on yes the
// block's end follows. True when the block ended: the screen closes and returns.
bool GameConfirmBlockRestart(Session& s);
// After a confirmed restart: save the block (report, one empty slot, the next block number) or
// play it again in its own slots. Nothing when no turn was played.
void BlockEnd(Session& s);
// F10: the exit question, the save question while the block has turns.
void GameConfirmExit(Session& s);
// The full history's two lines in window 21 after the bell, for 2000 ms.
void ShowHistoryMessage(const std::array<const char*, 2>& lines);

}  // namespace tev
