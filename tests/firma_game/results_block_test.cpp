// The block's section of firma.rez: its groups of turns and its slots; what is not written; a
// failed append.
#include "firma/results_block.h"

#include <unistd.h>


#include "firma/history_captions.h"
#include "game_fixture.h"
#include "run_program.h"

namespace firmatest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::RIGHT;

// The group headings of a section.
std::vector<std::string> Groups(const std::string& text) {
    std::vector<std::string> out;
    const std::string mark = "\n         номера партий:";
    for (std::size_t p = text.find(mark); p != std::string::npos; p = text.find(mark, p + 1)) {
        const std::size_t end = text.find('\n', p + 1);
        out.push_back(text.substr(p + mark.size(), end - p - mark.size()));
    }
    return out;
}

// A block of n turns whose history cells are distinct: row r of slot s holds 100 r + s.
firma::ManagerModelState BlockOf(int block, int firstSlot, int turns) {
    firma::ManagerModelState m;
    m.blockNumber = static_cast<int16_t>(block);
    m.turnSlots.blockEnd[static_cast<std::size_t>(block - 1)] = static_cast<int16_t>(firstSlot - 1);
    m.turnSlots.index = static_cast<int16_t>(firstSlot + turns);
    m.turnSlots.blockEnd[static_cast<std::size_t>(block)] = m.turnSlots.index;
    m.state.turnsInBlock = static_cast<int16_t>(turns);
    for (int r = 0; r < firma::HISTORY_ROWS; ++r)
        for (int s = 0; s < firma::TURN_SLOTS; ++s)
            m.history[static_cast<std::size_t>(r)][static_cast<std::size_t>(s)] =
                static_cast<float>(100 * r + s);
    return m;
}

TEST(ManagerReportBlock, GroupsOfFiveFromTheStartState) {
    struct Case {
        int turns;
        std::vector<std::string> groups;
    };
    const Case cases[] = {
        {1, {"       0       1"}},
        {4, {"       0       1       2       3       4"}},
        {5, {"       0       1       2       3       4", "       5"}},
        {11,
         {"       0       1       2       3       4", "       5       6       7       8       9",
          "      10      11"}},
    };
    for (const Case& c : cases) {
        const std::string text = firma::ResultsFormatBlock(BlockOf(1, 0, c.turns));
        EXPECT_EQ(Groups(text), c.groups) << c.turns;
    }
}

// Block 3 from slot 40: its turns 0 - 2 are slots 40 - 42; the heading names the block.
TEST(ManagerReportBlock, ALaterBlockReadsItsOwnSlots) {
    const std::string text = firma::ResultsFormatBlock(BlockOf(3, 40, 2));
    const std::string head =
        "------------------------------------------------------------------\n"
        "\n                 Результаты игры в блоке  N: 3 \n\n";
    ASSERT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find(std::string("\n") + firma::HISTORY_CAPTIONS[0] + "      40      41      42\n"),
              std::string::npos);
    EXPECT_NE(text.find(std::string("\n") + firma::HISTORY_CAPTIONS[19] + "    1940    1941    1942\n\n"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
}

// Nothing computed in the block: no question, no file.
TEST_F(FirmaTest, ABlockWithoutTurnsIsNotWritten) {
    Script({});
    EXPECT_FALSE(firma::ResultsAppendBlock(session));
    EXPECT_TRUE(frontEnd->waits.empty());
    EXPECT_EQ(::access("firma.rez", F_OK), -1);
}

// A full disk under the chosen name: the bell, the message for 3000 ms, the file asked for again;
// declining then writes nothing and says so.
TEST_F(FirmaTest, AFullDiskIsShownAndTheFileAskedForAgain) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    session.model.state.turnsInBlock = 1;
    ASSERT_EQ(::symlink("/dev/full", "firma.rez"), 0);
    session.report.chosen = true;
    Script({K(ESC), K(RIGHT), K(ENTER)});
    EXPECT_FALSE(firma::ResultsAppendBlock(session));
    EXPECT_FALSE(session.report.chosen);
    EXPECT_EQ(frontEnd->Bells(), 1);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages()[0], "Файл не может быть записан. | Недостаточно места на диске.");
    EXPECT_EQ(DelayMs()[0], 3000u);
}

TEST_F(FirmaTest, SavedBlocksAreAppendedAfterTheFirstAsksForTheFile) {
    session.model = BlockOf(1, 0, 2);
    Script({K(ENTER)});  // ДА to "firma.rez ?"
    EXPECT_TRUE(firma::ResultsAppendBlock(session));
    const std::string first = firma::ResultsFormatBlock(session.model);
    session.model = BlockOf(2, 3, 1);
    Script({});
    EXPECT_TRUE(firma::ResultsAppendBlock(session));
    EXPECT_EQ(pctest::ReadFileBytes("firma.rez"), first + firma::ResultsFormatBlock(session.model));
}

}  // namespace
}  // namespace firmatest
