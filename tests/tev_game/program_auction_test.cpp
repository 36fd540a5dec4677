// The auction game run whole, headless, with the clock fixed: an American turn lost to a broker
// and ending with the order's penalty, a Dutch turn with the sum short, the brokers taking the
// parcel and the day ending in debt, then F9 in a third turn's offer ending the block.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

using pctest::DumpCells;

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

class TevAuctionProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run = new pctest::Run(pctest::RunProgram("tev", R"(wait 30000
Enter
Right Right Right Right Space F2
dump a_offer Enter
dump a_part Enter
dump a_call F7 "500" Enter Esc
Enter Enter Enter Enter Enter
dump a_take Enter
dump a_own Enter
Enter
trace a Enter
Right Enter
Right Enter
dump a_report F6 dump a_orders Esc
Enter dump menu2
Down Enter dump grid2
Right Right Right Right Right Right Space F2
Enter
trace ds Right Enter
F7 "5000" Enter Esc
dump d_wait Enter Enter Enter Enter Enter Enter
trace dw Enter
Right Enter
Right Enter
dump d_report Enter
dump menu3 Enter Space F2
dump c_offer F9 Enter Right Enter
dump restarted F10 Enter
wait 500 Esc
)",
                                                 {.env = {{"PC_TIME", "1000000000"}}}));
    }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }
    static pctest::Run* run;
};

pctest::Run* TevAuctionProgram::run = nullptr;

TEST_F(TevAuctionProgram, EndsWithExitCodeZero) {
    EXPECT_EQ(run->exitCode, 0) << run->stderrText;
}

TEST_F(TevAuctionProgram, AmericanTurn) {
    // Order 5: 2400 for 1 thousand, term 1, penalty 0.05; cash 1247. Parcel 1 of 3 thousand at
    // 423 (C 141) exceeds the order: its part of 1 starts at 141, shown without the 2 %.
    const auto offer = run->Screen("a_offer");
    EXPECT_EQ(DumpCells(offer[5], 11, 54), "  Количество                      :      1000 /   1000");
    EXPECT_EQ(DumpCells(offer[6], 11, 54), "  Сумма клиента                   :      2400 /   2400");
    EXPECT_EQ(DumpCells(offer[13], 15, 45), "  Количество                      :      3000");
    EXPECT_EQ(DumpCells(offer[14], 15, 45), "  Стартовая цена лота             :       423");
    EXPECT_TRUE(Has(*run, "a_part", "Предлагается купить часть лота"));
    const auto call = run->Screen("a_call");
    EXPECT_EQ(DumpCells(call[11], 2, 45), "  Текущая цена лота ( без 2 % )   :       141");
    EXPECT_EQ(DumpCells(call[13], 2, 45), "  Денежная наличность игрока      :      1247");
    // Step 500: five calls to 2641, where ⌊2641 x 1.02⌋ = 2693 is more than the sum 2400 and
    // less than sum and cash, 3647: own funds are asked.
    EXPECT_EQ(DumpCells(run->Screen("a_take")[11], 39, 8), "    2641");
    EXPECT_TRUE(Has(*run, "a_own", "Будете использовать собственные средства ?"));
    // At 3641, ⌊3641 x 1.02⌋ = 3713 is more than 3647: a broker buys.
    const auto won = run->Screen("a-1");
    EXPECT_EQ(DumpCells(won[11], 39, 8), "    3641");
    EXPECT_TRUE(Has(*run, "a-1", "ЛОТ ПРИОБРЕТЕН КОНКУРЕНТОМ !"));
    EXPECT_TRUE(Has(*run, "a-2", "ЛОТОВ ПО ЭТИМ ЦЕННЫМ БУМАГАМ"));
    EXPECT_TRUE(Has(*run, "a-3", "СРОК  ИСПОЛНЕНИЯ  ЗАЯВКИ"));
    // The term runs out: ⌊2400 x 0.05f⌋ = 120; cash 1247 - 120 = 1127.
    const auto report = run->Screen("a_report");
    EXPECT_EQ(DumpCells(report[7], 19, 39), " Число принятых заявок     :          1");
    EXPECT_EQ(DumpCells(report[9], 19, 39), " Число выполненных заявок  :          0");
    EXPECT_EQ(DumpCells(report[14], 19, 39), " Сумма выплаченных штрафов :        120");
    EXPECT_EQ(DumpCells(report[15], 19, 39), " Наличность на начало дня  :       1247");
    EXPECT_EQ(DumpCells(report[16], 19, 39), " Наличность на конец дня   :       1127");
    const auto orders = run->Screen("a_orders");
    EXPECT_EQ(DumpCells(orders[12], 14, 46), " Количество              :      1000         0");
    EXPECT_EQ(DumpCells(orders[16], 14, 46), " Штраф                   :      0.05       120");
    // The turn is recorded: the kind menu offers F9.
    EXPECT_TRUE(Has(*run, "menu2", "F9-начало"));
}

TEST_F(TevAuctionProgram, DutchTurn) {
    // The block's totals, 0 filled of 1 taken, set the second turn's rates: for term 1 the
    // commission ⌊(0 / 1 + 0.2) x 0.08 x 100⌋ / 100 = 0.01, the penalty
    // ⌊((1 - 0) / 1 + 1) x 0.05 x 100⌋ / 100 = 0.10.
    const auto grid = run->Screen("grid2");
    EXPECT_EQ(DumpCells(grid[18], 41, 14), "Срок    1     ");
    EXPECT_EQ(DumpCells(grid[19], 41, 19), "Комиссионные 0.01  ");
    EXPECT_EQ(DumpCells(grid[21], 41, 14), "Штраф   0.10  ");
    // Order 7: 14000 for 5 thousand, cash 1127. Taken at 57610: more than sum and cash.
    EXPECT_TRUE(Has(*run, "ds-1", "СУММЫ КЛИЕНТА НЕ ХВАТАЕТ !"));
    EXPECT_EQ(DumpCells(run->Screen("ds-1")[11], 39, 8), "   57610");
    const auto wait = run->Screen("d_wait");
    EXPECT_EQ(DumpCells(wait[11], 39, 8), "   57610");
    EXPECT_EQ(DumpCells(wait[19], 13, 16), "  НЕ  УЧАСТВУЮ  ");
    EXPECT_EQ(DumpCells(wait[1], 25, 20), "         ПАРТИЯ    2");
    // Six waits of 5000 to 27610, the seventh to 22610: broker 9 stays and buys; the day screen
    // keeps the last price it showed.
    const auto won = run->Screen("dw-1");
    EXPECT_EQ(DumpCells(won[11], 39, 8), "   27610");
    EXPECT_EQ(DumpCells(won[13], 56, 18), "Брокер  9  :   ДА ");
    EXPECT_TRUE(Has(*run, "dw-1", "ЛОТ ПРИОБРЕТЕН КОНКУРЕНТОМ !"));
    // The term runs out: ⌊14000 x 0.1f⌋ = 1400; 1127 - 1400 = -273, a debt.
    const auto report = run->Screen("d_report");
    EXPECT_EQ(DumpCells(report[14], 19, 39), " Сумма выплаченных штрафов :       1400");
    EXPECT_EQ(DumpCells(report[15], 19, 39), " Наличность на начало дня  :       1127");
    EXPECT_EQ(DumpCells(report[16], 19, 39), " Задолженность на кон. дня :        273");
}

TEST_F(TevAuctionProgram, RestartInTheAuctionEndsTheBlock) {
    EXPECT_TRUE(Has(*run, "c_offer", "Участвуете  в  торге ?"));
    // F9, ДА, and НЕТ to the save: the block starts again, with no turn played.
    EXPECT_TRUE(Has(*run, "restarted", "F8-названия фирм"));
    EXPECT_TRUE(Has(*run, "restarted", " ВИД ТОРГА "));
}

}  // namespace
