// The auction game's profile.
#include "tev/profile.h"

#include "block_chooser_families.h"
#include "framework_families.h"
#include "keys.h"
#include "results_families.h"
#include "tev/key_lines.h"
#include "tev/topics.h"
#include "tev/windows.h"

namespace tev {

extern constinit const ui::FrameworkSettings kFrameworkSettings = [] {
    ui::FrameworkSettings s = shell::MissingFileWindowsFramework(
        "tev", 150, 150, 40,
        {ui::KEY_ESC, ui::KEY_F2, ui::KEY_F4, ui::KEY_F9, ui::KEY_UP, ui::KEY_PGUP, ui::KEY_LEFT,
         ui::KEY_RIGHT, ui::KEY_DOWN, ui::KEY_PGDN});
    s.hMenuKeys = shell::MENU_KEYS_SHORT_F7;
    return s;
}();

const tools::TitleGame kTitle = {
    .variant = tools::TitleVariant::B,
    .flushKeyboard = false,
    .vgaPause = tools::TitleVgaPause::AfterMelt,
    .wholeSeconds = false,
    .title = "ТЕВАРИЯ",
};

const tools::CalcSettings kCalcSettings{};

const tools::ChartGameSpec kChartSpec{
    .blockRule = tools::ChartBlockRule::BeforeNextEntry,
};

extern constinit const shell::ResultsGame kResults = shell::ResultsRecord(
    "tev", "tev.rez", 18, 19, shell::ResultsRedBox(21), {8, 30, 10, 0x74, 0x1E}, {7, 30, 13, 0x4E, 0x1E});

extern constinit const shell::BlockChooserGame kBlockChooser =
    shell::CentreBlockChooser("tev", 23, 0x21, 0x20, nullptr, false, shell::BLOCK_LABEL_SHORT, 0x2E);

constexpr const char* KIND_TOPICS[] = {"0", "1"};
const shell::HelpMenu kKindMenu{.topics = KIND_TOPICS};

// F9: the question box 21 and the ДА/НЕТ bar 7; topic "9" ("7" is the own-funds topic).
const shell::BlockRestartQuestion kBlockRestart{.topic = "9", .window = 21, .bar = 7};

const shell::ExitQuestion kExitQuestion{.window = 25, .bar = 10};

const shell::IndicatorPicker kPicker{
    .cursorAttr = 0x44, .markedAttr = 0x34, .firstRow = 1, .enterNeedsPick = true};

// The views only on the common scale; the text mode of the graphics library back.
const shell::BlockGraph kBlockGraph{
    .screen = {.backdrop = 9, .flushOnLeave = false, .textReturn = shell::GraphTextReturn::CrtMode},
    .views = shell::GraphViews::WithCommonScale};

// Window 10: the heading and the turn numbers on row 3, the kind and the seven indicators
// ("%8.0f") from row 5 in columns 8 apart from 26; the numbers two blanks before them from
// column 33, a page of six turns (five after a block was chosen).
const shell::TurnPagedTable kHistoryTable{
    .window = WIN_HISTORY,
    .blockNumber = {62, 0},
    .attr = 0x1E,
    .blockNumberAttr = 0x1F,
    .headingAttr = 0x1F,
    .heading = {0, 3},
    .headingText = "             партии  NN:   ",
    .captions = {1, 5},
    .numberCol = 33,
    .columnWidth = 8,
    .numberFormat = "  %-3d",
    .valueShift = -7,
    .valueFormat = "%8.0f",
    .chosenPageTurns = 5,
    .clearCol = 29,
    .clearFirstRow = 3,
    .clearLastRow = 12,
    .topic = topic::HISTORY,
    .keyLine = KeyLineContext(KeyLine::HistoryTable),
    .chooserKeyLine = KeyLineContext(KeyLine::BlockChooser),
    .chooser = &kBlockChooser,
    .leaveBackground = 7,
    .leaveText = 1,
    .tooFewWindow = WIN_BLOCK_CHOOSER,
    .tooFewText = "   Недостаточно точек для графика ",
    .pickPlace = {2, 6},
    .graphs = {{{.key = ui::KEY_F6,
                 .topic = topic::GRAPHS_SEPARATE,
                 .keyLine = KeyLineContext(KeyLine::IndicatorPicker),
                 .picker = &kPicker},
                {.key = ui::KEY_F7,
                 .topic = topic::GRAPHS_COMMON,
                 .keyLine = KeyLineContext(KeyLine::IndicatorPicker),
                 .picker = &kPicker}}},
};

// No start-state slot: the block's n turns numbered from 1.
const shell::GraphNumberedStyle kGraphStyle{.startState = false};

const shell::ProgramProfile kProfile{
    .framework = kFrameworkSettings, .title = &kTitle, .calc = &kCalcSettings};

}  // namespace tev
