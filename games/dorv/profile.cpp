// The market-equilibrium game's profile.
#include "dorv/profile.h"

#include "block_chooser_families.h"
#include "dorv/key_lines.h"
#include "dorv/topics.h"
#include "dorv/windows.h"
#include "framework_families.h"
#include "keys.h"
#include "results_families.h"

namespace dorv {

// constinit makes the build fail unless this record is computed at compile time, so initialisers
// in other files can read it whatever order they run in.
extern constinit const ui::FrameworkSettings kFrameworkSettings = shell::MissingFileWindowsFramework(
    "dorv", 50, 50, 40,
    {ui::KEY_F2, ui::KEY_F4, ui::KEY_F7, ui::KEY_F8, ui::KEY_F9, ui::KEY_UP, ui::KEY_DOWN, ui::KEY_CTRL_F4});

const tools::TitleGame kTitle = {
    .variant = tools::TitleVariant::B,
    .flushKeyboard = true,
    .vgaPause = tools::TitleVgaPause::AfterMelt,
    .wholeSeconds = false,
    .title = "ДОРВАЛЬ",
};

// The empty braces leave each calculator setting at its default.
const tools::CalcSettings kCalcSettings{};

// ResultsFormatBlock takes its slot range from blockRule here, so changing the rule changes the
// turns in the report as well as those on the chart.
const tools::ChartGameSpec kChartSpec{
    .hasMarker = true,
    .marker = -1.0,
    .blockRule = tools::ChartBlockRule::ToNextEntrySkippingLaterOpenings,
    .commonScale = tools::ChartCommonScale::Always,
};

const tools::ChartGameSpec kForecastChartSpec{
    .hasMarker = false,
    .blockRule = tools::ChartBlockRule::ToNextEntrySkippingLaterOpenings,
    .commonScale = tools::ChartCommonScale::Always,
};

// A lambda run on the spot, because the record has to be adjusted after ResultsRecord returns and
// still be a constant.
extern constinit const shell::ResultsGame kResults = [] {
    shell::ResultsGame g = shell::ResultsRecord("dorv", "dorv.rez", 23, 24, {5, 24, 11, 56, 14, 1, 1, 74, 79},
                                                {6, 30, 10, 116, 30}, {3, 30, 13, 78, 30});
    // The index matters: the Session constructor opens report 0 for the firm and report 1 for the
    // forecast. reportCount must cover both.
    g.reports[1] = {"dorv.pro", shell::RESULTS_PROMPT_FORECAST, 47, shell::ResultsNameBox(23)};
    g.reportCount = 2;
    g.driveSignal = shell::DriveSignal::Siren;
    return g;
}();

// Both history tables point to this one record, so a change to it shows in each.
extern constinit const shell::BlockChooserGame kBlockChooser =
    shell::CentreBlockChooser("dorv", 16, 33, 32, nullptr, false, shell::BLOCK_LABEL_SHORT, 0x2E);

// The order follows the menu items: StartMenuPass takes item 0 as the forecast and item 1 as the
// firm, and a swap here would show the wrong help.
constexpr const char* START_TOPICS[] = {topic::START_FORECAST, topic::START_FIRM};
constexpr const char* MODEL_TOPICS[] = {topic::MODEL_LINEAR, topic::MODEL_NONLINEAR};
const shell::HelpMenu kStartMenu{.topics = START_TOPICS, .spaceChoosesNext = true};
const shell::HelpMenu kModelMenu{.topics = MODEL_TOPICS, .spaceChoosesNext = true};

const shell::RestartQuestion kRestartQuestion{
    .topic = topic::RESTART, .window = WIN_MESSAGE, .bar = MENU_YES_NO};
const shell::ExitQuestion kExitQuestion{.window = WIN_EXIT, .bar = MENU_EXIT};

const shell::IndicatorPicker kPicker{};
// Carries the topic and key line itself, since the F6 entry of kForecastTable gives only the
// picker. The entries of kHistoryTable name their own, so kPicker stays at the defaults.
const shell::IndicatorPicker kForecastPicker{.topicEachKey = topic::GRAPH_DYNAMICS,
                                             .keyLineEachKey = KeyLineContext(KeyLine::IndicatorPicker)};

const shell::DynamicsGraph kDynamicsGraph{.screen = {.backdrop = WIN_GRAPH_COVER, .flushOnLeave = false}};
const shell::BlockGraph kBlockGraph{.screen = {.backdrop = WIN_GRAPH_COVER, .flushOnLeave = false},
                                    .views = shell::GraphViews::Always};
const shell::HistoryGraphStyle kGraphStyle{.legendInt = {.sampleAltDy = 7}};

// Clearing starts on the heading's row 6 but at column 29. The 15-character heading text takes
// columns 12 to 26, so it survives while whatever stands to its right is wiped.
const shell::TurnPagedTable kHistoryTable{
    .window = WIN_HISTORY,
    .blockNumber = {61, 0},
    .attr = 0x1F,
    .heading = {12, 6},
    .headingText = "         NN:   ",
    .captions = {1, 7},
    .clearCol = 29,
    .clearFirstRow = 6,
    .clearLastRow = 20,
    .topic = topic::FIRM_HISTORY,
    .keyLine = KeyLineContext(KeyLine::FirmHistory),
    .chooserKeyLine = KeyLineContext(KeyLine::BlockChooser),
    .chooser = &kBlockChooser,
    .leaveBackground = 7,
    .leaveText = 1,
    .tooFewWindow = WIN_GRAPH_NOTICE,
    .pickPlace = {2, 8},
    .graphs = {{{.key = ui::KEY_F6,
                 .topic = topic::GRAPH_DYNAMICS,
                 .keyLine = KeyLineContext(KeyLine::IndicatorPicker),
                 .picker = &kPicker},
                {.key = ui::KEY_F7,
                 .topic = topic::GRAPH_BLOCK,
                 .keyLine = KeyLineContext(KeyLine::IndicatorPicker),
                 .picker = &kPicker}}},
};

// The layout of kHistoryTable one row down: heading 6 to 7, captions 7 to 8, cleared rows 6-20 to
// 7-21, pickPlace 8 to 9. Move these together; the block number stays on row 0.
const shell::TurnPagedTable kForecastTable{
    .window = WIN_HISTORY,
    .blockNumber = {61, 0},
    .attr = 0x1F,
    .heading = {12, 7},
    .headingText = "         NN:   ",
    .captions = {1, 8},
    .clearCol = 29,
    .clearFirstRow = 7,
    .clearLastRow = 21,
    .topic = topic::FIRM_HISTORY,
    .keyLine = KeyLineContext(KeyLine::ForecastHistory),
    .chooserKeyLine = KeyLineContext(KeyLine::BlockChooser),
    .chooser = &kBlockChooser,
    .leaveBackground = 7,
    .leaveText = 1,
    .tooFewWindow = WIN_GRAPH_NOTICE,
    .pickPlace = {2, 9},
    .graphs = {{{.key = ui::KEY_F6, .picker = &kForecastPicker}}},
};

// Stands last because it reads the records above it, and title and calc are held by address.
const shell::ProgramProfile kProfile{
    .framework = kFrameworkSettings, .title = &kTitle, .calc = &kCalcSettings};

}  // namespace dorv
