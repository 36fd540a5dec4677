// Every help-topic key the securities game selects lands on the topic of exactly that name in the
// shipped help file; F1 at a prompt shows that topic.
#include "help.h"

#include <cstdio>
#include <fstream>
#include <vector>

#include "game_fixture.h"
#include "keyreader.h"
#include "shipped_texts.h"
#include "yal/profile.h"
#include "yal/topics.h"

namespace yaltest {
namespace {

const std::string HELP_FILE = PC_SOURCE_DIR "/data/yal/yal.hlp";

std::vector<std::string> GameKeys() {
    std::vector<std::string> keys(yal::topic::ALL.begin(), yal::topic::ALL.end());
    for (const char* k : {yal::kBlockChooser.topicKey, yal::kResults.topicAsk, yal::kResults.topicOverwrite,
                          yal::kResults.topicEntry, yal::kResults.topicCreate, yal::kCalcSettings.topicKey,
                          yal::kCalcSettings.exitTopicKey})
        keys.emplace_back(k);
    return keys;
}

class ShippedHelp : public GameTest {
protected:
    void SetUp() override {
        if (!std::ifstream(HELP_FILE)) GTEST_SKIP() << HELP_FILE << " is not shipped yet";
        GameTest::SetUp();
        ui::HelpOpen(HELP_FILE.c_str());
        ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1);
    }
};

TEST_F(ShippedHelp, EveryKeySelectsItsOwnTopic) {
    for (const std::string& key : GameKeys()) {
        SCOPED_TRACE("\"" + key + "\"");
        ASSERT_EQ(ui::HelpSelectTopic(key.c_str()), 1);
        EXPECT_EQ(pctest::HelpCurrentTopicName(), key);
    }
    // The index holds at most 35 topics: the file has no more mark lines than that.
    std::ifstream in(HELP_FILE);
    int marks = 0;
    for (std::string line; std::getline(in, line) && line.rfind("<end>", 0) != 0;) marks += line[0] == '<';
    EXPECT_LE(marks, 35);
}

TEST_F(ShippedHelp, FOneAtThePromptShowsItsTopic) {
    ASSERT_EQ(ui::HelpSelectTopic(yal::topic::PROMPT), 1);
    std::FILE* f = std::fopen(HELP_FILE.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, ui::HelpTopicAt(ui::HelpCurrentTopic()).offset, SEEK_SET);
    char first[ui::HELP_LINE_BYTES];
    ui::ViewerReadLine(f, first);
    std::fclose(f);
    std::string line = first;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    ASSERT_FALSE(line.empty());

    Script({K(pc::keyword::F(1)), K(pc::keyword::ESC)});
    PlayUntilScriptEnds();
    // The viewer's window (10,3)-(70,21): its text from interior row 1.
    EXPECT_EQ(Trim(frontEnd->keyShots.at(1).Row(5, 11, 59)), line);
    EXPECT_EQ(frontEnd->keyShots.back().Row(10, 26, 20), "    ВАШ ХОД, ИГРОК 1");
}

// F3 and F5 open the assignment and description pages in their own windows over the screen, and
// give it back as it was.
TEST_F(ShippedHelp, FThreeAndFFiveShowTheirPages) {
    struct Viewer {
        uint16_t key;
        const char* file;
        const char* title;
    };
    const Viewer viewers[] = {{pc::keyword::F(3), "yal.za", " ЗАДАНИЕ [ ESC - возврат ] "},
                              {pc::keyword::F(5), "yal.op", " ОПИСАНИЕ [ ESC - возврат ] "}};
    ui::AssignmentOpen(PC_SOURCE_DIR "/data/yal/yal.za");
    ui::DescriptionOpen(PC_SOURCE_DIR "/data/yal/yal.op");
    for (const Viewer& v : viewers) {
        SCOPED_TRACE(v.file);
        const std::string path = PC_SOURCE_DIR "/data/yal/" + std::string(v.file);
        // The first text line of the first page.
        std::ifstream in(path, std::ios::binary);
        std::string line;
        while (std::getline(in, line) && line[0] != '<') {
        }
        std::getline(in, line);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();

        Script({K(v.key), K(pc::keyword::ESC), K(pc::keyword::ESC)});
        PlayUntilScriptEnds();
        const Shot& before = frontEnd->keyShots.at(0);
        const Shot& shown = frontEnd->keyShots.at(1);
        EXPECT_EQ(shown.Row(3, 10, 1), "\xC9");  // the frame's corner at (10, 3)
        EXPECT_EQ(shown.Row(3, 27, static_cast<int>(std::string(v.title).size())), v.title);
        EXPECT_EQ(Trim(shown.Row(5, 11, 59)), line);
        EXPECT_EQ(frontEnd->keyShots.at(2).cells, before.cells);
    }
}

}  // namespace
}  // namespace yaltest
