// The end of a forecast block: the save question, the forecast report and the history's bookkeeping.
#include "dorv/forecast_screens.h"
#include "dorv/topics.h"
#include "dorv/windows.h"
#include "help.h"
#include "menu.h"
#include "window.h"
#include "window_text.h"
#include "yes_no.h"

namespace dorv {

void BlockEndForecast(Session& s) {
    ForecastState& f = s.model.forecast;
    if (f.inBlock[static_cast<std::size_t>(f.block)] == 0) return;
    ui::HelpSetTopic(topic::FORECAST_BLOCK_END);
    ui::WinOpen(WIN_MESSAGE);
    ui::WinPutsAt(WIN_MESSAGE, 2, 0, "   Сохpанить pезультаты? ");
    const ui::MenuResult answer =
        shell::ChooseBar(MENU_YES_NO, topic::FORECAST_BLOCK_END, shell::BarRetry::Bell);
    ui::HMenuClose(MENU_YES_NO);
    ui::WinClose(WIN_MESSAGE);
    if (answer.IsItem(0)) {
        ResultsAppendForecast(s);
        ForecastBlockSave(f);
    } else {
        ForecastBlockDiscard(f);
    }
}

}  // namespace dorv
