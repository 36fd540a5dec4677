// The results block's groups of columns: months 0 .. n and quarters 0 .. q, the first group to 5,
// then five more each; a value from the block's own slots; nothing written without a month.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "qem/results_block.h"
#include "qem/screens.h"

namespace qemtest {
namespace {

// The lines that begin with the heading, the heading cut off.
std::vector<std::string> Headings(const std::string& block, const std::string& heading) {
    std::vector<std::string> found;
    std::istringstream lines(block);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(heading, 0) == 0) found.push_back(line.substr(heading.size()));
    }
    return found;
}

const std::string MONTHS = "         номера партий:";
const std::string QUARTERS = "      номера кварталов:";

struct GroupCase {
    int months, quarters;
    std::vector<std::string> monthGroups, quarterGroups;
};

TEST(ResultsBlockGroups, MonthsAndQuartersInGroups) {
    const std::vector<GroupCase> cases = {
        {1, 0, {"        0        1"}, {"        0"}},
        {5, 1, {"        0        1        2        3        4        5"}, {"        0        1"}},
        {6,
         2,
         {"        0        1        2        3        4        5", "        6"},
         {"        0        1        2"}},
        {11,
         3,
         {"        0        1        2        3        4        5",
          "        6        7        8        9       10", "       11"},
         {"        0        1        2        3"}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.months);
        qem::AccountingModelState model;
        qem::GameStartBlock(model);
        model.month.monthsInBlock = static_cast<int16_t>(c.months);
        model.month.quarterInBlock = static_cast<int16_t>(c.quarters);
        const std::string block = qem::ResultsFormatBlock(model);
        EXPECT_EQ(Headings(block, MONTHS), c.monthGroups);
        EXPECT_EQ(Headings(block, QUARTERS), c.quarterGroups);
    }
}

// A later block reads its own slots: block 2 starts in slot 4 after three months of block 1.
TEST(ResultsBlockGroups, LaterBlockReadsItsOwnSlots) {
    qem::AccountingModelState model;
    qem::GameStartBlock(model);
    for (int m = 0; m < 3; ++m) shell::BlockSlotsAdvance(model.history.turnSlots, 1);
    model.month.monthsInBlock = 3;
    qem::GameEndBlock(model, true);
    qem::GameStartBlock(model);
    model.history.monthHistory[3][4] = 41;  // block 2's start price
    model.history.monthHistory[3][5] = 43;  // its first month
    shell::BlockSlotsAdvance(model.history.turnSlots, 2);
    model.month.monthsInBlock = 1;
    const std::string block = qem::ResultsFormatBlock(model);
    EXPECT_NE(block.find("Результаты игры в блоке  N: 2 "), std::string::npos);
    EXPECT_NE(block.find(" цена                       41.0     43.0\n"), std::string::npos);
}

class ResultsAppendTest : public GameTest {};

TEST_F(ResultsAppendTest, NothingWithoutAMonth) {
    EXPECT_EQ(qem::ResultsAppendBlock(*session), -1);
    EXPECT_TRUE(frontEnd->waits.empty());  // no dialog
}

}  // namespace
}  // namespace qemtest
