// The shipped texts: every help-topic key the game and its records select lands on the topic of
// exactly that name, at most 40 topics, and the three files keep to the viewers' window (58
// characters a line, 16 lines a topic or page).
#include "help.h"
#include "shipped_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "keyreader.h"
#include "qem/profile.h"
#include "qem/topics.h"

namespace qemtest {
namespace {

const std::string DATA = PC_SOURCE_DIR "/data/qem/";

std::vector<std::string> GameKeys() {
    std::vector<std::string> keys(qem::topic::ALL.begin(), qem::topic::ALL.end());
    for (const char* k : {qem::kResults.topicAsk, qem::kResults.topicOverwrite, qem::kResults.topicEntry,
                          qem::kResults.topicCreate, qem::kCalcSettings.topicKey,
                          qem::kCalcSettings.exitTopicKey, qem::kBlockRestart.topic}) {
        keys.emplace_back(k);
    }
    for (const char* k : qem::kMainMenu.topics) keys.emplace_back(k);
    for (const char* k : qem::kFiveItemMenu.topics) keys.emplace_back(k);
    return keys;
}

class ShippedHelp : public GameTest {};

TEST_F(ShippedHelp, EveryKeySelectsItsOwnTopic) {
    ui::HelpOpen((DATA + "qem.hlp").c_str());
    ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1);
    pctest::ExpectKeysSelectTheirTopics(GameKeys());
    EXPECT_LE(ui::HelpTopicCount(), qem::kFrameworkSettings.helpTopicsMax);
    EXPECT_EQ(ui::HelpTopicCount(), static_cast<int>(qem::topic::ALL.size()));
}

TEST_F(ShippedHelp, TextsFitTheViewersWindow) {
    for (const char* file : {"qem.hlp", "qem.za", "qem.op"}) {
        pctest::ExpectTextFitsTheViewersWindow(DATA + file);
    }
}

}  // namespace
}  // namespace qemtest
