// A quarter closed by hand: the T-account pages typed or filled by the program, the turnover
// sheet with its check, the balance at the quarter's end and the closing entries, the balance
// before the block's first month.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "keyboard.h"
#include "qem/model/ledger.h"
#include "qem/screens.h"
#include "window.h"

namespace qemtest {
namespace {

namespace kw = pc::keyword;
using Keys = std::vector<pctest::ScriptItem>;
using pctest::operator+;

const pctest::ScriptItem ENTER = K(kw::ENTER), ESC = K(kw::ESC), PGDN = K(kw::PGDN), F2 = K(kw::F(2));

// The quarter's amounts: those of the first month of the month test, one month standing for the
// quarter (operations 1 - 25).
constexpr std::array<float, qem::OPERATION_COUNT> QUARTER = {
    360,       432,     72,        360,       900,       868.35f,   2778.72f,  463.12f, 0,
    0,         120,     380.2817f, 159.7183f, 45.0231f,  3.8028f,   45.0231f,  3.8028f, 331.4558f,
    331.4558f, 463.12f, 20.6498f,  9.2624f,   317.8083f, 149.9122f, 1297.3379f};

// The closing balances from the start balances (01 890, 40 465, 51 645 debit, 85 2000 credit):
//   01 890; 80 credit 1297.3379 - 317.8083 = 979.5296; 40 465 + 900 - 868.35 = 496.65;
//   46 868.35 + 463.12 + 149.9122 + 1297.3379 - 2778.72 = 0.0001 (nothing to see);
//   51 645 + 2778.72 - (432 + 45.0231 + 3.8028 + 331.4558 + 463.12) = 2148.3183; 85 credit 2000;
//   02 credit 120; 68 credit 463.12 + 45.0231 + 20.6498 + 9.2624 + 317.8083 - (72 + 45.0231 + 463.12)
//   = 275.7205; 69 credit 159.7183 + 3.8028 - 3.8028 = 159.7183; 08, 10, 20, 50, 60, 70 even.
// Totals: turnovers the sum of all amounts, 9912.844, on both sides; closing balances 3534.9684.
struct Balance {
    qem::AccountIndex account;
    float debit, credit;
};
constexpr std::array<Balance, 8> CLOSING = {{{qem::ACCOUNT_01, 890, 0},
                                             {qem::ACCOUNT_80, 0, 979.5296f},
                                             {qem::ACCOUNT_40, 496.65f, 0},
                                             {qem::ACCOUNT_51, 2148.3183f, 0},
                                             {qem::ACCOUNT_85, 0, 2000},
                                             {qem::ACCOUNT_02, 0, 120},
                                             {qem::ACCOUNT_68, 0, 275.7205f},
                                             {qem::ACCOUNT_69, 0, 159.7183f}}};

class QuarterTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        session->automaticDelay = 0;
        session->model.journal.postings = qem::ANSWER_KEY;
        for (std::size_t i = 0; i < QUARTER.size(); ++i)
            session->model.operations[i].quarterAmount = QUARTER[i];
    }
    const qem::LedgerAccount& Account(qem::AccountIndex a) const { return session->model.ledger[a]; }
    // A window's interior row from column col, n cells.
    static std::string At(const Screen& s, int16_t window, int row, int col, int n) {
        return WindowRow(s, window, row, col).substr(0, static_cast<std::size_t>(n));
    }
    // The same without its trailing blanks.
    static std::string Trimmed(const Screen& s, int16_t window, int row) {
        std::string text = WindowRow(s, window, row, 0);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : Messages()) {
            std::string row = WindowRow(m.screen, qem::WIN_MESSAGE, 0);
            row.erase(row.find_last_not_of(' ') + 1);
            texts.push_back(row + " " + std::to_string(m.ms));
        }
        return texts;
    }
};

TEST_F(QuarterTest, AutomaticPagesSheetAndClosing) {
    Script({PGDN, F2, ENTER});
    qem::LedgerShowTAccountsAutomatic(*session);
    for (const Balance& b : CLOSING) {
        EXPECT_NEAR(Account(b.account).closingDebit, b.debit, 0.01) << b.account;
        EXPECT_NEAR(Account(b.account).closingCredit, b.credit, 0.01) << b.account;
    }
    EXPECT_NEAR(Account(qem::ACCOUNT_46).closingDebit, 0, 0.01);
    EXPECT_TRUE(qem::LedgerClosingComplete(session->model.ledger));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"        Все  счета  заполнены  ! 1800"});
    // The page of 51 while its closing credit waited: 7 on the debit side, 2, 16, 17, 18, 20 on
    // the credit side.
    std::size_t page51 = 0;
    for (std::size_t i = 0; i < frontEnd->delays.size(); ++i) {
        if (At(frontEnd->delays[i].screen, qem::WIN_WORK, 1, 19, 12) == "51 РАСЧЕТНЫЙ") page51 = i;
    }
    const Screen& p = frontEnd->delays.at(page51).screen;
    EXPECT_EQ(At(p, qem::WIN_WORK, 5, 17, 3), "645");
    EXPECT_EQ(At(p, qem::WIN_WORK, 6, 12, 28), " 7).    2779   │ 2).     432");
    EXPECT_EQ(At(p, qem::WIN_WORK, 7, 28, 12), "16).      45");
    EXPECT_EQ(At(p, qem::WIN_WORK, 10, 28, 12), "20).     463");
    EXPECT_EQ(At(p, qem::WIN_WORK, 14, 17, 23), "   2779   │        1275");
    EXPECT_EQ(At(p, qem::WIN_WORK, 16, 17, 23), "   2148   │            ");  // the credit not yet
    EXPECT_EQ(RowOf(p, 0),
              "F2-обор. ведомость PgUp,PgDn-листать счета <-,->-дебет/кредит Alt+F3-калькулятор");

    EXPECT_EQ(qem::LedgerShowTurnoverSheet(*session), 0);
    // Page 2, 51 in its fourth row; the totals.
    const Screen& sheet = frontEnd->waits.at(1);
    EXPECT_EQ(At(sheet, qem::WIN_WORK, 12, 0, 77).substr(5, 16), "51 РАСЧЕТНЫЙ    ");
    EXPECT_EQ(At(sheet, qem::WIN_WORK, 12, 24, 52), "    645 │      0 │   2779 │   1275 │   2148 │      0");
    EXPECT_EQ(At(sheet, qem::WIN_WORK, 17, 24, 52), "   2000 │   2000 │   9913 │   9913 │   3535 │   3535");
    EXPECT_EQ(RowOf(sheet, 0),
              "   F2-баланс    PgUp,PgDn-листать счета    ESC-возврат    Alt+F3-калькулятор    ");
    EXPECT_EQ(frontEnd->topics.at(1), "27");

    // Accepted: the closing balances carried, the quarter counted and stored, the quarter cleared.
    const qem::AccountingModelState& model = session->model;
    EXPECT_EQ(model.month.quarterInBlock, 1);
    EXPECT_EQ(model.history.quarterSlots.index, 1);
    EXPECT_EQ(model.history.quarterSlots.blockEnd[1], 1);
    EXPECT_NEAR(model.history.quarterBalanceHistory[6][1], 2148.3183, 0.01);  // 51
    EXPECT_NEAR(model.history.quarterBalanceHistory[9][1], 3534.9684, 0.01);  // the assets
    EXPECT_NEAR(model.history.quarterBalanceHistory[15][1], 979.5296, 0.01);  // 80, credit
    EXPECT_NEAR(model.history.quarterBalanceHistory[16][1], 3534.9684, 0.01);
    for (const qem::BusinessOperation& op : model.operations) EXPECT_FLOAT_EQ(op.quarterAmount, 0);
    EXPECT_FALSE(qem::LedgerClosingComplete(model.ledger));
    EXPECT_FLOAT_EQ(Account(qem::ACCOUNT_51).turnoverCredit, 0);

    // The quarter's end: the balance, then Enter closes 02 against 01 (890 - 120 = 770) and pays
    // 68 and 69 from 51: 2148.3183 - 275.7205 - 159.7183 = 1712.8795.
    qem::LedgerShowQuarterEnd(*session);
    const Screen& balance = frontEnd->waits.at(2);
    const std::array<const char*, 11> rows = {
        " 01 Основные средства          890  │  85 Уставный фонд              2000",
        " 08 Капитальные вложения         0  │  02 Износ основных средств      120",
        " 10 Материалы                    0  │  60 Расчеты с поставщиками        0",
        " 20 Основное производство        0  │  68 Расчеты с бюджетом          276",
        " 40 Готовая продукция          497  │  69 Расчеты по страхованию      160",
        " 50 Касса                        0  │     и соц. обеспечению",
        " 51 Расчетный счет            2148  │  80 Прибыль ( доход )           980",
        " 68 Расчеты с бюджетом           0  │",
        " 80 Прибыль ( убытки )           0  │",
        "                                    │",
        "    БАЛАНС                    3535  │       БАЛАНС                   3535",
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(Trimmed(balance, qem::WIN_BALANCE, 2 + static_cast<int>(i)), rows[i]) << i;
    EXPECT_EQ(At(balance, qem::WIN_BALANCE, 15, 26, 23), " Нажмите клавишу ENTER ");
    EXPECT_EQ(frontEnd->topics.at(2), "31");
    EXPECT_FLOAT_EQ(Account(qem::ACCOUNT_01).openingDebit, 770);
    EXPECT_FLOAT_EQ(Account(qem::ACCOUNT_02).openingCredit, 0);
    EXPECT_NEAR(Account(qem::ACCOUNT_51).openingDebit, 1712.8795, 0.01);
    EXPECT_FLOAT_EQ(Account(qem::ACCOUNT_68).openingCredit, 0);
    EXPECT_FLOAT_EQ(Account(qem::ACCOUNT_69).openingCredit, 0);
    EXPECT_FALSE(ui::WindowIsOpen(qem::WIN_BALANCE));
}

// Typed pages: F2 with a gap; 99999 typed for 01 is a balance like any other and fills the pages,
// but the sheet refuses the totals; Esc leads back to the pages with every entry kept; 890 typed
// over it and F2 twice accept the quarter with the typed balances.
TEST_F(QuarterTest, TypedPagesRefusedSheetAndBackWithTheEntriesKept) {
    // Debit and credit of each account in the chart's order (01, 08, 80, 10, 20, 40, 46, 50, 51,
    // 85, 02, 60, 68, 69, 70).
    const std::array<std::array<const char*, 2>, qem::ACCOUNT_COUNT> typed = {{{"99999", "0"},
                                                                               {"0", "0"},
                                                                               {"0", "979.5"},
                                                                               {"0", "0"},
                                                                               {"0", "0"},
                                                                               {"496.6", "0"},
                                                                               {"0", "0"},
                                                                               {"0", "0"},
                                                                               {"2148.3", "0"},
                                                                               {"0", "2000"},
                                                                               {"0", "120"},
                                                                               {"0", "0"},
                                                                               {"0", "275.7"},
                                                                               {"0", "159.7"},
                                                                               {"0", "0"}}};
    Keys keys = {F2};
    for (const auto& account : typed)
        keys = keys + pctest::Keys(account[0]) + Keys{ENTER} + pctest::Keys(account[1]) + Keys{ENTER};
    keys = keys + Keys{F2};                // the pages end
    keys = keys + Keys{F2, ESC};           // the sheet refuses, Esc goes back
    const std::size_t back = keys.size();  // the first wait of the pages again
    keys = keys + pctest::Keys("890") + Keys{ENTER, F2, F2};
    Script(keys);

    qem::LedgerShowTAccounts(*session);
    EXPECT_EQ(qem::LedgerShowTurnoverSheet(*session), 1);
    EXPECT_FLOAT_EQ(Account(qem::ACCOUNT_01).closingDebit, 99999);
    qem::LedgerShowTAccounts(*session);
    EXPECT_EQ(qem::LedgerShowTurnoverSheet(*session), 0);
    EXPECT_TRUE(frontEnd->Finished());

    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{
                  "         Не все счета заполнены 1300", "        Все  счета  заполнены  ! 1800",
                  "        Неверно заполнены счета 1300", "        Все  счета  заполнены  ! 1800"}));
    const Screen& again = frontEnd->waits.at(back);
    EXPECT_EQ(At(again, qem::WIN_WORK, 1, 19, 16), "01 ОСНОВНЫЕ     ");
    // The debit field blanked while typed into, the credit 0 kept.
    EXPECT_EQ(At(again, qem::WIN_WORK, 16, 17, 23), "          │           0");
    EXPECT_EQ(At(frontEnd->waits.at(back - 3), qem::WIN_WORK, 16, 33, 7), "      0");  // page 70 before
    EXPECT_EQ(frontEnd->topics.at(back), "26");
    // The typed balances carried: 890 + 496.6 + 2148.3 against 979.5 + 2000 + 120 + 275.7 + 159.7.
    EXPECT_FLOAT_EQ(Account(qem::ACCOUNT_01).openingDebit, 890);
    EXPECT_NEAR(Account(qem::ACCOUNT_51).openingDebit, 2148.3, 1e-3);
    EXPECT_NEAR(Account(qem::ACCOUNT_69).openingCredit, 159.7, 1e-3);
    EXPECT_EQ(session->model.month.quarterInBlock, 1);
}

// A loss: 25 of -50 stands on the debit side of 80 and the credit side of 46.
TEST_F(QuarterTest, LossOnThePagesOf80And46) {
    session->model.operations[24].quarterAmount = -50;
    session->automaticDelay = 10;
    Script({});
    qem::LedgerShowTAccountsAutomatic(*session);
    std::string page80, page46;
    for (const auto& d : frontEnd->delays) {
        const std::string name = At(d.screen, qem::WIN_WORK, 1, 19, 13);
        if (name == "80 ПРИБЫЛИ И ") page80 = At(d.screen, qem::WIN_WORK, 7, 12, 28);
        if (name == "46 РЕАЛИЗАЦИЯ") page46 = At(d.screen, qem::WIN_WORK, 7, 12, 28);
    }
    EXPECT_EQ(page80, "25).      50   │            ");
    EXPECT_EQ(page46, " 8).     463   │25).      50");
    // 80: 317.8083 + 50 on the debit, nothing on the credit.
    EXPECT_NEAR(Account(qem::ACCOUNT_80).closingDebit, 367.8083, 0.01);
}

// Before the block's first month: the start balance, Esc closes it.
TEST_F(QuarterTest, BalanceViewAtTheStart) {
    Script({ESC});
    qem::LedgerShowBalanceView(*session);
    const Screen& s = frontEnd->waits.at(0);
    EXPECT_EQ(Trimmed(s, qem::WIN_BALANCE, 2),
              " 01 Основные средства          890  │  85 Уставный фонд              2000");
    EXPECT_EQ(Trimmed(s, qem::WIN_BALANCE, 12),
              "    БАЛАНС                    2000  │       БАЛАНС                   2000");
    EXPECT_EQ(RowOf(s, 24),
              "F1-помощь  F3-задания  F4-история  F5-описание  F9-начало  ESC-возврат F10-выход");
    EXPECT_EQ(frontEnd->topics.at(0), "30");
    EXPECT_FALSE(ui::WindowIsOpen(qem::WIN_BALANCE));
}

}  // namespace
}  // namespace qemtest
