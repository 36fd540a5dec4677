// The block start: the block's state and starting column, the question on competitor information
// and the market of the block.
#include "conio.h"
#include "globals.h"
#include "help.h"
#include "menu.h"
#include "nelb/game.h"
#include "nelb/key_lines.h"
#include "nelb/model/market.h"
#include "nelb/topics.h"
#include "nelb/windows.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace nelb {

// The items run opposite to the result: item 0 (ДА) gives 1, item 1 (НЕТ) gives 0. The -1 means
// unanswered, so Esc can't skip the question.
int16_t GameAskCompetitorInformation() {
    ui::HelpSetTopic(topic::INFO_QUESTION);
    ui::WinOpenExploding(WIN_INFO_BACK);
    ui::WinOpenExploding(WIN_INFO_QUESTION);
    ui::WinPutsAt(WIN_INFO_QUESTION, 0, 0, "  Нужна оперативная информация ");
    ui::WinPutsAt(WIN_INFO_QUESTION, 0, 1, "       о конкурентах ?         ");
    int16_t wanted = -1;
    while (wanted < 0) {
        const ui::MenuResult answer = ui::VMenuRun(MENU_INFO);
        if (answer.IsItem(0)) {
            wanted = 1;
        } else if (answer.IsItem(1)) {
            wanted = 0;
        } else {
            pc::Bell();
        }
    }
    // The menu stays open through wrong keys and is closed once here, then the windows in the
    // reverse of their opening order.
    ui::VMenuClose(MENU_INFO);
    ui::WinClose(WIN_INFO_QUESTION);
    ui::WinClose(WIN_INFO_BACK);
    return wanted;
}

void GameBlockStart(Session& s) {
    pc::textbackground(7);
    pc::textcolor(0);
    pc::clrscr();
    // The order matters: the state is initialised first, then recorded as the block's starting
    // column. The market is set up only after the question, so that column holds the state before
    // it.
    GameInitState(s.model);
    HistoryRecordTurn(s.history, s.model);
    ui::topRowInUse = 0;
    ui::DesktopFill(DESKTOP_ATTR);
    KeyLegendShow(KeyLine::BlockStart);
    s.infoWanted = GameAskCompetitorInformation();
    MarketSetUpBlock(s.model, *s.random);
}

}  // namespace nelb
