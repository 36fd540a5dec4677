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

std::string NameOfCurrent() {
    std::string name = ui::HelpTopicAt(ui::HelpCurrentTopic()).name.data();
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    return name;
}

class ShippedHelp : public GameTest {};

TEST_F(ShippedHelp, EveryKeySelectsItsOwnTopic) {
    ui::HelpOpen((DATA + "tev.hlp").c_str());
    ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1);
    EXPECT_EQ(tev::kBlockChooser.topicKey, nullptr);  // the block chooser keeps the caller's
    for (const std::string& key : GameKeys()) {
        SCOPED_TRACE("\"" + key + "\"");
        ASSERT_EQ(ui::HelpSelectTopic(key.c_str()), 1);
        EXPECT_EQ(NameOfCurrent(), key);
    }
    EXPECT_LE(ui::HelpTopicCount(), tev::kFrameworkSettings.helpTopicsMax);
    EXPECT_LE(ui::HelpTopicCount(), 40);
}

TEST_F(ShippedHelp, TextsFitTheViewersWindow) {
    for (const char* file : {"tev.hlp", "tev.za", "tev.op"}) {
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
}  // namespace tevtest
