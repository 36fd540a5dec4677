// The tax-rate editor: key sequences and the rates they leave, the rates' effect on the next month,
// the window as painted, F9 at the block's start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_fixture.h"
#include "keyboard.h"
#include "qem/screens.h"
#include "qem/windows.h"

namespace qemtest {
namespace {

namespace kw = pc::keyword;
using KeyList = std::vector<pctest::ScriptItem>;
using pctest::operator+;
using pctest::Keys;

const pctest::ScriptItem ENTER = K(kw::ENTER), DOWN = K(kw::DOWN), UP = K(kw::UP), ESC = K(kw::ESC),
                         F2 = K(kw::F(2)), F9 = K(kw::F(9));

// The rates in percent and the minimum wage in roubles, by the editor's rows.
struct Rates {
    double profit, property, vat, payroll, pension, income, other, wage;
};
constexpr Rates START = {38, 1.5, 20, 42, 1, 12, 0.4, 14620};

Rates RatesOf(const qem::TaxRates& t) {
    return {t.profitTaxRate * 100.0,       t.propertyTax * 100.0,      t.vat * 100.0,
            t.payrollContribution * 100.0, t.pensionFromWages * 100.0, t.incomeTax * 100.0,
            t.otherTaxes * 100.0,          t.minimumWage * 1000000.0};
}

void ExpectRates(const Rates& got, const Rates& want, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(got.profit, want.profit, 1e-4);
    EXPECT_NEAR(got.property, want.property, 1e-4);
    EXPECT_NEAR(got.vat, want.vat, 1e-4);
    EXPECT_NEAR(got.payroll, want.payroll, 1e-4);
    EXPECT_NEAR(got.pension, want.pension, 1e-4);
    EXPECT_NEAR(got.income, want.income, 1e-4);
    EXPECT_NEAR(got.other, want.other, 1e-4);
    EXPECT_NEAR(got.wage, want.wage, 1e-2);
}

class TaxEditorTest : public GameTest {
protected:
    // The editor run alone on the keys.
    void Edit(KeyList keys) {
        Script(std::move(keys));
        try {
            qem::TaxEditRates(*session);
        } catch (const pctest::ScriptEnded&) {
        }
    }
};

struct EditCase {
    const char* name;
    KeyList keys;
    Rates rates;  // after the keys
};

TEST_F(TaxEditorTest, KeySequencesAndTheRatesTheyLeave) {
    const std::vector<EditCase> cases = {
        {"Esc at once keeps the start values", {ESC}, START},
        {"a lone 0 sets the rate to 0", Keys("0") + KeyList{ENTER, ESC}, {0, 1.5, 20, 42, 1, 12, 0.4, 14620}},
        {"a number in range, then the next row",
         Keys("25.5") + KeyList{ENTER} + Keys("3") + KeyList{ENTER, ESC},
         {25.5, 3, 20, 42, 1, 12, 0.4, 14620}},
        {"0.0 is out of range: the row is typed again",
         Keys("0.0") + KeyList{ENTER} + Keys("7") + KeyList{ENTER, ESC},
         {7, 1.5, 20, 42, 1, 12, 0.4, 14620}},
        {"00 is out of range too", Keys("00") + KeyList{ENTER, ESC}, START},
        {"Enter on an empty field moves on",
         KeyList{ENTER, ENTER} + Keys("10") + KeyList{ENTER, ESC},
         {38, 1.5, 10, 42, 1, 12, 0.4, 14620}},
        {"Down moves on without taking the number",
         Keys("5") + KeyList{DOWN} + Keys("6") + KeyList{ENTER, ESC},
         {38, 6, 20, 42, 1, 12, 0.4, 14620}},
        {"Up from the first row wraps to the minimum wage",
         KeyList{UP} + Keys("99999") + KeyList{ENTER} + Keys("1") + KeyList{ENTER, ESC},
         {1, 1.5, 20, 42, 1, 12, 0.4, 99999}},
        {"Down from the minimum wage wraps to the first row",
         KeyList{UP, DOWN} + Keys("2") + KeyList{ENTER, ESC},
         {2, 1.5, 20, 42, 1, 12, 0.4, 14620}},
        {"a third digit before the point is not taken",
         Keys("123") + KeyList{ENTER, ESC},
         {12, 1.5, 20, 42, 1, 12, 0.4, 14620}},
        {"the minimum wage takes a lone 0",
         KeyList{UP} + Keys("0") + KeyList{ENTER, ESC},
         {38, 1.5, 20, 42, 1, 12, 0.4, 0}},
    };
    for (const EditCase& c : cases) {
        Fresh();
        Edit(c.keys);
        ExpectRates(RatesOf(session->model.taxes), c.rates, c.name);
    }
}

TEST_F(TaxEditorTest, NothingIsStoredBeforeEsc) {
    Edit(Keys("5") + KeyList{ENTER});
    ExpectRates(RatesOf(session->model.taxes), START, "script ended inside the editor");
}

TEST_F(TaxEditorTest, WindowAsPainted) {
    Edit({ESC});
    const Screen& s = frontEnd->waits.at(0);
    EXPECT_EQ(WindowRow(s, qem::WIN_TAX_RATES, 0, 1).substr(0, 45),
              "Налог на прибыль               :    38.0 %   ");
    EXPECT_EQ(WindowRow(s, qem::WIN_TAX_RATES, 6, 1).substr(0, 45),
              "Прочие налоги                  :     0.4 %   ");
    EXPECT_EQ(WindowRow(s, qem::WIN_TAX_RATES, 7, 1).substr(0, 45),
              "Размер минимальной зарплаты    : 14620.0 руб.");
    EXPECT_EQ(RowOf(s, 24),
              "F1-помощь  F3-задания  F4-история  F5-описание  F9-начало  ESC-возврат F10-выход");
    EXPECT_EQ(frontEnd->topics.at(0), "32");
    EXPECT_TRUE(Shows(ScreenNow(), "Ставки налогов") == false);  // closed
}

// At the block's start F9 only says so; the editor goes on and Esc still stores.
TEST_F(TaxEditorTest, F9OnlySaysTheStart) {
    Edit(Keys("9") + KeyList{F9, ESC});
    const auto shown = Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].ms, 2500u);
    EXPECT_TRUE(Shows(shown[0].screen, "Начало игpы."));
    EXPECT_EQ(session->blockRestartRequested, 0);
    EXPECT_NEAR(session->model.taxes.profitTaxRate, 0.38, 1e-6);  // the 9 was not taken
}

// The rates take effect in the next computed month (plan kept: 60 units at 40, no shifts).
// K' = 880, capacity 61.08, production 60; demand 42 + 14 + 21 = 77, sold 77 of 91; revenue 3080.
// VAT 20 %: net 3080 - 3080 x 0.2 / 1.2 = 2566.667; other taxes 0.4 %: 2556.4; less
// 0.5 x 15 x 60 + 120 + 900 = 1470: 1086.4 before the profit tax.
struct EffectCase {
    const char* name;
    KeyList editor;
    double profitTax;
};

TEST_F(TaxEditorTest, RatesTakeEffectInTheNextMonth) {
    const std::vector<EffectCase> cases = {
        {"start rates: 0.38 x 1086.4", {ESC}, 412.832},
        {"profit tax 0", Keys("0") + KeyList{ENTER, ESC}, 0},
        {"profit tax 50 %: 0.5 x 1086.4", Keys("50") + KeyList{ENTER, ESC}, 543.2},
        // net 3080 - 280 = 2800, 2788.8 after other taxes, 1318.8 before the tax
        {"VAT 10 %", KeyList{DOWN, DOWN} + Keys("10") + KeyList{ENTER, ESC}, 0.38 * 1318.8},
        // 2566.667 - 1470 = 1096.667 before the tax
        {"other taxes 0", KeyList{UP, UP} + Keys("0") + KeyList{ENTER, ESC},
         0.38 * (3080 - 3080 * 0.2 / 1.2 - 1470)},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Script(KeyList{F2} + c.editor + KeyList{ENTER, F2});
        RunBlocks();
        EXPECT_EQ(session->model.month.monthsInBlock, 1);
        EXPECT_NEAR(session->model.month.profitTax, c.profitTax, 0.01);
    }
}

// A new block starts from the start rates again.
TEST_F(TaxEditorTest, NewBlockResetsTheRates) {
    Edit(Keys("0") + KeyList{ENTER, ESC});
    qem::GameStartBlock(session->model);
    ExpectRates(RatesOf(session->model.taxes), START, "after the block's start");
}

}  // namespace
}  // namespace qemtest
