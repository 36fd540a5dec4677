// The block's section of tev.rez: its groups of five turns, the kinds, a second block appended;
// what is not written; a failed append.
#include "tev/results_block.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "game_fixture.h"
#include "run_program.h"
#include "tev/screens.h"

namespace tevtest {
namespace {

using tev::ROW_CASH;
using tev::ROW_CONTRIBUTION;
using tev::ROW_DEBT;
using tev::ROW_INCOME;
using tev::ROW_KIND;
using tev::ROW_LOSS;
using tev::ROW_ORDERS_FULFILLED;
using tev::ROW_ORDERS_TAKEN;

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

// Block 2 in slots 4 and 5 (the block table entry 3): an American turn with income 250 and cash
// 1250, then a Dutch turn with loss 120 that leaves a debt of 70.
void TwoTurns(tev::TevModelState& m) {
    m.blockNumber = 2;
    m.blockTable[2] = 3;
    m.turnsInBlock = 2;
    m.turnIndex = 6;
    const float turn1[] = {1, 3, 2, 1500, 250, 0, 1250, 0};
    const float turn2[] = {-1, 2, 1, 0, 0, 120, 0, 70};
    for (int r = 0; r < tev::HISTORY_ROWS; ++r) {
        m.history.At(r, 4) = turn1[r];
        m.history.At(r, 5) = turn2[r];
    }
}

// Block 1 from slot 0 with n turns; the kinds alternate American, Dutch.
void BlockOf(tev::TevModelState& m, int turns) {
    m.blockNumber = 1;
    m.blockTable[1] = -1;
    m.turnsInBlock = static_cast<int16_t>(turns);
    for (int t = 0; t < turns; ++t) m.history.At(ROW_KIND, t) = t % 2 == 0 ? 1.0F : -1.0F;
}

TEST(TevReportBlock, TwoTurnsAsWorkedOutByHand) {
    tev::TevModelState m;
    TwoTurns(m);
    EXPECT_EQ(tev::ResultsFormatBlock(m), pctest::ReadFileBytes(PC_TEST_DATA_DIR "/two_turns.rez"));
}

// Blocks of 1, 5 and 7 turns, American and Dutch in turn: row r of turn k holds 100 k + r + r / 10
// (block_of_N.rez laid out by hand, the groups of five each ending in a blank line).
TEST(TevReportBlock, BlocksOfOneFiveAndSevenTurnsAsLaidOutByHand) {
    for (int turns : {1, 5, 7}) {
        SCOPED_TRACE(turns);
        tev::TevModelState m;
        BlockOf(m, turns);
        for (int t = 0; t < turns; ++t) {
            for (int r = 1; r < tev::HISTORY_ROWS; ++r) m.history.At(r, t) = 100.0F * (t + 1) + r + r / 10.0F;
        }
        m.history.At(0, turns) = 1;  // the slot after the block is not read
        EXPECT_EQ(tev::ResultsFormatBlock(m),
                  pctest::ReadFileBytes(std::string(PC_TEST_DATA_DIR) + "/block_of_" + std::to_string(turns) +
                                        ".rez"));
    }
}

TEST(TevReportBlock, GroupsOfFive) {
    struct Case {
        int turns;
        std::vector<std::string> groups;
        std::string lastKinds;  // row 0 of the last group
    };
    const Case cases[] = {
        {1, {"        1"}, "        А"},
        {5,
         {"        1        2        3        4        5"},
         "        А        Г        А        Г        А"},
        {7, {"        1        2        3        4        5", "        6        7"}, "        Г        А"},
    };
    for (const Case& c : cases) {
        tev::TevModelState m;
        BlockOf(m, c.turns);
        const std::string text = tev::ResultsFormatBlock(m);
        EXPECT_EQ(Groups(text), c.groups) << c.turns;
        const std::string kinds = std::string("\n") + tev::HISTORY_CAPTIONS[ROW_KIND] + c.lastKinds + "\n";
        EXPECT_NE(text.rfind(kinds), std::string::npos) << c.turns;
        EXPECT_EQ(text.substr(text.size() - 2), "\n\n");
    }
}

// Nothing played in the block: no question, no file, -1.
TEST_F(GameTest, ABlockWithoutTurnsIsNotWritten) {
    Script({});
    EXPECT_EQ(tev::ResultsAppendBlock(*session), -1);
    EXPECT_TRUE(frontEnd->waits.empty());
    EXPECT_EQ(::access("tev.rez", F_OK), -1);
}

// The name question declined: nothing written, -1, the file still to be chosen.
TEST_F(GameTest, ADeclinedNameWritesNothing) {
    TwoTurns(session->model);
    Script({K(kw::ESC), K(kw::RIGHT), K(kw::ENTER)});  // Esc to the name, НЕТ to a new file
    EXPECT_EQ(tev::ResultsAppendBlock(*session), -1);
    EXPECT_FALSE(session->report.chosen);
    EXPECT_EQ(::access("tev.rez", F_OK), -1);
}

// The first block asks for the file; the second is appended after it without a question.
TEST_F(GameTest, ASecondBlockIsAppended) {
    TwoTurns(session->model);
    Script({K(kw::ENTER)});  // ДА to "tev.rez ?"
    EXPECT_EQ(tev::ResultsAppendBlock(*session), 1);
    ASSERT_TRUE(session->report.chosen);
    const std::string first = pctest::ReadFileBytes(PC_TEST_DATA_DIR "/two_turns.rez");
    BlockOf(session->model, 7);
    Script({});
    EXPECT_EQ(tev::ResultsAppendBlock(*session), 1);
    EXPECT_EQ(pctest::ReadFileBytes("tev.rez"), first + tev::ResultsFormatBlock(session->model));
}

// A write that fails under the chosen name: the bell, the two lines for 4000 ms, the name asked
// again; declining then gives -1.
TEST_F(GameTest, AFailedWriteIsShownAndTheNameAskedAgain) {
    struct Case {
        const char* what;
        bool fullDisk;
        const char* name;  // the chosen name, unless the full disk's tev.rez
    };
    const Case cases[] = {{"full disk", true, nullptr},
                          {"no such directory", false, "nodir/tev.rez"},
                          {"a directory of the name: no append", false, "adir"},
                          {"a read-only directory", false, "ro/tev.rez"}};
    ASSERT_EQ(::mkdir("adir", 0755), 0);
    ASSERT_EQ(::mkdir("ro", 0555), 0);
    for (const Case& c : cases) {
        if (c.fullDisk && ::access("/dev/full", W_OK) != 0) continue;
        if (std::string(c.what) == "a read-only directory" && ::geteuid() == 0)
            continue;  // root writes there
        ::unlink("tev.rez");
        if (c.fullDisk) {
            ASSERT_EQ(::symlink("/dev/full", "tev.rez"), 0);
        } else {
            session->report.name = c.name;
        }
        TwoTurns(session->model);
        session->report.chosen = true;
        Script({K(kw::ESC), K(kw::RIGHT), K(kw::ENTER)});  // Esc to the name, НЕТ to a new file
        EXPECT_EQ(tev::ResultsAppendBlock(*session), -1) << c.what;
        EXPECT_FALSE(session->report.chosen) << c.what;
        EXPECT_EQ(frontEnd->Bells(), 1) << c.what;
        const auto lengths = frontEnd->DelayLengths();
        ASSERT_FALSE(lengths.empty()) << c.what;
        EXPECT_EQ(lengths[0], 4000u) << c.what;
        const auto shown = frontEnd->DelayScreens();
        EXPECT_NE(RowOf(shown[0], 12).find("Файл не может быть записан."), std::string::npos) << c.what;
        session->report.name = "tev.rez";
    }
    // Nothing of the block left anywhere.
    EXPECT_EQ(::access("nodir", F_OK), -1);
    EXPECT_EQ(::access("ro/tev.rez", F_OK), -1);
    ::chmod("ro", 0755);
}

}  // namespace
}  // namespace tevtest
