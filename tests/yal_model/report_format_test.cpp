// The results report's block against files made by hand: a block of 3 turns (one group of four
// columns) and one of 6 turns (groups of six and one), and a block without a turn.
#include "yal/model/report_format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace yal {
namespace {

std::string ReadExpected(const std::string& name) {
    std::ifstream in(std::string(PC_TEST_DATA_DIR) + "/expected/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every column filled, the block's own and the others: value (row - 20) x 37.5 + column x 1.25,
// halves among them (rounded to the even whole number).
std::unique_ptr<SecuritiesHistory> FilledHistory() {
    auto h = std::make_unique<SecuritiesHistory>();
    for (int row = 0; row < HISTORY_ROWS; ++row) {
        for (int column = 0; column < HISTORY_COLUMNS; ++column)
            h->value[row][column] = static_cast<float>((row - 20) * 37.5 + column * 1.25);
    }
    return h;
}

struct BlockCase {
    const char* name;
    const char* file;
    int16_t blockCount;
    std::array<int16_t, 4> blockTable;  // entries 0 to 3
    int16_t turn;
};

class ReportBlock : public ::testing::TestWithParam<BlockCase> {};

TEST_P(ReportBlock, AsMadeByHand) {
    const BlockCase& c = GetParam();
    TurnState state;
    state.blockCount = state.shownBlock = c.blockCount;
    std::copy(c.blockTable.begin(), c.blockTable.end(), state.blockTable.begin());
    state.turn = c.turn;
    state.historySlot = static_cast<int16_t>(state.blockTable[c.blockCount] + 1 + c.turn);
    const std::string expected = ReadExpected(c.file);
    ASSERT_FALSE(expected.empty()) << c.file;
    EXPECT_EQ(ResultsFormatBlock(*FilledHistory(), state), expected);
}

INSTANTIATE_TEST_SUITE_P(Blocks, ReportBlock,
                         ::testing::Values(
                             // Block 2 after a block of columns 0 to 9: its columns 10 to 13.
                             BlockCase{"ThreeTurns", "block2_3turns.rez", 2, {0, -1, 9, 13}, 3},
                             // Block 1, columns 0 to 6.
                             BlockCase{"SixTurns", "block1_6turns.rez", 1, {0, -1, 6, 0}, 6}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ReportBlockAtTurnZero, IsEmpty) {
    TurnState state;
    state.blockCount = 2;
    state.blockTable = {0, -1, 4, 0};
    state.historySlot = 5;
    EXPECT_EQ(ResultsFormatBlock(*FilledHistory(), state), "");
}

}  // namespace
}  // namespace yal
