// The order choice: the cards, the cursor's moves and wraps, choosing and unchoosing with Space,
// F2 with and without orders chosen, Esc, F9, and the top row while a key is read.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "globals.h"
#include "help.h"
#include "tev/order_grid.h"
#include "window.h"

namespace tevtest {
namespace {

using tev::OrderChoice;

// Drives the order grid with scripted keys and checks three things: the screens it drew, the
// choice it returned and the session it left behind. SetUp gives the eight orders distinct values,
// and Choose queues the keys, runs the grid to its end and hands back its result. The screens are
// read afterwards from frontEnd->waits, where entry n is the screen just before key n is taken,
// counting from 0. CardIn then finds the cursor or a chosen card by colour alone. Every script
// must therefore end with a key that leaves the grid.
class OrderChooseTest : public GameTest {
protected:
    // Runs after the base set-up because it writes into the session made there. Number counts from
    // 1 but firm from 0, so order index 5 is shown as N 6 and takes its name from sellerNames[5].
    // Its term is 5 % 4 + 1 = 2.
    void SetUp() override {
        GameTest::SetUp();
        for (int i = 0; i < tev::ORDER_COUNT; ++i) {
            tev::ClientOrder& o = session->model.orders[static_cast<std::size_t>(i)];
            o = {};
            o.number = static_cast<int16_t>(i + 1);
            o.firm = static_cast<int16_t>(i);
            o.sumLeft = o.sumPlanned = 2000 * (i + 1);
            o.quantityLeft = o.quantityPlanned = i + 1;
            o.term = static_cast<int16_t>(i % 4 + 1);
            o.commissionRate = 0.08f;
            o.premiumRate = 0.3f;
            o.penaltyRate = 0.05f;
        }
    }
    // The result starts as Back, so a run that fails before the grid returns also looks like Back;
    // the EXPECT_TRUE on Run is what tells the two apart.
    OrderChoice Choose(std::vector<pctest::ScriptItem> keys) {
        Script(std::move(keys));
        OrderChoice result = OrderChoice::Back;
        EXPECT_TRUE(Run([&] { result = tev::OrderChoose(*session); }));
        return result;
    }
};

// The card whose rectangle is painted in attr, -1 for none, -2 for more than one.
int CardIn(const Screen& s, uint8_t attr) {
    int found = -1;
    for (int k = 0; k < tev::ORDER_COUNT; ++k) {
        const tev::ScreenRect r = tev::CardRect(k);
        // One cell in another colour rules the card out, so a half-painted card is not counted.
        bool all = true;
        for (int y = r.y1; y <= r.y2; ++y) {
            for (int x = r.x1; x <= r.x2; ++x) all = all && AttrOf(s, x, y) == attr;
        }
        // A second match turns the result into -2, and it stays there for further matches, because
        // only -1 lets a card number in.
        if (all) found = found == -1 ? k : -2;
    }
    return found;
}

TEST_F(OrderChooseTest, TheCardsWithTheCursorOnTheFirst) {
    session->model.orders[5].sumLeft = 17500;
    session->model.orders[5].quantityLeft = 7;
    session->model.orders[5].commissionRate = 0.06f;
    session->model.orders[5].premiumRate = 0.27f;
    session->model.orders[5].penaltyRate = 0.15f;
    // Four characters, so that the terminating zero is copied too and nothing of a longer earlier
    // name remains.
    std::copy_n("ABC", 4, session->model.sellerNames[5].begin());
    EXPECT_EQ(Choose({K(kw::ESC)}), OrderChoice::Back);
    const Screen& s = frontEnd->waits.at(0);
    // Card 5 (column 1, row 1) from screen (22, 14).
    EXPECT_EQ(RowOf(s, 14, 22, 11), "Заявка N 6 ");
    EXPECT_EQ(RowOf(s, 15, 22, 17), "Компания      ABC");
    EXPECT_EQ(RowOf(s, 16, 22, 17), "Сумма     17500  ");
    // Quantities are held in thousands: the 7 set above is shown as 7000.
    EXPECT_EQ(RowOf(s, 17, 22, 18), "Количество 7000   ");
    EXPECT_EQ(RowOf(s, 18, 22, 15), "Срок    2      ");
    EXPECT_EQ(RowOf(s, 19, 22, 19), "Комиссионные 0.06  ");
    EXPECT_EQ(RowOf(s, 20, 22, 14), "Премия  0.27  ");
    EXPECT_EQ(RowOf(s, 21, 22, 14), "Штраф   0.15  ");
    EXPECT_EQ(AttrOf(s, 22, 14), 0x1F);  // labels
    EXPECT_EQ(AttrOf(s, 31, 14), 0x1B);  // the number
    EXPECT_EQ(AttrOf(s, 31, 15), 0x1A);  // the firm
    EXPECT_EQ(AttrOf(s, 32, 16), 0x1E);  // the values
    EXPECT_EQ(CardIn(s, tev::CARD_CURSOR_ATTR), 0);
    EXPECT_EQ(RowOf(s, 3, 3, 11), "Заявка N 1 ");  // characters kept under the cursor
    EXPECT_EQ(RowOf(s, 0, 4, 12), "ПРОБЕЛ-выбор");
    EXPECT_EQ(RowOf(s, 24, 55, 9), "F9-начало");
    // By now the grid has returned, so this line and the next check what it leaves behind, while s
    // is still the screen recorded before Esc.
    EXPECT_STREQ(ui::currentTopicKey, "3");
    EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_ORDER_CHOICE));
}

TEST_F(OrderChooseTest, CursorMovesAndWraps) {
    struct Case {
        const char* name;
        std::vector<pctest::ScriptItem> keys;
        int card;
    };
    // The eight cards stand in two rows of four, numbered along the rows. Left and Right run
    // through all eight as a ring, while Up and Down keep the column: from card 1, Up gives 5.
    const Case cases[] = {
        {"Right", {K(kw::RIGHT)}, 1},
        {"Right past column 3 to the next row", {K(kw::RIGHT), K(kw::RIGHT), K(kw::RIGHT), K(kw::RIGHT)}, 4},
        {"Left from card 0 to card 7", {K(kw::LEFT)}, 7},
        {"Left from card 4 to card 3", {K(kw::DOWN), K(kw::LEFT)}, 3},
        {"Right from card 7 to card 0", {K(kw::LEFT), K(kw::RIGHT)}, 0},
        {"Up from row 0 to row 1", {K(kw::RIGHT), K(kw::UP)}, 5},
        {"Down from row 1 to row 0", {K(kw::RIGHT), K(kw::RIGHT), K(kw::DOWN), K(kw::DOWN)}, 2},
        {"Space moves on like Right", {K(kw::SPACE)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<pctest::ScriptItem> keys = c.keys;
        // Esc ends the run and also adds one more wait, so waits.back() shows the grid after the
        // case's last key.
        keys.push_back(K(kw::ESC));
        Choose(keys);
        EXPECT_EQ(CardIn(frontEnd->waits.back(), tev::CARD_CURSOR_ATTR), c.card);
    }
}

TEST_F(OrderChooseTest, SpaceOnTheLastCardChoosesItAndGoesToTheFirst) {
    // Left wraps from card 0 to 7; Space marks 7 and steps on to 0. Entry 2 of the waits is thus
    // the screen after Space and before F2.
    EXPECT_EQ(Choose({K(kw::LEFT), K(kw::SPACE), K(kw::F(2))}), OrderChoice::Trade);
    const Screen& s = frontEnd->waits.at(2);
    EXPECT_EQ(CardIn(s, tev::CARD_CURSOR_ATTR), 0);
    EXPECT_EQ(CardIn(s, tev::CARD_CHOSEN_ATTR), 7);
    EXPECT_EQ(RowOf(s, 14, 60, 11), "Заявка N 8 ");  // characters kept under the mark
    for (int k = 0; k < tev::ORDER_COUNT; ++k) {
        // The choice is kept twice, in each order's selected field and in the session's
        // chosenOrders, and both must agree.
        EXPECT_EQ(session->model.orders[static_cast<std::size_t>(k)].selected, k == 7 ? 1 : 0) << k;
        EXPECT_EQ(session->chosenOrders[static_cast<std::size_t>(k)], k == 7 ? 1 : 0) << k;
    }
}

TEST_F(OrderChooseTest, UnchoosingPutsTheScreenBackByteForByte) {
    // Cursor on card 3 with nothing chosen; then card 2 chosen and unchosen, the cursor on 3.
    Choose({K(kw::RIGHT), K(kw::RIGHT), K(kw::RIGHT), K(kw::LEFT), K(kw::SPACE), K(kw::LEFT), K(kw::SPACE),
            K(kw::ESC)});
    // The cursor stands on card 3 in all three screens compared here, so entries 3 and 7 can
    // differ only by what choosing and unchoosing card 2 left behind.
    const Screen& plain = frontEnd->waits.at(3);
    const Screen& chosen = frontEnd->waits.at(5);
    EXPECT_EQ(CardIn(chosen, tev::CARD_CHOSEN_ATTR), 2);
    EXPECT_EQ(CardIn(chosen, tev::CARD_CURSOR_ATTR), 3);
    EXPECT_EQ(frontEnd->waits.at(7), plain);
}

TEST_F(OrderChooseTest, TwoChosenStartTheTrading) {
    const Screen before = ScreenNow();
    // Right and Space choose card 1 and move to 2; Down goes to 6, and Space chooses it and moves
    // to 7.
    EXPECT_EQ(Choose({K(kw::RIGHT), K(kw::SPACE), K(kw::DOWN), K(kw::SPACE), K(kw::F(2))}),
              OrderChoice::Trade);
    const Screen& s = frontEnd->waits.at(4);
    EXPECT_EQ(CardIn(s, tev::CARD_CURSOR_ATTR), 7);
    const std::array<int16_t, 8> expected = {0, 1, 0, 0, 0, 0, 1, 0};
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(session->model.orders[k].selected, expected[k]) << k;
    }
    EXPECT_EQ(session->chosenOrders, expected);
    EXPECT_EQ(ScreenNow(), before);  // the grid's window closed
}

TEST_F(OrderChooseTest, F2WithNoneChosenShowsTheMessageAndStays) {
    // The first F2 finds nothing chosen and the grid stays open; Space then chooses card 0, so the
    // second F2 can return Trade.
    EXPECT_EQ(Choose({K(kw::F(2)), K(kw::SPACE), K(kw::F(2))}), OrderChoice::Trade);
    const Screen* shown = ShownFor(*frontEnd, 1500);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(RowOf(*shown, 12, 19, 32), "          Нет  выбранных  заявок");
    // Column 29 is the first letter of the message, after the ten blanks that start at column 19.
    EXPECT_EQ(AttrOf(*shown, 29, 12), 0x4F);
    EXPECT_EQ(frontEnd->waits.at(1), frontEnd->waits.at(0));  // back in the grid
}

TEST_F(OrderChooseTest, EscAndF9LeaveNothingChosen) {
    struct Case {
        const char* name;
        int16_t turnsInBlock;
        std::vector<pctest::ScriptItem> keys;
        OrderChoice result;
        int16_t restartFlag;
    };
    // Each script first chooses card 0, so the zeros checked below show that leaving clears a
    // choice. A confirmed F9 also returns Trade, with no order chosen; only blockRestartRequested
    // tells it from a real start of trading.
    const Case cases[] = {
        {"Esc", 1, {K(kw::SPACE), K(kw::ESC)}, OrderChoice::Back, 0},
        // ДА to the restart, НЕТ to the save question.
        {"F9 confirmed",
         1,
         {K(kw::SPACE), K(kw::F(9)), K(kw::ENTER), K(kw::RIGHT), K(kw::ENTER)},
         OrderChoice::Trade,
         1},
        {"F9 declined",
         1,
         {K(kw::SPACE), K(kw::F(9)), K(kw::RIGHT), K(kw::ENTER), K(kw::ESC)},
         OrderChoice::Back,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->model.turnsInBlock = c.turnsInBlock;
        // The session is shared by the cases, so the flag raised by the confirmed restart must be
        // lowered before the declined one is checked.
        session->model.blockRestartRequested = 0;
        EXPECT_EQ(Choose(c.keys), c.result);
        EXPECT_TRUE(frontEnd->Finished());
        EXPECT_EQ(session->model.blockRestartRequested, c.restartFlag);
        for (const tev::ClientOrder& o : session->model.orders) EXPECT_EQ(o.selected, 0);
        EXPECT_EQ(session->chosenOrders, (std::array<int16_t, 8>{}));
    }
}

TEST_F(OrderChooseTest, F9BeforeTheBlocksFirstTurnOnlySaysSo) {
    // The message takes no key of its own: the script holds only F9 and Esc, and the grid is
    // already back when Esc is awaited.
    EXPECT_EQ(Choose({K(kw::F(9)), K(kw::ESC)}), OrderChoice::Back);
    const Screen* shown = ShownFor(*frontEnd, 2500);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(RowOf(*shown, 12, 34, 12), "Начало игpы.");
    EXPECT_EQ(frontEnd->waits.at(1), frontEnd->waits.at(0));
}

TEST_F(OrderChooseTest, TheCalculatorBlanksTheTopRowAndGivesItBack) {
    // The first Esc closes the calculator and the second leaves the grid, so entry 2 is the grid
    // after the calculator has gone.
    Choose({K(kw::AltF(3)), K(kw::ESC), K(kw::ESC)});
    const Screen& calc = frontEnd->waits.at(1);
    // The calculator stands at the top left; the rest of row 0 is blank.
    EXPECT_EQ(RowOf(calc, 0, 30, 50), std::string(50, ' '));
    EXPECT_EQ(AttrOf(calc, 40, 0), 0x70);
    EXPECT_EQ(RowOf(calc, 24, 5, 9), "F1-помощь");  // the calculator's line
    EXPECT_EQ(frontEnd->waits.at(2), frontEnd->waits.at(0));
    EXPECT_EQ(ui::topRowInUse, 0);
}

}  // namespace
}  // namespace tevtest
