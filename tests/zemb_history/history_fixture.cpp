/*
 * Builds known block tables and history cells in the session, so tests can check slot arithmetic
 * without playing turns. SetUp leaves one block with no turns; a test calls Blocks again for its
 * own layout.
 */
#include "history_fixture.h"

#include "video.h"
#include "zemb/session.h"

namespace zhtest {

void HistoryTest::SetUp() {
    ZembTest::SetUp();
    tools::altDisplay = 0;
    Blocks({0});
}

void HistoryTest::Blocks(const std::vector<int>& turns) {
    session.blockTable.fill(0);
    session.blockTable[1] = -1;
    // Entry n + 1 gets the last slot of block n: {2, 7, 0} gives -1, 2, 10, 11 from entry 1 on.
    int last = -1;
    for (std::size_t b = 0; b < turns.size(); ++b) {
        last += 1 + turns[b];  // the opening state, then the turns
        session.blockTable[b + 2] = static_cast<int16_t>(last);
    }
    session.currentBlock = static_cast<int16_t>(turns.size());
    session.chosenBlock = session.currentBlock;
    session.lastSlot = static_cast<int16_t>(last);
    // back() needs at least one block, so turns must not be empty.
    session.turnsPlayed = static_cast<int16_t>(turns.back());
}

void HistoryTest::FillDistinct() {
    for (int row = 0; row < zemb::HISTORY_ROWS; ++row) {
        for (int slot = 0; slot < zemb::HISTORY_SLOTS; ++slot)
            session.HistoryTable[row][slot] = static_cast<float>(row * 1000 + slot);
    }
}

void HistoryTest::UseTempDir() {
    workDir_.emplace();
    dir = workDir_->Path();
}

}  // namespace zhtest
