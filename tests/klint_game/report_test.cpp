// The research report's block as formatted: turns in groups of five, a later block's turns after its
// empty slot.
#include <gtest/gtest.h>

#include <string>

#include "klint/model/model_state.h"
#include "klint/research_report.h"
#include "scripted_random.h"

namespace {

using namespace klint;

// Block 1 of one turn saved; block 2 of seven price turns 1 .. 7 (slots 3 .. 9, slot 2 empty).
TEST(ResearchReport, SevenTurnsOfTheSecondBlockInTwoGroups) {
    KlintModelState s;
    pctest::ScriptedRandom random{0};
    ResearchModeStart(s.research, random);
    ResearchChooseMarket(s.research, MARKET_B);
    ResearchChooseParameter(s.research, RESEARCH_MARKETING);
    ResearchFirstTurn(s.research, s.researchHistory, s.costValue, 99, 99, 99);
    ASSERT_EQ(ResearchBlockSave(s.research, s.researchHistory), ResearchBlockOutcome::saved);

    ResearchModeStart(s.research, random);
    ResearchChooseMarket(s.research, MARKET_A);
    ResearchChooseParameter(s.research, RESEARCH_PRICE);
    ResearchFirstTurn(s.research, s.researchHistory, s.costValue, 1, 50, 20);
    for (float price = 2; price <= 7; ++price)
        ResearchNextTurn(s.research, s.researchHistory, s.costValue, price);

    const std::string text = ResultsFormatBlock(s.research, s.researchHistory);
    EXPECT_NE(text.find("\n                Результаты игры в блоке  N: 2 \n\n"), std::string::npos);
    EXPECT_NE(text.find("\n                 Результаты игры за 7 партий\n\n"), std::string::npos);
    EXPECT_NE(text.find("\n ИССЛЕДОВАЛИ РЫНОК : A\n"), std::string::npos);
    const std::string first = "\n         номера партий:           1        2        3        4        5\n";
    const std::string second = "\n         номера партий:           6        7\n";
    ASSERT_NE(text.find(first), std::string::npos);
    ASSERT_GT(text.find(second), text.find(first));
    EXPECT_NE(text.find("\n  цена продажи товара             1.0      2.0      3.0      4.0      5.0"),
              std::string::npos);
    EXPECT_NE(text.find("\n  цена продажи товара             6.0      7.0\n"), std::string::npos);
    // The group ends with an empty line; the block has no segmentation.
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    EXPECT_EQ(text.find("СЕГМЕНТАЦИЯ"), std::string::npos);
}

}  // namespace
