// The firm mode's screens on a Session: the plan form's keys and its preview, the turn's results
// beside the turn before, the refused turn, the block's end and the firm history's pages.
#include "dorv/firm_screens.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chart.h"
#include "dorv/model/firm_turn.h"
#include "game_fixture.h"
#include "help.h"
#include "keyboard.h"

namespace dorvtest {
namespace {

namespace kw = pc::keyword;
using Keys = std::vector<pctest::ScriptItem>;

Keys Typed(const char* text) {
    return pctest::Keys(text);
}

constexpr const char* OUT_OF_RANGE = "    Число  ВНЕ  допустимого";

// Screen places: window 9 (plan form) inside from (17, 4), window 13 (preview) from (12, 15),
// window 18 (results) from (16, 11), window 19 (demand) from (21, 3), window 6 (history) from (1, 1).
constexpr int PRICE_X = 53, PRICE_Y = 7, OUTPUT_Y = 9;
constexpr int PREVIEW_X = 54, PREVIEW_Y = 16;
constexpr int PANEL_X = 18, PANEL_Y = 11, PANEL_WIDTH = 42;
constexpr int HISTORY_NUMBERS_Y = 7, HISTORY_VALUES_X = 27;

class FirmScreens : public GameTest {
protected:
    // The plan form of a new block; nothing when the keys ran out inside it.
    std::optional<dorv::PlanOutcome> Plan(Keys keys) {
        dorv::FirmModeStart(session->model.firm);
        Script(std::move(keys));
        try {
            return dorv::FirmEnterPlan(*session);
        } catch (const pctest::ScriptEnded&) {
            return std::nullopt;
        }
    }

    // Turns closed straight into the history, each of its (price, output), noise 15.
    void PlayTurns(const std::vector<std::pair<float, float>>& plans) {
        dorv::FirmState& f = session->model.firm;
        for (const auto& [price, output] : plans) {
            f.enteredPrice = price;
            f.enteredOutput = output;
            pctest::ScriptedRandom noise{16384};
            ASSERT_EQ(dorv::FirmComputeTurn(f, noise), dorv::FirmTurnOutcome::computed);
            ASSERT_TRUE(dorv::FirmCloseTurn(f, session->model.firmHistory));
            ASSERT_EQ(dorv::FirmSettleTurn(f), dorv::FirmTurnEnd::solvent);
        }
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

// Limits 1 .. 1000 and 0 .. 3000, output 0 only as a lone "0", Enter on an empty field, Up, Down
// and the keys that leave the form or keep it.
TEST_F(FirmScreens, PlanFieldKeys) {
    const auto enter = K(kw::ENTER);
    const auto f2 = K(kw::F(2));
    struct Case {
        const char* name;
        Keys keys;
        std::optional<dorv::PlanOutcome> outcome;
        float price, output;
        int outOfRange;
    };
    const std::vector<Case> cases = {
        {"F2 at once: the first plan 0, 0", {f2}, dorv::PlanOutcome::Accepted, 0, 0, 0},
        {"price and output", Typed("10") + Keys{enter} + Typed("1000") + Keys{enter, f2},
         dorv::PlanOutcome::Accepted, 10, 1000, 0},
        {"price 1", Typed("1") + Keys{enter, f2}, dorv::PlanOutcome::Accepted, 1, 0, 0},
        {"price 1000", Typed("1000") + Keys{enter, f2}, dorv::PlanOutcome::Accepted, 1000, 0, 0},
        {"price 12.5", Typed("12.5") + Keys{enter, f2}, dorv::PlanOutcome::Accepted, 12.5f, 0, 0},
        {"price 0", Typed("0") + Keys{enter, f2}, dorv::PlanOutcome::Accepted, 0, 0, 1},
        {"price 1001", Typed("1001") + Keys{enter, f2}, dorv::PlanOutcome::Accepted, 0, 0, 1},
        {"F2 in the output field after typing the price", Typed("7") + Keys{enter, f2},
         dorv::PlanOutcome::Accepted, 7, 0, 0},
        {"output 0 typed alone",
         Keys{enter} + Typed("500") + Keys{enter, K(kw::DOWN)} + Typed("0") + Keys{enter, f2},
         dorv::PlanOutcome::Accepted, 0, 0, 0},
        {"output 00", Keys{enter} + Typed("500") + Keys{enter, K(kw::DOWN)} + Typed("00") + Keys{enter, f2},
         dorv::PlanOutcome::Accepted, 0, 500, 1},
        {"output 3000", Keys{enter} + Typed("3000") + Keys{enter, f2}, dorv::PlanOutcome::Accepted, 0, 3000,
         0},
        {"output 3001", Keys{enter} + Typed("3001") + Keys{enter, f2}, dorv::PlanOutcome::Accepted, 0, 0, 1},
        {"Up: the output field", Keys{K(kw::UP)} + Typed("7") + Keys{enter, f2}, dorv::PlanOutcome::Accepted,
         0, 7, 0},
        {"Down and Down: the price field again",
         Keys{K(kw::DOWN), K(kw::DOWN)} + Typed("7") + Keys{enter, f2}, dorv::PlanOutcome::Accepted, 7, 0, 0},
        {"F9 and ДА without a turn: no save question",
         {K(kw::F(9)), enter},
         dorv::PlanOutcome::BlockEnded,
         0,
         0,
         0},
        {"F9 and НЕТ: the form again",
         {K(kw::F(9)), K(kw::RIGHT), enter, f2},
         dorv::PlanOutcome::Accepted,
         0,
         0,
         0},
        {"F4 before the first turn, F7, F8: the field again",
         {K(kw::F(4)), K(kw::F(7)), K(kw::F(8)), f2},
         dorv::PlanOutcome::Accepted,
         0,
         0,
         0},
        {"Enter only moves between the fields", {enter, enter}, std::nullopt, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const std::optional<dorv::PlanOutcome> outcome = Plan(c.keys);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_TRUE(frontEnd->Finished());
        const dorv::FirmState& f = session->model.firm;
        EXPECT_FLOAT_EQ(f.price, c.price);
        EXPECT_FLOAT_EQ(f.output, c.output);
        if (outcome == dorv::PlanOutcome::Accepted) {
            EXPECT_FLOAT_EQ(f.enteredPrice, c.price);
            EXPECT_FLOAT_EQ(f.enteredOutput, c.output);
        }
        EXPECT_EQ(ShownWith(OUT_OF_RANGE), c.outOfRange);
        EXPECT_EQ(ShownWith("В истории нет информации"), 0);
        EXPECT_EQ(f.turnsInBlock, 0);
    }
}

// The form's values and the preview: C(1000) = 41487 x 1000^0.4 / 160 = 4109.529; 200 units of
// stock carried add to the sales but not to the costs: 1200 x 10 - 4109.529 = 7890.471.
TEST_F(FirmScreens, PlanFormAndPreview) {
    dorv::FirmModeStart(session->model.firm);
    session->model.firm.stockStart = 200;
    Script(Typed("10") + Keys{K(kw::ENTER)} + Typed("1000") + Keys{K(kw::ENTER)});
    try {
        dorv::FirmEnterPlan(*session);
    } catch (const pctest::ScriptEnded&) {
    }
    const Screen& first = frontEnd->waits.front();
    EXPECT_EQ(RowOf(first, 4, 17, 42), "    ПРОИЗВОДСТВЕННАЯ  МОЩНОСТЬ  :     3000");
    EXPECT_EQ(RowOf(first, PRICE_Y, 17, 43), "   цена продажи                 :       0.0");
    EXPECT_EQ(RowOf(first, OUTPUT_Y, 17, 43), "   объем производства продукции :         0");
    EXPECT_EQ(RowOf(first, PREVIEW_Y, PREVIEW_X, 7), "    200");
    EXPECT_EQ(RowOf(first, PREVIEW_Y + 1, PREVIEW_X, 7), "    0.0");
    EXPECT_EQ(RowOf(first, PREVIEW_Y + 2, PREVIEW_X, 7), "    0.0");
    EXPECT_EQ(AttrOf(first, PREVIEW_X + 6, PREVIEW_Y), 0x1E);

    const Screen& last = frontEnd->waits.back();
    EXPECT_EQ(RowOf(last, 15, 12, 14), "      П Л А Н ");
    EXPECT_EQ(RowOf(last, PRICE_Y, PRICE_X, 7), "   10.0");
    EXPECT_EQ(RowOf(last, OUTPUT_Y, PRICE_X, 7), "   1000");
    EXPECT_EQ(RowOf(last, PREVIEW_Y, 12, 49), "   с учетом запаса          Сбыт    :        1200");
    EXPECT_EQ(RowOf(last, PREVIEW_Y + 1, PREVIEW_X, 7), " 4109.5");
    EXPECT_EQ(RowOf(last, PREVIEW_Y + 2, PREVIEW_X, 7), " 7890.5");
    EXPECT_EQ(session->planField, 0);  // back in the price field
}

// Turn 1 (p 10, Q 1000, noise 15): demand 200^2 / 5030 x 15.15^2 = 1825.2286, sold whole, costs
// 4109.529, profit 5890.471, cash 6390.471, share 54.7877. Turn 2 by F2 (noise 0): A 202, B 5060,
// 8.064032 x 15.049505^2 - 15 = 1811.3998, share 55.2059, cash 12280.942.
TEST_F(FirmScreens, TurnResultsBesideTheTurnBefore) {
    Script(Typed("10") + Keys{K(kw::ENTER)} + Typed("1000") + Keys{K(kw::ENTER), K(kw::F(2)), K(kw::F(2))});
    RunFirmMode({16384, 0});
    ASSERT_GE(frontEnd->waits.size(), 2u);
    const std::vector<std::string> turn1 = {
        "Партия игры            :       1        0 ", "Цена продукции         :    10.0      0.0 ",
        "Производство продукции :  1000.0      0.0 ", "На складе              :       0        0 ",
        "Сбыт продукции         :    1000        0 ", "Процент реализации     :   100.0      0.0 ",
        "Затраты                :  4109.5      0.0 ", "Прибыль                :  5890.5      0.0 ",
        "Наличность             :  6390.5    500.0 ", "Доля рынка, %          :    54.8      0.0 ",
    };
    const std::vector<std::string> turn2 = {
        "Партия игры            :       2        1 ", "Цена продукции         :    10.0     10.0 ",
        "Производство продукции :  1000.0   1000.0 ", "На складе              :       0        0 ",
        "Сбыт продукции         :    1000     1000 ", "Процент реализации     :   100.0    100.0 ",
        "Затраты                :  4109.5   4109.5 ", "Прибыль                :  5890.5   5890.5 ",
        "Наличность             : 12280.9   6390.5 ", "Доля рынка, %          :    55.2     54.8 ",
    };
    const Screen& one = frontEnd->waits[frontEnd->waits.size() - 2];
    const Screen& two = frontEnd->waits.back();
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(RowOf(one, PANEL_Y + row, PANEL_X, PANEL_WIDTH), turn1[static_cast<std::size_t>(row)]);
        EXPECT_EQ(RowOf(two, PANEL_Y + row, PANEL_X, PANEL_WIDTH), turn2[static_cast<std::size_t>(row)]);
    }
    EXPECT_EQ(AttrOf(one, PANEL_X, PANEL_Y), 0x5E);
    EXPECT_EQ(RowOf(one, 4, 31, 14), "СПРОС :  1825 ");
    EXPECT_EQ(RowOf(two, 4, 31, 14), "СПРОС :  1811 ");
    EXPECT_EQ(AttrOf(one, 31, 4), 0x1E);
    EXPECT_STREQ(ui::currentTopicKey, "11");
    // Each turn adds its profit to the cash once.
    EXPECT_FLOAT_EQ(session->model.firm.cash, 12280.942f);
    EXPECT_EQ(session->model.firm.turnsInBlock, 2);
    EXPECT_EQ(frontEnd->Bells(), 0);
}

// Keys between turns that do nothing ring the bell; F9 answered НЕТ keeps the block running; F6
// opens the plan form, whose F4 shows the history once a turn has been played.
TEST_F(FirmScreens, OtherKeysBetweenTurns) {
    Script({K(kw::F(2)), K(kw::F(8)), K(kw::F(9)), K(kw::RIGHT), K(kw::ENTER), K(kw::F(2)), K(kw::F(6)),
            K(kw::F(4)), K(kw::ESC), K(kw::F(2)), K(kw::F(4))});
    RunFirmMode({16384});
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_EQ(session->model.firm.turnsInBlock, 3);
    const auto& w = frontEnd->waits;
    ASSERT_EQ(w.size(), 12u);
    EXPECT_EQ(RowOf(w[7], 4, 17, 42), "    ПРОИЗВОДСТВЕННАЯ  МОЩНОСТЬ  :     3000");  // F6: the plan form
    EXPECT_EQ(RowOf(w[8], 0, 14, 10), "Результаты");                                  // its F4: the history
    EXPECT_EQ(RowOf(w[8], 7, 27, 16), "       1       2");
    EXPECT_EQ(RowOf(w[9], 4, 17, 42), RowOf(w[7], 4, 17, 42));       // the form again
    EXPECT_EQ(RowOf(w[11], 7, 27, 24), "       1       2       3");  // F4 between turns
}

// With the history full the turn is refused before anything is computed: the message, no panel,
// and F9 ends the block (no turn to save).
TEST_F(FirmScreens, TurnRefusedWhenTheHistoryIsFull) {
    session->model.firm.turnSlot = dorv::FIRM_LAST_SLOT;
    Script({K(kw::F(2)), K(kw::F(9)), K(kw::ENTER)});
    RunFirmMode({16384});
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(ShownWith(" Таблица истории заполнена."), 1);
    EXPECT_EQ(ShownWith(" Закончите блок клавишей F9."), 1);
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_EQ(random->DrawCount(), 0u);
    EXPECT_EQ(session->model.firm.turnSlot, dorv::FIRM_LAST_SLOT);
    EXPECT_EQ(session->model.firm.turnsInBlock, 0);
    const Screen& between = frontEnd->waits.at(1);
    EXPECT_EQ(RowOf(between, PANEL_Y, PANEL_X, 11).find("Партия"), std::string::npos);
}

// НЕТ to saving gives the block's slots back; anything but ДА or НЕТ rings and asks again.
// Block 1 of two turns: slots 1, 2 given back, T[2] = T[1] = 0, firmTurns -1. Block 2 after a saved
// block 1 of two turns (T[2] = 2, slot 3 empty): slots 4, 5 given back, turnSlot 3, T[3] = 3.
TEST_F(FirmScreens, BlockEndDiscarding) {
    struct Case {
        const char* name;
        int16_t block;
        Keys keys;
        int bells;
        int16_t turnSlot, entry, firmTurns;
    };
    const std::vector<Case> cases = {
        {"block 1, НЕТ", 1, {K(kw::RIGHT), K(kw::ENTER)}, 0, 0, 0, -1},
        {"block 1, Esc then НЕТ", 1, {K(kw::ESC), K(kw::RIGHT), K(kw::ENTER)}, 1, 0, 0, -1},
        {"block 2, НЕТ", 2, {K(kw::RIGHT), K(kw::ENTER)}, 0, 3, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        dorv::FirmState& f = session->model.firm;
        dorv::FirmModeStart(f);
        if (c.block == 2) {
            PlayTurns({{10, 500}, {12, 500}});
            ASSERT_TRUE(dorv::FirmBlockSave(f));
            dorv::FirmModeStart(f);
        }
        PlayTurns({{10, 500}, {12, 500}});
        Script(c.keys);
        dorv::BlockEnd(*session);
        EXPECT_TRUE(frontEnd->Finished());
        EXPECT_EQ(RowOf(frontEnd->waits.front(), 12, 27, 25), "   Сохpанить pезультаты? ");
        EXPECT_STREQ(ui::currentTopicKey, "12");
        EXPECT_EQ(frontEnd->Bells(), c.bells);
        EXPECT_EQ(f.turnSlot, c.turnSlot);
        EXPECT_EQ(f.blockTable[static_cast<std::size_t>(c.block + 1)], c.entry);
        EXPECT_EQ(f.firmTurns, c.firmTurns);
        EXPECT_EQ(f.turnsInBlock, 0);
        EXPECT_EQ(f.currentBlock, c.block);
    }
}

// Seven turns: the first page shows turns 1 - 6, Right turns 2 - 7, Left back to 1 - 6; the first
// turn has no elasticity or capacity estimate.
TEST_F(FirmScreens, HistoryPagesOfSevenTurns) {
    dorv::FirmModeStart(session->model.firm);
    PlayTurns({{10, 500}, {12, 500}, {11, 500}, {10, 500}, {12, 500}, {11, 500}, {10, 500}});
    Script({K(kw::RIGHT), K(kw::LEFT), K(kw::ESC)});
    dorv::HistoryShowTable(*session);
    EXPECT_TRUE(frontEnd->Finished());
    ASSERT_EQ(frontEnd->waits.size(), 3u);
    const std::string first = "       1       2       3       4       5       6 ";
    EXPECT_EQ(RowOf(frontEnd->waits[0], HISTORY_NUMBERS_Y, HISTORY_VALUES_X, 49), first);
    EXPECT_EQ(RowOf(frontEnd->waits[1], HISTORY_NUMBERS_Y, HISTORY_VALUES_X, 49),
              "       2       3       4       5       6       7 ");
    EXPECT_EQ(RowOf(frontEnd->waits[2], HISTORY_NUMBERS_Y, HISTORY_VALUES_X, 49), first);
    EXPECT_EQ(RowOf(frontEnd->waits[0], HISTORY_NUMBERS_Y, 13, 15), "         NN:   ");
    EXPECT_EQ(RowOf(frontEnd->waits[0], 0, 61, 1), "1");  // in the title's gap
    for (int row : {18, 19, 20}) {                        // A1, A2, B1 of turn 1
        EXPECT_EQ(RowOf(frontEnd->waits[0], row, HISTORY_VALUES_X, 8), "      - ") << row;
    }
    // Price of turn 7 on the second page, last column.
    EXPECT_EQ(RowOf(frontEnd->waits[1], 9, HISTORY_VALUES_X + 40, 8), "    10.0");
    EXPECT_EQ(RowOf(frontEnd->waits[0], 3, 23, 30), "    НЕЛИНЕЙНАЯ  МОДЕЛЬ  СПРОСА");
}

// One turn cannot be graphed: the notice for 1000 ms, then the table again.
TEST_F(FirmScreens, HistoryOfOneTurnHasNoGraph) {
    dorv::FirmModeStart(session->model.firm);
    PlayTurns({{10, 500}});
    Script({K(kw::F(6)), K(kw::F(7)), K(kw::ESC)});
    dorv::HistoryShowTable(*session);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(ShownWith("  Недостаточно точек для графика "), 2);
    EXPECT_EQ(frontEnd->waits[1], frontEnd->waits[0]);
}

// A block without turns shows the no-history notice instead of the table.
TEST_F(FirmScreens, HistoryOfABlockWithoutTurns) {
    dorv::FirmModeStart(session->model.firm);
    Script({});
    dorv::HistoryShowTable(*session);
    EXPECT_EQ(ShownWith("     В истории нет информации"), 1);
    EXPECT_TRUE(frontEnd->waits.empty());
}

// F6 from the table: the picker over the captions, the one-window graph of three turns (turn step
// (489 - 25) / 2 = 232), any key back to the table as it was.
TEST_F(FirmScreens, HistoryGraphFromTheTable) {
    dorv::FirmModeStart(session->model.firm);
    PlayTurns({{10, 500}, {12, 500}, {11, 500}});
    Script({K(kw::F(6)), K(kw::SPACE), K(kw::ENTER), K(kw::ESC), K(kw::ESC)});
    dorv::HistoryShowTable(*session);
    EXPECT_TRUE(frontEnd->Finished());
    EXPECT_EQ(tools::chartRight, 489);
    EXPECT_EQ(session->dynamicsChart.chartTurnStep, 232);
    ASSERT_EQ(frontEnd->waits.size(), 5u);
    // The text as it was (the picker's erased cursor leaves blue blanks in attribute 0x11).
    for (int y = 0; y < 25; ++y) EXPECT_EQ(RowOf(frontEnd->waits[4], y), RowOf(frontEnd->waits[0], y)) << y;
    EXPECT_STREQ(ui::currentTopicKey, "13");
}

}  // namespace
}  // namespace dorvtest
