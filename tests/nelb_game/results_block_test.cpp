// The block's section of nelb.rez: where its turns are read from, the groups of five, "-" for a
// competitor out of the market; nothing for a block without a turn.
#include "nelb/results_block.h"

#include <filesystem>
#include <string>

#include "game_fixture.h"
#include "nelb/model/history.h"

namespace nelbtest {
namespace {

class ResultsBlock : public GameTest {
protected:
    // Block 2 of 7 turns after block 1's turns in columns 1 to 3: its starting column 4, its turns
    // in columns 5 to 11. The demand row holds its column number x 10; type 2 is out in turn 2.
    void SecondBlockOfSevenTurns() {
        nelb::CompetitionHistory& h = session->history;
        h.blockCount = 2;
        h.blockTable[2] = 3;
        h.blockTable[3] = 11;
        h.historySlot = 11;
        for (int c = 0; c < nelb::HISTORY_COLUMNS; ++c)
            h.At(nelb::ROW_DEMAND_UNITS, c) = static_cast<float>(c * 10);
        h.At(nelb::ROW_RIVAL_PRICE + 1, 6) = nelb::CHART_NO_VALUE;
        h.At(nelb::ROW_RIVAL_PRICE + 1, 7) = 4.3f;
        session->model.turn = 7;
    }
};

std::string Line(const std::string& text, const std::string& caption) {
    const std::size_t at = text.find("\n" + caption);
    if (at == std::string::npos) return "";
    return text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

TEST_F(ResultsBlock, GroupsOfFiveFromTheBlocksFirstColumn) {
    SecondBlockOfSevenTurns();
    const std::string text = nelb::ResultsFormatBlock(session->model, session->history);
    EXPECT_EQ(text.rfind("------------------------------------------------------------------\n"
                         "\n                Результаты игры в блоке  N: 2 \n\n"
                         "\n                 Результаты игры за 7 партий\n\n",
                         0),
              0u);
    const std::string groups = "\n         номера партий:          1        2        3        4        5\n";
    const std::size_t first = text.find(groups);
    const std::size_t second = text.find("\n         номера партий:          6        7\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(Line(text.substr(first), " спрос "),
              " спрос                        50.0     60.0     70.0     80.0     90.0");
    EXPECT_EQ(Line(text.substr(second), " спрос "), " спрос                       100.0    110.0");
    EXPECT_EQ(Line(text.substr(first), "    цены       2->"),
              "    цены       2->             0.0       -       4.3      0.0      0.0");
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    EXPECT_EQ(text.find(" доля рынка 1"), std::string::npos) << "22 rows only";
}

TEST_F(ResultsBlock, NoTurnNothingWritten) {
    Script({});
    EXPECT_FALSE(nelb::ResultsAppendBlock(*session));
    EXPECT_TRUE(frontEnd->topics.empty()) << "no dialog";
    EXPECT_FALSE(std::filesystem::exists("nelb.rez"));
}

}  // namespace
}  // namespace nelbtest
