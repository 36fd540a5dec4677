// The speaker's tones and tunes against the tones the games play, with the sound on and off, and
// the out-of-range message on the virtual clock.
#include "sounds.h"

#include <gtest/gtest.h>

#include <vector>

#include "all_profiles.h"
#include "out_of_range.h"
#include "screen.h"
#include "shell_fixture.h"
#include "window.h"
#include "window_spec.h"

namespace shelltest {
namespace {

// The speaker log of a tune: each tone started and stopped (0), after the first stop.
std::vector<unsigned> Played(const std::vector<unsigned>& tones) {
    std::vector<unsigned> log = {0};
    for (unsigned f : tones) {
        log.push_back(f);
        log.push_back(0);
    }
    return log;
}

class SoundTest : public ShellTest {};

TEST_F(SoundTest, ToneWithTheSoundOnAndOff) {
    struct Case {
        bool on;
        unsigned hertz, ms;
        std::vector<unsigned> log;
    };
    const Case cases[] = {
        {true, 440, 100, {440, 0}}, {true, 19, 30, {19, 0}},
        {true, 18, 30, {0}},  // too low to change the speaker; it is stopped all the same
        {true, 0, 0, {0}},          {false, 440, 100, {}},
    };
    for (const Case& c : cases) {
        Script({});
        shell::PlayTone(c.on, c.hertz, c.ms);
        EXPECT_EQ(frontEnd->Tones(), c.log) << c.hertz;
        EXPECT_EQ(frontEnd->DelayedMs(), c.ms) << c.hertz;
    }
}

TEST_F(SoundTest, EachTuneAsTheGamesPlayIt) {
    std::vector<unsigned> falling, alarm;
    for (unsigned f = 300; f >= 20; f -= 10) falling.push_back(f);
    for (int i = 0; i < 3; ++i) {
        for (unsigned f = 850; f <= 1090; f += 10) alarm.push_back(f);
        for (unsigned f = 1100; f >= 860; f -= 10) alarm.push_back(f);
    }
    ASSERT_EQ(falling.size(), 29u);
    ASSERT_EQ(alarm.size(), 150u);
    struct Tune {
        const char* name;
        void (*play)(bool);
        std::vector<unsigned> tones;
        unsigned ms;
    };
    const Tune tunes[] = {
        {"falling", shell::SoundFalling, falling, 29 * 25},
        {"alarm", shell::SoundAlarm, alarm, 150 * 25},
        {"signal", shell::SoundSignal, {1760, 1864, 880, 1760}, 4 * 80},
    };
    for (const Tune& t : tunes) {
        Script({});
        t.play(true);
        EXPECT_EQ(frontEnd->Tones(), Played(t.tones)) << t.name;
        EXPECT_EQ(frontEnd->DelayedMs(), t.ms) << t.name;
        // Silent, the tune takes as long.
        Script({});
        t.play(false);
        EXPECT_TRUE(frontEnd->Tones().empty()) << t.name;
        EXPECT_EQ(frontEnd->DelayedMs(), t.ms) << t.name;
    }
}

TEST_F(SoundTest, OutOfRangeForThreeSecondsWithABell) {
    Use(dorv::kFrameworkSettings);
    const shell::WindowSpec box{5, 24, 11, 56, 14, 1, 1, 74, 79};
    shell::WindowSpecDefine(box);
    ui::ScrPutText(24, 12, "under the box", 0x1F);
    const Cells before = ScreenCells();
    Script({});
    shell::ShowOutOfRange(5);
    ASSERT_FALSE(frontEnd->delays.empty());
    const SnapFrontEnd::Shown& shown = frontEnd->delays.back();
    EXPECT_EQ(shown.ms, 3000u);
    EXPECT_EQ(InteriorRow(shown.screen, box, 0).substr(0, 27), "    Число  ВНЕ  допустимого");
    EXPECT_EQ(InteriorRow(shown.screen, box, 1).substr(0, 30), "   интервала ( см. F1-помощь )");
    EXPECT_EQ(frontEnd->Bells(), 1);
    EXPECT_FALSE(ui::WindowIsOpen(5));
    EXPECT_EQ(ScreenCells(), before);
}

}  // namespace
}  // namespace shelltest
