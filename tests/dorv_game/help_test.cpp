// The shipped texts: every help-topic key the game selects lands on the topic of exactly that
// name, and the three files keep to the viewers' window (58 characters a line, 16 lines a topic or
// page).
#include "help.h"
#include "shipped_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "dorv/profile.h"
#include "dorv/topics.h"
#include "game_fixture.h"
#include "keyreader.h"
#include "settings.h"

namespace dorvtest {
namespace {

const std::string DATA = PC_SOURCE_DIR "/data/dorv/";

std::vector<std::string> GameKeys() {
    std::vector<std::string> keys(dorv::topic::ALL.begin(), dorv::topic::ALL.end());
    for (const char* k :
         {dorv::kResults.topicAsk, dorv::kResults.topicOverwrite, dorv::kResults.topicEntry,
          dorv::kResults.topicCreate, dorv::kCalcSettings.topicKey, dorv::kCalcSettings.exitTopicKey,
          dorv::kRestartQuestion.topic, dorv::kForecastPicker.topicEachKey}) {
        keys.emplace_back(k);
    }
    for (const char* k : dorv::kStartMenu.topics) keys.emplace_back(k);
    for (const char* k : dorv::kModelMenu.topics) keys.emplace_back(k);
    return keys;
}

class ShippedHelp : public GameTest {};

TEST_F(ShippedHelp, EveryKeySelectsItsOwnTopic) {
    ui::HelpOpen((DATA + "dorv.hlp").c_str());
    ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1);
    EXPECT_EQ(dorv::kBlockChooser.topicKey, nullptr);  // the block chooser keeps the caller's
    pctest::ExpectKeysSelectTheirTopics(GameKeys());
    EXPECT_LE(ui::HelpTopicCount(), dorv::kFrameworkSettings.helpTopicsMax);
}

TEST_F(ShippedHelp, TextsFitTheViewersWindow) {
    for (const char* file : {"dorv.hlp", "dorv.za", "dorv.op"}) {
        pctest::ExpectTextFitsTheViewersWindow(DATA + file);
    }
}

}  // namespace
}  // namespace dorvtest
