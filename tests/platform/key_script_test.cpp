/*
 * Checks that key names resolve to fixed 16-bit key words and that a script parses into the right
 * steps. A key word holds the scan code in its high byte and the character in its low byte, so
 * Enter is 0x1C0D and F1, which has no character, is 0x3B00. Rejected scripts must report the line
 * at fault.
 */
#include "key_script.h"

#include <gtest/gtest.h>

#include "keyboard.h"

namespace {

using Kind = pc::ScriptStep::Kind;

TEST(KeyScript, EveryNamedKeyIsKnown) {
    struct Named {
        const char* name;
        uint16_t word;
    };
    const Named names[] = {
        {"F1", 0x3B00},     {"F2", 0x3C00},     {"F9", 0x4300},     {"F10", 0x4400},
        {"Enter", 0x1C0D},  {"Esc", 0x011B},    {"Tab", 0x0F09},    {"Backspace", 0x0E08},
        {"Space", 0x3920},  {"Up", 0x4800},     {"Down", 0x5000},   {"Left", 0x4B00},
        {"Right", 0x4D00},  {"Home", 0x4700},   {"End", 0x4F00},    {"PgUp", 0x4900},
        {"PgDn", 0x5100},   {"Ins", 0x5200},    {"Del", 0x5300},    {"Ctrl-F4", 0x6100},
        {"Alt-F3", 0x6A00}, {"Alt-F7", 0x6E00}, {"Ctrl-Q", 0x1011}, {"Ctrl-Z", 0x2C1A},
    };
    for (const Named& n : names) {
        const auto w = pc::KeyWordForName(n.name);
        ASSERT_TRUE(w.has_value()) << n.name;
        EXPECT_EQ(*w, n.word) << n.name;
    }
    // Lookup yields no value for an unknown name, and it is case-sensitive: "Enter" is found
    // above, "enter" is not.
    EXPECT_FALSE(pc::KeyWordForName("F11").has_value());
    EXPECT_FALSE(pc::KeyWordForName("enter").has_value());
}

TEST(KeyScript, ParsesKeysTextDumpsShotsTracesWaitsAndComments) {
    std::vector<pc::ScriptStep> steps;
    pc::ScriptError error;
    ASSERT_TRUE(pc::ParseKeyScript(
        "wait 500 # let the title run\nF1 \"Да1\"\n  dump first shot pic\nEsc trace msg", steps, error))
        << error.message;
    // Wait, F1, three typed characters, dump, shot, Esc and trace make nine; the text after # adds
    // no step. The assertion also guards the indexing below.
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].kind, Kind::Wait);
    EXPECT_EQ(steps[0].waitMs, 500u);
    EXPECT_EQ(steps[1].keyWord, 0x3B00);
    EXPECT_EQ(steps[2].keyWord, 0x2684);  // Д (866 84h) on the L key
    EXPECT_EQ(steps[3].keyWord, 0x21A0);  // а on the F key
    EXPECT_EQ(steps[4].keyWord, 0x0231);
    EXPECT_EQ(steps[4].line, 2);
    EXPECT_EQ(steps[5].kind, Kind::Dump);
    EXPECT_EQ(steps[5].name, "first");
    EXPECT_EQ(steps[6].kind, Kind::Shot);
    EXPECT_EQ(steps[7].keyWord, 0x011B);
    EXPECT_EQ(steps[7].line, 4);
    EXPECT_EQ(steps[8].kind, Kind::Trace);
    EXPECT_EQ(steps[8].name, "msg");
}

TEST(KeyScript, ErrorsNameTheirLine) {
    struct Bad {
        const char* script;
        int line;
    };
    const Bad cases[] = {
        {"Enter\nF1\nFoo", 3}, {"Enter\n\"unclosed\nEsc", 2},
        {"wait\n", 1},         {"Esc\nwait x1", 2},
        {"dump\n", 1},         {"shot ../up", 1},
        {"Esc\ntrace", 2},     {"trace a/b", 1},
        {"\"abc", 1},
    };
    for (const Bad& b : cases) {
        std::vector<pc::ScriptStep> steps;
        pc::ScriptError error;
        EXPECT_FALSE(pc::ParseKeyScript(b.script, steps, error)) << b.script;
        EXPECT_EQ(error.line, b.line) << b.script;
        EXPECT_FALSE(error.message.empty());
    }
}

}  // namespace
