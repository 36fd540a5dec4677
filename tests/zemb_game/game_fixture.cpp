/*
 * Prepares a game session for each test and keeps what it showed and counted while scripted keys
 * drove it. SetUp computes the opening state; Script then installs the keys and a hook that copies
 * the counters at each key wait. The screen helpers read the recording of the latest script, so
 * they must be called before the next one.
 */
#include "game_fixture.h"

#include "zemb/model/turn_calc.h"

namespace zembtest {

pctest::RecordingFrontEnd* GameTest::Script(std::vector<pctest::ScriptItem> items) {
    pctest::RecordingFrontEnd* fe = ZembTest::Script(std::move(items));
    snapshots.clear();
    fe->onWait = [this](std::size_t item) {
        GameSnapshot g;
        g.turnsPlayed = session.turnsPlayed;
        g.lastSlot = session.lastSlot;
        g.currentBlock = session.currentBlock;
        for (int i = 0; i < 4; ++i) g.blockTable[i] = session.blockTable[i];
        snapshots[item] = g;
    };
    return fe;
}

void GameTest::SetUp() {
    ZembTest::SetUp();
    Script({});
    session.blockTable[1] = -1;
    // The count is 1 only while the opening state is computed; it returns to 0 below, since no
    // turn has been played.
    session.turnsPlayed = 1;
    ASSERT_EQ(zemb::GameComputeOpening(session.config, session.state, session.Random()).code,
              zemb::TurnCode::ok);
    session.turnsPlayed = 0;
}

pctest::TextScreen GameTest::LastScreen() const {
    return frontEnd->waits.empty() ? pctest::TextScreen{} : frontEnd->waits.back();
}

std::string GameTest::ScreenRow(int y, int x, int n) const {
    if (frontEnd->waits.empty()) return {};
    return RowOf(frontEnd->waits.back(), y, x, n);
}

std::vector<pctest::TextScreen> GameTest::DelayScreens() const {
    std::vector<pctest::TextScreen> screens;
    for (const pctest::RecordingFrontEnd::Shown& d : frontEnd->delays) screens.push_back(d.screen);
    return screens;
}

}  // namespace zembtest
