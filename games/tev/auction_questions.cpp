// The player's questions in the auction: taking part, the part parcel, own funds and the decision
// at each call.
#include <array>

#include "help.h"
#include "key_word.h"
#include "keys.h"
#include "menu.h"
#include "screen.h"
#include "tev/auction_screens.h"
#include "tev/game.h"
#include "tev/key_lines.h"
#include "tev/screens.h"
#include "tev/topics.h"
#include "window.h"
#include "window_text.h"

namespace tev {
namespace {

struct Line {
    int16_t col, row;
    const char* text;
};

// A question of fewer than three lines leaves the rest of the array with null texts, so lineCount
// must match the lines given: Ask prints exactly that many.
struct Question {
    int16_t window;
    bool exploding;
    std::array<Line, 3> lines;
    int lineCount;
    int16_t menu;
    const char* topic;
};

constexpr Question TAKE_PART = {WIN_TAKE_PART,  false,           {{{6, 0, "     Участвуете  в  торге ?"}}}, 1,
                                MENU_TAKE_PART, topic::TAKE_PART};
constexpr Question PART_PARCEL = {WIN_PART_PARCEL,
                                  true,
                                  {{{1, 0, "    Лот превышает заявку."},
                                    {1, 1, "Предлагается купить часть лота"},
                                    {1, 2, "   с надбавкой к цене  2 %"}}},
                                  3,
                                  MENU_PART_PARCEL,
                                  topic::PART_PARCEL};
constexpr Question OWN_FUNDS = {
    WIN_OWN_FUNDS,  false,           {{{0, 0, " Будете использовать собственные средства ? "}}}, 1,
    MENU_OWN_FUNDS, topic::OWN_FUNDS};

constexpr const char* DECISION_TITLE = " РЕШЕНИЕ  ИГРОКА ";
// Screen coordinates, tied to where the decision window stands.
constexpr int16_t DECISION_TITLE_X = 29, DECISION_TITLE_Y = 17;
constexpr uint8_t DECISION_TITLE_ATTR = 0x34;

// What a question's loop ended with: a menu item, or a confirmed F9.
struct Answer {
    // When this is set, item is -1 and no answer, so callers test it first.
    bool restarted;
    int16_t item;
};

// The common loop: the menu until an item is chosen or F9 is confirmed; the window is closed.
Answer RunQuestion(Session& s, int16_t window, int16_t menu, int itemCount, const char* helpTopic,
                   KeyLine line, bool priceStep) {
    // The question's window must already be open and stays open under the side screens; it is
    // closed just before either return. Esc, or a key without a branch here, only starts another
    // round, so the player cannot leave without an answer or a confirmed restart.
    for (;;) {
        // Set again each round, because the side screens opened below may have changed the key
        // line and the topic.
        KeyLegendShow(line);
        ui::HelpSetTopic(helpTopic);
        const ui::MenuResult chosen = ui::HMenuRun(menu);
        // The bar is closed after every run, before a side screen opens, and the next round runs
        // it anew.
        ui::HMenuClose(menu);
        if (chosen.IsItemBelow(itemCount)) {
            ui::WinClose(window);
            return {false, chosen.item};
        }
        if (chosen.IsKey(ui::KEY_F4)) {
            HistoryShowTable(s);
        } else if (chosen.IsKey(ui::KEY_F6)) {
            OrderShowPlayer(s);
        } else if (chosen.IsKey(ui::KEY_F7) && priceStep) {
            // Only the decision passes priceStep as true; in the yes/no questions F7 just asks
            // again.
            AuctionEditPriceStep(s);
        } else if (chosen.IsKey(ui::KEY_F9) && GameConfirmBlockRestart(s)) {
            ui::WinClose(window);
            return {true, -1};
        }
    }
}

// Turns a question record into an answer: opens the window, prints the lines, then leaves the
// waiting and the closing to RunQuestion.
YesNo Ask(Session& s, const Question& q) {
    // Drops keys typed ahead, so that an earlier Enter cannot answer a question the player has not
    // seen.
    ui::KeyBufferFlush();
    if (q.exploding) {
        ui::WinOpenExploding(q.window);
    } else {
        ui::WinOpen(q.window);
    }
    for (int i = 0; i < q.lineCount; ++i) {
        const Line& l = q.lines[static_cast<std::size_t>(i)];
        ui::WinPutsAt(q.window, l.col, l.row, l.text);
    }
    const Answer a = RunQuestion(s, q.window, q.menu, 2, q.topic, KeyLine::AuctionQuestion, false);
    // Has to come before the item is looked at: the -1 of a restart would otherwise count as No.
    if (a.restarted) return YesNo::Abort;
    return a.item == 0 ? YesNo::Yes : YesNo::No;
}

}  // namespace

YesNo AuctionAskTakePart(Session& s) {
    return Ask(s, TAKE_PART);
}

YesNo AuctionAskPartParcel(Session& s) {
    return Ask(s, PART_PARCEL);
}

YesNo AuctionAskOwnFunds(Session& s) {
    return Ask(s, OWN_FUNDS);
}

// Uses RunQuestion directly, since it has three items, a menu for each kind of auction and the
// price step on F7. The window is closed on both ways out of that loop.
Decision AuctionAskDecision(Session& s, AuctionKind kind) {
    ui::WinOpen(WIN_DECISION);
    ui::ScrPutText(DECISION_TITLE_X, DECISION_TITLE_Y, DECISION_TITLE, DECISION_TITLE_ATTR);
    const bool american = kind == AuctionKind::American;
    const Answer a = RunQuestion(s, WIN_DECISION, american ? MENU_DECISION_AMERICAN : MENU_DECISION_DUTCH, 3,
                                 topic::DECISION, KeyLine::Decision, true);
    if (a.restarted) return Decision::Abort;
    // The Dutch menu puts НЕ УЧАСТВУЮ first.
    switch (a.item) {
        case 0:
            return american ? Decision::TakePart : Decision::NotTakePart;
        case 1:
            return american ? Decision::NotTakePart : Decision::TakePart;
        default:
            return Decision::Refuse;
    }
}

}  // namespace tev
