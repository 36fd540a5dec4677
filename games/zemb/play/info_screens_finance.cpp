// The finance statement and the operational information of the last computed turn.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"
#include "zemb/game.h"
#include "zemb/play/statement_panels.h"
#include "zemb/screens.h"
#include "zemb/topics.h"

namespace zemb {
namespace {

constexpr int16_t WIN_OPERATIONS = 49;
constexpr const char* FINANCE_TITLE = " ФИНАНСЫ ПРЕДПРИЯТИЯ  (выход ESC) ";
constexpr const char* OPERATIONS_TITLE = " ОПЕРАТИВНАЯ ИНФОРМАЦИЯ (выход ESC) ";
constexpr uint8_t FINANCE_TITLE_ATTR = 49;  // the backdrop's attribute

// Esc closes; F4 shows the history table under its own help topic.
void WaitForEsc(Session& s, const char* topic) {
    for (;;) {
        GameSetTopic(topic);
        KeyLegendShow(KeyLine::InfoScreen);
        const int key = ui::GetKey();
        if (key == ui::KEY_ESC) return;
        if (key == ui::KEY_F4) {
            GameSetTopic(topic::HISTORY);
            HistoryShowTable(s);
        }
    }
}

// The slot of the last computed turn in the per-slot tables of the assets.
std::size_t LastTurnSlot(Session& s) {
    return static_cast<std::size_t>(std::clamp<int>(s.turnsPlayed, 1, MAX_TURNS));
}

}  // namespace

// Copies the stored results into StatementFigures without computing anything, so a figure that
// looks wrong has to be traced to where the state is filled. The fields read here are not those
// the finance form writes: a credit or deposit just entered there does not show up by itself.
void ShowFinances(Session& s) {
    const EnterpriseState& st = s.state;
    // The backdrop goes first, since the title and the panels are drawn over it; closing runs the
    // other way round.
    ui::WinOpen(WIN_BACKDROP);
    ui::ScrPutText(static_cast<int16_t>((ui::SCREEN_COLUMNS - std::strlen(FINANCE_TITLE)) / 2), 0,
                   FINANCE_TITLE, FINANCE_TITLE_ATTR);
    StatementFigures f;
    f.workCap = st.curWorkCap;
    f.credit = st.lastCreditTaken;
    f.depositReturn = st.lastDepositWithdrawn;
    f.inflows = st.totalInflows;
    f.production = st.prodCost;
    f.transport = st.transTotal;
    f.reconstruction = st.reconTotal;
    f.rnd = st.rndTotal;
    f.design = st.designTotal[0];
    f.advertising = st.advTotal[0];
    f.storage = st.storageCost;
    f.amortisation = st.amortTotal;
    f.development = st.devTotal;
    f.costs = st.totalCosts;
    f.revenue = st.revenueTotal;
    f.depositInterest = st.depositInterest;
    f.profit = st.profit;
    f.tax = st.tax;
    f.creditService = st.creditService;
    f.netProfit = st.netProfit;
    f.depositPut = st.lastDepositPut;
    f.newWorkCap = st.newWorkCap;
    f.fixedAssets = st.fixedAssets;
    f.depositLevel = st.lastDeposit;
    f.obligations = st.borrowed;
    StatementShowPanels(f);
    WaitForEsc(s, topic::FINANCES);
    StatementClosePanels();
    ui::WinClose(WIN_BACKDROP);
}

// Fills a table of seven rows by three goods and then prints it, each number ending under the end
// of its good's heading.
void ShowOperationalInfo(Session& s) {
    const EnterpriseState& st = s.state;
    const std::size_t slot = LastTurnSlot(s);
    ui::WinOpen(WIN_OPERATIONS);
    const ui::WindowSlot& w = ui::WindowAt(WIN_OPERATIONS);
    const int width = w.x2 - w.x1 + 1;
    ui::ScrPutText(static_cast<int16_t>(w.x1 + (width - static_cast<int>(std::strlen(OPERATIONS_TITLE))) / 2),
                   w.y1, OPERATIONS_TITLE, w.winAttr);
    // The goods' columns end under the ends of "товар  1" to "товар  3".
    constexpr int HEADER_COL = 26, GOOD_PITCH = 14, LABEL_WIDTH = 8;
    ui::WinPutsAt(WIN_OPERATIONS, HEADER_COL, 1, "товар  1      товар  2      товар  3");
    // The width must agree with the one in the format, as it is used to find where the number
    // starts.
    struct Row {
        const char* label;
        const char* format;
        int width;
        double value[GOODS];
    };
    // The order here is tied to the indices in the loop below; moving a row means moving its
    // assignment too.
    Row rows[7] = {{"Мощность производства", "%5.1f", 5, {}}, {"Производство продукции ", "%5.0f", 5, {}},
                   {"Основной капитал     ", "%7.1f", 7, {}}, {"Численность занятых  ", "%5.0f", 5, {}},
                   {"Себестоимость", "%5.1f", 5, {}},         {"Средняя цена  ", "%5.0f", 5, {}},
                   {"Запасы на складах   ", "%5.0f", 5, {}}};
    for (int g = 0; g < GOODS; ++g) {
        // Capacity is read one slot before fixed capital: after 3 turns cap comes from slot 2 and
        // fixCap from slot 3. Before any turn they come from slots 0 and 1. The other rows have no
        // turn slot and take the state's present values.
        rows[0].value[g] = st.cap[g][slot - 1];
        rows[1].value[g] = st.prodPlan[0][g];
        rows[2].value[g] = st.fixCap[g][slot];
        rows[3].value[g] = st.staff[g];
        rows[4].value[g] = st.unitCost[g];
        rows[5].value[g] = PlayerAveragePrice(s.config, st, g);
        rows[6].value[g] = st.stock[0][g];
    }
    for (int r = 0; r < 7; ++r) {
        ui::WinPutsAt(WIN_OPERATIONS, 1, 3 + r, rows[r].label);
        for (int g = 0; g < GOODS; ++g) {
            // One past the heading's last character. For good 1 it is 26 + 14 + 8 = 48, so a
            // 5-wide number starts at column 43 and a 7-wide one at 41, and both end at 47. A
            // value too long for its format would run on to the right.
            const int end = HEADER_COL + GOOD_PITCH * g + LABEL_WIDTH;
            ui::WinPrintAt(WIN_OPERATIONS, end - rows[r].width, 3 + r, rows[r].format, rows[r].value[g]);
        }
    }
    WaitForEsc(s, topic::OPERATIONS);
    ui::WinClose(WIN_OPERATIONS);
}

}  // namespace zemb
