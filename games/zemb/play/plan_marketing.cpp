// The marketing and sales form: R&D and design per good; advertising, price and sales per good and
// market, with the market summary of the good under the cursor.
#include <cstring>

#include "field_form.h"
#include "window.h"
#include "window_text.h"
#include "zemb/game.h"
#include "zemb/play/plan.h"

namespace zemb {
namespace {

// Edits the marketing plan through number fields that point straight into the session state, so an
// accepted value needs no copying back. MarketingForm builds the fields and hooks in two
// callbacks: one passes each checked value to CheckMarketing, the other keeps the summary window
// in step with the current field. EditMarketingPlan runs the form again and again until no good's
// planned sales exceed its stock plus planned production. The Summary it owns is shared with the
// form's callback and must outlive the form.
constexpr int16_t WIN_MARKETING = 41;
constexpr int16_t WIN_SUMMARY = 44;        // while a price row is edited
constexpr int16_t WIN_SALES_SUMMARY = 45;  // while a sales row is edited

// The order matters: MarketingForm loops from RND to DESIGN for the fields per good and from
// ADVERTISING to SALES for those per market.
enum MarketingRow : int16_t { RND, DESIGN, ADVERTISING, PRICE, SALES };

constexpr int ROW_RND = 3, ROW_DESIGN = 4;
constexpr int ROW_MARKET_NAMES = 7;
constexpr int ROW_ADVERTISING = 9, ROW_PRICE = 13, ROW_SALES = 17;  // good 1; goods 2 and 3 below
// The total stands in column 13 + 11 * 5 = 68 however many markets are in play, which leaves room
// for five market columns before it.
constexpr int SUMMARY_COL = 13, SUMMARY_STEP = 11;                  // market columns of the summaries

// Goods count from 0, giving columns 32, 46 and 60.
int GoodColumn(int good) {
    return 32 + 14 * good;
}
int MarketColumn(int market) {
    return 18 + 12 * market;
}

// Sums only the markets in play, so a plan value left in a market beyond them does not count
// against the stock.
double SalesPlanTotal(Session& s, int good) {
    double total = 0;
    for (int m = 0; m < MarketsInPlay(s.config); ++m) total += s.state.salesPlan[0][good][m];
    return total;
}

// Accepts every value, since the sales limit applies to a good's sum over all markets and is
// tested after the form returns. A checked sales field only leaves its mark in salesPlanChecked.
ui::FieldOutcome CheckMarketing(Session& s, const ui::NumberField& f, double& /*value*/) {
    if (f.kind == SALES) s.state.salesPlanChecked = 1;
    return ui::FieldOutcome::Accept();
}

// Fills a window that is already open; good counts from 0 and is printed from 1. Rows 2 to 5 hold
// the four market figures, and the sales variant adds rows 7 to 9.
void DrawSummary(Session& s, int16_t window, int good, bool sales) {
    const int markets = MarketsInPlay(s.config);
    ui::WinPrintAt(window, 0, 0, " товар %.0f", good + 1);
    for (int m = 0; m < markets; ++m)
        ui::WinPutsAt(window, SUMMARY_COL + SUMMARY_STEP * m, 0, s.config.marketNames[m].data());
    ui::WinPutsAt(window, SUMMARY_COL + SUMMARY_STEP * 5, 0, "Всего");
    const char* captions[] = {"Потребность", "Предложение", "Сбыт", "Ср. цена"};
    for (int r = 0; r < 4; ++r) {
        ui::WinPutsAt(window, 0, 2 + r, captions[r]);
        for (int m = 0; m < markets; ++m) {
            const double v = r == 0   ? s.state.demand[good][m]
                             : r == 1 ? s.state.supply[good][m]
                             : r == 2 ? s.state.sold[0][good][m]
                                      : s.state.avgPrice[good][m];
            ui::WinPrintAt(window, SUMMARY_COL + 2 + SUMMARY_STEP * m, 2 + r, "%6.0f", v);
        }
        // The totals come from their own state fields and are not summed from the market columns
        // above.
        const double total = r == 0   ? s.state.totalDemand[good]
                             : r == 1 ? s.state.totalSupply[good]
                             : r == 2 ? s.state.playerSold[good]
                                      : s.state.marketAvgPrice[good];
        ui::WinPrintAt(window, SUMMARY_COL + SUMMARY_STEP * 5, 2 + r, "%6.0f", total);
    }
    if (!sales) return;
    ui::WinPutsAt(window, 0, 7, "Производство     ");
    ui::WinPrintAt(window, 18, 7, "%7.0f", s.state.prodPlan[0][good]);
    ui::WinPutsAt(window, 0, 8, "Запасы на складе ");
    ui::WinPrintAt(window, 18, 8, "%7.0f", s.state.stock[0][good]);
    ui::WinPutsAt(window, 0, 9, "План сбыта       ");
    // Summed anew at each drawing from the same values the sales fields edit.
    ui::WinPrintAt(window, 18, 9, "%7.0f", SalesPlanTotal(s, good));
}

// The summary window shown beside a price or sales row.
struct Summary {
    int16_t shown = -1;  // the window shown, -1 none
    int good = -1;
};

// Does nothing visible when no window is shown. The reset to -1 makes the next price or sales
// field open its window afresh.
void CloseSummary(Summary& summary) {
    if (summary.shown >= 0) ui::WinClose(summary.shown);
    summary = Summary{};
}

// Reopens the window only when its kind or the good changes; moving between markets of one good
// just redraws the figures in place.
void OnMarketingField(Session& s, Summary& summary, const ui::NumberField& f) {
    const int16_t wanted = f.kind == PRICE ? WIN_SUMMARY : f.kind == SALES ? WIN_SALES_SUMMARY : -1;
    // On a row without a summary wanted is -1. With nothing shown, summary.good is -1 too and
    // differs from any f.item, so this branch is still taken and its return keeps -1 from reaching
    // DrawSummary.
    if (wanted != summary.shown || f.item != summary.good) {
        CloseSummary(summary);
        if (wanted < 0) return;
        ui::WinOpen(wanted);
        summary.shown = wanted;
        summary.good = f.item;
    }
    DrawSummary(s, wanted, f.item, f.kind == SALES);
}

// The callbacks hold references to the session and the summary, and the fields hold pointers into
// the state, so both must outlive the returned form.
ui::FieldForm MarketingForm(Session& s, Summary& summary) {
    ui::FieldForm form;
    form.check = [&s](const ui::NumberField& f, double& value) { return CheckMarketing(s, f, value); };
    form.onEnter = [&s, &summary](const ui::NumberField& f) { OnMarketingField(s, summary, f); };
    const int markets = MarketsInPlay(s.config);
    auto add = [&form](const ui::NumberField& f) { form.fields.push_back(f); };
    for (int r = RND; r <= DESIGN; ++r) {
        for (int g = 0; g < GOODS; ++g) {
            ui::NumberField f;
            f.window = WIN_MARKETING;
            f.col = static_cast<int16_t>(GoodColumn(g));
            f.row = static_cast<int16_t>(r == RND ? ROW_RND : ROW_DESIGN);
            f.width = 5;
            f.format = "%6.1f";
            f.real = r == RND ? &s.state.rnd[0][g] : &s.state.design[g];
            f.kind = static_cast<int16_t>(r);
            f.item = static_cast<int16_t>(g);
            add(f);
        }
    }
    for (int r = ADVERTISING; r <= SALES; ++r) {
        const int firstRow = r == ADVERTISING ? ROW_ADVERTISING : r == PRICE ? ROW_PRICE : ROW_SALES;
        for (int g = 0; g < GOODS; ++g) {
            // Fields exist only for markets in play, pushed market by market within each good; the
            // search in EditMarketingPlan relies on that order.
            for (int m = 0; m < markets; ++m) {
                ui::NumberField f;
                f.window = WIN_MARKETING;
                f.col = static_cast<int16_t>(MarketColumn(m));
                f.row = static_cast<int16_t>(firstRow + g);
                f.width = 5;
                f.format = r == SALES ? "%6.0f" : "%6.1f";
                f.real = r == ADVERTISING ? &s.state.adv[g][m]
                         : r == PRICE     ? &s.state.price[0][g][m]
                                          : &s.state.salesPlan[0][g][m];
                f.kind = static_cast<int16_t>(r);
                f.item = static_cast<int16_t>(g);
                f.part = static_cast<int16_t>(m);
                add(f);
            }
        }
    }
    // Linking comes last, once every field is in the list with its place set.
    ui::FieldFormLinkByPlace(form);
    return form;
}

// Draws the fixed captions only; the values appear through FieldFormShowAll.
void DrawForm(Session& s) {
    const int markets = MarketsInPlay(s.config);
    ui::WinPutsAt(WIN_MARKETING, 29, 0, "МАРКЕТИНГ и СБЫТ");
    ui::WinPutsAt(WIN_MARKETING, 31, 2, "товар  1      товар  2      товар  3");
    ui::WinPutsAt(WIN_MARKETING, 1, ROW_RND, "Затраты на НИОКР");
    ui::WinPutsAt(WIN_MARKETING, 1, ROW_DESIGN, "Затраты на дизайн");
    for (int m = 0; m < markets; ++m)
        ui::WinPutsAt(WIN_MARKETING, MarketColumn(m), ROW_MARKET_NAMES, s.config.marketNames[m].data());
    const char* blocks[] = {"Реклама:", "Цена:", "Сбыт:"};
    const int firstRows[] = {ROW_ADVERTISING, ROW_PRICE, ROW_SALES};
    for (int b = 0; b < 3; ++b) {
        ui::WinPutsAt(WIN_MARKETING, 1, firstRows[b], blocks[b]);
        for (int g = 0; g < GOODS; ++g)
            ui::WinPrintAt(WIN_MARKETING, 10, firstRows[b] + g, "товар %.0f", g + 1);
    }
}

// The first good whose sales plan exceeds what it has to sell, -1 when none.
int OversoldGood(Session& s, const PerGood<double>& available) {
    for (int g = 0; g < GOODS; ++g) {
        // Selling exactly everything is allowed: with 200 in stock and 300 planned, a plan of 500
        // passes and 501 is reported.
        if (SalesPlanTotal(s, g) > available[g]) return g;
    }
    return -1;
}

}  // namespace

void EditMarketingPlan(Session& s) {
    s.state.salesPlanChecked = 0;
    PerGood<double> available{};
    // Computed once, since neither stock nor planned production can change in this form.
    for (int g = 0; g < GOODS; ++g)
        available[g] = static_cast<double>(s.state.stock[0][g]) + s.state.prodPlan[0][g];
    ui::WinOpen(WIN_MARKETING);
    KeyLegendShow(KeyLine::Screen);
    DrawForm(s);
    Summary summary;
    const ui::FieldForm form = MarketingForm(s, summary);
    ui::FieldFormShowAll(form);
    int index = 0;
    for (;;) {
        index = ui::FieldFormRun(form, index).field;
        // Closes the summary before a message or the next run, so no window stays open behind the
        // form's back.
        CloseSummary(summary);
        const int good = OversoldGood(s, available);
        if (good < 0) break;
        char text[64];
        std::strcpy(text, MSG_SALES_OVER_STOCK);
        // Writes the good's number into the local copy of the message: good 0 becomes '1'.
        text[MSG_SALES_OVER_STOCK_GAP] = static_cast<char>('1' + good);
        GameMessage(text, 1500);
        // Restarts the form on the good's first sales field, that of market 0. With 3 goods and 4
        // markets the sales fields start at 6 + 12 + 12 = 30, so good 1 restarts at 34.
        for (std::size_t i = 0; i < form.fields.size(); ++i) {
            if (form.fields[i].kind == SALES && form.fields[i].item == good) {
                index = static_cast<int>(i);
                break;
            }
        }
    }
    ui::WinClose(WIN_MARKETING);
}

}  // namespace zemb
