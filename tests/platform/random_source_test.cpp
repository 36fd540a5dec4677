// The models' random sources: the program's generator seeded from the clock, and the two that
// tests hand in.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "clock.h"
#include "frontend.h"
#include "generator_random.h"
#include "random.h"
#include "scripted_random.h"

namespace {

class ProgramRandomTest : public ::testing::Test {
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

// srand(time()): the state becomes the clock's seconds, and the draws follow from it.
// 946728000 x 22695477 + 1 = 0x7B3D6941 (mod 2^32): 0x7B3D & 0x7FFF = 31549.
TEST_F(ProgramRandomTest, SeedsTheProgramsGeneratorWithTheTime) {
    pc::srand(7);
    pc::ProgramRandom random;
    random.SeedFromClock();
    EXPECT_EQ(pc::RandomState(), 946728000u);
    EXPECT_EQ(random.Draw(), 31549);
    EXPECT_EQ(pc::RandomState(), 0x7B3D6941u) << "the draw is the program's rand()";

    pc::delay(999);
    random.SeedFromClock();
    EXPECT_EQ(pc::RandomState(), 946728000u) << "the same second";
    pc::delay(1);
    random.SeedFromClock();
    EXPECT_EQ(pc::RandomState(), 946728001u) << "the next second";
}

// A source without a seeding of its own goes on with its draws.
TEST(RandomSource, SeedingDoesNothingByDefault) {
    class Counting final : public pc::RandomSource {
    public:
        int Draw() override { return next++; }
        int next = 0;
    };
    Counting counting;
    pc::RandomSource& source = counting;
    EXPECT_EQ(source.Draw(), 0);
    source.SeedFromClock();
    EXPECT_EQ(source.Draw(), 1);
}

// The library's formula on a state of its own: the same draws as pc::rand from the same seed,
// and the program's generator is left alone.
TEST(GeneratorRandom, TheLibrarysSequenceOnItsOwnState) {
    pc::srand(99);
    pctest::GeneratorRandom random{1};
    random.SeedFromClock();
    const int expected[] = {346, 130, 10982, 1090, 11656};  // after srand(1)
    for (int e : expected) EXPECT_EQ(random.Draw(), e);
    EXPECT_EQ(random.State(), 0xAD889112u);
    EXPECT_EQ(pc::RandomState(), 99u);
    random.Seed(1);
    EXPECT_EQ(random.Draw(), 346);
}

// Each seeding takes the clock's next second; the last one stays, SetClock changes it.
TEST(GeneratorRandom, SeedingTakesTheClockTheTestGives) {
    pctest::GeneratorRandom random{1000, 2000};
    random.SeedFromClock();
    EXPECT_EQ(random.State(), 1000u);
    random.Draw();
    random.SeedFromClock();
    EXPECT_EQ(random.State(), 2000u);
    random.SeedFromClock();
    EXPECT_EQ(random.State(), 2000u);
    random.SetClock(3000);
    random.SeedFromClock();
    EXPECT_EQ(random.State(), 3000u);
    random.SeedFromClock();
    EXPECT_EQ(random.State(), 3000u);
    EXPECT_EQ(random.SeedCount(), 5u);
}

// Seeding a scripted source leaves its draws alone and notes how many draws came before it.
TEST(ScriptedRandom, NotesWhereItIsSeeded) {
    pctest::ScriptedRandom random{5, 6, 7};
    random.SeedFromClock();
    EXPECT_EQ(random.Draw(), 5);
    EXPECT_EQ(random.Draw(), 6);
    random.SeedFromClock();
    random.SeedFromClock();
    EXPECT_EQ(random.Draw(), 7);
    EXPECT_EQ(random.Draw(), 7) << "the last draw repeats";
    EXPECT_EQ(random.DrawCount(), 4u);
    EXPECT_EQ(random.SeedCount(), 3u);
    EXPECT_EQ(random.SeedsAtDraws(), (std::vector<std::size_t>{0, 2, 2}));
}

}  // namespace
