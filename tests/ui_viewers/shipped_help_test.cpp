// Every help-topic key of the enterprise game and of the knowledge test lands on the topic of exactly
// that name in the shipped files.
#include "viewer_fixture.h"

namespace vt {
namespace {

// The keys the programs select. The short keys stand in the files as topics named key plus line end.
const char* const kZembKeys[] = {
    " inform ", " 1      ", " 2      ", " 3      ", " 4      ", " 5      ", " 6      ", " 7      ",
    " 8      ", " 9      ", " 10     ", " 11     ", " 14     ", " 15     ", " 16     ", " 17     ",
    " 18     ", " 19     ", " 20     ", " 21     ", " 22     ", " 23     ", " 24     ", " 25     ",
    " 26     ", " 28     ", " 29     ", " 30     ", " 31     ", " 32     ", " 33     ", " 34     ",
    " fki    ", " cfg    ", " per    ", " name   ", " new    ", " parol  ", " rin    ", " rino   ",
    " F4     ", " F4TR   ", " F4RIN  ", " F6     ", " F6T    ", " F6R    ", " F7     ", " F8     ",
    " F9     ", " soh    ", " F10    ", "F10",      " blok   ", " plan   ", " CALC   ",
};
const char* const kControlKeys[] = {"demo", "2", "3", "F10"};

std::string NameOfCurrent() {
    std::string name = ui::HelpTopicAt(ui::HelpCurrentTopic()).name.data();
    if (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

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
    template <std::size_t N>
    void CheckKeys(const ui::FrameworkSettings& s, const std::string& path, const char* const (&keys)[N]) {
        Use(s);
        ui::HelpOpen(path.c_str());
        ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1) << path;
        for (const char* key : keys) {
            SCOPED_TRACE(std::string("\"") + key + "\"");
            ASSERT_EQ(ui::HelpSelectTopic(key), 1);
            EXPECT_EQ(NameOfCurrent(), key);
            Script({Key(pc::keyword::ESC)});
            ui::HelpShow();
            ASSERT_EQ(frontEnd->keyShots.size(), 1u);
            const std::string first = FirstTextLine(path);
            EXPECT_FALSE(first.empty() || first[0] == '<');
            EXPECT_EQ(InteriorRow(frontEnd->keyShots[0], 1), first);
        }
    }
};

TEST_F(ShippedHelpTest, EnterpriseGameKeys) {
    CheckKeys(ui::kZembSettings, PC_SOURCE_DIR "/data/zemb/zemb.hlp", kZembKeys);
    // One Part writes this key with a ninth character; with it no topic matches, so the game uses 8.
    EXPECT_EQ(ui::HelpSelectTopic(" F4RIN   "), 0);
}

TEST_F(ShippedHelpTest, KnowledgeTestKeys) {
    CheckKeys(ui::kControlSettings, PC_SOURCE_DIR "/data/control/control.hlp", kControlKeys);
}

TEST_F(ShippedHelpTest, EnterpriseGamePages) {
    Use(ui::kZembSettings);
    ui::AssignmentOpen(PC_SOURCE_DIR "/data/zemb/zemb.za");
    ui::DescriptionOpen(PC_SOURCE_DIR "/data/zemb/zemb.op");
    EXPECT_GT(ui::AssignmentPageCount(), 1);
    EXPECT_GT(ui::DescriptionPageCount(), 1);
}

}  // namespace
}  // namespace vt
