// Menu selection from data: key sequences against the result, the item kept, the topic selected
// and the marking of the items, for the forms of loop the programs use.
#include "menu_select.h"

#include <string>
#include <utility>
#include <vector>

#include "help.h"
#include "menu.h"
#include "menu_result_print.h"
#include "ui_fixture.h"

namespace {

using pctest::Key;
using pctest::Keys;
using uitest::AttrAt;
namespace kw = pc::keyword;
using ui::MenuResult;
using KeyList = std::vector<pctest::ScriptItem>;

constexpr auto Item = MenuResult::Item;
constexpr auto KeyCode = MenuResult::Key;
constexpr MenuResult ESCAPE = MenuResult::Escape();

constexpr uint8_t ATTR = 0x1E, HI = 0x70;
constexpr int16_t V = 1, H = 2;  // a vertical menu of three items at (20, 5), a bar of three at (30, 15)
const char* const kThree[] = {" первый ", " второй ", " третий "};
const char* const kBar[] = {"  ДА   ", "  НЕТ  ", " Выход "};

// The attribute of an item's first cell.
uint8_t VItemAttr(int item) {
    return AttrAt(21, 6 + item);
}
uint8_t HItemAttr(int item) {
    return AttrAt(30 + 8 * item, 15);
}

class MenuSelectTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ui::VMenuDefine(V, kThree, "пвт", 0, 1, 3, 20, 5, ATTR, HI);
        ui::HMenuDefine(H, kBar, "днв", 0, 3, 30, 15, ATTR, HI);
        ui::VMenuRun(V, [](int) { return ESCAPE; });  // shown
        ui::HMenuRun(H, [](int) { return ESCAPE; });
        ui::HelpSetTopic("start");
    }
    MenuResult Run(int16_t menu, const ui::MenuSelection& s, KeyList keys) {
        Script(std::move(keys));
        return ui::MenuSelect(menu, s);
    }
};

// A loop that keeps its item and sets a topic on the first two items only, with Space giving the
// next item at once (the help-topic loop of the later games).
ui::MenuSelection HelpTopicLoop(int16_t* item, ui::MenuSpace space) {
    static const char* const topics[] = {"25", "26"};
    return {.item = item, .itemTopics = topics, .space = space, .otherKeys = ui::MenuOtherKeys::Returned};
}

TEST_F(MenuSelectTest, HelpTopicLoopByKeys) {
    struct Case {
        int16_t start;
        KeyList keys;
        MenuResult result;
        int16_t itemAfter;
        std::string topic;
    };
    const uint16_t f4 = kw::F(4);
    const Case cases[] = {
        {0, {Key(kw::ENTER)}, Item(0), 0, "25"},
        {0, {Key(kw::DOWN), Key(kw::ENTER)}, Item(1), 1, "26"},
        {0, {Key(kw::DOWN), Key(kw::DOWN), Key(kw::ENTER)}, Item(2), 2, "26"},  // item 2 keeps the topic
        {0, {Key(kw::UP), Key(kw::ENTER)}, Item(2), 2, "25"},                   // wraps; no topic on item 2
        {2, {Key(kw::DOWN), Key(kw::ENTER)}, Item(0), 0, "25"},
        {1, Keys(" "), Item(2), 2, "26"},         // Space: the next item at once
        {2, Keys(" "), Item(3), 3, "start"},      // past the last: the item count, no wrap
        {5, {Key(kw::ENTER)}, Item(0), 0, "25"},  // an item outside the menu starts at the first
        {1, {Key(f4)}, KeyCode(190), 1, "26"},
        {0, Keys("\x02"), KeyCode(2), 0, "25"},  // a control character is a key like the others
        {1, Keys("в"), KeyCode(static_cast<uint8_t>("в"[0])), 1, "26"},  // hot letters do not choose
        {1, {Key(kw::LEFT)}, KeyCode(203), 1, "26"},  // Left and Right do not move in a vertical menu
        {1, {Key(kw::ESC)}, ESCAPE, 1, "26"},
    };
    for (const Case& c : cases) {
        int16_t item = c.start;
        ui::HelpSetTopic("start");
        EXPECT_EQ(Run(V, HelpTopicLoop(&item, ui::MenuSpace::ChoosesNext), c.keys), c.result) << c.start;
        EXPECT_EQ(item, c.itemAfter) << c.start;
        EXPECT_EQ(std::string(ui::currentTopicKey), c.topic) << c.start;
    }
}

TEST_F(MenuSelectTest, SpaceNotServedIsHandedBack) {
    int16_t item = 1;
    EXPECT_EQ(Run(V, HelpTopicLoop(&item, ui::MenuSpace::Unserved), Keys(" ")), KeyCode(32));
    EXPECT_EQ(item, 1);
    EXPECT_EQ(Run(V, HelpTopicLoop(&item, ui::MenuSpace::Moves), Keys(" \r")), Item(2));
}

TEST_F(MenuSelectTest, WhileWaitingLeavesOnlyTheChosenItemHighlighted) {
    int16_t item = 0;
    const ui::MenuSelection s = HelpTopicLoop(&item, ui::MenuSpace::ChoosesNext);
    EXPECT_EQ(Run(V, s, {Key(kw::DOWN), Key(kw::ENTER)}), Item(1));
    EXPECT_EQ(VItemAttr(0), ATTR);
    EXPECT_EQ(VItemAttr(1), HI);
    EXPECT_EQ(Run(V, s, {Key(kw::F(4))}), KeyCode(190));
    EXPECT_EQ(VItemAttr(1), ATTR);  // a key handed back leaves the item normal
    EXPECT_EQ(Run(V, s, {Key(kw::ESC)}), ESCAPE);
    EXPECT_EQ(VItemAttr(1), ATTR);
    EXPECT_EQ(Run(V, s, Keys(" ")), Item(2));
    EXPECT_EQ(VItemAttr(1), ATTR);  // Space chooses without highlighting
    EXPECT_EQ(VItemAttr(2), ATTR);
}

TEST_F(MenuSelectTest, UntilMovedKeepsTheItemHighlightedAndIgnoresControlCharacters) {
    int16_t item = 0;
    const ui::MenuSelection s{.item = &item,
                              .highlight = ui::MenuHighlight::UntilMoved,
                              .space = ui::MenuSpace::Unserved,
                              .otherKeys = ui::MenuOtherKeys::ReturnedButControl};
    EXPECT_EQ(Run(V, s, {Key(kw::DOWN), Key(kw::F(4))}), KeyCode(190));
    EXPECT_EQ(VItemAttr(0), ATTR);
    EXPECT_EQ(VItemAttr(1), HI);
    EXPECT_EQ(Run(V, s, Keys("\x02\x19 ")), KeyCode(32));  // control characters ignored, Space handed back
    EXPECT_EQ(Run(V, s, {Key(kw::ESC)}), ESCAPE);
    EXPECT_EQ(VItemAttr(1), HI);
    EXPECT_EQ(Run(V, s, {Key(kw::ENTER)}), Item(1));
    EXPECT_EQ(VItemAttr(1), HI);
}

TEST_F(MenuSelectTest, RedrawItemsClearsAnItemChosenBefore) {
    ui::VMenuDrawItem(V, 2, HI);
    int16_t item = 0;
    const ui::MenuSelection s{.item = &item, .redrawItems = true, .highlight = ui::MenuHighlight::UntilMoved};
    EXPECT_EQ(Run(V, s, {Key(kw::ENTER)}), Item(0));
    EXPECT_EQ(VItemAttr(2), ATTR);
    EXPECT_EQ(VItemAttr(0), HI);
}

TEST_F(MenuSelectTest, BarMovesWithLeftAndRightAndIgnoresOtherKeys) {
    int16_t item = 1;
    const ui::MenuSelection s{.item = &item,
                              .topic = "bar",
                              .highlight = ui::MenuHighlight::UntilMoved,
                              .space = ui::MenuSpace::Unserved,
                              .otherKeys = ui::MenuOtherKeys::Ignored};
    EXPECT_EQ(Run(H, s, {Key(kw::DOWN), Key(kw::F(4)), Key(kw::RIGHT), Key(kw::RIGHT), Key(kw::ENTER)}),
              Item(0));
    EXPECT_EQ(item, 0);
    EXPECT_STREQ(ui::currentTopicKey, "bar");
    EXPECT_EQ(HItemAttr(0), HI);
    EXPECT_EQ(HItemAttr(2), ATTR);
    EXPECT_EQ(Run(H, s, Keys(" ") + KeyList{Key(kw::LEFT), Key(kw::ESC)}), ESCAPE);
    EXPECT_EQ(item, 2);
}

TEST_F(MenuSelectTest, OnlyWhileWaitingLeavesTheBarWithoutHighlight) {
    const ui::MenuSelection s{.highlight = ui::MenuHighlight::OnlyWhileWaiting};
    EXPECT_EQ(Run(H, s, {Key(kw::RIGHT), Key(kw::ENTER)}), Item(1));  // without a kept item: from item 0
    for (int i = 0; i < 3; ++i) EXPECT_EQ(HItemAttr(i), ATTR) << i;
}

TEST_F(MenuSelectTest, ItemTopicsOverTheMenuTopicAndTheEntryTopicFirst) {
    static const char* const topics[] = {nullptr, "one"};
    int16_t item = 0;
    std::vector<std::string> seen;
    std::vector<std::pair<int16_t, int16_t>> painted;
    ui::MenuSelection s{.item = &item, .topic = "menu", .itemTopics = topics, .entryTopic = "entry"};
    s.paint = [&](int16_t menu, int16_t at) {
        painted.emplace_back(menu, at);
        seen.emplace_back(ui::currentTopicKey);  // painted before the item's topic is selected
    };
    EXPECT_EQ(Run(V, s, {Key(kw::DOWN), Key(kw::DOWN), Key(kw::ENTER)}), Item(2));
    EXPECT_EQ(seen, (std::vector<std::string>{"entry", "menu", "one"}));
    EXPECT_EQ(painted, (std::vector<std::pair<int16_t, int16_t>>{{V, 0}, {V, 1}, {V, 2}}));
    EXPECT_STREQ(ui::currentTopicKey, "menu");
}

TEST_F(MenuSelectTest, UndefinedOrEmptyMenuGivesEsc) {
    const ui::MenuSelection s;
    EXPECT_EQ(Run(7, s, {}), ESCAPE);
    EXPECT_EQ(Run(500, s, {}), ESCAPE);
}

}  // namespace
