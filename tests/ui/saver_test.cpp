// The knowledge test's screen saver, driven by the virtual clock.
#include "all_profiles.h"
#include "ui_fixture.h"

namespace {

using pctest::Keys;
using pctest::Pause;
using uitest::ScreenBytes;

// ToSecond waits in steps that end on a full second: at 25 hundredths it delays 750 ms. A wait
// therefore starts right at the wanted second, unless the clock is already within it, when nothing
// is delayed.
class SaverTest : public uitest::UiTest {
protected:
    // Moves the clock on to the given second of the minute.
    static void ToSecond(int second) {
        while (pc::gettime().second != second) pc::delay(1000 - pc::gettime().hundredths * 10);
    }
};

TEST_F(SaverTest, StartsFiftyEightSecondsIntoAnIdleWait) {
    struct Case {
        int startSecond;
        uint32_t idleMs;
        bool saver;
    };
    // The idle times lie on both sides of 58 seconds. The start seconds show that the count runs
    // from the start of the wait, not from the change of the minute: from second 30, 57 seconds
    // cross that change without starting the saver.
    const Case cases[] = {{30, 57000, false}, {30, 59000, true}, {0, 57500, false},
                          {0, 59000, true},   {1, 59000, true},  {45, 10000, false}};
    for (const Case& c : cases) {
        Use(control::kFrameworkSettings);
        uitest::FillPattern();
        const auto before = ScreenBytes();
        ToSecond(c.startSecond);
        // the saver swallows the key that ends it
        Script(std::vector<pctest::ScriptItem>{Pause(c.idleMs)} + Keys("ab"));
        EXPECT_EQ(ui::GetKey(), c.saver ? 'b' : 'a') << c.startSecond << " " << c.idleMs;
        // The screen must be the same whether the saver ran and gave it back or never started.
        EXPECT_EQ(ScreenBytes(), before);
    }
}

TEST_F(SaverTest, OtherProgramsHaveNoSaver) {
    Use(kvl::kFrameworkSettings);
    ToSecond(30);
    Script(std::vector<pctest::ScriptItem>{Pause(120000)} + Keys("ab"));
    EXPECT_EQ(ui::GetKey(), 'a');
}

TEST_F(SaverTest, ScreenGoesBlackWithTheNamesOnTheirColumns) {
    uitest::FillPattern();
    pc::gotoxy(5, 6);
    Script({});  // the script ends while the saver runs: its screen stays for the test
    EXPECT_THROW(ui::ScreenSaver(), pctest::ScriptEnded);
    const std::string name = "ТАЛЕМ";
    int names = 0;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 80; ++x) {
            const uint8_t ch = uitest::CharAt(x, y);
            if (ch == ' ') {
                // A blank cell must have a black background, whatever its foreground.
                EXPECT_EQ(uitest::AttrAt(x, y) & 0xF0, 0);
                continue;
            }
            // An assertion, because the five-character read below makes sense only from the start
            // of a name.
            ASSERT_EQ(x % 6, 0) << x << "," << y;  // console columns 1, 7, .., 73
            ASSERT_GE(y, 0);
            EXPECT_EQ(uitest::RowText(y, x, 5), name);
            const uint8_t attr = uitest::AttrAt(x, y);
            // 1 to 15 means a black background and a foreground that is never black, so a name can
            // be seen.
            EXPECT_GE(attr, 1);
            EXPECT_LE(attr, 15);
            ++names;
            // With the loop's own step this passes the five letters of the name, so that it counts
            // once.
            x += 4;
        }
    }
    EXPECT_GE(names, 10);
    EXPECT_LE(names, 20);
    // The exception left ScreenSaver before it closed its window, so the window is still open.
    EXPECT_TRUE(ui::WindowAt(control::kFrameworkSettings.saverWindow).isOpen);
}

TEST_F(SaverTest, SaverGivesTheScreenAndCursorBack) {
    uitest::FillPattern();
    const auto before = ScreenBytes();
    pc::gotoxy(5, 6);
    Script(std::vector<pctest::ScriptItem>{Pause(1000)} + Keys("k"));
    ui::ScreenSaver();
    EXPECT_EQ(ScreenBytes(), before);
    EXPECT_EQ(pc::wherex(), 5);
    EXPECT_EQ(pc::wherey(), 6);
    EXPECT_TRUE(pc::KeyboardEmpty());  // the key was read
}

}  // namespace
