// The shipped texts: every help-topic key the game selects lands on the topic of exactly that
// name, and the three files keep to the viewers' window (58 characters a line, 16 lines a topic or
// page).
#include "help.h"
#include "shipped_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "keyreader.h"
#include "klint/profile.h"
#include "klint/topics.h"
#include "settings.h"

namespace klinttest {
namespace {

const std::string DATA = PC_SOURCE_DIR "/data/klint/";

std::vector<std::string> GameKeys() {
    std::vector<std::string> keys(klint::topic::ALL.begin(), klint::topic::ALL.end());
    for (const char* k :
         {klint::kResults.topicAsk, klint::kResults.topicOverwrite, klint::kResults.topicEntry,
          klint::kResults.topicCreate, klint::kCalcSettings.topicKey, klint::kCalcSettings.exitTopicKey,
          klint::kRestartQuestion.topic, klint::kPicker.topicEachKey}) {
        keys.emplace_back(k);
    }
    for (const char* k : klint::kMainMenu.topics) keys.emplace_back(k);
    return keys;
}

class ShippedHelp : public GameTest {};

TEST_F(ShippedHelp, EveryKeySelectsItsOwnTopic) {
    ui::HelpOpen((DATA + "klint.hlp").c_str());
    ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1);
    pctest::ExpectKeysSelectTheirTopics(GameKeys());
    EXPECT_LE(ui::HelpTopicCount(), klint::kFrameworkSettings.helpTopicsMax);
}

TEST_F(ShippedHelp, TextsFitTheViewersWindow) {
    for (const char* file : {"klint.hlp", "klint.za", "klint.op"}) {
        pctest::ExpectTextFitsTheViewersWindow(DATA + file);
    }
}

}  // namespace
}  // namespace klinttest
