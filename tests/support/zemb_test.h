// The enterprise game in process for its tests: a fresh text screen and console, a Session after
// Reset(), the framework with the game's hooks over it, the windows and menus and the start-up's
// configuration; and a recording front end that also keeps the game's timed messages.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_frontend.h"
#include "zemb/session.h"

namespace pctest {

// The game's start as the tests take it (what ZembTest::SetUp does).
void ZembStart(zemb::Session& session);

// A message of window 7, read at a delay while the window was open.
struct TimedMessage {
    std::string text;  // its row, trailing blanks cut
    uint32_t ms = 0;
};

class ZembTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Keys for the code under test; what the previous script recorded is dropped.
    RecordingFrontEnd* Script(std::vector<ScriptItem> items);
    // The texts of the messages shown, in order.
    std::vector<std::string> Messages() const;

    zemb::Session session;
    RecordingFrontEnd* frontEnd = nullptr;
    std::vector<TimedMessage> timedMessages;  // window 7 at each delay it was open in
};

}  // namespace pctest
