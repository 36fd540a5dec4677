// The game loop: turns, the block table, restarting a block, the block's last turn and the way to
// the construction mode.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "file_size_limit.h"
#include "game_fixture.h"
#include "zemb/model/config_file.h"
#include "zemb/model/turn_calc.h"
#include "zemb/screens.h"

namespace zembtest {
namespace {

using pc::keyword::DOWN;
using pc::keyword::ENTER;
using pc::keyword::RIGHT;
using pc::keyword::UP;

class Loop : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The password lets the loop return: item 4 with the right password.
        zemb::GameSetPassword(session, "pw");
        session.gameMode = zemb::MODE_CONSTRUCTION;
        zemb::GameStartBlock(session.config, session.state, 0);
        ASSERT_TRUE(zemb::GameConfigWrite(session));
    }
    void TearDown() override { std::remove(zemb::WORK_CONFIG_FILE); }
    // From the item the cursor stands on to "Переход к конструированию новой игры", the password,
    // and no saving.
    static std::vector<pctest::ScriptItem> ToConstruction(int downs, bool played) {
        auto keys = Repeat(DOWN, downs) + std::vector{K(ENTER)} + pctest::Keys("pw") + std::vector{K(ENTER)};
        if (played) keys = keys + std::vector{K(RIGHT), K(ENTER)};
        return keys;
    }
    // "Расчет следующей партии игры" from item 0, then again from item 2 where the cursor stands.
    static std::vector<pctest::ScriptItem> FirstTurn() { return {K(DOWN), K(ENTER)}; }
    static std::vector<pctest::ScriptItem> NextTurn() { return {K(UP), K(ENTER)}; }
};

TEST_F(Loop, TurnsFillTheHistoryAndTheBlockTable) {
    const auto keys = FirstTurn() + NextTurn() + ToConstruction(1, true);
    Script(keys);
    zemb::GameLoop(session);
    // Waits: 0 menu, 2 after turn 1, 4 after turn 2.
    const GameSnapshot start = snapshots.at(0);
    EXPECT_EQ(start.turnsPlayed, 0);
    EXPECT_EQ(start.lastSlot, 0);
    EXPECT_EQ(start.blockTable[1], -1);
    EXPECT_EQ(start.blockTable[2], 0);  // set when the block opens
    const GameSnapshot one = snapshots.at(2);
    EXPECT_EQ(one.turnsPlayed, 1);
    EXPECT_EQ(one.lastSlot, 1);
    EXPECT_EQ(one.blockTable[2], 1);
    const GameSnapshot two = snapshots.at(4);
    EXPECT_EQ(two.turnsPlayed, 2);
    EXPECT_EQ(two.lastSlot, 2);
    EXPECT_EQ(two.blockTable[2], 2);
    // Production plan of good 1 recorded for the opening state and both turns.
    for (int slot = 0; slot <= 2; ++slot)
        EXPECT_FLOAT_EQ(session.HistoryTable[zemb::ROW_PRODUCTION][slot], 20.0f);
    EXPECT_GT(session.BlockMarketTable[0][2], 0.0f);  // demand of good 1, market 1, turn 2
    // Back to construction: the run's history is dropped.
    EXPECT_EQ(session.lastSlot, 0);
    EXPECT_EQ(session.currentBlock, 1);
    EXPECT_EQ(session.turnsPlayed, 0);
    EXPECT_EQ(session.blockTable[1], -1);
    EXPECT_EQ(session.blockTable[2], 0);
    EXPECT_EQ(session.vMenuItem, 0);
    EXPECT_TRUE(frontEnd->Finished());
}

TEST_F(Loop, AfterATurnTheCursorStandsOnTheStatistics) {
    Script(FirstTurn() + ToConstruction(1, true));
    zemb::GameLoop(session);
    EXPECT_EQ(RowOf(LastScreen(), 2, 23, 33), " Количество сыгранных партий : 1 ");
    EXPECT_EQ(Messages(), std::vector<std::string>{"           Расчет произведен"});
}

TEST_F(Loop, RestartWithoutSavingPlaysTheSameBlockAgain) {
    // A turn, F9 ДА НЕТ, then F9 again before a turn (nothing to ask), then to construction.
    const auto keys = FirstTurn() + std::vector{K(pc::keyword::F(9)), K(ENTER), K(RIGHT), K(ENTER)} +
                      std::vector{K(pc::keyword::F(9))} + ToConstruction(3, false);
    Script(keys);
    zemb::GameLoop(session);
    const GameSnapshot restarted = snapshots.at(6);  // the menu after the restart
    EXPECT_EQ(restarted.turnsPlayed, 0);
    EXPECT_EQ(restarted.currentBlock, 1);
    EXPECT_EQ(restarted.lastSlot, 0);
    EXPECT_EQ(restarted.blockTable[2], 0);
    // The second F9 showed "Начало игpы." and asked nothing.
    bool beginning = false;
    for (const auto& screen : DelayScreens())
        beginning = beginning || RowOf(screen, 14, 37, 12) == "Начало игpы.";
    EXPECT_TRUE(beginning);
    EXPECT_TRUE(frontEnd->Finished());
}

TEST_F(Loop, TheTurnAfterTheTwelfthIsRefused) {
    // A plan that costs nothing passes every check in every turn.
    zemb::EnterpriseState& s = session.state;
    for (int g = 0; g < zemb::GOODS; ++g) {
        s.prodPlan[0][g] = s.amortPlan[g] = s.devPlan[g] = s.reconPlan[g] = s.rnd[0][g] = s.design[g] = 0;
        s.adv[g] = {};
        s.salesPlan[0][g] = {};
    }
    auto keys = FirstTurn();
    for (int t = 2; t <= 13; ++t) keys = keys + NextTurn();
    // The refused turn left the cursor on item 1.
    keys = keys + ToConstruction(2, true);
    Script(keys);
    zemb::GameLoop(session);
    const GameSnapshot last = snapshots.at(keys.size() - 8);  // before the way out
    EXPECT_EQ(last.turnsPlayed, zemb::MAX_TURNS);
    EXPECT_EQ(last.lastSlot, zemb::MAX_TURNS);
    const auto messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), std::string(zemb::MSG_BLOCK_FULL.text));
    EXPECT_EQ(std::count(messages.begin(), messages.end(), std::string(zemb::MSG_BLOCK_FULL.text)), 1);
    EXPECT_TRUE(frontEnd->Finished());
}

TEST_F(Loop, WrongPasswordKeepsPlaying) {
    const auto keys = FirstTurn() + std::vector{K(DOWN), K(ENTER)} + pctest::Keys("px") +
                      std::vector{K(ENTER)} + ToConstruction(0, true);
    Script(keys);
    zemb::GameLoop(session);
    const GameSnapshot after = snapshots.at(7);  // the menu again, the turn kept
    EXPECT_EQ(after.turnsPlayed, 1);
    EXPECT_EQ(after.lastSlot, 1);
}

TEST_F(Loop, WithoutAPasswordTheBaseConfigurationIsShown) {
    zemb::GameSetPassword(session, nullptr);
    session.gameMode = zemb::MODE_PLAY;
    Script(Repeat(DOWN, 3) + std::vector{K(ENTER)});
    EXPECT_THROW(zemb::GameLoop(session), pctest::ScriptEnded);
    bool shown = false;
    for (const auto& screen : DelayScreens())
        shown = shown || RowOf(screen, 11, 30, 20) == "Базовая конфигурация";
    EXPECT_TRUE(shown);
}

// When "temp.tmp" cannot be written on the way to play, a new block starts from the configuration
// chosen, never from an older "temp.tmp" another run left behind.
TEST_F(Loop, ABlockStartsFromTheConfigurationChosenWhenTheWorkingFileCannotBeWritten) {
    struct Case {
        const char* name;
        bool needsNonRoot;  // the superuser writes anyway
        std::function<void()> on, off;
    };
    const Case cases[] = {
        {"the write fails part way", false, nullptr, nullptr},
        {"a working file the player cannot replace", true, [] { chmod(zemb::WORK_CONFIG_FILE, 0444); },
         [] { chmod(zemb::WORK_CONFIG_FILE, 0644); }},
        {"a directory the player cannot write", true, [] { chmod(".", 0555); }, [] { chmod(".", 0755); }},
    };
    for (const Case& k : cases) {
        if (k.needsNonRoot && geteuid() == 0) continue;
        zemb::EnterpriseConfig older;
        older.markets = 3;
        ASSERT_EQ(zemb::ConfigWrite(zemb::WORK_CONFIG_FILE, older).status, zemb::ConfigStatus::ok);
        session.config.markets = 5;
        Script({});
        if (k.on == nullptr) {
            const pctest::FileSizeLimit limit(64);
            EXPECT_FALSE(zemb::GameConfigWrite(session)) << k.name;
        } else {
            k.on();
            EXPECT_FALSE(zemb::GameConfigWrite(session)) << k.name;
            k.off();
        }
        EXPECT_EQ(Messages(), std::vector<std::string>{"  Файл конфигурации не может быть записан"})
            << k.name;
        // A turn, then F9: the block again, not saved.
        Script(FirstTurn() + std::vector{K(pc::keyword::F(9)), K(ENTER), K(RIGHT), K(ENTER)});
        EXPECT_THROW(zemb::GameLoop(session), pctest::ScriptEnded) << k.name;
        EXPECT_EQ(snapshots.rbegin()->second.turnsPlayed, 0) << k.name << ": the block started again";
        EXPECT_EQ(session.config.markets, 5) << k.name;
        EXPECT_EQ(zemb::MarketsInPlay(session.config), 5) << k.name;
    }
}

// A working file this run wrote is read back at the start of each block, as written.
TEST_F(Loop, ABlockStartsFromTheWorkingFileThisRunWrote) {
    session.config.demandShare1[0] = 12.345f;
    ASSERT_TRUE(zemb::GameConfigWrite(session));
    session.config.demandShare1[0] = 40.0f;  // what the block played meanwhile does not count
    Script(FirstTurn() + std::vector{K(pc::keyword::F(9)), K(ENTER), K(RIGHT), K(ENTER)});
    EXPECT_THROW(zemb::GameLoop(session), pctest::ScriptEnded);
    EXPECT_FLOAT_EQ(session.config.demandShare1[0], 12.35f) << "with the two decimals of the file";
}

}  // namespace
}  // namespace zembtest
