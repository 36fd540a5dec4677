// The bar-menu runner: which screen each key sequence opens, with its topic and cursor, and how the
// bar is left.
#include "bar_menu.h"

#include <string>
#include <vector>

#include "cursor.h"
#include "globals.h"
#include "help.h"
#include "keyreader.h"
#include "menu.h"
#include "shell_fixture.h"
#include "yes_no.h"

namespace shelltest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::LEFT;
using pc::keyword::RIGHT;

constexpr int16_t BAR = 5;
const char* const kItems[] = {" Первый ", " Второй ", " Третий ", " Выход  "};

class BarMenu : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ui::HMenuDefine(BAR, kItems, "", 0, 4, 10, 2, 0x70, 0x1F);
    }

    // Runs the bar: each opened screen notes its name, the topic and whether the cursor was shown.
    void Run(std::vector<pctest::ScriptItem> keys) {
        Script(std::move(keys));
        auto opened = [this](const char* name) {
            return [this, name] {
                log.push_back(std::string(name) + " " + ui::currentTopicKey +
                              (ui::cursorVisible == 1 ? " cursor" : ""));
            };
        };
        const shell::BarItem items[] = {{.topic = "one", .open = opened("first")},
                                        {.topic = "two", .open = opened("second"), .cursor = false},
                                        {.topic = "three", .open = opened("third")}};
        shell::BarMenuRun(
            {.menu = BAR,
             .item = &item,
             .items = items,
             .keyLine = [this] { log.push_back("line"); },
             .onLeave =
                 [this] { log.push_back(ui::MenuAt(BAR).isOpen == 1 ? "leave open" : "leave closed"); }});
    }

    int16_t item = 3;
    std::vector<std::string> log;
};

TEST_F(BarMenu, ItemsOpenTheirScreensUntilEsc) {
    ui::CursorHide();
    Run({K(ENTER), K(RIGHT), K(ENTER), K(RIGHT), K(RIGHT), K(ENTER), K(ESC)});  // each run from item 0
    const std::vector<std::string> expected = {"line", "first one cursor",   "line", "second two",
                                               "line", "third three cursor", "line", "leave open"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(ui::cursorVisible, 0);  // hidden after each screen
    EXPECT_EQ(ui::MenuAt(BAR).isOpen, 0);
}

TEST_F(BarMenu, AnItemWithoutScreenLeavesTheBar) {
    Run({K(LEFT), K(ENTER)});
    EXPECT_EQ(log, (std::vector<std::string>{"line", "leave open"}));
    EXPECT_EQ(item, 0);
    EXPECT_EQ(ui::MenuAt(BAR).isOpen, 0);
}

TEST_F(BarMenu, TheBarStartsOnItemZero) {
    // The framework's bar loop starts where the item is kept by the program's own loop: here the
    // shell's answer chooser keeps it.
    ui::hooks.hMenuSelect = [](int menu) {
        return shell::ChooseAnswerKey(static_cast<int16_t>(menu), nullptr);
    };
    shell::chooserItem = 2;
    Script({K(ENTER), K(ESC)});
    std::vector<int16_t> startedOn;
    const shell::BarItem items[] = {{.open = [&] { startedOn.push_back(shell::chooserItem); }}};
    shell::BarMenuRun({.menu = BAR, .item = &shell::chooserItem, .items = items});
    EXPECT_EQ(startedOn, std::vector<int16_t>{0});
    EXPECT_EQ(shell::chooserItem, 0);
}

}  // namespace
}  // namespace shelltest
