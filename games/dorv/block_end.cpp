// The end of a firm block: the save question, the report and the history's bookkeeping.
#include "dorv/firm_screens.h"
#include "dorv/screens.h"
#include "dorv/topics.h"
#include "dorv/windows.h"
#include "help.h"
#include "menu.h"
#include "window.h"
#include "window_text.h"
#include "yes_no.h"

namespace dorv {

void BlockEnd(Session& s) {
    FirmState& f = s.model.firm;
    if (f.turnsInBlock == 0) return;
    ui::HelpSetTopic(topic::FIRM_BLOCK_END);
    ui::WinOpen(WIN_MESSAGE);
    ui::WinPutsAt(WIN_MESSAGE, 2, 0, "   Сохpанить pезультаты? ");
    const ui::MenuResult answer = shell::ChooseBar(MENU_YES_NO, topic::FIRM_BLOCK_END, shell::BarRetry::Bell);
    ui::HMenuClose(MENU_YES_NO);
    ui::WinClose(WIN_MESSAGE);
    if (answer.IsItem(0)) {
        ResultsAppendBlock(s);
        FirmBlockSave(f);
    } else {
        FirmBlockDiscard(f);
    }
}

}  // namespace dorv
