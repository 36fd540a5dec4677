// The end of a block after a confirmed restart: saved (one empty slot, the next block number) or
// played again in its own slots; the bell for other answers; F10 with and without turns played.
#include <unistd.h>

#include <vector>

#include "game_fixture.h"
#include "globals.h"
#include "help.h"
#include "window.h"

namespace tevtest {
namespace {

class BlockEndTest : public GameTest {
protected:
    // Block `block` with `turns` turns played from slot `first`, the table as the turns left it.
    void PlayedBlock(int16_t block, int16_t first, int16_t turns) {
        tev::TevModelState& m = session->model;
        m.blockNumber = block;
        m.blockTable[static_cast<std::size_t>(block)] = static_cast<int16_t>(first - 1);
        m.turnsInBlock = turns;
        m.turnIndex = static_cast<int16_t>(first + turns);
        m.blockTable[static_cast<std::size_t>(block + 1)] = m.turnIndex;
    }
};

TEST_F(BlockEndTest, SavedOrPlayedAgain) {
    struct Case {
        const char* name;
        int16_t block, first, turns;
        std::vector<pctest::ScriptItem> keys;
        int16_t turnIndex, blockNumber, nextEntry;
        int bells;
    };
    const Case cases[] = {
        // Block 1 in slots 0..2: saved (ДА, then ДА to "tev.rez ?"), T[2] = 3 stays and block 2 begins in
        // slot 4.
        {"saved", 1, 0, 3, {K(kw::ENTER), K(kw::ENTER)}, 4, 2, 3, 0},
        // Played again from slot 0: T[2] = 0.
        {"played again", 1, 0, 3, {K(kw::RIGHT), K(kw::ENTER)}, 0, 1, 0, 0},
        // Block 2 in slots 4..5 (T[2] = 3): again from slot 4, T[3] = 4.
        {"a later block played again", 2, 4, 2, {K(kw::RIGHT), K(kw::ENTER)}, 4, 2, 4, 0},
        {"Esc rings and asks again", 1, 0, 3, {K(kw::ESC), K(kw::ENTER), K(kw::ENTER)}, 4, 2, 3, 1},
        // Block 20 in slots 100..101 saved: no 21st block, so it is played again from slot 100,
        // told after the bell.
        {"the last block saved", 20, 100, 2, {K(kw::ENTER), K(kw::ENTER)}, 100, 20, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->Reset();
        ::unlink("tev.rez");  // each saved case creates the report anew
        PlayedBlock(c.block, c.first, c.turns);
        Script(c.keys);
        EXPECT_TRUE(Run([&] { tev::BlockEnd(*session); }));
        EXPECT_TRUE(frontEnd->Finished());
        const tev::TevModelState& m = session->model;
        EXPECT_EQ(m.turnsInBlock, 0);
        EXPECT_EQ(m.turnIndex, c.turnIndex);
        EXPECT_EQ(m.blockNumber, c.blockNumber);
        EXPECT_EQ(m.blockTable[static_cast<std::size_t>(c.block + 1)], c.nextEntry);
        EXPECT_EQ(m.blockTable[static_cast<std::size_t>(c.block)], c.first - 1);
        EXPECT_EQ(frontEnd->Bells(), c.bells);
        EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_QUESTION));
    }
}

TEST_F(BlockEndTest, TheQuestionInItsBoxWithItsTopic) {
    PlayedBlock(1, 0, 1);
    Script({K(kw::RIGHT), K(kw::ENTER)});
    Run([&] { tev::BlockEnd(*session); });
    const Screen& s = frontEnd->waits.at(0);
    EXPECT_EQ(RowOf(s, 12, 27, 25), "   Сохpанить pезультаты? ");
    EXPECT_EQ(RowOf(s, 13, 30, 7), "  ДА   ");  // the bar in the box's second row
    EXPECT_STREQ(ui::currentTopicKey, "10");
}

TEST_F(BlockEndTest, TheLastBlockSavedIsToldItWillBePlayedAgain) {
    PlayedBlock(20, 100, 2);
    Script({K(kw::ENTER), K(kw::ENTER)});
    Run([&] { tev::BlockEnd(*session); });
    const Screen* shown = ShownFor(*frontEnd, 2000);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(RowOf(*shown, 12, 26, 28), " Места для нового блока нет.");
    EXPECT_EQ(RowOf(*shown, 13, 26, 26), " Блок будет сыгран заново.");
    EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_QUESTION));
}

TEST_F(BlockEndTest, NothingWithoutATurn) {
    const Screen before = ScreenNow();
    Script({});
    EXPECT_TRUE(Run([&] { tev::BlockEnd(*session); }));
    EXPECT_TRUE(frontEnd->waits.empty());
    EXPECT_EQ(ScreenNow(), before);
    EXPECT_EQ(session->model.blockNumber, 1);
    EXPECT_EQ(session->model.turnIndex, 0);
}

TEST_F(BlockEndTest, ExitAsksToSaveOnlyWithTurnsPlayed) {
    for (int16_t turns : {0, 2}) {
        SCOPED_TRACE(turns);
        programEnded = false;
        session->model.turnsInBlock = turns;
        std::vector<pctest::ScriptItem> keys{K(kw::F(10)), K(kw::ENTER), K(kw::ENTER)};
        if (turns != 0) keys.push_back(K(kw::ENTER));  // ДА to "tev.rez ?"
        Script(keys);
        Run([&] { tev::AuctionChooseKind(*session); });
        EXPECT_TRUE(programEnded);
        EXPECT_EQ(exitCode, 0);
        ASSERT_GE(frontEnd->waits.size(), 2u);
        EXPECT_EQ(RowOf(frontEnd->waits[1], 12, 25, 27), "   Вы хотите выйти из игры?");
        EXPECT_EQ(frontEnd->waits.size(), turns == 0 ? 2u : 4u);
        if (turns != 0) {
            EXPECT_EQ(RowOf(frontEnd->waits[2], 12, 25, 27), "    Сохранить результаты ? ");
        }
        ui::exitDialogActive = 0;
    }
}

}  // namespace
}  // namespace tevtest
