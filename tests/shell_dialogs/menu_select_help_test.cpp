// The games' menu loop with a help topic per item, for each game's menu: key sequences against the
// result, the item kept for the next run and the topic selected; Space on the last item and the
// run after it.
#include "menu_select_help.h"

#include <string>
#include <vector>

#include "all_profiles.h"
#include "help.h"
#include "menu.h"
#include "menu_result_print.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

using ui::MenuResult;
using KeyList = std::vector<pctest::ScriptItem>;
namespace kw = pc::keyword;

constexpr int16_t MENU = 0;
constexpr uint8_t ATTR = 32, HI = 30;
const char* const kItems[] = {" первый  ", " второй  ", " третий  ", " четвертый", " пятый   "};

struct Variant {
    const char* name;
    const ui::FrameworkSettings* settings;
    const shell::HelpMenu* menu;
    int16_t items;
    std::vector<std::string> topics;  // of every item, as the loop leaves them selected
    bool space;
};

std::vector<Variant> Variants() {
    return {
        {"dorv start", &dorv::kFrameworkSettings, &dorv::kStartMenu, 2, {"25", "26"}, true},
        {"dorv model", &dorv::kFrameworkSettings, &dorv::kModelMenu, 2, {"31", "32"}, true},
        {"klint main", &klint::kFrameworkSettings, &klint::kMainMenu, 2, {"15", "16"}, true},
        {"qem main", &qem::kFrameworkSettings, &qem::kMainMenu, 2, {"0", "1"}, false},
        {"qem five", &qem::kFrameworkSettings, &qem::kFiveItemMenu, 5, {"20", "21", "22", "23", "24"}, false},
        {"tev kind", &tev::kFrameworkSettings, &tev::kKindMenu, 2, {"0", "1"}, false},
    };
}

uint8_t ItemAttr(int item) {
    return AttrAt(ScreenCells(), 19, 10 + item);
}

class MenuSelectHelpTest : public ShellTest {
protected:
    void Start(const Variant& v) {
        Use(*v.settings);
        ui::VMenuDefine(MENU, kItems, nullptr, 1, 0, v.items, 18, 9, ATTR, HI);
        ui::HelpSetTopic("start");
    }
    MenuResult Run(const Variant& v, KeyList keys, int16_t& item) {
        Script(std::move(keys));
        return shell::VMenuSelectHelp(MENU, *v.menu, item);
    }
};

TEST_F(MenuSelectHelpTest, KeysOfEachGamesMenu) {
    struct Case {
        int16_t start;
        KeyList keys;
        int16_t result;  // an item, or -1 for Esc, or -2 for the key handed back below
        int16_t itemAfter;
        int16_t key = 0;
    };
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        const int16_t last = static_cast<int16_t>(v.items - 1);
        const std::vector<Case> cases = {
            {0, {K(kw::ENTER)}, 0, 0},
            {0, {K(kw::DOWN), K(kw::ENTER)}, 1, 1},
            {0, {K(kw::UP), K(kw::ENTER)}, last, last},  // wraps round
            {last, {K(kw::DOWN), K(kw::ENTER)}, 0, 0},
            {1, {K(kw::ESC)}, -1, 1},
            {1, {K(kw::F(4))}, -2, 1, 190},
            {0, pctest::Keys("x"), -2, 0, 'x'},
            {7, {K(kw::ENTER)}, 0, 0},  // an item outside the menu starts at the first
        };
        for (const Case& c : cases) {
            Start(v);
            int16_t item = c.start;
            const MenuResult r = Run(v, c.keys, item);
            const MenuResult expected = c.result >= 0    ? MenuResult::Item(c.result)
                                        : c.result == -1 ? MenuResult::Escape()
                                                         : MenuResult::Key(c.key);
            EXPECT_EQ(r, expected) << "from " << c.start;
            EXPECT_EQ(item, c.itemAfter) << "from " << c.start;
            EXPECT_EQ(std::string(ui::currentTopicKey), v.topics[static_cast<std::size_t>(c.itemAfter)]);
        }
    }
}

TEST_F(MenuSelectHelpTest, SpaceGivesTheNextItemOrIsHandedBack) {
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        Start(v);
        int16_t item = 0;
        const MenuResult r = Run(v, pctest::Keys(" "), item);
        EXPECT_EQ(r, v.space ? MenuResult::Item(1) : MenuResult::Key(32));
        EXPECT_EQ(item, v.space ? 1 : 0);
    }
}

TEST_F(MenuSelectHelpTest, SpaceOnTheLastItemChoosesNothingAndTheNextRunStaysThere) {
    for (const Variant& v : Variants()) {
        if (!v.space) continue;
        SCOPED_TRACE(v.name);
        Start(v);
        const int16_t last = static_cast<int16_t>(v.items - 1);
        int16_t item = last;
        EXPECT_EQ(Run(v, pctest::Keys(" "), item), MenuResult::Item(v.items));
        EXPECT_EQ(item, last);
        EXPECT_EQ(ItemAttr(last), ATTR);  // left without highlighting
        // The next run starts on the last item: Enter chooses it, and the table is not read past it.
        EXPECT_EQ(Run(v, {K(kw::ENTER)}, item), MenuResult::Item(last));
        EXPECT_EQ(std::string(ui::currentTopicKey), v.topics[static_cast<std::size_t>(last)]);
        EXPECT_EQ(ItemAttr(last), HI);
    }
}

TEST_F(MenuSelectHelpTest, AClosedMenuIsDrawnAndTheChosenItemStaysHighlighted) {
    const Variant v = Variants()[0];
    Start(v);
    int16_t item = 1;
    Script({});
    EXPECT_THROW(shell::VMenuSelectHelp(MENU, *v.menu, item), pctest::ScriptEnded);
    EXPECT_EQ(RowText(10, 19, 9), " первый  ");
    EXPECT_EQ(ItemAttr(0), ATTR);
    EXPECT_EQ(ItemAttr(1), HI);  // the kept item, highlighted while a key is awaited
    EXPECT_EQ(ui::MenuAt(MENU).isOpen, 1);

    EXPECT_EQ(Run(v, {K(kw::UP), K(kw::ENTER)}, item), MenuResult::Item(0));
    EXPECT_EQ(ItemAttr(0), HI);
    EXPECT_EQ(ItemAttr(1), ATTR);
    EXPECT_EQ(Run(v, {K(kw::ESC)}, item), MenuResult::Escape());
    EXPECT_EQ(ItemAttr(0), ATTR);
}

}  // namespace
}  // namespace shelltest
