// The forecast mode on a Session: the parameter fields' keys and the formula window, the
// calculation keys, each way a forecast ends, the capacity's refusal and the histories' keys.
#include "dorv/forecast_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dorv/firm_screens.h"
#include "dorv/model/forecast_history.h"
#include "dorv/screens.h"
#include "game_fixture.h"
#include "keyboard.h"

namespace dorvtest {
namespace {

namespace kw = pc::keyword;
using Keys = std::vector<pctest::ScriptItem>;

Keys Typed(const char* text) {
    return pctest::Keys(text);
}

constexpr const char* OUT_OF_RANGE = "    Число  ВНЕ  допустимого";
constexpr const char* NO_HISTORY = "В истории нет информации";

// Window 7 (formulas, no frame) inside from (19, 3); window 3 (result) from (21, 18).
constexpr int FORMULA_X = 19, FORMULA_Y = 3;

class ForecastScreens : public GameTest {
protected:
    // A visit from the start menu with the linear model (Enter on the model menu), then the keys.
    void Visit(Keys keys) {
        session->forecastFromStartMenu = 1;
        Script(Keys{K(kw::ENTER)} + keys);
        try {
            dorv::ForecastModeRun(*session);
        } catch (const pctest::ScriptEnded&) {
        } catch (const ProgramEnded&) {
        }
    }

    const dorv::ForecastEntry& Entry() const {
        const dorv::ForecastState& f = session->model.forecast;
        return f.table[static_cast<std::size_t>(f.index)];
    }

    int ShownWith(const char* text) const {
        int n = 0;
        for (const auto& d : frontEnd->delays) {
            for (int y = 0; y < 25; ++y) {
                if (RowOf(d.screen, y).find(text) != std::string::npos) {
                    ++n;
                    break;
                }
            }
        }
        return n;
    }
};

// The four fields: their limits, a lone "0", Up and Down, Enter on an empty field, F2 and F8 with
// a parameter still 0.
TEST_F(ForecastScreens, ParameterFieldKeys) {
    const auto enter = K(kw::ENTER);
    struct Case {
        const char* name;
        Keys keys;
        float a1, a2, b1, sb;
        int16_t field;
        int outOfRange;
    };
    const std::vector<Case> cases = {
        {"A1 2.5", Typed("2.5") + Keys{enter}, 2.5f, 0, 0, 0, 2, 0},
        {"A1 9999.9", Typed("9999.9") + Keys{enter}, 9999.9f, 0, 0, 0, 2, 0},
        {"A1 a lone 0: refused silently", Typed("0") + Keys{enter}, 0, 0, 0, 0, 1, 0},
        {"A1 0.5", Typed("0.5") + Keys{enter}, 0.5f, 0, 0, 0, 2, 0},
        {"B1 99: refused with the message", Keys{enter, enter} + Typed("99") + Keys{enter}, 0, 0, 0, 0, 3, 1},
        {"B1 100", Keys{enter, enter} + Typed("100") + Keys{enter}, 0, 0, 100, 0, 4, 0},
        {"B1 9999", Keys{enter, enter} + Typed("9999") + Keys{enter}, 0, 0, 9999, 0, 4, 0},
        {"Sb 999.9, then A1", Keys{K(kw::UP)} + Typed("999.9") + Keys{enter}, 0, 0, 0, 999.9f, 1, 0},
        {"Up from A1: Sb", Keys{K(kw::UP)}, 0, 0, 0, 0, 4, 0},
        {"Down from Sb: A1", Keys{K(kw::UP), K(kw::DOWN)}, 0, 0, 0, 0, 1, 0},
        {"Enter on an empty field: the next", Keys{enter}, 0, 0, 0, 0, 2, 0},
        {"F2 in a field whose value is 0: the field again", Keys{K(kw::F(2))}, 0, 0, 0, 0, 1, 0},
        {"F8 with the other parameters 0: nothing", Typed("2") + Keys{enter, K(kw::UP), K(kw::F(8))}, 2, 0, 0,
         0, 1, 0},
        {"a letter and Esc are not typed", Keys{K(0x1E61), K(kw::ESC)} + Typed("3") + Keys{enter}, 3, 0, 0, 0,
         2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Visit(c.keys);
        EXPECT_TRUE(frontEnd->Finished());
        EXPECT_FLOAT_EQ(Entry().a1, c.a1);
        EXPECT_FLOAT_EQ(Entry().a2, c.a2);
        EXPECT_FLOAT_EQ(Entry().b1, c.b1);
        EXPECT_FLOAT_EQ(session->model.forecast.sb, c.sb);
        EXPECT_EQ(session->forecastField, c.field);
        EXPECT_EQ(ShownWith(OUT_OF_RANGE), c.outOfRange);
        EXPECT_EQ(session->model.forecast.slot, 0) << "no forecast";
    }
}

// The typed text goes into the formulas after six blanks: A1 at (23, 1) linear, (24, 1) nonlinear;
// B1 at (39, 1) linear, blanks at (32, 1) and the text at (33, 1) nonlinear; A2 (23, 2), Sb (39, 2).
TEST_F(ForecastScreens, TypedTextInTheFormulaWindow) {
    struct Case {
        const char* name;
        Keys model;
        std::string row1, row2;
    };
    const Keys typed = Typed("12.5") + Keys{K(kw::ENTER)} + Typed("3") + Keys{K(kw::ENTER)} + Typed("400") +
                       Keys{K(kw::ENTER)} + Typed("7") + Keys{K(kw::ENTER)};
    const Case cases[] = {
        {"linear",
         {},
         "   \x91\x8f\x90\x8e\x91     SP(t) = - 12.5  *C(t)  +  400     ",
         "\x8f\x90\x85\x84\x8b\x8e\x86\x85\x8d\x88\x85  PR(t) =   3     *[C(t-1) -7     ]"},
        {"nonlinear",
         {K(kw::DOWN)},
         "   \x91\x8f\x90\x8e\x91     SP(t) = F( 12.5  ,  400  , C(t) )",
         "\x8f\x90\x85\x84\x8b\x8e\x86\x85\x8d\x88\x85  PR(t) =   3     *[C(t-1) -7     ]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        session->forecastFromStartMenu = 1;
        Script(c.model + Keys{K(kw::ENTER)} + typed);
        try {
            dorv::ForecastModeRun(*session);
        } catch (const pctest::ScriptEnded&) {
        }
        const Screen& now = frontEnd->waits.back();
        EXPECT_EQ(RowOf(now, FORMULA_Y + 1, FORMULA_X, static_cast<int>(c.row1.size())), c.row1);
        EXPECT_EQ(RowOf(now, FORMULA_Y + 2, FORMULA_X, static_cast<int>(c.row2.size())), c.row2);
        EXPECT_EQ(AttrOf(now, FORMULA_X + 23, FORMULA_Y + 2), 0x1E);
    }
}

// Each end of a forecast: the notice, nothing recorded and the parameters kept; or the panel.
TEST_F(ForecastScreens, EndsOfAForecast) {
    struct Case {
        const char* name;
        dorv::ForecastEntry entry;
        float sb;
        int16_t model, method;
        Keys keys;  // in the graphics
        const char* notice;
        int16_t slot;
        float profit;
    };
    const Case cases[] = {
        // p0 = 100 / 2 = 50 below Sb 60.
        {"B1 / A1 below Sb", {2, 1, 100}, 60, 0, 0, {}, "ДОРВАЛЬ НЕВОЗМОЖНО !", 0, 0},
        // Linear A1 1, A2 3: the cobweb swings wider until the price passes p0.
        {"a cobweb with A2 above A1", {1, 3, 100}, 10, 0, 1, {}, "НЕ СХОДИТСЯ !", 0, 0},
        // Nonlinear A1 4, A2 50, B1 400, Sb 20: the second price falls below Sb.
        {"a nonlinear cobweb below Sb", {4, 50, 400}, 20, 1, 1, {}, "НЕ СХОДИТСЯ !", 0, 0},
        // A1 = A2: the sixth pass ends it.
        {"A1 equal to A2", {2, 2, 100}, 10, 0, 1, {}, "НЕ СХОДИТСЯ !", 0, 0},
        // Linear A1 1000, A2 999, B1 9999, Sb 1: the swing shrinks by 0.999 a pass, so the process
        // polls the keyboard long enough for the key to come.
        {"Esc in a cobweb", {1000, 999, 9999}, 1, 0, 1, {K(kw::ESC)}, "БЫЛ  ПРЕРВАН !", 0, 0},
        // Linear A1 100, A2 9999, B1 1000, Sb 9.95: p0 - Sb = 0.05; the equilibrium
        // (1000 + 99490.05) / 10099 = 9.9505 has D = 4.95, 4 deals, and no profit (else 0.002).
        {"p0 - Sb below 0.1", {100, 9999, 1000}, 9.95f, 0, 0, {K(kw::SPACE)}, nullptr, 1, 0},
        // Linear 1, 2, 100, 10: 40 at once, 60 deals, profit 1800.
        {"found", {1, 2, 100}, 10, 0, 1, {K(kw::SPACE)}, nullptr, 1, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        dorv::ForecastState& f = session->model.forecast;
        f.index = 2;  // a forecast made before in this visit
        f.table[1] = {9, 9, 900};
        f.table[2] = c.entry;
        f.sb = c.sb;
        session->model.firm.demandModel = c.model;
        session->forecastMethod = c.method;
        session->processResult = dorv::PROCESS_FOUND;
        Script(c.keys);
        dorv::ForecastComputeTurn(*session);
        EXPECT_TRUE(frontEnd->Finished());
        EXPECT_EQ(f.slot, c.slot);
        EXPECT_FLOAT_EQ(f.profit, c.profit);
        if (c.notice != nullptr) {
            EXPECT_EQ(ShownWith(c.notice), 1);
            // The next pass copies entry 1 back: the failed parameters.
            EXPECT_FLOAT_EQ(f.table[1].a1, c.entry.a1);
            EXPECT_FLOAT_EQ(f.table[1].b1, c.entry.b1);
            EXPECT_EQ(f.index, 2);
        } else {
            EXPECT_EQ(f.index, 3);
            EXPECT_GT(f.table[2].deals, 0);
            EXPECT_EQ(f.inBlock[1], 1);
        }
    }
}

// Ctrl-Z between the cobweb's passes switches the tones on for the rest of the run: the steps sound
// and so does the falling tune after Esc. The slow cobweb of A1 1000, A2 999 polls long enough.
TEST_F(ForecastScreens, CtrlZSwitchesTheTones) {
    dorv::ForecastState& f = session->model.forecast;
    f.index = 1;
    f.table[1] = {1000, 999, 9999};
    f.sb = 1;
    session->model.firm.demandModel = 0;
    session->forecastMethod = 1;
    Script({K(kw::CTRL_Z), K(kw::ESC)});
    dorv::ForecastComputeTurn(*session);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(session->soundEnabled, 1);
    EXPECT_EQ(session->processResult, dorv::PROCESS_BROKEN_OFF);
    const std::vector<unsigned>& tones = frontEnd->Tones();
    ASSERT_FALSE(tones.empty());
    EXPECT_NE(std::find(tones.begin(), tones.end(), 20u), tones.end()) << "the falling tune's last tone";
    // The steps' tones rise by 20 Hz a pass from 300; the tune stays at 300 and below.
    EXPECT_NE(std::find_if(tones.begin(), tones.end(), [](unsigned t) { return t > 300; }), tones.end())
        << "a step's tone";
    EXPECT_EQ(f.slot, 0);
}

// At the capacity F2 and F8 are refused with the message; the forecasts so far stay.
TEST_F(ForecastScreens, FullHistoryRefusesTheCalculation) {
    session->model.forecast.slot = dorv::FORECAST_LAST_SLOT;
    const Keys params = Typed("1") + Keys{K(kw::ENTER)} + Typed("2") + Keys{K(kw::ENTER)} + Typed("100") +
                        Keys{K(kw::ENTER)} + Typed("10") + Keys{K(kw::ENTER)};
    Visit(params + Keys{K(kw::F(2)), K(kw::F(8))});
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(ShownWith(dorv::FORECAST_MSG_FULL_1), 2);
    EXPECT_EQ(session->model.forecast.slot, dorv::FORECAST_LAST_SLOT);
}

// F4 on a block without forecasts and Ctrl-F4 without a firm block: the no-history notice; F4
// after a forecast: the table of the block in play.
TEST_F(ForecastScreens, HistoriesFromTheForecastMode) {
    Visit({K(kw::F(4)), K(kw::CtrlF(4))});
    EXPECT_EQ(ShownWith(NO_HISTORY), 2);

    Fresh();
    const Keys params = Typed("1") + Keys{K(kw::ENTER)} + Typed("2") + Keys{K(kw::ENTER)} + Typed("100") +
                        Keys{K(kw::ENTER)} + Typed("10") + Keys{K(kw::ENTER)};
    Visit(params + Keys{K(kw::F(8)), K(kw::SPACE), K(kw::F(4))});
    const Screen& table = frontEnd->waits.back();
    EXPECT_NE(RowOf(table, 8).find("NN:         1"), std::string::npos) << RowOf(table, 8);
    EXPECT_NE(RowOf(table, 13).find("40.0"), std::string::npos) << RowOf(table, 13);
    EXPECT_NE(RowOf(table, 15).find("1800.0"), std::string::npos) << RowOf(table, 15);
}

// The firm mode's Ctrl-F4: the last completed forecast block, or the notice.
TEST_F(ForecastScreens, ForecastHistoryFromTheFirmMode) {
    Script({});
    dorv::FirmShowForecastHistory(*session);
    EXPECT_EQ(ShownWith(NO_HISTORY), 1);

    Fresh();
    dorv::ForecastState& f = session->model.forecast;
    f.index = 1;
    f.table[1] = {1, 2, 100};
    f.sb = 10;
    f.profit = 1800;
    f.table[1].price = 40;
    f.table[1].deals = 60;
    dorv::ForecastRecord(f, 0);
    dorv::ForecastBlockSave(f);
    Script({K(kw::ESC)});
    dorv::FirmShowForecastHistory(*session);
    const Screen& table = frontEnd->waits.back();
    EXPECT_NE(RowOf(table, 0).find("(блок N:1  )"), std::string::npos) << RowOf(table, 0);
    EXPECT_NE(RowOf(table, 13).find("40.0"), std::string::npos) << RowOf(table, 13);
}

}  // namespace
}  // namespace dorvtest
