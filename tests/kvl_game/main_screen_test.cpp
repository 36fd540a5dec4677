// The main screen: the first block's configuration file, the heading, the capital balance, the key
// lines, and the turn counter and values after F2.
#include "game_fixture.h"
#include "globals.h"
#include "help.h"
#include "keyboard.h"
#include "kvl/model/history_table.h"
#include "window.h"

namespace kvltest {
namespace {

using pc::keyword::F;

// The defaults and the built-in names as the file lays them out, CR LF after every line but the last.
const std::string DEFAULT_FILE =
    "50000 10000 5000\r\n100 10 10\r\n200 15 20\r\n0 0 0 0 0 0 50\r\n2000\r\n"
    "СТРЕЛЕЦ#\r\nАНДРОМЕДА#\r\nБЛИЗНЕЦЫ#\r\nАВТОМАЗ#\r\nМЕТАЛЛУРГ#\r\nЭЛЕКТРОН#\r\n"
    "КОМБАНК#\r\nСОЦБАНК#\r\nМОЙБАНК#\r\nТВОЙБАНК#\r\nНАШБАНК#";

// A balance row of window 14: caption at column 3, value at column 31 (screen columns 9 and 37).
std::string Caption(const Screen& s, int row) {
    return RowOf(s, 12 + row, 9, 27);
}
std::string Value(const Screen& s, int row, int n) {
    return RowOf(s, 12 + row, 37, n);
}

class MainScreen : public KvlGameTest {};

// The opening state of the defaults (dollar rate 2000, scale 2000 / 1580):
//   currency value = 100 x 1960 + 200 x (950 x 2000 / 1580 x 0.98 = 1178.481) = 431 696.2
//   securities value = 50 bonds x 10000 x 2000 / 1580 = 632 911.4
//   liquidity = 431 696.2 + 632 911.4 + 50000 + 10000 = 1 124 607.6 = total assets
TEST_F(MainScreen, FirstBlockShowsTheBalanceAsTabulated) {
    Script({});
    RunLoop();
    ASSERT_EQ(frontEnd->waits.size(), 1u);
    const Screen& s = frontEnd->waits[0];

    EXPECT_EQ(ReadFile("base.ifk"), DEFAULT_FILE) << "made from the defaults";
    EXPECT_EQ(session->configLoaded, 1);
    EXPECT_EQ(RowOf(s, 2, 20, 22), "НАПРАВЛЕНИЯ ИНВЕСТИЦИЙ");
    EXPECT_EQ(AttrOf(s, 20, 2), 0x1F);
    EXPECT_EQ(RowOf(s, 2, 50, 12), "ПАРТИЯ :   1");
    EXPECT_EQ(AttrOf(s, 50, 2), 0x4E);
    EXPECT_EQ(RowOf(s, 11, 30, 18), " БАЛАНС КАПИТАЛОВ ");
    EXPECT_EQ(AttrOf(s, 30, 11), 0x74);
    EXPECT_EQ(RowOf(s, 4, 20, 42), "           Банковский кредит              ");

    const char* captions[] = {
        "РАСЧЕТНЫЙ СЧЕТ            :", "(в т.ч. дивиденды)        :", "ВАЛЮТНЫЙ СЧЕТ             :",
        "ДЕПОЗИТНЫЙ СЧЕТ           :", "ЦЕННЫЕ БУМАГИ             :", "ЛИКВИДНОСТЬ               :",
        "ЗАДОЛЖЕННОСТЬ ПО ССУДАМ   :", "ЗАДОЛЖЕННОСТЬ ПО КРЕДИТАМ :", "ИТОГО АКТИВОВ             :"};
    const char* values[] = {"        50000.0 руб.",
                            "            0.0 руб.",
                            "       431696.2 руб. по тек. курсу",
                            "        10000.0 руб.",
                            "       632911.4 руб. по тек. курсу",
                            "      1124607.6 руб.",
                            "            0.0 руб.",
                            "            0.0 руб ",
                            "      1124607.6 руб."};
    for (int row = 0; row < 9; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Caption(s, row), captions[row]);
        const std::string value = values[row];
        EXPECT_EQ(Value(s, row, static_cast<int>(value.size())), value);
        EXPECT_EQ(AttrOf(s, 37, 12 + row), 0x70);
        EXPECT_EQ(AttrOf(s, 9, 12 + row), 113);
    }

    // Row 0 names the calculator ALT+F3; the key names stand in 116 on 112.
    EXPECT_EQ(RowOf(s, 0), "   F2-расчет   ALT+F3-калькулятор" + std::string(47, ' '));
    EXPECT_EQ(RowOf(s, 24),
              "F1-помощь F3-задания F4-история F5-описание F7-конфигурация F9-начало F10-выход ");
    for (const int col : {0, 10, 21, 32, 44, 60, 70}) EXPECT_EQ(AttrOf(s, col, 24), 116) << col;
    EXPECT_EQ(AttrOf(s, 2, 24), 112);
    EXPECT_EQ(AttrOf(s, 3, 0), 116);
    EXPECT_EQ(AttrOf(s, 15, 0), 116);
    EXPECT_EQ(AttrOf(s, 21, 0), 112);

    EXPECT_STREQ(ui::currentTopicKey, "1");
    EXPECT_EQ(ui::topRowInUse, 1);
    EXPECT_EQ(session->model.history.HistoryTable[0][0], 50000) << "the opening state recorded";
    EXPECT_EQ(session->model.history.lastSlot, 0);
}

// Without shares or loans a turn pays the bonds' coupon 30 x 50 x 10000 / 1000 = 15000 into the
// account; the deposit grows by 17 % each turn (the new rate of turn 2 counts from turn 3):
// account 50000 + 2 x 15000 = 80000, deposit 10000 x 1.17 x 1.17 = 13689.
TEST_F(MainScreen, F2CountsTheTurnAndTheNextPassShowsIt) {
    Script({K(F(2)), K(F(2))});
    RunLoop();
    ASSERT_EQ(frontEnd->waits.size(), 3u);
    EXPECT_EQ(RowOf(frontEnd->waits[1], 2, 50, 12), "ПАРТИЯ :   2");
    const Screen& s = frontEnd->waits[2];
    EXPECT_EQ(RowOf(s, 2, 50, 12), "ПАРТИЯ :   3");
    EXPECT_EQ(Value(s, 0, 20), "        80000.0 руб.");
    EXPECT_EQ(Value(s, 1, 20), "        15000.0 руб.");
    EXPECT_EQ(Value(s, 3, 20), "        13689.0 руб.");
    const kvl::InvestmentHistory& h = session->model.history;
    EXPECT_EQ(h.lastSlot, 2);
    EXPECT_EQ(h.BlockEndTable[1], 2);
    EXPECT_EQ(h.HistoryTable[0][2], 80000);
    EXPECT_TRUE(Messages(*frontEnd).empty()) << "no credit, no loan: nothing to tell";
}

// F4 writes the state with the trades since the last turn into the current column first.
TEST_F(MainScreen, F4RewritesTheCurrentColumn) {
    StartBlock();
    session->model.portfolio.currentAccount = 12345;
    Script({K(F(4))});
    RunLoop();
    EXPECT_EQ(session->model.history.HistoryTable[0][0], 12345);
    EXPECT_EQ(session->model.history.lastSlot, 0);
}

// A key the loop does not serve closes the screen and draws it again; the block goes on.
TEST_F(MainScreen, OtherKeysRedrawTheScreen) {
    Script({K(F(6)), K(pc::keyword::ESC)});
    RunLoop();
    ASSERT_EQ(frontEnd->waits.size(), 3u);
    EXPECT_EQ(frontEnd->waits[2], frontEnd->waits[0]);
    EXPECT_EQ(session->restartPending, 0);
}

}  // namespace
}  // namespace kvltest
