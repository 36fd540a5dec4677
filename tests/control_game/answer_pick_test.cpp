// Picking an answer: the highlight over the options, its wrap past absent options, the keys that end it.
#include "answer_pick.h"

#include "all_profiles.h"
#include "control_shell.h"
#include "game_fixtures.h"
#include "pc.h"
#include "question_file.h"
#include "screen_fixture.h"
#include "test_run.h"
#include "ui.h"

namespace {

using gametest::Attr;
using gametest::CtrlC;
using gametest::Keys;
namespace kw = pc::keyword;

class AnswerPick : public gametest::ControlTest {
protected:
    // Question 1 of a file whose questions have these option counts, in the open question window.
    void Ask(int options) {
        ui::ScrInitVideo();
        ui::FrameworkInit(control::kFrameworkSettings);
        control::ControlDefineScreens();
        std::vector<gamefix::Question> questions(10, gamefix::Question{options, 1});
        ASSERT_EQ(control::TestParseQuestionFile(gamefix::QuestionFile(questions), control::questionBank),
                  control::QuestionFileStatus::LOADED);
        ui::WinOpen(control::WINDOW_QUESTION);
    }
};

// The option highlighted on a screen: rows 11 + 2n and 12 + 2n of the window, -1 when none or several.
int Highlighted(const gametest::Screen& s) {
    int found = -1;
    for (int n = 0; n < 5; ++n) {
        const bool on = Attr(s, 9, 11 + 2 * n) == 0x1E && Attr(s, 69, 12 + 2 * n) == 0x1E;
        if (on && found != -1) return -1;
        if (on) found = n;
    }
    return found;
}

TEST_F(AnswerPick, KeysMoveTheHighlightAndWrapOverThePresentOptions) {
    struct Case {
        int options;
        std::vector<uint16_t> keys;  // Enter ends each
        int result;
    };
    const Case cases[] = {
        {5, {}, 0},
        {5, {kw::DOWN}, 1},
        {5, {kw::SPACE, kw::SPACE}, 2},
        {5, {kw::UP}, 4},
        {5, {kw::DOWN, kw::DOWN, kw::DOWN, kw::DOWN, kw::DOWN}, 0},
        {3, {kw::DOWN, kw::DOWN}, 2},
        {3, {kw::DOWN, kw::DOWN, kw::DOWN}, 0},
        {3, {kw::UP}, 2},
        {3, {kw::UP, kw::UP}, 1},
        {3, {kw::DOWN, kw::DOWN, kw::DOWN, kw::UP}, 2},
        {3, {kw::UP, kw::DOWN, kw::DOWN}, 1},
        {2, {kw::UP}, 1},
        {2, {kw::DOWN, kw::DOWN}, 0},
        {1, {kw::DOWN}, 0},
        {1, {kw::UP}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.options << " options, " << c.keys.size() << " keys");
        Ask(c.options);
        std::vector<pctest::ScriptItem> items;
        for (uint16_t k : c.keys) items.push_back(pctest::Key(k));
        items.push_back(pctest::Key(kw::ENTER));
        gametest::SnapFrontEnd* fe = Script(items);
        EXPECT_EQ(control::TestPickAnswer(0), c.result);
        // Before each key exactly one option is highlighted: the one the keys so far lead to.
        ASSERT_EQ(fe->ScreensAtKeys().size(), items.size());
        EXPECT_EQ(Highlighted(fe->ScreensAtKeys().at(0)), 0);
        EXPECT_EQ(Highlighted(fe->ScreensAtKeys().at(items.size() - 1)), c.result);
        // After Enter no option stays highlighted.
        EXPECT_EQ(Highlighted(gametest::ScreenBytes()), -1);
    }
}

// Options after the first empty one are absent, also when their lines are filled: with option 2
// empty, Up and Down keep the highlight on option 1 and Enter answers it.
TEST_F(AnswerPick, AnOptionAfterAnEmptyOneIsAbsent) {
    const std::vector<std::vector<uint16_t>> keySets = {
        {kw::UP}, {kw::DOWN}, {kw::UP, kw::UP, kw::UP}, {kw::SPACE, kw::DOWN}};
    for (const auto& keys : keySets) {
        SCOPED_TRACE(keys.size());
        Ask(4);
        control::questionBank.lines[control::QUESTION_TEXT_LINES + 2].fill('\0');  // option 2 of question 1
        std::vector<pctest::ScriptItem> items;
        for (uint16_t k : keys) items.push_back(pctest::Key(k));
        items.push_back(pctest::Key(kw::ENTER));
        gametest::SnapFrontEnd* fe = Script(items);
        EXPECT_EQ(control::TestPickAnswer(0), 0);
        for (const auto& [key, s] : fe->ScreensAtKeys()) EXPECT_EQ(Highlighted(s), 0) << key;
    }
}

TEST_F(AnswerPick, OtherKeysAndCtrlC) {
    struct Case {
        std::vector<uint16_t> keys;
        int result;
    };
    const Case cases[] = {
        {{'a'}, control::PICK_OTHER_KEY},
        {{kw::DOWN, kw::DOWN, 'a'}, control::PICK_OTHER_KEY},
        {{kw::F(2)}, control::PICK_OTHER_KEY},
        {{kw::ESC}, control::PICK_OTHER_KEY},
        {{kw::LEFT}, control::PICK_OTHER_KEY},
        {{CtrlC()}, control::PICK_INTERRUPTED},
        {{kw::DOWN, CtrlC()}, control::PICK_INTERRUPTED},
    };
    for (const Case& c : cases) {
        Ask(4);
        std::vector<pctest::ScriptItem> items;
        for (uint16_t k : c.keys) items.push_back(pctest::Key(k));
        Script(items);
        EXPECT_EQ(control::TestPickAnswer(0), c.result);
        EXPECT_EQ(Highlighted(gametest::ScreenBytes()), -1);
    }
}

TEST_F(AnswerPick, OptionLinesFillTheWindowWidth) {
    Ask(2);
    Script(Keys({kw::ENTER}));
    gametest::SnapFrontEnd* fe = frontEnd;
    control::TestPickAnswer(0);
    const gametest::Screen s = fe->ScreensAtKeys().at(0);
    EXPECT_EQ(gametest::Text(s, 9, 11, 61), gamefix::OptionText(1, 1) + std::string(61 - 10, ' '));
    for (int x = 9; x <= 69; ++x) {
        EXPECT_EQ(Attr(s, x, 11), 0x1E) << x;
        EXPECT_EQ(Attr(s, x, 12), 0x1E) << x;
    }
    EXPECT_EQ(Attr(s, 70, 11), 0x7F);  // the frame
    EXPECT_EQ(gametest::Text(s, 70, 11, 1), "║");
}

}  // namespace
