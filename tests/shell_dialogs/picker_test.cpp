// The indicator picker with each game's record: the picks in the chart's slot table, Enter and
// Esc, the limit (one fewer on the alternate display), the rows that cannot be picked, the cursor
// and the marks, and the topic and key line a picker sets before each key.
#include <array>
#include <string>
#include <vector>

#include "all_profiles.h"
#include "chart.h"
#include "help.h"
#include "indicator_picker.h"
#include "keyreader.h"
#include "screen.h"
#include "shell_fixture.h"
#include "video.h"

namespace shelltest {
namespace {

namespace kw = pc::keyword;
using KeyList = std::vector<pctest::ScriptItem>;

// Runs the indicator picker over six captions with each game's record and compares the picks, the
// keys read, the colours, the help topic and the key line. Space adds the cursor's row to the
// chart's slot table and moves the cursor down; Enter, Esc or a full table ends the run. Pick
// empties the table and the list of painted key lines before each run, while the help topic and
// the alternate display flag are global and must be put back by the tests. A script that runs out
// throws, which freezes the picker at a wait.
constexpr int16_t X = 2, Y = 8;
const std::array<const char*, 6> kCaptions = {" row 0", " row 1", " row 2", " row 3", " row 4", " row 5"};

struct Variant {
    const char* name;
    const shell::IndicatorPicker* picker;
    // The number of picks on the normal display; the alternate display allows one fewer.
    int limit;
    // The first row that can be picked. With 1, row 0 is passed over and the cursor moves among
    // rows 1 to 5.
    int first;
    // If true, Enter is ignored while the table is empty; if false, it ends the picker with the
    // result false.
    bool enterNeedsPick;
    uint8_t cursor, marked;
    const char* topic;  // selected before each key (nullptr: the caller's stays)
    // The context given to the key legend painter before each key; negative when the picker paints
    // none.
    int16_t keyLine;
};

std::vector<Variant> Variants() {
    return {
        {"dorv", &dorv::kPicker, 4, 0, false, 0x55, 0x3E, nullptr, -1},
        {"dorv forecast", &dorv::kForecastPicker, 4, 0, false, 0x55, 0x3E, "15", 8},
        {"klint", &klint::kPicker, 4, 0, false, 0x55, 0x3E, "11", 5},
        {"nelb", &nelb::kPicker, 4, 0, false, 0x55, 0x3E, "12", -1},
        {"nelb block", &nelb::kBlockPicker, 5, 0, false, 0x55, 0x3E, "13", -1},
        {"qem", &qem::kPicker, 4, 0, true, 0x44, 0x34, nullptr, -1},
        {"firma", &firma::kPicker, 4, 0, true, 0x44, 0x34, nullptr, -1},
        {"tev", &tev::kPicker, 4, 1, true, 0x44, 0x34, nullptr, -1},
    };
}

// Gives the rows in the order they were picked. Only the first count slots are in use.
std::vector<int16_t> Picked(const tools::ChartState& chart) {
    const tools::ChartSlots& t = chart.ChartSlotTable;
    return {t.indicator.begin(), t.indicator.begin() + t.count};
}

class PickerTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The captions stand on the screen in 0x1F before the picker runs, so a cell still in that
        // colour has been neither marked nor covered by the cursor.
        for (std::size_t k = 0; k < kCaptions.size(); ++k)
            ui::ScrPutText(X, static_cast<int16_t>(Y + k), kCaptions[k], 0x1F);
        ui::hooks.keyLegendPainter = [this](int16_t context) { painted.push_back(context); };
        ui::HelpSetTopic("table");
    }
    // The flag is global and would lower the limit in later tests if it stayed set.
    void TearDown() override {
        tools::altDisplay = 0;
        ShellTest::TearDown();
    }
    bool Pick(const Variant& v, KeyList keys) {
        Script(std::move(keys));
        painted.clear();
        chart.ChartSlotTable = {};
        return shell::ChartPickIndicators(chart, *v.picker, X, Y, kCaptions);
    }
    std::vector<int16_t> painted;
    tools::ChartState chart;
};

TEST_F(PickerTest, PicksOfEachGame) {
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        const auto f = static_cast<int16_t>(v.first);
        struct Case {
            KeyList keys;
            bool picked;
            std::vector<int16_t> rows;
        };
        // Space also steps down, so two in a row pick f and f + 1. After Down and Space the cursor
        // is on f + 2, and two Ups bring it back to f. A row may be picked twice and then takes
        // two slots. Esc returns false but leaves the picks made so far in the table.
        const std::vector<Case> cases = {
            {{K(kw::SPACE), K(kw::SPACE), K(kw::ENTER)}, true, {f, static_cast<int16_t>(f + 1)}},
            {{K(kw::DOWN), K(kw::SPACE), K(kw::UP), K(kw::UP), K(kw::SPACE), K(kw::ENTER)},
             true,
             {static_cast<int16_t>(f + 1), f}},
            {{K(kw::SPACE), K(kw::UP), K(kw::SPACE), K(kw::ENTER)}, true, {f, f}},  // the same twice
            {{K(kw::UP), K(kw::SPACE), K(kw::ENTER)}, true, {5}},  // from the first row up to the last
            {{K(kw::UP), K(kw::DOWN), K(kw::DOWN), K(kw::SPACE), K(kw::ENTER)},
             true,
             {static_cast<int16_t>(f + 1)}},  // from the last row down to the first
            {{K(kw::SPACE), K(kw::ESC)}, false, {f}},
            {pctest::Keys("x") + KeyList{K(kw::F(4)), K(kw::SPACE), K(kw::ENTER)}, true, {f}},  // ignored
        };
        for (const Case& c : cases) {
            EXPECT_EQ(Pick(v, c.keys), c.picked);
            EXPECT_EQ(Picked(chart), c.rows);
            // Also proves that the last key was read, so the picker did not stop before Enter or
            // Esc.
            EXPECT_TRUE(frontEnd->Finished());
        }
    }
}

TEST_F(PickerTest, EnterWithNothingPicked) {
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        if (v.enterNeedsPick) {
            // The first Enter does nothing, Space picks one row and the second Enter accepts it.
            EXPECT_TRUE(Pick(v, {K(kw::ENTER), K(kw::SPACE), K(kw::ENTER)}));
            EXPECT_EQ(Picked(chart).size(), 1u);
        } else {
            EXPECT_FALSE(Pick(v, {K(kw::ENTER), K(kw::SPACE), K(kw::ENTER)}));
            // One key was read: the first Enter ended the picker, and the Space after it stayed in
            // the script.
            EXPECT_EQ(frontEnd->next, 1u);
        }
    }
}

TEST_F(PickerTest, TheLimitEndsAtOnceOneFewerOnTheAlternateDisplay) {
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        for (int a : {0, 1}) {
            tools::altDisplay = static_cast<uint8_t>(a);
            // A limit of 5 is tried with five Spaces and then, on the alternate display, with
            // four.
            const int limit = v.limit - a;
            EXPECT_TRUE(
                Pick(v, KeyList(static_cast<std::size_t>(limit), K(kw::SPACE)) + KeyList{K(kw::ENTER)}));
            EXPECT_EQ(static_cast<int>(Picked(chart).size()), limit);
            EXPECT_EQ(frontEnd->next, static_cast<std::size_t>(limit));  // Enter was not read
        }
        tools::altDisplay = 0;
    }
}

TEST_F(PickerTest, CursorMarksTopicAndKeyLine) {
    for (const Variant& v : Variants()) {
        SCOPED_TRACE(v.name);
        // Waiting for the third key: row first + 1 picked, the cursor on row first + 2.
        EXPECT_THROW(Pick(v, {K(kw::DOWN), K(kw::SPACE)}), pctest::ScriptEnded);
        const Cells s = ScreenCells();
        // The screen row of the first row that can be picked. When first is 1 this is row 9, the
        // mark is on row 10 and the cursor on row 11.
        const int r = Y + v.first;
        EXPECT_EQ(AttrAt(s, X - 1, r), 0x11);  // erased
        EXPECT_EQ(RowText(s, r + 1, X, 6), kCaptions[static_cast<std::size_t>(v.first + 1)]);
        // The mark is read at X + 1 because the cursor covers columns X - 1 and X.
        EXPECT_EQ(AttrAt(s, X + 1, r + 1), v.marked);
        EXPECT_EQ(AttrAt(s, X - 1, r + 2), v.cursor);
        EXPECT_EQ(AttrAt(s, X, r + 2), v.cursor);
        EXPECT_EQ(RowText(s, r + 2, X - 1, 2), "  ");
        EXPECT_EQ(AttrAt(s, X + 1, r + 2), 0x1F);  // not marked
        EXPECT_STREQ(ui::currentTopicKey, v.topic != nullptr ? v.topic : "table");
        // The painter runs once before each wait: for Down, for Space and for the third key that
        // never comes.
        EXPECT_EQ(painted, v.keyLine < 0 ? std::vector<int16_t>{} : std::vector<int16_t>(3, v.keyLine));
        // The picker leaves its own topic selected, and a following variant without one expects
        // the caller's.
        ui::HelpSetTopic("table");
    }
}

}  // namespace
}  // namespace shelltest
