/*
 * Checks the pseudo-random generator against values worked out by hand, and the clock calls
 * against a headless front end whose time the tests move forward with delay and sleep. The fixture
 * fixes the starting second through PC_TIME before it makes the front end, so each clock test
 * begins at the same instant. The last test joins the two parts: it seeds the generator from that
 * clock and reads the state back.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "clock.h"
#include "frontend.h"
#include "random.h"

namespace {

// state = state * 22695477 + 1 from srand(1), high 15 bits of the low word pair:
// 22695478 >> 16 = 346; 22695478 * 22695477 + 1 = 0x0082A4C7 ... >> 16 & 7FFF = 130; and so on.
TEST(Random, SequenceAfterSeedOne) {
    pc::srand(1);
    const int expected[] = {346, 130, 10982, 1090, 11656};
    for (int e : expected) EXPECT_EQ(pc::rand(), e);
    // The full 32 bits, of which a draw shows 15: 0xAD88 & 7FFF = 0x2D88 = 11656, the fifth value
    // above.
    EXPECT_EQ(pc::RandomState(), 0xAD889112u);
}

TEST(Random, ReseedingRepeatsTheSequence) {
    pc::srand(1958);
    const int a = pc::rand(), b = pc::rand();
    pc::srand(1958);
    EXPECT_EQ(pc::rand(), a);
    EXPECT_EQ(pc::rand(), b);
}

class VirtualClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("PC_TIME", "946728000", 1);  // 2000-01-01 12:00:00 UTC
        unsetenv("PC_KEYS");
        pc::SetFrontEnd(pc::MakeHeadlessFrontEnd());
    }
    void TearDown() override {
        pc::SetFrontEnd(nullptr);
        unsetenv("PC_TIME");
    }
};

TEST_F(VirtualClockTest, DelayAdvancesVirtualTimeAtOnce) {
    const uint64_t before = pc::NowMs();
    EXPECT_EQ(before, 946728000000ull);
    pc::delay(4000);
    EXPECT_EQ(pc::NowMs(), before + 4000);
    pc::sleep(2);
    EXPECT_EQ(pc::NowMs(), before + 6000);
    EXPECT_EQ(pc::time(), 946728006);
}

TEST_F(VirtualClockTest, TimeOfDayFollowsTheVirtualClock) {
    pc::TimeOfDay t = pc::gettime();
    EXPECT_EQ(t.hour, 12);
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(t.second, 0);
    pc::delay(61500);
    t = pc::gettime();
    EXPECT_EQ(t.minute, 1);
    EXPECT_EQ(t.second, 1);
    EXPECT_EQ(t.hundredths, 50);
}

TEST_F(VirtualClockTest, ClockTicksEighteenPointTwoPerSecond) {
    const long start = pc::clock();
    pc::delay(10000);
    EXPECT_EQ(pc::clock() - start, 182);
}

// srand(time()): the state becomes the clock's seconds, and the draws follow from it.
// 946728000 x 22695477 + 1 = 0x7B3D6941 (mod 2^32): 0x7B3D & 0x7FFF = 31549.
TEST_F(VirtualClockTest, SeedsTheProgramsGeneratorWithTheTime) {
    // A state other than the clock's, so that the seeding has to account for the value below.
    pc::srand(7);
    pc::ProgramRandom random;
    random.SeedFromClock();
    EXPECT_EQ(pc::RandomState(), 946728000u);
    EXPECT_EQ(random.Draw(), 31549);
    EXPECT_EQ(pc::RandomState(), 0x7B3D6941u) << "the draw is the program's rand()";

    // The start is a whole second, so 999 ms stay inside it; the draw had moved the state on, and
    // seeding brings it back.
    pc::delay(999);
    random.SeedFromClock();
    EXPECT_EQ(pc::RandomState(), 946728000u) << "the same second";
    pc::delay(1);
    random.SeedFromClock();
    EXPECT_EQ(pc::RandomState(), 946728001u) << "the next second";
}

}  // namespace
