// The kind menu: its items and topics, F8 and F9 by the turns played in the block, the keys that
// only ask again; the game loop's new block cash after a confirmed restart.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "globals.h"
#include "help.h"
#include "tev/key_lines.h"
#include "window.h"

namespace tevtest {
namespace {

using tev::KindChoice;

class KindMenuTest : public GameTest {
protected:
    KindChoice Choose(std::vector<pctest::ScriptItem> keys) {
        Script(std::move(keys));
        KindChoice k = KindChoice::Restarted;
        EXPECT_TRUE(Run([&] { k = tev::AuctionChooseKind(*session); }));
        EXPECT_FALSE(ui::WindowIsOpen(tev::WIN_KIND_MENU));
        return k;
    }
};

uint8_t ItemAttr(const Screen& s, int item) {
    return AttrOf(s, 19, 9 + item);
}

TEST_F(KindMenuTest, TheMenuUnderItsTitleWithTheTopicOfEachItem) {
    EXPECT_EQ(Choose({K(kw::DOWN), K(kw::DOWN), K(kw::DOWN), K(kw::ENTER)}), KindChoice::Dutch);
    const Screen& first = frontEnd->waits.at(0);
    EXPECT_EQ(RowOf(first, 6, 33, 11), " ВИД ТОРГА ");
    EXPECT_EQ(AttrOf(first, 33, 6), 0x34);
    EXPECT_EQ(RowOf(first, 9, 19, 40), "              Американский              ");
    EXPECT_EQ(RowOf(first, 10, 19, 40), "              Голландский               ");
    EXPECT_EQ(ItemAttr(first, 0), 0x1E);
    EXPECT_EQ(ItemAttr(first, 1), 0x7F);
    EXPECT_EQ(RowOf(first, 24, 50, 16), "F8-названия фирм");
    EXPECT_STREQ(ui::currentTopicKey, "1");  // the last item waited on
    EXPECT_EQ(ItemAttr(frontEnd->waits.at(2), 0), 0x1E);
    EXPECT_EQ(session->menuItem, 1);  // kept for the next turn
}

TEST_F(KindMenuTest, KeyLineAfterTheBlocksFirstTurn) {
    session->model.turnsInBlock = 1;
    EXPECT_EQ(Choose({K(kw::ENTER)}), KindChoice::American);
    EXPECT_EQ(RowOf(frontEnd->waits.at(0), 24, 63, 9), "F9-начало");
    EXPECT_EQ(ui::keyLegendContext, tev::KeyLineContext(tev::KeyLine::KindMenuLater));
}

TEST_F(KindMenuTest, F8AndF9ByTheTurnsPlayed) {
    struct Case {
        const char* name;
        int16_t turnsInBlock;
        std::vector<pctest::ScriptItem> keys;
        KindChoice result;
        int16_t restartFlag;
        int16_t turnsAfter;
    };
    const Case cases[] = {
        {"F8 before the first turn", 0, {K(kw::F(8))}, KindChoice::EditNames, 0, 0},
        {"F8 after a turn is ignored", 2, {K(kw::F(8)), K(kw::ENTER)}, KindChoice::American, 0, 2},
        {"F9 before the first turn is ignored", 0, {K(kw::F(9)), K(kw::ENTER)}, KindChoice::American, 0, 0},
        {"F9 declined",
         2,
         {K(kw::F(9)), K(kw::RIGHT), K(kw::ENTER), K(kw::ENTER)},
         KindChoice::American,
         0,
         2},
        // ДА to the restart, НЕТ to the save question: the block is played again.
        {"F9 confirmed",
         2,
         {K(kw::F(9)), K(kw::ENTER), K(kw::RIGHT), K(kw::ENTER)},
         KindChoice::Restarted,
         1,
         0},
        {"Esc, Space and F2 ask again",
         0,
         {K(kw::ESC), K(kw::SPACE), K(kw::F(2)), K(kw::ENTER)},
         KindChoice::American,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->Reset();
        session->random = &draws;
        session->model.turnsInBlock = c.turnsInBlock;
        EXPECT_EQ(Choose(c.keys), c.result);
        EXPECT_TRUE(frontEnd->Finished());
        EXPECT_EQ(session->model.blockRestartRequested, c.restartFlag);
        EXPECT_EQ(session->model.turnsInBlock, c.turnsAfter);
        EXPECT_EQ(frontEnd->DelayedMs(), 0u);  // no "Начало игpы." at the menu
    }
}

TEST_F(KindMenuTest, TheRestartQuestionSelectsItsOwnTopic) {
    session->model.turnsInBlock = 1;
    Script({K(kw::F(9))});
    Run([&] { tev::AuctionChooseKind(*session); });
    EXPECT_EQ(RowOf(frontEnd->waits.at(1), 12, 25, 28), "  Переходим на начало игры ?");
    EXPECT_STREQ(ui::currentTopicKey, "9");
}

TEST_F(KindMenuTest, NoTurnWithoutASlotLeftForIt) {
    // Block 20's turns fill the table up to slot 319: the kind is refused, F9 ends the block.
    tev::TevModelState& m = session->model;
    m.blockNumber = 20;
    m.blockTable[20] = 299;
    m.turnIndex = 320;
    m.blockTable[21] = 320;
    m.turnsInBlock = 20;
    EXPECT_EQ(Choose({K(kw::ENTER), K(kw::DOWN), K(kw::ENTER), K(kw::F(9)), K(kw::ENTER), K(kw::RIGHT),
                      K(kw::ENTER)}),
              KindChoice::Restarted);
    EXPECT_EQ(frontEnd->Bells(), 2);
    const Screen* shown = ShownFor(*frontEnd, 2000);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(RowOf(*shown, 12, 26, 29), " Места для партий больше нет.");
    EXPECT_EQ(RowOf(*shown, 13, 26, 27), " F9-начало блока, F10-выход");
    EXPECT_EQ(m.turnIndex, 300);  // played again from its first slot
    EXPECT_EQ(m.blockNumber, 20);
}

class GameLoopTest : public GameTest {};

TEST_F(GameLoopTest, ARestartDrawsTheNewBlocksCash) {
    // 1000 + ⌊1000 x 16384 / 32768⌋ = 1500 for the first block; ⌊1000 x 32767 / 32768⌋ = 999
    // gives 1999 for the next.
    draws = pctest::ScriptedRandom{16384, 32767};
    tev::GameLoopStart(*session);
    EXPECT_EQ(session->model.cash, 1500);
    EXPECT_EQ(session->model.turnStartCash, 1500);

    session->model.cash = -700;
    session->model.turnsInBlock = 1;
    session->model.turnIndex = 1;
    Script({K(kw::F(9)), K(kw::ENTER), K(kw::RIGHT), K(kw::ENTER)});
    EXPECT_TRUE(Run([&] { tev::GameLoopPass(*session); }));
    EXPECT_EQ(session->model.cash, 1999);
    EXPECT_EQ(session->model.turnStartCash, 1999);
    EXPECT_EQ(session->model.blockRestartRequested, 0);
    EXPECT_EQ(session->model.turnIndex, 0);  // replayed from its first slot
}

// Every draw and every seeding in order: the block's cash after the start-up's seed, a turn's
// orders after their own seed (four draws each), a restart's cash without a seed.
class LoggedDraws final : public pc::RandomSource {
public:
    int Draw() override {
        log += "r";
        return 0;
    }
    void SeedFromClock() override { log += " seed "; }
    std::string log;
};

TEST_F(GameLoopTest, DrawsAndSeedingsInTheirOrder) {
    LoggedDraws logged;
    session->random = &logged;
    logged.SeedFromClock();  // the start-up's
    tev::GameLoopStart(*session);
    // American, the orders, Esc out of the grid; then a restart after one turn.
    Script({K(kw::ENTER), K(kw::ESC)});
    EXPECT_TRUE(Run([&] { tev::GameLoopPass(*session); }));
    session->model.turnsInBlock = 1;
    Script({K(kw::F(9)), K(kw::ENTER), K(kw::RIGHT), K(kw::ENTER)});
    EXPECT_TRUE(Run([&] { tev::GameLoopPass(*session); }));
    EXPECT_EQ(logged.log, " seed r seed " + std::string(32, 'r') + "r");
}

}  // namespace
}  // namespace tevtest
