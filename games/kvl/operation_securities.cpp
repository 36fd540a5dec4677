// "Ц Е Н Н Ы Е   Б У М А Г И": the choice of the security kind and its trading screen.
#include <array>
#include <cstdio>
#include <span>

#include "help.h"
#include "keys.h"
#include "kvl/game.h"
#include "kvl/model/investment_config.h"
#include "kvl/model/portfolio_values.h"
#include "kvl/model/securities_operations.h"
#include "kvl/operation_form.h"
#include "kvl/screens.h"
#include "kvl/topics.h"
#include "menu.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

constexpr int16_t WIN_SCREEN = 30;
constexpr int16_t WIN_ACCOUNTS = 31;
constexpr int16_t WIN_PRICES = 32;
constexpr int16_t WIN_HOLDINGS = 33;
constexpr int16_t WIN_MENU = 34;
constexpr int16_t MENU_SECURITIES = 4;
constexpr const char* TITLE = " Ц Е Н Н Ы Е   Б У М А Г И ";

constexpr const char* PRICES_HEADING = "НАИМЕНОВАНИЕ                КУРС ПОКУПКИ  КУРС ПРОДАЖИ";
constexpr const char* HOLDINGS_HEADING = "НАИМЕНОВАНИЕ                НАЛИЧИЕ      ПРОДАЖА   ПОКУПКА";
constexpr const char* BONDS_NAME = "Государственные облигации";
// Prices, holdings and entry fields all count their rows from here, which keeps security i on the
// same row in both windows.
constexpr int16_t FIRST_ROW = 2;  // below the headings
// The prices and holdings end under their headings.
constexpr int SHARE_PRICES_COL = 28;
// Bonds print their first price two cells narrower and start two columns later, so both kinds end
// at the same edge: 28 + 12 = 30 + 10 = 40.
constexpr int BOND_PRICES_COL = 30;
constexpr int HOLDING_COL = 26;
// Same right edge as the shares: 28 + 7 = 26 + 9 = 35.
constexpr int BOND_HOLDING_COL = 28;
// A row per security; sell, buy (to the window's edge).
constexpr std::array<int16_t, 3> ENTRY_ROWS = {FIRST_ROW, FIRST_ROW + 1, FIRST_ROW + 2};
// The ten cells of the sell field run from 41 to 50, right up to the buy field at 51. A wider sell
// format would overwrite it.
constexpr std::array<int16_t, 2> ENTRY_COLS = {41, 51};
constexpr std::array<const char*, 2> ENTRY_FORMATS = {"%10.0f", "%9.0f"};

// Describes what differs between the three trading screens, so that one Trade function serves
// them. The count must not exceed the three entries of ENTRY_ROWS.
struct TradeScreen {
    SecurityGroup group;
    int count;
    int firstName;                      // of the configuration's names; -1: the bonds
    std::array<const char*, 2> topics;  // sell, buy
};

// The order is fixed by the indices used in TradeFundShares, TradeEnterpriseShares and TradeBonds.
// Static storage matters too, as the panel's topics are a span into these entries.
constexpr std::array<TradeScreen, 3> TRADE_SCREENS = {{
    {SecurityGroup::Funds, FUNDS, NAME_FUNDS, {topic::FUNDS_SELL, topic::FUNDS_BUY}},
    {SecurityGroup::Enterprises,
     ENTERPRISES,
     NAME_ENTERPRISES,
     {topic::ENTERPRISES_SELL, topic::ENTERPRISES_BUY}},
    {SecurityGroup::Bonds, 1, -1, {topic::BONDS_SELL, topic::BONDS_BUY}},
}};

void ShowAccounts(PortfolioState& p) {
    PortfolioStoreValues(p);
    const std::array<AccountLine, 5> lines = {{
        {"РАСЧЕТНЫЙ СЧЕТ   : ", p.currentAccount},
        {"ВАЛЮТНЫЙ СЧЕТ    : ", p.currencyValue, true},
        {"УРОВЕНЬ ДЕПОЗИТА : ", p.deposit},
        {"ЦЕННЫЕ БУМАГИ    : ", p.securitiesValue, true},
        {"ЛИКВИДНОСТЬ      : ", PortfolioLiquidity(p)},
    }};
    AccountsShow(WIN_ACCOUNTS, lines);
}

// A negative firstName selects the fixed bond name and ignores i; otherwise i counts on from the
// group's first name in the configuration.
const char* NameOf(const Session& s, const TradeScreen& t, int i) {
    return t.firstName < 0 ? BONDS_NAME : ConfigName(s.model.config, t.firstName + i);
}

void ShowPrices(const Session& s, const TradeScreen& t) {
    const PortfolioState& p = s.model.portfolio;
    ui::WinPutsAt(WIN_PRICES, 0, 0, PRICES_HEADING);
    for (int i = 0; i < t.count; ++i) {
        char prices[48];
        int col = SHARE_PRICES_COL;
        if (t.group == SecurityGroup::Bonds) {
            std::snprintf(prices, sizeof prices, "%10.1f%14.1f", static_cast<double>(p.bonds.buyingPrice),
                          static_cast<double>(p.bonds.sellingPrice));
            col = BOND_PRICES_COL;
        } else {
            // Every group other than Funds is read from the enterprises here, since bonds were
            // handled above. A further group would need its own branch.
            const Share& share = t.group == SecurityGroup::Funds ? p.funds[i] : p.enterprises[i];
            std::snprintf(prices, sizeof prices, "%12.1f%14.1f", static_cast<double>(share.buyingPrice),
                          static_cast<double>(share.sellingPrice));
        }
        char name[40];
        // The width pads short names to ten cells but does not cut long ones; the buffer limits
        // them to 39 bytes. Prices are written afterwards and win where the two overlap.
        std::snprintf(name, sizeof name, "%-10s", NameOf(s, t, i));
        ui::WinPutsAt(WIN_PRICES, 0, FIRST_ROW + i, name);
        ui::WinPutsAt(WIN_PRICES, col, FIRST_ROW + i, prices);
    }
}

// The holding of row i: the bonds' in "%7.0f" until the first trade, then as the shares'.
void ShowHolding(const PortfolioState& p, const TradeScreen& t, int i, bool traded) {
    const double holding = SecurityHolding(p, t.group, i);
    if (t.group == SecurityGroup::Bonds && !traded) {
        ui::WinPrintAt(WIN_HOLDINGS, BOND_HOLDING_COL, FIRST_ROW + i, "%7.0f", holding);
    } else {
        // Nine cells from column 26 fully cover the seven from column 28, so the change of format
        // after a first bond trade leaves no old digits.
        ui::WinPrintAt(WIN_HOLDINGS, HOLDING_COL, FIRST_ROW + i, "%9.0f", holding);
    }
}

void ShowHoldings(const Session& s, const TradeScreen& t) {
    ui::WinPutsAt(WIN_HOLDINGS, 0, 0, HOLDINGS_HEADING);
    for (int i = 0; i < t.count; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "%-10s", NameOf(s, t, i));
        ui::WinPutsAt(WIN_HOLDINGS, 0, FIRST_ROW + i, name);
        ShowHolding(s.model.portfolio, t, i, false);
    }
}

// One trading screen: a row per security, sell and buy columns.
void Trade(Session& s, const TradeScreen& t) {
    PortfolioState& p = s.model.portfolio;
    // The menu and its window make way for the price and holding windows. The window is opened
    // again at the end, because OperationSecurities runs its menu there and closes it on leaving.
    ui::VMenuClose(MENU_SECURITIES);
    ui::WinClose(WIN_MENU);
    ui::WinOpen(WIN_PRICES);
    ui::WinOpen(WIN_HOLDINGS);
    ShowPrices(s, t);
    ShowHoldings(s, t);
    // Just as many entry rows are used as the group has securities; for bonds that is one row, so
    // the form gets no up and down links.
    const EntryPanel panel{.window = WIN_HOLDINGS,
                           .rows = std::span(ENTRY_ROWS).first(static_cast<std::size_t>(t.count)),
                           .cols = ENTRY_COLS,
                           .formats = ENTRY_FORMATS,
                           .topics = t.topics};
    ui::FieldForm form = OperationForm(s, panel, LEGEND_OPERATIONS);
    // Both references outlast the form, which is run before this function returns.
    form.check = [&p, &t, panel](const ui::NumberField& f, double& v) {
        const OperationOutcome o =
            f.part == 0 ? SecuritySell(p, t.group, f.item, v) : SecurityBuy(p, t.group, f.item, v);
        OperationShowMessage(o, p);
        // The row is repainted after a refusal too, where it shows the unchanged holding. From
        // here on the bonds use the wider format.
        ShowHolding(p, t, f.item, true);
        // Keeps the player on the same field for a further trade: buying the third security is 2 *
        // 2 + 1 = 5.
        return ui::FieldOutcome::MoveTo(OperationField(panel, f.item, f.part));
    };
    // Repaints the accounts alone: the traded holding is painted by the check, and the prices are
    // drawn once on entry.
    form.refresh = [&p] { ShowAccounts(p); };
    ui::FieldFormRun(form);
    ui::WinClose(WIN_HOLDINGS);
    ui::WinClose(WIN_PRICES);
    ui::WinOpen(WIN_MENU);
}

}  // namespace

void TradeFundShares(Session& s) {
    Trade(s, TRADE_SCREENS[0]);
}

void TradeEnterpriseShares(Session& s) {
    Trade(s, TRADE_SCREENS[1]);
}

void TradeBonds(Session& s) {
    Trade(s, TRADE_SCREENS[2]);
}

void OperationSecurities(Session& s) {
    OperationOpenTitled(WIN_SCREEN, TITLE);
    ui::WinOpen(WIN_ACCOUNTS);
    ui::WinOpen(WIN_MENU);
    ShowAccounts(s.model.portfolio);
    for (;;) {
        // Key line and help topic are renewed on each pass, because a trading screen sets its own
        // topics and the history has its own display.
        KeyLegendShow(LEGEND_OPERATIONS);
        ui::HelpSetTopic(topic::SECURITIES);
        const ui::MenuResult r = ui::VMenuRun(MENU_SECURITIES);
        if (r.IsEscape()) break;
        // One result matches at most one of these tests, so their order does not matter; a result
        // matching none simply runs the menu again.
        if (r.IsKey(ui::KEY_F4)) OperationShowHistory(s, LEGEND_OPERATIONS);
        if (r.IsItem(0)) TradeFundShares(s);
        if (r.IsItem(1)) TradeEnterpriseShares(s);
        if (r.IsItem(2)) TradeBonds(s);
    }
    // The menu is closed before the window it stands in, then the windows in the reverse of their
    // opening order.
    ui::VMenuClose(MENU_SECURITIES);
    ui::WinClose(WIN_MENU);
    ui::WinClose(WIN_ACCOUNTS);
    ui::WinClose(WIN_SCREEN);
}

}  // namespace kvl
