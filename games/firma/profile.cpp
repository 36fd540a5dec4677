// The manager game's profile.
#include "firma/profile.h"

#include "block_chooser_families.h"
#include "firma/key_lines.h"
#include "firma/model/model_state.h"
#include "firma/topics.h"
#include "firma/windows.h"
#include "framework_families.h"
#include "keys.h"
#include "results_families.h"

namespace firma {

// The record is built at compile time: constinit rejects an initializer that is not constant, so
// nothing in the lambda may depend on run-time state. The assignments replace values of the
// shell's base record, and fields not named here keep the base's.
extern constinit const ui::FrameworkSettings kFrameworkSettings = [] {
    ui::FrameworkSettings s = shell::OwnKeyLineFramework("firma", 50, 30, 25);
    // Framework messages get a window of their own, apart from window 3 of the game's MessageBox.
    s.messageWindow = 4;
    s.helpWindow = 14;
    s.assignmentWindow = 15;
    s.descriptionWindow = 17;
    s.vMenuKeys = shell::MENU_KEYS_SHORT;
    s.vMenuHotLetters = true;
    s.hMenuKeys = shell::MENU_KEYS_SHORT;
    s.hMenuHotLetters = true;
    s.numberKeys = {ui::KEY_F2, ui::KEY_F4, ui::KEY_F9, ui::KEY_UP, ui::KEY_DOWN};
    s.viewerDefinesWindow = ui::VIEWER_HELP | ui::VIEWER_ASSIGNMENT | ui::VIEWER_DESCRIPTION;
    s.viewerWindow = shell::VIEWER_WINDOW;
    // The texts go in the order firma.hlp, firma.za, firma.op; the not-found texts below keep the
    // same order, so a change to one list needs the same change in the other.
    s.viewerOpenFailText = {"  Не могу открыть файл firma.hlp!", "  Не могу открыть файл firma.za!",
                            "  Не могу открыть файл firma.op!"};
    s.viewerNotFoundText = {"     Файл firma.hlp не найден!", "     Файл firma.za не найден!",
                            "     Файл firma.op не найден!"};
    s.viewerNoTopicText = "     Тема помощи не найдена!";
    return s;
}();

const tools::TitleGame kTitle = {
    .variant = tools::TitleVariant::A,
    .flushKeyboard = false,
    .vgaPause = tools::TitleVgaPause::BeforeMelt,
    .wholeSeconds = false,
    .title = "ОРВИНДА",
};

const tools::CalcSettings kCalcSettings{
    .topicKey = topic::CALCULATOR, .exitTopicKey = topic::EXIT, .saveTopRow = false};

// The block rule must match the slot table HistoryBind builds for this use. If a block ends in
// slot 5, the chart's entry for the next block is 6, so the range stops before it. Values are
// labelled with one decimal, while the table prints whole numbers.
const tools::ChartGameSpec kChartSpec{
    .blockRule = tools::ChartBlockRule::BeforeNextEntry,
    .bottom = {.fromScreenMaxY = false, .even = 300, .odd = 296, .perAlt = 50},
    .yLabelFormat = "%.1f",
};

// The table's entry for the next block is the last slot of this one, 5 in the same example, so the
// range includes it. Pairing this rule with the chart's slot table would take in one slot too
// many.
const tools::ChartGameSpec kTableSpec{.blockRule = tools::ChartBlockRule::ToNextEntry};

// The arguments go by position, so the four topics must stay in the order ask, overwrite, entry,
// create.
extern constinit const shell::ResultsGame kResults = shell::ResultsRecordNumberedTopics(
    "firma", "firma.rez", 18, 19, {3, 22, 12, 57, 16, 1, 1, 0x4E, 0x4F}, {20, 33, 10, 0x74, 0x1E},
    {2, 33, 15, 0x4F, 0x70},
    {topic::RESULTS_ASK, topic::RESULTS_OVERWRITE, topic::RESULTS_ENTRY, topic::RESULTS_CREATE});

// Reached through the chooser pointer of kHistoryTable, so it needs static storage.
extern constinit const shell::BlockChooserGame kBlockChooser =
    shell::LowerBlockChooser("firma", 0x4E, 0x4F, topic::BLOCK_CHOOSER, 0x4E);

// Both graph keys point to this one record through GraphKey, so a change here affects F6 and F7
// alike.
const shell::IndicatorPicker kPicker{.cursorAttr = 0x44, .markedAttr = 0x34, .enterNeedsPick = true};

// HistoryDrawGraph passes this for both kinds of graph; the kind itself comes from the
// common-scale flag it has set before.
const shell::BlockGraph kBlockGraph{.screen = {.backdrop = 6, .flushOnLeave = false},
                                    .views = shell::GraphViews::WithCommonScale};

// Turn numbers in the line's colour; the caption at 456, the title 100 pixels higher on the
// alternate display, no x caption.
const shell::GraphNumberedStyle kGraphStyle{
    .xCaption = nullptr, .captionX = 456, .titleAltDy = 100, .numbersInLineColor = true};

namespace {

// The two entries differ in the key alone. What the key means is decided in HistoryShowTable,
// where F7 gives the common scale and any other key a scale per line, so a further key added here
// would draw like F6.
constexpr shell::TurnTableGraphKey GraphKey(int16_t key) {
    return {.key = key, .keyLine = KeyLineContext(KeyLine::IndicatorPicker), .picker = &kPicker};
}

}  // namespace

// Window 1 with the block number in its title's gap; the heading and the turn numbers on row 1, the
// 20 captions and their values ("%8.0f", 8 columns apart) from row 2; six columns from turn 0, the
// start state.
const shell::TurnPagedTable kHistoryTable{
    .window = WIN_HISTORY,
    .blockNumber = {61, 0},
    .attr = ATTR_HISTORY,
    .heading = {0, 1},
    .headingText = "             партии  NN:   ",
    .captions = {1, 2},
    .numberCol = 26,
    .columnWidth = 8,
    .numberFormat = "%8d",
    .numberBase = 0,
    .valueFormat = "%8.0f",
    .clearCol = 24,
    .clearFirstRow = 1,
    .clearLastRow = 1 + HISTORY_ROWS,
    .topic = topic::HISTORY,
    .keyLine = KeyLineContext(KeyLine::HistoryTable),
    .chooser = &kBlockChooser,
    .leaveBackground = 7,
    .leaveText = 0,
    .tooFewWindow = WIN_MESSAGE,
    .tooFewText = "   Недостаточно точек для графика ",
    .pickPlace = {2, 3},
    .graphs = {GraphKey(ui::KEY_F6), GraphKey(ui::KEY_F7)},
};

// The title and calculator records are passed by address and must outlive the profile, which their
// static storage ensures.
const shell::ProgramProfile kProfile{
    .framework = kFrameworkSettings, .title = &kTitle, .calc = &kCalcSettings};

}  // namespace firma
