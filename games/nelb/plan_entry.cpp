// The plan: the sale price and the quantity with the forecast costs and profit, and whether the plan
// is to be changed.
#include <cstdio>

#include "editor.h"
#include "help.h"
#include "keys.h"
#include "menu.h"
#include "nelb/game.h"
#include "nelb/model/plan.h"
#include "nelb/screens.h"
#include "nelb/topics.h"
#include "nelb/windows.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"

namespace nelb {
namespace {

constexpr std::size_t FIELD_BUFFER = 16;
// Both labels in front of a value are 26 characters long, so the figure starts right after the
// colon.
constexpr int16_t FORECAST_VALUE_COL = 26;

// Restart tells the caller that the block has ended and the entry's windows are already closed, so
// it has only to return.
enum class Field { Value, Restart };
enum class Change { Keep, Again, Restart };

// The entry's windows, those open, in the order they close.
void CloseEntryWindows() {
    ui::VMenuClose(MENU_CHANGE_PLAN);
    // The reverse of the order in which the entry opens them. The call can come as early as the
    // price question, when the later windows of the list have not been opened yet.
    for (const int16_t w : {WIN_CHANGE_QUESTION, WIN_CHANGE_BACK, WIN_FORECAST, WIN_QUANTITY, WIN_PRICE,
                            WIN_PLAN_NOTE, WIN_PLAN_BACK}) {
        ui::WinClose(w);
    }
}

// F9 inside the entry: true when the restart was confirmed and the block ended.
bool RestartConfirmed(Session& s) {
    // A refusal changes nothing here, and the callers go on to ask their question again.
    if (!GameConfirmRestart()) return false;
    BlockEnd(s);
    CloseEntryWindows();
    return true;
}

// A number of the plan: its window, topic, prompt lines and editor.
struct NumberPrompt {
    // This window stays on screen after an accepted number, so the price remains visible while the
    // quantity is asked.
    int16_t window;
    const char* topicKey;
    const char* line0;
    const char* line1;  // nullptr: one line
    int16_t digits;
    // Nonzero for whole numbers, as PlanCheckQuantity reads a long and would drop any decimals.
    int16_t integerOnly;
};

constexpr NumberPrompt PRICE_PROMPT{
    WIN_PRICE, topic::PRICE, "      Сообщите цену продажи   :    ", nullptr, PLAN_PRICE_DIGITS, 0};
constexpr NumberPrompt QUANTITY_PROMPT{WIN_QUANTITY,
                                       topic::QUANTITY,
                                       "    Сообщите количество продукции,",
                                       "       поставляемой на рынок   :  ",
                                       PLAN_QUANTITY_DIGITS,
                                       1};

// Asked until the check accepts the text typed (an empty field is 0); F9 and F4 served.
template <typename Check>
Field AskNumber(Session& s, const NumberPrompt& prompt, Check check) {
    const int16_t window = prompt.window;
    for (;;) {
        ui::HelpSetTopic(prompt.topicKey);
        ui::WinOpenExploding(window);
        ui::WinPutsAt(window, 0, 0, prompt.line0);
        if (prompt.line1 != nullptr) ui::WinPutsAt(window, 0, 1, prompt.line1);
        // Cleared on every round, so a refused text is not offered again and an untouched field
        // reads as 0.
        char text[FIELD_BUFFER] = {};
        const int16_t result =
            ui::WinInputNumber(window, text, sizeof text, prompt.digits, prompt.integerOnly);
        if (result == ui::KEY_F9) {
            // When the restart is declined, control drops to the WinClose below and the prompt is
            // opened afresh.
            if (RestartConfirmed(s)) return Field::Restart;
        } else if (result == ui::KEY_F4) {
            // Before the first completed turn the key shows nothing and the question simply
            // returns.
            if (s.model.turn > 0) HistoryShowTable(s);
        } else if (check(text) == PlanCheck::Accepted) {
            return Field::Value;
        }
        ui::WinClose(window);
    }
}

void ShowForecast(double price, double quantity) {
    // Uses the same cost function as the turn itself, so the costs shown match those booked later
    // for the same quantity.
    const PlanForecast forecast = PlanForecastOf(price, quantity);
    char value[32];
    ui::WinOpenExploding(WIN_FORECAST);
    ui::WinPutsAt(WIN_FORECAST, 0, 0, " Прогнозируемые затраты  :");
    std::snprintf(value, sizeof value, " %3.1f  ", forecast.costs);
    ui::WinPutsAttrAt(WIN_FORECAST, FORECAST_VALUE_COL, 0, value, ATTR_FIGURE);
    ui::WinPutsAt(WIN_FORECAST, 0, 1, " Прогнозируемая прибыль   ");
    ui::WinPutsAt(WIN_FORECAST, 0, 2, "   (при полном сбыте)    :");
    std::snprintf(value, sizeof value, " %3.1f  ", forecast.profit);
    ui::WinPutsAttrAt(WIN_FORECAST, FORECAST_VALUE_COL, 2, value, ATTR_FIGURE);
}

// "   Будете менять план ?   " on the НЕТ/ДА menu.
Change AskChangePlan(Session& s) {
    // Item numbers in the order of the menu: НЕТ first, then ДА.
    constexpr int NO = 0, YES = 1;
    // Opened once, outside the loop, as only the question window is closed and reopened between
    // rounds.
    ui::WinOpenExploding(WIN_CHANGE_BACK);
    for (;;) {
        ui::HelpSetTopic(topic::CHANGE_PLAN);
        ui::WinOpenExploding(WIN_CHANGE_QUESTION);
        ui::WinPutsAt(WIN_CHANGE_QUESTION, 0, 0, "   Будете менять план ?   ");
        const ui::MenuResult answer = ui::VMenuRun(MENU_CHANGE_PLAN);
        if (answer.IsKey(ui::KEY_F9)) {
            // F4 with no turn played fails this condition and ends at the bell, like an unknown
            // key.
            if (RestartConfirmed(s)) return Change::Restart;
        } else if (answer.IsKey(ui::KEY_F4) && s.model.turn > 0) {
            // The question is taken down before the table appears; the next round opens it again.
            ui::WinClose(WIN_CHANGE_QUESTION);
            HistoryShowTable(s);
        } else if (answer.IsItem(YES)) {
            CloseEntryWindows();
            return Change::Again;
        } else if (answer.IsItem(NO)) {
            // Reset only when the plan is kept; a changed plan or a restart leaves this function
            // without touching it.
            s.blockEndDone = 0;
            CloseEntryWindows();
            return Change::Keep;
        } else {
            pc::Bell();
        }
        ui::WinClose(WIN_CHANGE_QUESTION);
    }
}

}  // namespace

PlanResult GameEnterPlan(Session& s) {
    for (;;) {
        ui::WinOpen(WIN_PLAN_BACK);
        ui::WinOpenExploding(WIN_PLAN_NOTE);
        ui::WinPutsAt(WIN_PLAN_NOTE, 0, 0, PLAN_LIMIT_NOTE);
        // Held in locals until the plan is kept, so the model still has the former plan during the
        // questions and after a restart.
        float price = 0, quantity = 0;
        if (AskNumber(s, PRICE_PROMPT, [&price](const char* text) { return PlanCheckPrice(text, price); }) ==
            Field::Restart)
            return PlanResult::Restart;
        if (AskNumber(s, QUANTITY_PROMPT, [&quantity](const char* text) {
                return PlanCheckQuantity(text, quantity);
            }) == Field::Restart)
            return PlanResult::Restart;
        ShowForecast(price, quantity);
        switch (AskChangePlan(s)) {
            case Change::Restart:
                return PlanResult::Restart;
            case Change::Keep:
                // MarketComputeTurn reads these two fields at the start of the next turn.
                s.model.planPrice = price;
                s.model.planQuantity = quantity;
                return PlanResult::Accepted;
            case Change::Again:
                // Leaves the switch, not the loop. AskChangePlan has closed the windows, so the
                // next round opens them again and asks for both numbers anew.
                break;
        }
    }
}

}  // namespace nelb
