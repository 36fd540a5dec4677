/*
 * Checks the key word constants, the mapping from typed characters to key words, and the queue
 * that feeds getch, kbhit and bioskey. The queue tests push words with KeyboardPush and read them
 * back through both calling styles. That queue outlives a single test, so its fixture empties it
 * on both sides.
 */
#include "keyboard.h"

#include <gtest/gtest.h>

namespace {

struct KeyCase {
    uint16_t word;
    uint16_t expected;
};

// Scan codes of the PC keyboard, written out by hand.
TEST(KeyWords, NamedKeysCarryTheirScanCodes) {
    const KeyCase cases[] = {
        {pc::keyword::F(1), 0x3B00},    {pc::keyword::F(10), 0x4400},     {pc::keyword::CtrlF(4), 0x6100},
        {pc::keyword::AltF(3), 0x6A00}, {pc::keyword::AltF(7), 0x6E00},   {pc::keyword::ShiftF(1), 0x5400},
        {pc::keyword::ENTER, 0x1C0D},   {pc::keyword::ESC, 0x011B},       {pc::keyword::HOME, 0x4700},
        {pc::keyword::UP, 0x4800},      {pc::keyword::PGUP, 0x4900},      {pc::keyword::LEFT, 0x4B00},
        {pc::keyword::RIGHT, 0x4D00},   {pc::keyword::END, 0x4F00},       {pc::keyword::DOWN, 0x5000},
        {pc::keyword::PGDN, 0x5100},    {pc::keyword::INS, 0x5200},       {pc::keyword::DEL, 0x5300},
        {pc::keyword::CTRL_Q, 0x1011},  {pc::keyword::BACKSPACE, 0x0E08}, {pc::keyword::TAB, 0x0F09},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(c.word, c.expected) << std::hex << c.expected;
}

TEST(KeyWords, ExtendedCodesOfTheProgramsFollow) {
    // one-byte key codes are 128 + scan code
    EXPECT_EQ(128 + (pc::keyword::F(1) >> 8), 187);
    // F10 has scan code 0x44, which is 68, and 128 + 68 = 196.
    EXPECT_EQ(128 + (pc::keyword::F(10) >> 8), 196);
    EXPECT_EQ(128 + (pc::keyword::CtrlF(4) >> 8), 225);
    EXPECT_EQ(128 + (pc::keyword::AltF(3) >> 8), 234);
    EXPECT_EQ(128 + (pc::keyword::AltF(7) >> 8), 238);
    EXPECT_EQ(128 + (pc::keyword::DEL >> 8), 211);
}

TEST(KeyWords, TypedCharactersGetTheirKeys) {
    EXPECT_EQ(pc::KeyWordForChar('a'), 0x1E61);
    EXPECT_EQ(pc::KeyWordForChar('A'), 0x1E41);
    EXPECT_EQ(pc::KeyWordForChar('1'), 0x0231);
    EXPECT_EQ(pc::KeyWordForChar('.'), 0x342E);
    EXPECT_EQ(pc::KeyWordForChar(0xA9), 0x10A9);  // й on the Q key
    EXPECT_EQ(pc::KeyWordForChar(0x89), 0x1089);  // Й
    EXPECT_EQ(pc::KeyWordForChar(0xEA), 0x1BEA);  // ъ: its code equals Alt-F3's key code
    // A control character maps to its letter's key: 17 gives scan code 0x10 with 0x11 in the low
    // byte, the same word as CTRL_Q.
    EXPECT_EQ(pc::KeyWordForChar(17), 0x1011);    // Ctrl-Q
}

class QueueTest : public ::testing::Test {
protected:
    void SetUp() override { pc::KeyboardClear(); }
    void TearDown() override { pc::KeyboardClear(); }
};

TEST_F(QueueTest, GetchGivesZeroThenScanCodeForExtendedKeys) {
    pc::KeyboardPush(pc::keyword::F(1));
    pc::KeyboardPush(0x1E61);
    // F1's low byte is 0, so one key takes two getch calls: first 0, then the scan code 0x3B. The
    // next word, 0x1E61, has a character and needs a single call.
    EXPECT_EQ(pc::getch(), 0);
    EXPECT_TRUE(pc::kbhit());
    EXPECT_EQ(pc::getch(), 0x3B);
    EXPECT_EQ(pc::getch(), 'a');
    EXPECT_FALSE(pc::kbhit());
}

TEST_F(QueueTest, BioskeyPeeksWithoutTakingAndReadsInOrder) {
    // Mode 1 only looks and gives 0 on an empty queue; mode 0 takes the key. Both peeks below
    // therefore see Enter, and Esc appears only after Enter is read.
    EXPECT_EQ(pc::bioskey(1), 0);
    pc::KeyboardPush(pc::keyword::ENTER);
    pc::KeyboardPush(pc::keyword::ESC);
    EXPECT_EQ(pc::bioskey(1), 0x1C0D);
    EXPECT_EQ(pc::bioskey(1), 0x1C0D);
    EXPECT_EQ(pc::bioskey(0), 0x1C0D);
    EXPECT_EQ(pc::bioskey(0), 0x011B);
    EXPECT_EQ(pc::bioskey(1), 0);
}

TEST_F(QueueTest, FullQueueRefusesMoreKeys) {
    int accepted = 0;
    for (int i = 0; i < 40; ++i) accepted += pc::KeyboardPush(0x1E61) ? 1 : 0;
    // Sixteen keys fit; the other 24 pushes return false and leave the queued keys in place, as
    // the sixteen reads show.
    EXPECT_EQ(accepted, 16);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pc::bioskey(0), 0x1E61);
    EXPECT_TRUE(pc::KeyboardEmpty());
}

}  // namespace
