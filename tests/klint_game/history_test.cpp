// The research history and the plan history in process: the pages of a block, the block chooser
// with and without a segmentation, the notices of the graph key, the plan table's own F4.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "help.h"
#include "keyboard.h"
#include "klint/screens.h"

namespace klinttest {
namespace {

using pctest::IntRange;

namespace kw = pc::keyword;
using Keys = std::vector<pctest::ScriptItem>;

const Keys YES{K(kw::ENTER)};
const Keys NO{K(kw::RIGHT), K(kw::ENTER)};
const Keys F4{K(kw::F(4))}, F6{K(kw::F(6))}, F7{K(kw::F(7))}, LEFT{K(kw::LEFT)}, RIGHT{K(kw::RIGHT)};

// Market А, price researched: the prices given, marketing 50, technology 20; ends at the continue
// question.
Keys ResearchPrices(const std::vector<std::string>& prices) {
    Keys keys{K(kw::ENTER), K(kw::ENTER), K(kw::ENTER)};
    keys = keys + Typed(prices[0]) + Typed("50") + Typed("20");
    for (std::size_t i = 1; i < prices.size(); ++i) keys = keys + YES + Typed(prices[i]);
    return keys;
}

Keys Turns(int count) {
    return ResearchPrices(std::vector<std::string>(static_cast<std::size_t>(count), "1"));
}

// The turn numbers on a table's number row (window 6's row, screen row + 1, from column 27).
std::vector<int> TurnsShown(const Screen& s, int row) {
    return pctest::WholeNumbersIn(RowOf(s, row, 27, 52));
}

constexpr int NUMBER_ROW = 10;  // window 6's row 9

class HistoryTest : public GameTest {
protected:
    const Screen& Last() const { return frontEnd->waits.back(); }
};

TEST_F(HistoryTest, PagesOfABlock) {
    struct Case {
        int count;
        Keys keys;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {1, {}, {1}},
        {1, RIGHT, {1}},
        {3, LEFT, {1, 2, 3}},
        {3, RIGHT, {1, 2, 3}},
        {5, RIGHT, IntRange(1, 5)},
        {6, {}, IntRange(1, 6)},
        {6, RIGHT, IntRange(1, 6)},
        {7, {}, IntRange(1, 6)},
        {7, RIGHT, IntRange(2, 7)},
        {7, RIGHT + LEFT, IntRange(1, 6)},
        {12, RIGHT, IntRange(6, 11)},
        {12, RIGHT + RIGHT, IntRange(7, 12)},
        {12, RIGHT + RIGHT + LEFT, IntRange(2, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.count << " turns, " << c.keys.size() << " keys");
        Fresh();
        Script(Turns(c.count) + F4 + c.keys);
        RunMainMenu();
        EXPECT_EQ(TurnsShown(Last(), NUMBER_ROW), c.shown);
        EXPECT_EQ(RowOf(Last(), NUMBER_ROW, 13, 15), "         NN:   ");
    }
}

// Market А, prices 10, 20, 30, 40 (B = 52): orders 54, 34, 14, 0; the first page's values.
TEST_F(HistoryTest, TableOfTheBlockInPlay) {
    Script(ResearchPrices({"10", "20", "30", "40"}) + F4);
    RunMainMenu();
    const Screen& s = Last();
    EXPECT_EQ(RowOf(s, 0, 61, 1), "1");
    EXPECT_EQ(AttrOf(s, 61, 0), 0x1F);
    EXPECT_EQ(RowOf(s, 4, 11, 25), "  ИССЛЕДУЕМЫЙ РЫНОК :   A");
    EXPECT_EQ(AttrOf(s, 35, 4), 0x5B);
    EXPECT_EQ(RowOf(s, 6, 11, 24), "  ИССЛЕДУЕМЫЙ ПАРАМЕТР :");
    EXPECT_EQ(RowOf(s, 6, 35, 39), "         ЦЕНА ПРОДАЖИ ТОВАРА           ");
    EXPECT_EQ(RowOf(s, 11, 2, 27), " цена продажи товара       ");
    EXPECT_EQ(RowOf(s, 11, 27, 33), "     10.0    20.0    30.0    40.0");
    EXPECT_EQ(RowOf(s, 14, 27, 33), "     54.0    34.0    14.0     0.0");
    EXPECT_EQ(AttrOf(s, 30, 11), 0x1E);
    EXPECT_EQ(RowOf(s, 24, 0, 17), "F1-помощь F4-блок");
    EXPECT_EQ(ui::currentTopicKey, std::string("9"));
    EXPECT_FALSE(Shows(s, "СЕГМЕНТАЦИЯ СПРОСА"));
}

// Block 1 segmented and saved, block 2 one turn: F4 to block 1 opens the segmentation box, F4
// back to block 2 closes it.
TEST_F(HistoryTest, ChooserToBlocksWithAndWithoutSegmentation) {
    const Keys block1 = ResearchPrices({"10", "20", "30", "40"}) + NO + YES + YES /* klint.rez ? */;
    const Keys block2 = ResearchPrices({"15"}) + F4;
    Script(block1 + block2 + F4 + LEFT + Keys{K(kw::ENTER)} + F4 + Keys{K(kw::ENTER)});
    RunMainMenu();
    const auto& waits = frontEnd->waits;
    ASSERT_GE(waits.size(), 3u);
    const Screen& one = waits[waits.size() - 3];  // block 1, before the second chooser
    EXPECT_EQ(RowOf(one, 0, 61, 3), "1  ");
    EXPECT_EQ(RowOf(one, 17, 33, 20), " СЕГМЕНТАЦИЯ СПРОСА ");
    EXPECT_EQ(AttrOf(one, 34, 17), 0x3E);
    EXPECT_EQ(RowOf(one, 18, 21, 30), "           ЦЕНЫ ПРОДАЖИ ТОВАРА");
    EXPECT_EQ(RowOf(one, 19, 21, 24), "   низкие     :     30.0");
    EXPECT_EQ(RowOf(one, 20, 21, 24), "   средние    :     24.0");
    EXPECT_EQ(RowOf(one, 21, 21, 24), "   высокие    :      0.0");
    EXPECT_EQ(AttrOf(one, 40, 19), 0x34);
    EXPECT_EQ(TurnsShown(one, NUMBER_ROW), IntRange(1, 4));

    const Screen& two = Last();
    EXPECT_EQ(TurnsShown(two, NUMBER_ROW), std::vector<int>{1});
    EXPECT_EQ(RowOf(two, 11, 27, 9), "     15.0");
    EXPECT_EQ(RowOf(two, 12, 27, 9), "     50.0");
    EXPECT_EQ(RowOf(two, 11, 36, 8), "        ") << "block 1's columns cleared";
    EXPECT_EQ(RowOf(two, 0, 61, 3), "2  ");
    EXPECT_FALSE(Shows(two, "СЕГМЕНТАЦИЯ СПРОСА"));
    EXPECT_EQ(session->viewedBlock, 2);
}

// F6 on a block of one turn: the notice for 1000 ms, no picker.
TEST_F(HistoryTest, GraphKeyWithOneTurn) {
    Script(Turns(1) + F4 + F6);
    RunMainMenu();
    const std::vector<Screen> said = ShownFor(1000);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(RowOf(said[0], 9, 26, 33), "  Недостаточно точек для графика ");
    EXPECT_EQ(TurnsShown(Last(), NUMBER_ROW), std::vector<int>{1});
}

// The plan history: F7 twice then F4 shows turns 1 and 2 of plan block 1 with the twenty captions;
// its F4 says the first block is in play, F6 that there are no graphs; Esc back to the cells.
TEST_F(HistoryTest, PlanHistory) {
    Script(Keys{K(kw::DOWN), K(kw::ENTER)} + F7 + Typed("30") + F7 + F4);
    RunMainMenu();
    const Screen& s = Last();
    EXPECT_EQ(TurnsShown(s, 2), IntRange(1, 2));
    EXPECT_EQ(RowOf(s, 3, 2, 42), "  цена    р.А ->              20.0    30.0");
    EXPECT_EQ(RowOf(s, 22, 2, 42), " суммарная прибыль          2103.8  1913.9");
    EXPECT_EQ(RowOf(s, 0, 61, 1), "1");
    EXPECT_EQ(ui::currentTopicKey, std::string("9"));

    Script(F4 + F6 + Keys{K(kw::ESC)});
    Run([this] { klint::HistoryShowPlan(*session); });
    const std::vector<Screen> said = ShownFor(1000);
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(RowOf(said[0], 9, 26, 27), "    Сейчас идет первый блок");
    EXPECT_EQ(RowOf(said[1], 9, 26, 33), "  Недостаточно точек для графика ");
}

}  // namespace
}  // namespace klinttest
