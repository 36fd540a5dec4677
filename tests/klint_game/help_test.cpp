// The shipped texts: every help-topic key the game selects lands on the topic of exactly that
// name, and the three files keep to the viewers' window (58 characters a line, 16 lines a topic or
// page).
#include "help.h"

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

std::string NameOfCurrent() {
    std::string name = ui::HelpTopicAt(ui::HelpCurrentTopic()).name.data();
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    return name;
}

class ShippedHelp : public GameTest {};

TEST_F(ShippedHelp, EveryKeySelectsItsOwnTopic) {
    ui::HelpOpen((DATA + "klint.hlp").c_str());
    ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1);
    for (const std::string& key : GameKeys()) {
        SCOPED_TRACE("\"" + key + "\"");
        ASSERT_EQ(ui::HelpSelectTopic(key.c_str()), 1);
        EXPECT_EQ(NameOfCurrent(), key);
    }
    EXPECT_LE(ui::HelpTopicCount(), klint::kFrameworkSettings.helpTopicsMax);
}

TEST_F(ShippedHelp, TextsFitTheViewersWindow) {
    for (const char* file : {"klint.hlp", "klint.za", "klint.op"}) {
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
    }
}

}  // namespace
}  // namespace klinttest
