// The shipped texts: every help-topic key the game selects lands on the topic of exactly that name,
// and the three files keep to the viewers' window (58 characters a line, 16 lines a topic or page,
// 40 topics or pages).
#include "help.h"
#include "shipped_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "keyreader.h"
#include "nelb/profile.h"
#include "nelb/topics.h"

namespace nelbtest {
namespace {

const std::string DATA = PC_SOURCE_DIR "/data/nelb/";

std::vector<std::string> GameKeys() {
    std::vector<std::string> keys(nelb::topic::ALL.begin(), nelb::topic::ALL.end());
    for (const char* k :
         {nelb::kResults.topicAsk, nelb::kResults.topicOverwrite, nelb::kResults.topicEntry,
          nelb::kResults.topicCreate, nelb::kCalcSettings.topicKey, nelb::kCalcSettings.exitTopicKey,
          nelb::kRestartQuestion.topic, nelb::kPicker.topicEachKey, nelb::kBlockPicker.topicEachKey}) {
        keys.emplace_back(k);
    }
    return keys;
}

class ShippedHelp : public GameTest {};

TEST_F(ShippedHelp, EveryKeySelectsItsOwnTopic) {
    ui::HelpOpen((DATA + "nelb.hlp").c_str());
    ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1);
    EXPECT_EQ(nelb::kBlockChooser.topicKey, nullptr);  // the block chooser keeps the caller's
    pctest::ExpectKeysSelectTheirTopics(GameKeys());
    EXPECT_EQ(ui::HelpTopicCount(), static_cast<int16_t>(nelb::topic::ALL.size())) << "no topic left unused";
}

TEST_F(ShippedHelp, TextsFitTheViewersWindow) {
    for (const char* file : {"nelb.hlp", "nelb.za", "nelb.op"}) {
        int marks = 0;
        pctest::ExpectTextFitsTheViewersWindow(DATA + file, &marks);
        EXPECT_LE(marks, nelb::kFrameworkSettings.helpTopicsMax);
    }
}

}  // namespace
}  // namespace nelbtest
