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
#include "tev/profile.h"
#include "tev/topics.h"

namespace tevtest {
namespace {

const std::string DATA = PC_SOURCE_DIR "/data/tev/";

std::vector<std::string> GameKeys() {
    std::vector<std::string> keys(tev::topic::ALL.begin(), tev::topic::ALL.end());
    for (const char* k : {tev::kResults.topicAsk, tev::kResults.topicOverwrite, tev::kResults.topicEntry,
                          tev::kResults.topicCreate, tev::kCalcSettings.topicKey,
                          tev::kCalcSettings.exitTopicKey, tev::kBlockRestart.topic}) {
        keys.emplace_back(k);
    }
    for (const char* k : tev::kKindMenu.topics) keys.emplace_back(k);
    return keys;
}

class ShippedHelp : public GameTest {};

TEST_F(ShippedHelp, EveryKeySelectsItsOwnTopic) {
    ui::HelpOpen((DATA + "tev.hlp").c_str());
    ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1);
    EXPECT_EQ(tev::kBlockChooser.topicKey, nullptr);  // the block chooser keeps the caller's
    pctest::ExpectKeysSelectTheirTopics(GameKeys());
    EXPECT_LE(ui::HelpTopicCount(), tev::kFrameworkSettings.helpTopicsMax);
    EXPECT_LE(ui::HelpTopicCount(), 40);
}

TEST_F(ShippedHelp, TextsFitTheViewersWindow) {
    for (const char* file : {"tev.hlp", "tev.za", "tev.op"}) {
        pctest::ExpectTextFitsTheViewersWindow(DATA + file);
    }
}

}  // namespace
}  // namespace tevtest
