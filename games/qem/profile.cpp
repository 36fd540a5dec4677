// The accounting game's profile.
#include "qem/profile.h"

#include "block_chooser_families.h"
#include "framework_families.h"
#include "keys.h"
#include "qem/key_lines.h"
#include "qem/model/history.h"
#include "qem/topics.h"
#include "qem/windows.h"
#include "results_families.h"

namespace qem {

// The constinit keyword makes the compiler reject an initializer that needs code at start-up, so
// the record is complete before any dynamic initialization could read it. The key list includes
// Esc, F2, F4 and F9, which the plan screen acts on.
extern constinit const ui::FrameworkSettings kFrameworkSettings = shell::MissingFileWindowsFramework(
    "qem", 150, 150, 40,
    {ui::KEY_ESC, ui::KEY_F2, ui::KEY_F4, ui::KEY_F9, ui::KEY_UP, ui::KEY_PGUP, ui::KEY_LEFT, ui::KEY_RIGHT,
     ui::KEY_DOWN, ui::KEY_PGDN});

// Designated initializers must follow the order in which the structure declares its members, and a
// member left out takes its default. This holds for the other records here as well.
const tools::TitleGame kTitle = {
    .variant = tools::TitleVariant::B,
    .flushKeyboard = false,
    .vgaPause = tools::TitleVgaPause::AfterMelt,
    .wholeSeconds = false,
    .title = "М О К С Т А Р",
};

// Empty braces take every default of the calculator settings.
const tools::CalcSettings kCalcSettings{};

// No x caption is given, so the default of ChartGameSpec applies; the quarter record below has to
// name its own.
const tools::ChartGameSpec kChartMonths{
    .blockRule = tools::ChartBlockRule::BeforeNextEntry,
};

const tools::ChartGameSpec kChartQuarters{
    .blockRule = tools::ChartBlockRule::BeforeNextEntry,
    .xCaption = "N квартала",
};

// Differs from kChartMonths only in the block rule. The charts and the history tables mark off a
// block's entries differently, so each needs its own record and they should not be merged.
const tools::ChartGameSpec kTableMonths{.blockRule = tools::ChartBlockRule::ToNextEntry};
const tools::ChartGameSpec kTableQuarters{.blockRule = tools::ChartBlockRule::ToNextEntry,
                                          .xCaption = "N квартала"};

extern constinit const shell::ResultsGame kResults = shell::ResultsRecord(
    "qem", "qem.rez", 18, 19, shell::ResultsRedBox(7), {8, 30, 10, 0x74, 0x1E}, {10, 30, 13, 0x4E, 0x1E});

extern constinit const shell::BlockChooserGame kBlockChooser =
    shell::CentreBlockChooser("qem", 3, 0x21, 0x20, nullptr, false, shell::BLOCK_LABEL_SHORT, 0x2E);

// One help topic for each menu item, in item order; a new item needs its topic at the same
// position.
constexpr const char* MAIN_TOPICS[] = {"0", "1"};
constexpr const char* FIVE_ITEM_TOPICS[] = {"20", "21", "22", "23", "24"};
const shell::HelpMenu kMainMenu{.topics = MAIN_TOPICS};
const shell::HelpMenu kFiveItemMenu{.topics = FIVE_ITEM_TOPICS};

// F9: the question box 21 and the ДА/НЕТ bar 7, topic "7".
const shell::BlockRestartQuestion kBlockRestart{.topic = "7", .window = 21, .bar = 7};

// Uses its own window and bar numbers, apart from the 21 and 7 of the restart question above.
const shell::ExitQuestion kExitQuestion{.window = 25, .bar = 10};

const shell::IndicatorPicker kPicker{.cursorAttr = 0x44, .markedAttr = 0x34, .enterNeedsPick = true};

// The views only on the common scale; the text mode of the graphics library back.
const shell::BlockGraph kBlockGraph{.screen = {.backdrop = WIN_GRAPH_COVER,
                                               .flushOnLeave = false,
                                               .textReturn = shell::GraphTextReturn::CrtMode},
                                    .views = shell::GraphViews::WithCommonScale};

namespace {

// The month table: window 10 with the block number in its title's gap; the heading and the month
// numbers on row 4, the captions and the values ("%8.0f", 8 columns apart) from row 5; six columns
// from month 0, the start state.
constexpr shell::TurnPagedTable HistoryTable(const char* heading, const char* topicKey, KeyLine line,
                                             int16_t lastRow) {
    // A common base for the two graph keys: F6 and F7 are copies that differ only in the key, so a
    // change made here reaches both.
    const shell::TurnTableGraphKey graph{.topic = topic::GRAPH_PICKER,
                                         .keyLine = KeyLineContext(KeyLine::IndicatorPicker),
                                         .picker = &kPicker};
    shell::TurnTableGraphKey f6 = graph, f7 = graph;
    f6.key = ui::KEY_F6;
    f7.key = ui::KEY_F7;
    // The month and quarter tables share everything set here except the heading, topic, key line
    // and last cleared row, which come in as parameters. The layout numbers depend on each other:
    // six columns of 8 from column 26 end before column 74, and the formats %8d and %8.0f must
    // stay as wide as columnWidth.
    return {.window = WIN_HISTORY,
            .blockNumber = {61, 0},
            .attr = 0x1E,
            .heading = {0, 4},
            .headingText = heading,
            .captions = {1, 5},
            .numberCol = 26,
            .columnWidth = 8,
            .numberFormat = "%8d",
            .numberBase = 0,
            .valueFormat = "%8.0f",
            .clearCol = 24,
            .clearFirstRow = 4,
            .clearLastRow = lastRow,
            .topic = topicKey,
            .keyLine = KeyLineContext(line),
            .chooserKeyLine = KeyLineContext(KeyLine::BlockChooser),
            .chooser = &kBlockChooser,
            .leaveBackground = 7,
            .leaveText = 0,
            .tooFewWindow = WIN_GRAPH_MESSAGE,
            .tooFewText = "   Недостаточно точек для графика ",
            .pickPlace = {2, 6},
            .graphs = {f6, f7}};
}

}  // namespace

// The values start on row 5, so the last row to clear is 5 + MONTH_ROWS - 1; ten rows, for
// example, would end on row 14. Deriving it from the row count keeps the clearing in step when an
// indicator is added.
const shell::TurnPagedTable kMonthTable = HistoryTable("             партии  NN:   ", topic::HISTORY_MONTHS,
                                                       KeyLine::HistoryMonths, 5 + MONTH_ROWS - 1);
// Built the same way, with the last row taken from QUARTER_ROWS.
const shell::TurnPagedTable kQuarterTable = HistoryTable(
    "            кварталы NN:   ", topic::HISTORY_QUARTERS, KeyLine::HistoryQuarters, 5 + QUARTER_ROWS - 1);

// The graphs' parts: a start-state slot numbered 0, the x caption under the axis.
const shell::GraphNumberedStyle kMonthGraph{};
// Repeats the caption of kChartQuarters and kTableQuarters, so a new wording has to be changed in
// all three.
const shell::GraphNumberedStyle kQuarterGraph{.xCaption = "N квартала"};

// Title and calculator are passed by address, which works because both records live as long as the
// program.
const shell::ProgramProfile kProfile{
    .framework = kFrameworkSettings, .title = &kTitle, .calc = &kCalcSettings};

}  // namespace qem
