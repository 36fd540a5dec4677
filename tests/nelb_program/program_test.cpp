// The competition game run whole, headless: the start, a turn on the screen, F10 with and without
// saving, the bankruptcy question's answers, and the exit codes.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"

namespace {

// The title runs to its end before the first key.
const std::string START = "wait 30330\n";
const std::string INFO = "Enter\n";  // ДА: the competitors' results shown
const std::string NO_INFO = "Down Enter\n";

std::string Plan(const std::string& price, const std::string& quantity) {
    return "\"" + price + "\" Enter \"" + quantity + "\" Enter Enter\n";
}

bool Has(const pctest::Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

TEST(NelbProgram, StartAsksForInformationThenThePlan) {
    const std::string script = START + "dump info\n" + NO_INFO + "dump price\n" +
                               "\"3.5\" Enter dump quantity\n" + "\"400\" Enter dump change\n" +
                               "Enter dump turn\n" + "F10 Enter Right Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("nelb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const auto info = run.Screen("info");
    ASSERT_EQ(info.size(), 25u);
    EXPECT_EQ(info[24], "   F1-помощь   F3-задания    F5-описание    Alt+F3-калькулятор     F10-выход    ");
    EXPECT_EQ(pctest::DumpCells(info[9], 16, 31), "  Нужна оперативная информация ");
    EXPECT_TRUE(Has(run, "info", "о конкурентах ?"));

    const auto price = run.Screen("price");
    EXPECT_EQ(price[24], "  F1-помощь  F3-задания  F5-описание  Alt+F3-калькулятор  F9-начало  F10-выход  ");
    EXPECT_TRUE(Has(run, "price", "Выпуск продукции не должен превышать   :  1000"));
    EXPECT_TRUE(Has(run, "price", "Сообщите цену продажи   :"));
    EXPECT_TRUE(Has(run, "quantity", "поставляемой на рынок   :"));
    // 400^0.5 x 9960 / 130 = 1532.3; 3.5 x 400 - 1532.3 = -132.3.
    EXPECT_TRUE(Has(run, "change", "Прогнозируемые затраты  : 1532.3"));
    EXPECT_TRUE(Has(run, "change", "(при полном сбыте)    : -132.3"));
    EXPECT_TRUE(Has(run, "change", "Будете менять план ?"));

    const auto turn = run.Screen("turn");
    EXPECT_EQ(turn[0], "   F2-расчет    F4-история    F6-изменение параметров    Alt+F3-калькулятор     ");
    EXPECT_EQ(turn[24], "    F1-помощь     F3-задания     F5-описание      F9-начало       F10-выход     ");
    EXPECT_TRUE(Has(run, "turn", "Партия игры        :       1        0"));
    EXPECT_TRUE(Has(run, "turn", "Bыпуск продукции   :   400.0      0.0"));
    EXPECT_TRUE(Has(run, "turn", "СПРОС :"));
    EXPECT_FALSE(Has(run, "turn", "Результаты конкурентов"));  // НЕТ to the information
}

// F10 with ДА and НЕТ to saving: exit code 0 and no report.
TEST(NelbProgram, ExitWithoutSaving) {
    const std::string script =
        START + INFO + Plan("3.5", "400") + "F10 Enter dump save\n" + "Right Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("nelb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "save", "   Сохранить результаты ?"));
    EXPECT_FALSE(run.HasFile("nelb.rez"));
}

// F10 with ДА and ДА to saving: the block in nelb.rez, exit code 0.
TEST(NelbProgram, ExitSaving) {
    const std::string script = START + INFO + Plan("3.5", "400") + "F10 Enter Enter Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("nelb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    const std::string report = run.File("nelb.rez");
    EXPECT_EQ(report.rfind(std::string(66, '-') + "\n", 0), 0u);
    EXPECT_NE(report.find("\n         \xad\xae\xac\xa5\xe0\xa0 \xaf\xa0\xe0\xe2\xa8\xa9:          1\n"),
              std::string::npos);
}

// F10 before the block's first turn: no save question; НЕТ to the exit gives the game back.
TEST(NelbProgram, ExitBeforeAnyTurn) {
    const std::string script = START + "F10 Right Enter dump back\n" + "F10 Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("nelb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "back", "Нужна оперативная информация"));
    EXPECT_FALSE(run.HasFile("nelb.rez"));
}

// A plan of 1 x 1000 loses 1000 - 1000^0.5 / 130 x 9960 = -1422.8 a turn: cash 577.2, then -845.6.
// НЕТ at the bankruptcy question and НЕТ to saving end the program with code 0.
TEST(NelbProgram, BankruptcyНЕТEndsWithCode0) {
    const std::string script = START + INFO + Plan("1", "1000") + "F2 dump broke\n" +
                               "Right Enter dump save\n" + "Right Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("nelb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "broke", "Вы банкрот !!! Повторить игру"));
    EXPECT_TRUE(Has(run, "broke", "Наличность         :  -845.6    577.2"));
    EXPECT_TRUE(Has(run, "save", "Сохpанить pезультаты?"));
    EXPECT_FALSE(run.HasFile("nelb.rez"));
}

// ДА at the bankruptcy question, НЕТ to saving: the block starts again with the question on
// information and the first plan.
TEST(NelbProgram, BankruptcyДАStartsTheBlockAgain) {
    const std::string script = START + INFO + Plan("1", "1000") + "F2 Enter Right Enter dump again\n" + INFO +
                               Plan("3.5", "400") + "dump turn\n" + "F10 Enter Right Enter wait 500 Esc\n";
    const pctest::Run run = pctest::RunProgram("nelb", script);
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_TRUE(Has(run, "again", "Нужна оперативная информация"));
    EXPECT_TRUE(Has(run, "turn", "Партия игры        :       1        0"));
    EXPECT_TRUE(Has(run, "turn", "Наличность         :"));
}

}  // namespace
