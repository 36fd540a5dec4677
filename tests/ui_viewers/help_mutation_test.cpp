// Many thousands of damaged help files (mutations of small fixtures, fixed seed) through the reader,
// the index and the viewers: no crash, no write past a table, the screen always given back.
#include <cstring>
#include <random>

#include "all_profiles.h"
#include "viewer_fixture.h"

namespace vt {
namespace {

// Damages one of five small fixtures per round, writes it out and opens the same bytes both as
// help and as pages under one program's settings. Mutator supplies the damage and later picks the
// topic to show, all from one random sequence, so the topic counts found influence the damage that
// follows. Limits and names are checked in every round; one round in four also runs both viewers
// and compares the screen before and after. The last fixture passes its length because its zero
// bytes would otherwise end the string early.
const std::string kFixtures[] = {
    "intro\n<demo\n line one\n line two\n<2\n question\n<3\n grade\n<F10\n exit?\n<end>\n",
    "< 1      \r\n text 1\r\n< 2      \r\n text 2\r\n< 25     \r\n text 25\r\n< F4     \r\n\r\n table\r\n",
    "<\npage one\nmore\n<\npage two\n<\npage three\n",
    "<a\n" + std::string(120, 'x') + "<b\n" + std::string(90, '<') + "\n<c\nend",
    std::string("<z\n\0\0\r\r\n\xFF\xFE<q\n\n\n", 16),
};

const ui::FrameworkSettings* const kPrograms[] = {
    &control::kFrameworkSettings, &zemb::kFrameworkSettings, &kvl::kFrameworkSettings,
    &dorv::kFrameworkSettings,    &qem::kFrameworkSettings,  &klint::kFrameworkSettings,
    &tev::kFrameworkSettings,     &yal::kFrameworkSettings,  &nelb::kFrameworkSettings,
    &firma::kFrameworkSettings,
};

class Mutator {
public:
    explicit Mutator(uint32_t seed) : rng_(seed) {}
    // Gives a value from 0 to n - 1, and 0 for n = 0, where the modulo would divide by zero.
    uint32_t Next(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(rng_() % n); }

    // Works on its own copy, so the fixture stays intact for later rounds. One to six edits are
    // applied in turn, each to the result of the one before.
    std::string Mutate(std::string s) {
        const uint32_t count = 1 + Next(6);
        for (uint32_t i = 0; i < count; ++i) {
            // Ranges over 0 to size() inclusive: the end is a valid place to insert, erase, copy
            // from or cut.
            const auto at = static_cast<std::size_t>(Next(static_cast<uint32_t>(s.size() + 1)));
            switch (Next(10)) {
                case 0:
                    // Overwriting needs an existing byte, so the end position wraps to 0 and an
                    // empty string is left alone.
                    if (!s.empty()) s[at % s.size()] = static_cast<char>(Next(256));
                    break;
                case 1:
                    s.insert(at, 1, static_cast<char>(Next(256)));
                    break;
                case 2:
                    s.insert(at, 1, '<');
                    break;
                case 3:
                    s.insert(at, Next(2) ? "\r\n" : "\n");
                    break;
                case 4:
                    s.insert(at, "<end>");
                    break;
                case 5:
                    s.erase(at, Next(40));
                    break;
                case 6: {  // a copy of a stretch, so the topics multiply
                    const std::string part = s.substr(at, Next(200));
                    s.insert(Next(static_cast<uint32_t>(s.size() + 1)), part);
                    break;
                }
                case 7:
                    s.insert(at, 60 + Next(300), static_cast<char>(Next(256)));
                    break;
                case 8:
                    // With at = 0 this leaves an empty file, which the test still expects to open.
                    s.resize(at);
                    break;
                case 9:
                    s.insert(at, 1, '\0');
                    break;
            }
        }
        if (s.size() > 20000) s.resize(20000);
        return s;
    }

private:
    std::mt19937 rng_;
};

class HelpMutationTest : public ViewerTest {};

TEST_F(HelpMutationTest, DamagedFilesAreSurvived) {
    Mutator mutator(20240917u);
    constexpr int ROUNDS = 12000;
    int topicsSeen = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        // Round 7, for example, takes fixture 2 and program 7.
        const std::string& base = kFixtures[round % std::size(kFixtures)];
        const std::string bytes = mutator.Mutate(base);
        const ui::FrameworkSettings& s = *kPrograms[round % std::size(kPrograms)];
        Use(s);
        const std::string path = WriteFile("m.hlp", bytes);
        ui::HelpOpen(path.c_str());
        ui::AssignmentOpen(path.c_str());
        ASSERT_EQ(ui::hotKeyHelp.fileOpen, 1);
        const int16_t count = ui::HelpTopicCount();
        ASSERT_GE(count, 0);
        ASSERT_LE(count, s.helpTopicsMax);
        ASSERT_LE(ui::AssignmentPageCount(), s.helpTopicsMax);
        topicsSeen += count;
        for (int16_t i = 0; i < count; ++i) {
            const ui::HelpTopic& topic = ui::HelpTopicAt(i);
            ASSERT_LE(std::strlen(topic.name.data()), static_cast<std::size_t>(ui::HELP_NAME_CHARS));
            ASSERT_GE(topic.offset, 0);
            // An offset equal to the size is allowed, as a mark on the last line has no text after
            // it.
            ASSERT_LE(topic.offset, static_cast<long>(bytes.size()));
            ASSERT_EQ(ui::HelpSelectTopic(topic.name.data()), 1);
            // Mutations can duplicate a name, so the search may stop at an earlier topic: with the
            // same name at 1 and 3, asking for topic 3 may give 1.
            ASSERT_LE(ui::HelpCurrentTopic(), i);
        }
        if (round % 4 != 0) continue;
        // Through the viewers, on the screen.
        if (count > 0)
            ui::HelpSelectTopic(ui::HelpTopicAt(static_cast<int16_t>(mutator.Next(count))).name.data());
        const auto before = ScreenBytes();
        Script({Key(pc::keyword::ESC), Key(pc::keyword::PGDN), Key(pc::keyword::PGUP), Key(pc::keyword::PGUP),
                Key(pc::keyword::ESC)});
        ui::HelpShow();        // Esc
        ui::AssignmentShow();  // the rest, when the file holds pages
        ASSERT_EQ(ScreenBytes(), before) << "round " << round;
    }
    EXPECT_GT(topicsSeen, ROUNDS);  // the mutations keep most files readable
}

}  // namespace
}  // namespace vt
