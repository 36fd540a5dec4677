// Checks of a program's shipped texts: the help topics its keys select, and the viewers' window.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "help.h"

namespace pctest {

// The name of the help topic selected last, without its line end.
inline std::string HelpCurrentTopicName() {
    std::string name = ui::HelpTopicAt(ui::HelpCurrentTopic()).name.data();
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    return name;
}

// Every key selects the topic of exactly that name in the open help file.
inline void ExpectKeysSelectTheirTopics(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        SCOPED_TRACE("\"" + key + "\"");
        ASSERT_EQ(ui::HelpSelectTopic(key.c_str()), 1);
        EXPECT_EQ(HelpCurrentTopicName(), key);
    }
}

// The text keeps to the viewers' window (58 characters a line, 16 lines a topic or page) and ends
// with "<end>"; marks counts its topic or page marks.
inline void ExpectTextFitsTheViewersWindow(const std::string& path, int* marksOut = nullptr) {
    SCOPED_TRACE(path);
    std::ifstream in(path, std::ios::binary);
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
    if (marksOut != nullptr) *marksOut = marks;
}

}  // namespace pctest
