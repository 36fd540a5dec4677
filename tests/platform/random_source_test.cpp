// The random sources' seeding: the default, and the two sources that tests hand in.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "generator_random.h"
#include "random.h"
#include "scripted_random.h"

namespace {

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
