// The sales-plan mode played in process: the screen at entry, the cells' keys and moves, refused
// entries, the records, the run's end with and without saving, and the capacities.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "help.h"
#include "keyboard.h"
#include "klint/model/plan_history.h"

namespace klinttest {
namespace {

namespace kw = pc::keyword;
using Keys = std::vector<pctest::ScriptItem>;

const Keys PLAN{K(kw::DOWN), K(kw::ENTER)};  // from the main menu's first item
const Keys YES{K(kw::ENTER)};
const Keys NO{K(kw::RIGHT), K(kw::ENTER)};
const Keys F4{K(kw::F(4))}, F7{K(kw::F(7))}, F9{K(kw::F(9))}, F10{K(kw::F(10))};

// Window 15's cell (32 + 14m, 4 + row) is screen column 37 + 14m, row 7 + row; window 11's rows 0 to 4
// are screen rows 16 to 20; window 13's text row is screen row 12 from column 21.
constexpr int CellX(int m) {
    return 37 + 14 * m;
}
constexpr int CELL_Y = 7, COST_Y = 10, ORDERS_Y = 16, PROFIT_Y = 17, ALL_ORDERS_Y = 19, ALL_PROFIT_Y = 20;

class PlanTest : public GameTest {
protected:
    const Screen& Last() const { return frontEnd->waits.back(); }
    // The cell shown in the typing colour on a screen; -1 when none.
    static int EditedCell(const Screen& s) {
        int found = -1;
        for (int cell = 0; cell < klint::PLAN_CELLS; ++cell) {
            if (AttrOf(s, CellX(cell % 3) + 6, CELL_Y + cell / 3) == 0x3F) found = found < 0 ? cell : -2;
        }
        return found;
    }
    std::string Report() const {
        std::ifstream in("klint.pln", std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    const klint::PlanHistory& History() const { return session->model.planHistory; }
};

// Bp = 52, C = 4, every cell 20: А 0.2 sqrt 20 - 40 + 72 + 1 = 33.89 -> 33, cost 4 / 1.87 * 33 *
// (1 + 0.5^0.2) = 132.04, profit 660 - 132.04 - 40 = 487.96; В 62.72 -> 62, cost 248.07, profit
// 951.93; С 44.68 -> 44, cost 176.05, profit 663.95; all 139 orders, profit 2103.84.
TEST_F(PlanTest, ScreenAtEntry) {
    Script(PLAN);
    RunMainMenu();
    EXPECT_EQ(random.SeedsAtDraws(), std::vector<std::size_t>{0}) << "seeded before Bp";
    EXPECT_EQ(session->gameMode, klint::GameMode::Plan);
    const Screen& s = Last();
    EXPECT_EQ(RowOf(s, 0, 28, 23), " перемещение стрелками ");
    EXPECT_EQ(RowOf(s, 5, 36, 38), "рынок  А       рынок  В       рынок  С");
    EXPECT_EQ(RowOf(s, 7, 10, 20), "Цена продажи товара ");
    EXPECT_EQ(RowOf(s, 9, 10, 21), "Затраты на технологию");
    EXPECT_EQ(RowOf(s, COST_Y, 10, 23), "Затраты на производство");
    EXPECT_EQ(AttrOf(s, 10, COST_Y), 0x1D);
    EXPECT_EQ(RowOf(s, CELL_Y, CellX(0), 35), "   20.0          20.0          20.0");
    EXPECT_EQ(RowOf(s, CELL_Y + 2, CellX(0), 35), "   20.0          20.0          20.0");
    EXPECT_EQ(AttrOf(s, CellX(0) + 6, CELL_Y), 0x3F);  // price А is typed first
    EXPECT_EQ(AttrOf(s, CellX(1) + 6, CELL_Y), 0x1F);
    EXPECT_EQ(RowOf(s, COST_Y, CellX(0), 35), "  132.0         248.1         176.1");
    EXPECT_EQ(AttrOf(s, CellX(0) + 6, COST_Y), 0x1D);
    EXPECT_EQ(RowOf(s, ORDERS_Y, 9, 21), "Число заказов (спрос)");
    EXPECT_EQ(RowOf(s, ORDERS_Y, CellX(0), 37), "       33            62            44");
    EXPECT_EQ(RowOf(s, PROFIT_Y, CellX(0), 37), "    488.0         951.9         663.9");
    EXPECT_EQ(AttrOf(s, CellX(0) + 8, ORDERS_Y), 0x74);
    EXPECT_EQ(AttrOf(s, 9, ORDERS_Y), 0x71);
    EXPECT_EQ(RowOf(s, ALL_ORDERS_Y, 29, 39), "Общее число заказов (спрос)         139");
    EXPECT_EQ(RowOf(s, ALL_PROFIT_Y, 29, 39), "Суммарный прогноз прибыли        2103.8");
    EXPECT_EQ(RowOf(s, 24, 0, 42), " F1-помощь F3-задания F4-история F5-описан");
    EXPECT_EQ(ui::currentTopicKey, std::string("17"));
}

// Which cell is typed after the keys, from price А.
TEST_F(PlanTest, CellMovesByKey) {
    struct Case {
        const char* name;
        Keys keys;
        int cell;
    };
    const Keys enter{K(kw::ENTER)}, right{K(kw::RIGHT)}, left{K(kw::LEFT)}, up{K(kw::UP)}, down{K(kw::DOWN)};
    const Case cases[] = {
        {"reading order", enter + right + enter, 3},
        {"over the row's end", right + right + right + right, 4},
        {"technology С to price А", down + down + right + right + enter, 0},
        {"Left on the first cell", left, 0},
        {"Left back a row", right + right + right + left, 2},
        {"Down from technology", right + down + down + down, 1},
        {"Up on the price row", right + right + up, 2},
        {"Up a row", down + down + up, 3},
        {"an accepted value", Typed("30"), 1},
        {"Esc stays", right + Keys{K(kw::ESC)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Script(PLAN + c.keys);
        RunMainMenu();
        EXPECT_EQ(EditedCell(Last()), c.cell);
    }
}

// An accepted entry rewrites the cell and recomputes its market and the totals: price А 100
// pushes А's demand below 0 (0.89 - 200 + 73 < 0), so orders 0, cost 0, profit -40; all 106
// orders, profit 1575.88.
TEST_F(PlanTest, AcceptedEntryRecomputesItsMarket) {
    Script(PLAN + Typed("100"));
    RunMainMenu();
    const Screen& s = Last();
    EXPECT_EQ(RowOf(s, CELL_Y, CellX(0), 7), "  100.0");
    EXPECT_EQ(AttrOf(s, CellX(0) + 6, CELL_Y), 0x1F);
    EXPECT_EQ(RowOf(s, COST_Y, CellX(0), 7), "    0.0");
    EXPECT_EQ(RowOf(s, ORDERS_Y, CellX(0), 9), "        0");
    EXPECT_EQ(RowOf(s, PROFIT_Y, CellX(0), 9), "    -40.0");
    EXPECT_EQ(RowOf(s, ALL_ORDERS_Y, 59, 9), "      106");
    EXPECT_EQ(RowOf(s, ALL_PROFIT_Y, 59, 9), "   1575.9");
    EXPECT_EQ(session->model.plan.price[0], 100);
}

// The single digit 0 is taken; 0.0 and 00 are refused with the message, the old value back and the
// same cell; Enter on an empty cell moves without a change.
TEST_F(PlanTest, RefusedEntriesKeepTheOldValue) {
    Script(PLAN + Keys{K(kw::RIGHT)} + Typed("0") + Typed("0.0") + Typed("00") + Keys{K(kw::ENTER)});
    RunMainMenu();
    EXPECT_EQ(session->model.plan.price[1], 0);
    EXPECT_EQ(session->model.plan.price[2], 20);
    const std::vector<Screen> errors = ShownFor(1000);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(RowOf(errors[0], 12, 21, 34), "         Ошибка введения данных ! ");
    EXPECT_EQ(AttrOf(errors[0], 30, 12), 0x4F);
    // Back on price С with its 20.0, then marketing А.
    const auto& waits = frontEnd->waits;
    EXPECT_EQ(RowOf(waits[waits.size() - 2], CELL_Y, CellX(2), 7), "   20.0");
    EXPECT_EQ(EditedCell(waits[waits.size() - 2]), 2);
    EXPECT_EQ(EditedCell(Last()), 3);
    EXPECT_EQ(session->model.plan.price[2], 20);
}

// F4 before a record and F9 with nothing recorded: the message, then the main menu without the
// save question.
TEST_F(PlanTest, NothingRecorded) {
    Script(PLAN + F4 + F9 + YES);
    RunMainMenu();
    const std::vector<Screen> said = ShownFor(1000);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(RowOf(said[0], 12, 21, 38), "    Информация в памяти не сохранялась");
    for (const Screen& s : frontEnd->waits) EXPECT_FALSE(Shows(s, "Сохpанить pезультаты?"));
    EXPECT_TRUE(Shows(Last(), "РАЗРАБОТКА  ПЛАНА  СБЫТА"));
    EXPECT_EQ(History().slotCounter, 0);
}

// F7 records the sheet in play; F9, yes and no to saving: no drops the run's plans, yes writes the
// first of them and opens the next plan block. The main menu keeps its item for the second run.
TEST_F(PlanTest, PlanBlocksAfterNoAndYes) {
    Script(PLAN + F7 + Typed("25") + F7 + F9 + Keys{K(kw::ESC)} + YES + NO);
    RunMainMenu();
    const std::vector<Screen> said = ShownFor(1000);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(RowOf(said[0], 12, 21, 38), "     Текущие данные записаны в историю");
    EXPECT_EQ(frontEnd->Bells(), 1) << "Esc at the save question";
    EXPECT_EQ(History().slotCounter, 0);
    EXPECT_EQ(History().block, 1);
    EXPECT_FALSE(std::filesystem::exists("klint.pln"));

    Fresh();
    Script(PLAN + F7 + Typed("25") + F7 + F9 + YES + YES + YES /* klint.pln ? */ + Keys{K(kw::ENTER)} + F7 +
           F9 + YES + YES);
    RunMainMenu();
    EXPECT_EQ(History().block, 3);
    EXPECT_EQ(History().slotCounter, 3);
    EXPECT_EQ(History().blockStartTable[2], 2);
    EXPECT_EQ(History().blockStartTable[3], 3);
    const std::string report = Report();
    // Each run's first plan: price А 20 in both, not the 25 of the first run's second plan.
    const auto count = [&report](const std::string& what) {
        int n = 0;
        for (auto p = report.find(what); p != std::string::npos; p = report.find(what, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count(std::string(66, '-') + "\n"), 2);
    EXPECT_EQ(count("  цена    р.А ->                20.0"), 2);
    EXPECT_EQ(count("25.0"), 0);
    int names = 0;
    for (const Screen& s : frontEnd->waits) names += Shows(s, "Результаты планирования записать") ? 1 : 0;
    EXPECT_EQ(names, 1) << "the second run without the dialog";
}

// A run holds 300 plans: F7 on a full run rings, says so and records nothing.
TEST_F(PlanTest, FullRunRefusesTheRecord) {
    Keys keys = PLAN;
    for (int i = 0; i <= klint::PLAN_MAX_TURNS; ++i) keys = keys + F7;
    Script(keys);
    RunMainMenu();
    EXPECT_EQ(History().runTurns, klint::PLAN_MAX_TURNS);
    EXPECT_EQ(History().slotCounter, klint::PLAN_MAX_TURNS);
    const std::vector<Screen> full = ShownFor(2000);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(RowOf(full[0], 12, 21, 39), "  Записано 300 планов: больше нет места");
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_EQ(ShownFor(1000).size(), static_cast<std::size_t>(klint::PLAN_MAX_TURNS));
}

// Twenty plan blocks kept: the 21st run is reported when saved, then dropped with a message.
TEST_F(PlanTest, BlockBeyondTheHistory) {
    klint::PlanHistory& h = session->model.planHistory;
    h.block = klint::PLAN_LAST_BLOCK;
    h.blockStartTable[klint::PLAN_LAST_BLOCK] = 6000;
    h.slotCounter = 6000;
    Script(PLAN + F7 + F7 + F9 + YES + YES + YES);
    RunMainMenu();
    EXPECT_NE(Report().find("Результаты игры за одну партию"), std::string::npos);
    const std::vector<Screen> said = ShownFor(2000);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(RowOf(said[0], 8, 26, 26), "  В истории уже 20 блоков:");
    EXPECT_EQ(RowOf(said[0], 9, 26, 27), "  этот блок в нее не вошел.");
    EXPECT_EQ(h.block, klint::PLAN_LAST_BLOCK);
    EXPECT_EQ(h.slotCounter, 6000);
    EXPECT_EQ(h.runTurns, 0);
    EXPECT_TRUE(Shows(Last(), "РАЗРАБОТКА  ПЛАНА  СБЫТА"));
}

// F10 in the plan mode asks to save only when the run has a record; yes writes the plan report.
TEST_F(PlanTest, ExitAsksToSaveARecordedRun) {
    Script(PLAN + F10 + YES);
    RunMainMenu();
    EXPECT_TRUE(programEnded);
    for (const Screen& s : frontEnd->waits) EXPECT_FALSE(Shows(s, "Сохранить результаты ?"));
    EXPECT_FALSE(std::filesystem::exists("klint.pln"));

    Fresh();
    Script(PLAN + F7 + F10 + YES + YES + YES);
    RunMainMenu();
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(exitCode, 0);
    bool asked = false;
    for (const Screen& s : frontEnd->waits) asked = asked || Shows(s, "Сохранить результаты ?");
    EXPECT_TRUE(asked);
    EXPECT_NE(Report().find("Результаты игры за одну партию"), std::string::npos);
}

}  // namespace
}  // namespace klinttest
