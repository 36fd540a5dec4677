// The plan of the next month: the heading, the operative panel, the plan menu with its three
// lines and their choices; the compute question; the reminder while a month waits for its posting.
#include <array>

#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "menu_select.h"
#include "qem/game.h"
#include "qem/key_lines.h"
#include "qem/model/plan_choice.h"
#include "qem/screens.h"
#include "qem/topics.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"
#include "yes_no.h"

namespace qem {
namespace {

// Indexed by plan menu item, so the order must stay that of CHOICE_MENUS.
constexpr const char* PLAN_TOPICS[] = {topic::PLAN_VOLUME, topic::PLAN_INVESTMENT, topic::PLAN_PRICE};

// Each plan line's submenu, its help topic and how many choices it has.
struct ChoiceMenu {
    int16_t menu;
    const char* topic;
    PlanLine line;
};
// PlanEnterMonth passes the chosen plan menu item as the index, and the same index selects the
// text in planChoiceText. Reordering the rows here alone would make a menu line change the wrong
// plan value.
constexpr std::array<ChoiceMenu, PLAN_LINES> CHOICE_MENUS = {{
    {MENU_CHOICE_VOLUME, topic::CHOICE_VOLUME, PlanLine::volume},
    {MENU_CHOICE_INVESTMENT, topic::CHOICE_INVESTMENT, PlanLine::investment},
    {MENU_CHOICE_PRICE, topic::CHOICE_PRICE, PlanLine::price},
}};

constexpr int QUARTER_COL = 4, MONTH_COL = 22;
constexpr int REMINDER_COL = 4;

// Opens the heading, the operative panel and the plan window; the menu is run later by
// PlanMenuSelect. Each way out of PlanEnterMonth after this call has to go through PlanClose.
void PlanOpen(const Session& s) {
    const AccountingMonthState& m = s.model.month;
    ui::WinOpen(WIN_PLAN_HEADING);
    ui::WinPrintAt(WIN_PLAN_HEADING, QUARTER_COL, 0, "КВАРТАЛ  %.0f", m.quarterInBlock + 1);
    ui::WinPrintAt(WIN_PLAN_HEADING, MONTH_COL, 0, "МЕСЯЦ  %.0f", m.monthInQuarter + 1);
    GameShowOperativeInfo(s);
    ui::WinOpen(WIN_PLAN);
}

// Closes in the reverse order of opening, beginning with the menu that lies on the plan window.
void PlanClose() {
    ui::VMenuClose(MENU_PLAN);
    ui::WinClose(WIN_PLAN);
    ui::WinClose(WIN_OPERATIVE);
    ui::WinClose(WIN_PLAN_HEADING);
}

// Writes straight to screen coordinates, one row below the menu's top for the first line.
// PlanMenuSelect passes it as the paint callback, so a text changed by PlanChoose appears when the
// menu is next painted.
void PlanShowChoiceTexts(const Session& s) {
    for (int line = 0; line < PLAN_LINES; ++line) {
        ui::ScrPutText(PLAN_CHOICE_COL, static_cast<int16_t>(PLAN_MENU_Y + 1 + line),
                       s.planChoiceText[static_cast<std::size_t>(line)], PLAN_MENU_ATTR);
    }
}

// One line's submenu: a choice sets the plan value from the kept values and the line's text.
void PlanChoose(Session& s, const PlanKept& kept, int line) {
    const ChoiceMenu& c = CHOICE_MENUS[static_cast<std::size_t>(line)];
    ui::HelpSetTopic(c.topic);
    const ui::MenuResult r = ui::VMenuRun(c.menu);
    ui::VMenuClose(c.menu);
    if (r.IsItem()) {
        // The item number is cast directly, so the submenu items must keep the order of
        // PlanChoice. Because kept is used, choosing increase twice from 60 gives 69 both times.
        // Esc changes neither the value nor the text.
        const auto choice = static_cast<PlanChoice>(r.item);
        PlanApplyChoice(s.model.month, kept, c.line, choice);
        s.planChoiceText[static_cast<std::size_t>(line)] = PlanChoiceText(choice);
    } else if (r.IsKey(ui::KEY_F4)) {
        HistoryShowTable(s);
        KeyLegendShow(KeyLine::Plan);
    } else if (r.IsKey(ui::KEY_F9)) {
        // The result is not needed here, since PlanEnterMonth tests blockRestartRequested as soon
        // as this function returns.
        BlockRestart(s);
    }
}

// The month waits for its posting: no plan until then.
void PostingReminder(Session& s) {
    GameShowOperativeInfo(s);
    ui::WinOpen(WIN_POSTING_REMINDER);
    ui::WinPutsAt(WIN_POSTING_REMINDER, REMINDER_COL, 0, "Вы не выполнили проводку счетов");
    ui::WinPutsAt(WIN_POSTING_REMINDER, REMINDER_COL, 1, " в режиме 'Бухгалтерский учет'");
    KeyLegendShow(KeyLine::Back);
    for (;;) {
        // Set on every pass, so the reminder's topic is in force again after the history table has
        // been shown.
        ui::HelpSetTopic(topic::POSTING_REMINDER);
        const int16_t key = ui::GetKey();
        if (key == ui::KEY_ESC) break;
        if (key == ui::KEY_F4) {
            HistoryShowTable(s);
            KeyLegendShow(KeyLine::Back);
        }
        // If the restart is declined the loop goes on; only Esc or an accepted restart leaves the
        // reminder.
        if (key == ui::KEY_F9 && BlockRestart(s)) break;
    }
    ui::WinClose(WIN_POSTING_REMINDER);
    ui::WinClose(WIN_OPERATIVE);
}

}  // namespace

// The lambdas hold references to s and to the local selection, which is valid because the menu
// runs to its end inside this call. Keys the menu does not serve are returned, and PlanEnterMonth
// handles F2, F4 and F9 from them.
ui::MenuResult PlanMenuSelect(Session& s) {
    const ui::MenuSelection selection{.item = &s.menuItem,
                                      .itemTopics = PLAN_TOPICS,
                                      .highlight = ui::MenuHighlight::WhileWaiting,
                                      .space = ui::MenuSpace::Unserved,
                                      .otherKeys = ui::MenuOtherKeys::Returned,
                                      .paint = [&s](int16_t, int16_t) { PlanShowChoiceTexts(s); }};
    return ui::VMenuRun(
        MENU_PLAN, [&selection](int menu) { return ui::MenuSelect(static_cast<int16_t>(menu), selection); });
}

bool GameAskCompute() {
    ui::WinOpen(WIN_YES_NO);
    ui::WinPutsAt(WIN_YES_NO, 0, 0, " Вы не произвели расчет следующего месяца.");
    ui::WinPutsAt(WIN_YES_NO, 0, 1, "          Произвести   расчет ?");
    // Only item 0 means yes; every other result, leaving the bar without a choice included, counts
    // as no.
    const bool yes = shell::ChooseBar(MENU_YES_NO, topic::ASK_COMPUTE, shell::BarRetry::Bell).IsItem(0);
    ui::HMenuClose(MENU_YES_NO);
    ui::WinClose(WIN_YES_NO);
    return yes;
}

// Returns 0 when the month is to be computed and 1 when the plan was left, a posting is pending or
// a restart was requested. After a cash shortage GameComputeTurn calls it again and the refused
// plan becomes the new kept plan, so a further increase builds on it: 60, then 69, then 79.35 if
// capacity allows.
int16_t PlanEnterMonth(Session& s) {
    AccountingMonthState& month = s.model.month;
    const PlanKept kept = PlanKeep(month);
    if (month.postingPending != 0) {
        PostingReminder(s);
        return 1;
    }
    // The current values are now the kept ones, so texts from an earlier screen would be
    // misleading.
    s.planChoiceText.fill(PLAN_TEXT_KEEP);
    PlanOpen(s);
    for (;;) {
        const ui::MenuResult r = PlanMenuSelect(s);
        bool compute = false;
        if (r.IsItemBelow(PLAN_LINES)) {
            PlanChoose(s, kept, r.item);
        } else if (r.IsKey(ui::KEY_F2)) {
            compute = true;
        } else if (r.IsEscape()) {
            compute = GameAskCompute();
            if (!compute) {
                // Undoes every choice made on this screen, so declining the calculation leaves the
                // plan as it was on entry.
                PlanRestore(month, kept);
                PlanClose();
                return 1;
            }
        } else if (r.IsKey(ui::KEY_F4)) {
            HistoryShowTable(s);
            KeyLegendShow(KeyLine::Plan);  // the history paints its own lines
        } else if (r.IsKey(ui::KEY_F9)) {
            BlockRestart(s);
        }
        // Covers F9 from the plan menu and from a submenu alike, and is tested before compute so
        // that a restart wins.
        if (s.blockRestartRequested != 0) {
            PlanClose();
            return 1;
        }
        if (compute) {
            // Set before the model runs. MonthCompute clears it on a cash shortage; if it stayed
            // set, the next call would show the reminder instead of the plan.
            month.postingPending = 1;
            PlanClose();
            return 0;
        }
    }
}

}  // namespace qem
