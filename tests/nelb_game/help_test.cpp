// The shipped texts: every help-topic key the game selects lands on the topic of exactly that name,
// and the three files keep to the viewers' window (58 characters a line, 16 lines a topic or page,
// 40 topics or pages).
#include "help.h"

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

std::string NameOfCurrent() {
    std::string name = ui::HelpTopicAt(ui::HelpCurrentTopic()).name.data();
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    return name;
}

class ShippedHelp : public GameTest {};

TEST_F(ShippedHelp, EveryKeySelectsItsOwnTopic) {
    ui::HelpOpen((DATA + "nelb.hlp").c_str());
    ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1);
    EXPECT_EQ(nelb::kBlockChooser.topicKey, nullptr);  // the block chooser keeps the caller's
    for (const std::string& key : GameKeys()) {
        SCOPED_TRACE("\"" + key + "\"");
        ASSERT_EQ(ui::HelpSelectTopic(key.c_str()), 1);
        EXPECT_EQ(NameOfCurrent(), key);
    }
    EXPECT_EQ(ui::HelpTopicCount(), static_cast<int16_t>(nelb::topic::ALL.size())) << "no topic left unused";
}

TEST_F(ShippedHelp, TextsFitTheViewersWindow) {
    for (const char* file : {"nelb.hlp", "nelb.za", "nelb.op"}) {
        SCOPED_TRACE(file);
        std::ifstream in(DATA + file, std::ios::binary);
        ASSERT_TRUE(in) << "not shipped";
        int marks = 0, lines = 0;
        bool ended = false;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.rfind("<end>", 0) == 0) {
                ended = true;
                break;
            }
            if (!line.empty() && line[0] == '<') {
                ++marks;
                lines = 0;
                continue;
            }
            EXPECT_LE(line.size(), 58u) << line;
            EXPECT_LE(++lines, 16) << "topic or page " << marks;
        }
        EXPECT_TRUE(ended);
        EXPECT_GT(marks, 0);
        EXPECT_LE(marks, nelb::kFrameworkSettings.helpTopicsMax);
    }
}

}  // namespace
}  // namespace nelbtest
