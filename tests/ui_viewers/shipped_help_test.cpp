// Every help-topic key of the enterprise game, the investment game, the manager game and the knowledge
// test lands on the topic of exactly that name in the shipped files.
#include <span>

#include "all_profiles.h"
#include "shipped_texts.h"
#include "control/topics.h"
#include "firma/topics.h"
#include "kvl/topics.h"
#include "viewer_fixture.h"
#include "zemb/topics.h"

namespace vt {
namespace {

// The keys the programs select (the enterprise game's from its topic table). The short keys stand in
// the files as topics named key plus line end.

// The first text line of the current topic as the file holds it, without its line end.
std::string FirstTextLine(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::fseek(f, ui::HelpTopicAt(ui::HelpCurrentTopic()).offset, SEEK_SET);
    char buffer[ui::HELP_LINE_BYTES];
    ui::ViewerReadLine(f, buffer);
    std::fclose(f);
    std::string line = buffer;
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    return line;
}

class ShippedHelpTest : public ViewerTest {
protected:
    void CheckKeys(const ui::FrameworkSettings& s, const std::string& path,
                   std::span<const char* const> keys) {
        Use(s);
        ui::HelpOpen(path.c_str());
        ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1) << path;
        for (const char* key : keys) {
            SCOPED_TRACE(std::string("\"") + key + "\"");
            ASSERT_EQ(ui::HelpSelectTopic(key), 1);
            EXPECT_EQ(pctest::HelpCurrentTopicName(), key);
            Script({Key(pc::keyword::ESC)});
            ui::HelpShow();
            ASSERT_EQ(frontEnd->KeyScreens().size(), 1u);
            const std::string first = FirstTextLine(path);
            EXPECT_FALSE(first.empty() || first[0] == '<');
            EXPECT_EQ(InteriorRow(frontEnd->KeyScreens()[0], 1), first);
        }
    }
};

TEST_F(ShippedHelpTest, EnterpriseGameKeys) {
    CheckKeys(zemb::kFrameworkSettings, PC_SOURCE_DIR "/data/zemb/zemb.hlp", zemb::topic::ALL);
    // One Part writes this key with a ninth character; with it no topic matches, so the game uses 8.
    EXPECT_EQ(ui::HelpSelectTopic(" F4RIN   "), 0);
}

TEST_F(ShippedHelpTest, InvestmentGameKeys) {
    CheckKeys(kvl::kFrameworkSettings, PC_SOURCE_DIR "/data/kvl/kvl.hlp", kvl::topic::ALL);
}

TEST_F(ShippedHelpTest, ManagerGameKeys) {
    CheckKeys(firma::kFrameworkSettings, PC_SOURCE_DIR "/data/firma/firma.hlp", firma::topic::ALL);
}

TEST_F(ShippedHelpTest, ManagerGamePages) {
    Use(firma::kFrameworkSettings);
    ui::AssignmentOpen(PC_SOURCE_DIR "/data/firma/firma.za");
    ui::DescriptionOpen(PC_SOURCE_DIR "/data/firma/firma.op");
    EXPECT_GT(ui::AssignmentPageCount(), 1);
    EXPECT_GT(ui::DescriptionPageCount(), 1);
}

TEST_F(ShippedHelpTest, KnowledgeTestKeys) {
    CheckKeys(control::kFrameworkSettings, PC_SOURCE_DIR "/data/control/control.hlp", control::topic::ALL);
}

TEST_F(ShippedHelpTest, EnterpriseGamePages) {
    Use(zemb::kFrameworkSettings);
    ui::AssignmentOpen(PC_SOURCE_DIR "/data/zemb/zemb.za");
    ui::DescriptionOpen(PC_SOURCE_DIR "/data/zemb/zemb.op");
    EXPECT_GT(ui::AssignmentPageCount(), 1);
    EXPECT_GT(ui::DescriptionPageCount(), 1);
}

}  // namespace
}  // namespace vt
