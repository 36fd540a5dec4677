// The turn's result screen over two turns worked out by hand, with and without the competitors'
// results, and the wait after a turn: its topic, its key line on row 0, the keys that ring the bell.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "globals.h"
#include "nelb/windows.h"
#include "window.h"

namespace nelbtest {
namespace {

using namespace pc::keyword;
using pctest::ScriptItem;

// Turn 1, plan 3.5 x 400, under the set-up of the fixture. Order: types 1 and 4 (out: sold out,
// nothing sold), type 3 at 3.2, the player 3.5, type 2 4.3. Clearing 3991: type 3 313.6 x 3.2 =
// 1003.52 (2987.48 left), the player 1400 (1587.48 left), type 2 1587.48 / 4.3 / 442.47 = 0.834365.
// Sold 313.6 + 400 + 369.18 = 1082.78 for 3991: mean price 3.685878, demand 3991 / 3.685878 =
// 1082.78 units; offer 400 + 442.47 + 313.6 = 1156.07. Player: costs 20 / 130 x 9960 = 1532.31,
// profit -132.31, cash 1867.69, share 400 x 100 / 1082.78 = 36.94. Type 2: 1587.48 - 442.47 x 4.5
// = -403.64; type 3: 1003.52 - 313.6 x 3 = 62.72, the leader.
const std::vector<std::string> TURN1_PLAYER = {
    "  Партия игры        :       1        0", "  Цена продукции     :     3.5      0.0",
    "  Bыпуск продукции   :   400.0      0.0", "  Процент реализации :   100.0      0.0",
    "  Затраты            :  1532.3      0.0", "  Прибыль            :  -132.3      0.0",
    "  Наличность         :  1867.7   2000.0", "  Доля рынка, %      :    36.9      0.0",
};
const std::vector<std::string> TURN1_RIVALS = {
    "         1             -           0.0             0.0              0.0",
    "         2            4.3        442.5            83.4           -403.6",
    "         3            3.2        313.6           100.0             62.7",
    "         4             -           0.0             0.0              0.0",
};

// Turn 2 with the same plan (t = 1 for the decisions). Type 1 made no loss: the running mean price
// 3.685878 and 223.976 x 1.17 = 262.05 (the mean quantity 1082.78 / 4.834365 = 223.976). Type 2: the
// mean price is not above 4.5: out. Type 3: the leader, itself: 3.2 x 313.6. Type 4 (sold out, was
// out): -1 + 3 / (1 + 2.1) + 1 = 0.97, below 2.7 with the mean price above it: 3.785878 and the mean
// quantity, + 0.2 x 223.976 x 16 x 0.05 / 16 = 226.22. Clearing: type 3 1003.52, the player 1400,
// type 1 262.05 x 3.685878 = 965.89, 621.59 left for type 4: 621.59 / 3.785878 / 226.22 = 0.7258.
// Sold 313.6 + 400 + 262.05 + 164.19 = 1139.84: mean price 3.501375, demand 1139.84 units; share
// 400 x 100 / 1139.84 = 35.09; cash 1867.69 - 132.31 = 1735.38.
const std::vector<std::string> TURN2_PLAYER = {
    "  Партия игры        :       2        1", "  Цена продукции     :     3.5      3.5",
    "  Bыпуск продукции   :   400.0    400.0", "  Процент реализации :   100.0    100.0",
    "  Затраты            :  1532.3   1532.3", "  Прибыль            :  -132.3   -132.3",
    "  Наличность         :  1735.4   1867.7", "  Доля рынка, %      :    35.1     36.9",
};
const std::vector<std::string> TURN2_RIVALS = {
    "         1            3.7        262.1           100.0            310.8",
    "         2             -           0.0             0.0              0.0",
    "         3            3.2        313.6           100.0             62.7",
    "         4            3.8        226.2            72.6             10.8",
};

std::vector<std::string> Lines(const Screen& s, int16_t window, int first, int count) {
    std::vector<std::string> lines;
    for (int row = first; row < first + count; ++row) lines.push_back(WindowLine(s, window, row));
    return lines;
}

class TurnScreen : public GameTest {};

TEST_F(TurnScreen, TwoTurnsByHand) {
    Script(std::vector<ScriptItem>{K(ENTER)} + Plan("3.5", "400") + std::vector<ScriptItem>{K(F(2))});
    Play();
    ASSERT_EQ(frontEnd->waits.size(), frontEnd->items.size() + 1);
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(turn);
        // The wait after the turn: the last key wait, and the one before it.
        const Screen& s = frontEnd->waits[frontEnd->waits.size() - static_cast<std::size_t>(3 - turn)];
        EXPECT_EQ(Lines(s, nelb::WIN_PLAYER_RESULTS, 0, 8), turn == 1 ? TURN1_PLAYER : TURN2_PLAYER);
        EXPECT_EQ(Lines(s, nelb::WIN_RIVAL_RESULTS, 2, 4), turn == 1 ? TURN1_RIVALS : TURN2_RIVALS);
        EXPECT_EQ(WindowLine(s, nelb::WIN_MARKET, 1), turn == 1 ? "  СПРОС :  1083" : "  СПРОС :  1140");
        EXPECT_EQ(WindowLine(s, nelb::WIN_MARKET, 5),
                  turn == 1 ? "  ПРЕДЛОЖЕНИЕ :  1156.1" : "  ПРЕДЛОЖЕНИЕ :  1201.9");
        EXPECT_EQ(WindowLine(s, nelb::WIN_RIVAL_RESULTS, 0),
                  "        Номер       Цена         Выпуск    Процент реализации     Прибыль");
        EXPECT_EQ(RowOf(s, 14, 29, 22), "Результаты конкурентов");
        EXPECT_EQ(AttrOf(s, 29, 14), 0x74);
        EXPECT_EQ(AttrOf(s, 4, 3), 0x56);   // the player's figures in colour 6 on 5
        EXPECT_EQ(AttrOf(s, 51, 4), 0x16);  // the demand in colour 6 on 1
        EXPECT_EQ(RowOf(s, 0),
                  "   F2-расчет    F4-история    F6-изменение параметров    Alt+F3-калькулятор     ");
        EXPECT_EQ(RowOf(s, 24, 0, 14), "    F1-помощь ");
    }
    EXPECT_EQ(frontEnd->topics.back(), "5");
    EXPECT_EQ(ui::topRowInUse, 1) << "while the loop waits after a turn";
}

TEST_F(TurnScreen, WithoutTheCompetitorsOnlyTheMarketAndThePlayer) {
    Script(std::vector<ScriptItem>{K(DOWN), K(ENTER)} + Plan("3.5", "400"));
    Play();
    EXPECT_EQ(session->infoWanted, 0);
    EXPECT_FALSE(ui::WindowIsOpen(nelb::WIN_RIVAL_RESULTS));
    EXPECT_TRUE(ui::WindowIsOpen(nelb::WIN_PLAYER_RESULTS));
    EXPECT_EQ(WindowLine(nelb::WIN_PLAYER_RESULTS, 6), TURN1_PLAYER[6]);
}

// The information question takes only its answers; the wait after a turn only F2, F4, F6 and F9:
// each other key rings the bell and changes nothing.
TEST_F(TurnScreen, OtherKeysRingTheBell) {
    Script(std::vector<ScriptItem>{K(ESC), K(F(2)), K(ENTER)} + Plan("3.5", "400") +
           std::vector<ScriptItem>{K(ESC), K(ENTER), K(F(7)), K(SPACE)});
    Play();
    EXPECT_EQ(frontEnd->Bells(), 6);
    EXPECT_EQ(session->model.turn, 1);
    EXPECT_EQ(session->infoWanted, 1);
}

// F6: the plan entry again with row 0's line of the plan change, then the next turn with the new
// plan; the results of the turn before are closed and shown anew.
TEST_F(TurnScreen, F6EntersANewPlan) {
    Script(std::vector<ScriptItem>{K(ENTER)} + Plan("3.5", "400") + std::vector<ScriptItem>{K(F(6))} +
           Plan("4.5", "500"));
    Play();
    const Screen& price = frontEnd->waits[frontEnd->waits.size() - 8];
    EXPECT_EQ(RowOf(price, 0),
              "   F4-история    Alt+F3-калькулятор                                             ");
    EXPECT_EQ(session->model.turn, 2);
    EXPECT_EQ(WindowLine(nelb::WIN_PLAYER_RESULTS, 1), "  Цена продукции     :     4.5      3.5");
    EXPECT_EQ(WindowLine(nelb::WIN_PLAYER_RESULTS, 2), "  Bыпуск продукции   :   500.0    400.0");
}

}  // namespace
}  // namespace nelbtest
