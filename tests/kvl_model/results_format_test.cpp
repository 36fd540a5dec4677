// The block of the results report: its head, the column groups and the dashes, over a history whose
// values are set by hand.
#include "kvl/model/results_format.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kvl;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Block 2 opens in column 3 (block 1 ended in column 2); row r of its column c (from 0) holds
// r + c / 10, so each value tells where it stands.
class ResultsFormat : public ::testing::Test {
protected:
    void SetUp() override {
        HistoryBuildRowNames(h, InvestmentConfig{});
        h.BlockEndTable[1] = 2;
        for (int r = 0; r < HISTORY_ROWS; ++r) {
            for (int c = 0; c < 8; ++c) h.HistoryTable[r][3 + c] = static_cast<float>(r + c / 10.0);
        }
    }
    InvestmentHistory h;
};

const std::string DASHES(66, '-');

TEST_F(ResultsFormat, HeadOfTheBlock) {
    const std::vector<std::string> lines = Lines(ResultsFormatBlock(h, "C:\\GAME\\base.ifk", 2, 0));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], DASHES);
    EXPECT_EQ(lines[1], " файл конфигурации: C:\\GAME\\base.ifk");
    EXPECT_EQ(lines[2], "           Результаты игры в блоке N: 2 ");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "      N партии :              1");
}

// A block saved after one turn: the opening state (1) and the turn (2), one group.
TEST_F(ResultsFormat, OneTurnIsTwoColumns) {
    const std::string text = ResultsFormatBlock(h, "temp.ifk", 2, 1);
    const std::string expectedStart = DASHES +
                                      "\n"
                                      " файл конфигурации: temp.ifk"
                                      "\n           Результаты игры в блоке N: 2 \n\n"
                                      "\n      N партии :              1            2\n"
                                      "\nРасчетный счет                0.0          0.1"
                                      "\nУровень депозита              1.0          1.1"
                                      "\nДепозитный процент            2.0          2.1";
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);
    const std::string expectedEnd =
        "\nСумма     НАШБАНК            65.0         65.1"
        "\nСрок выпл.НАШБАНК            66.0         66.1"
        "\nПроцент   НАШБАНК            67.0         67.1"
        "\nРасчетный счет               68.0         68.1"
        "\n(в т.ч. дивиденды)           69.0         69.1"
        "\nВалютный счет                70.0         70.1"
        "\nДепозитный счет              71.0         71.1"
        "\nЦенные бумаги                72.0         72.1"
        "\nЛиквидность                  73.0         73.1"
        "\nЗадолж. по ссудам            74.0         74.1"
        "\nЗадолж. по кред.             75.0         75.1"
        "\n Итого активов               76.0         76.1"
        "\n\n";
    ASSERT_GE(text.size(), expectedEnd.size());
    EXPECT_EQ(text.substr(text.size() - expectedEnd.size()), expectedEnd);
    EXPECT_EQ(Lines(text).size(), 5u + 1 + 1 + 77 + 1) << "head, group line, blank, rows, blank";
}

// Four columns a group: 3 turns are one group of 4; 5 turns two groups of 4 and 2.
TEST_F(ResultsFormat, ColumnGroups) {
    struct Case {
        int16_t turn;
        std::vector<std::string> groupLines;
    };
    const Case cases[] = {
        {2, {"      N партии :              1            2            3"}},
        {3, {"      N партии :              1            2            3            4"}},
        {5,
         {"      N партии :              1            2            3            4",
          "      N партии :              5            6"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(ResultsFormatBlock(h, "base.ifk", 2, c.turn));
        std::vector<std::string> groups;
        for (const std::string& line : lines) {
            if (line.rfind("      N партии :", 0) == 0) groups.push_back(line);
        }
        EXPECT_EQ(groups, c.groupLines) << c.turn;
        // the head; a group: its line, a blank, 77 rows, a blank; a blank before each further group
        const std::size_t count = c.groupLines.size();
        EXPECT_EQ(lines.size(), 5 + count * 80 + (count - 1)) << c.turn;
    }
}

// The second group goes on with the block's fifth column: row 1 reads 1.4 and 1.5 there.
TEST_F(ResultsFormat, LaterGroupsGoOnWithTheColumns) {
    const std::vector<std::string> lines = Lines(ResultsFormatBlock(h, "base.ifk", 2, 5));
    const std::size_t second = 5 + 80 + 1;  // the head, the first group, a blank
    ASSERT_GT(lines.size(), second + 3);
    EXPECT_EQ(lines[second], "      N партии :              5            6");
    EXPECT_EQ(lines[second + 3], "Уровень депозита              1.4          1.5");
}

// A negative value, the marker -10 of an overdue credit or any other, is a dash; 0 is a number.
TEST_F(ResultsFormat, NegativeValuesAreDashes) {
    h.HistoryTable[54][4] = NO_DUE_TURN;
    h.HistoryTable[5][3] = -0.04f;
    h.HistoryTable[5][4] = 0;
    const std::vector<std::string> lines = Lines(ResultsFormatBlock(h, "base.ifk", 2, 1));
    EXPECT_EQ(lines[7 + 5], "Курс пок. USD                   -          0.0");
    EXPECT_EQ(lines[7 + 54], "Срок выпл.КОМБАНК            54.0            -");
}

// The first block, which opens in column 0.
TEST_F(ResultsFormat, FirstBlockOpensInColumnZero) {
    h.HistoryTable[0][0] = 50000;
    h.HistoryTable[0][1] = 65000.25f;
    const std::vector<std::string> lines = Lines(ResultsFormatBlock(h, "base.ifk", 1, 1));
    EXPECT_EQ(lines[2], "           Результаты игры в блоке N: 1 ");
    EXPECT_EQ(lines[7], "Расчетный счет            50000.0      65000.2");
}

}  // namespace
