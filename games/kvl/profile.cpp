// The investment game's profile.
#include "kvl/profile.h"

#include "block_chooser_families.h"
#include "framework_families.h"
#include "keys.h"
#include "kvl/session.h"
#include "kvl/topics.h"
#include "results_families.h"

namespace kvl {

// The lambda runs at compile time, as constinit demands, so the record is complete before any
// start-up initialiser runs, kProfile's included. An expression that can't be evaluated then fails
// to build.
extern constinit const ui::FrameworkSettings kFrameworkSettings = [] {
    // The shell's record supplies every setting not assigned below; the assignments must follow
    // it, or they would be overwritten.
    ui::FrameworkSettings s = shell::GameFramework("kvl", 100, 50, 100);
    s.messageWindow = 5;
    s.helpWindow = 6;
    s.assignmentWindow = 7;
    s.descriptionWindow = 9;
    s.hatchedOpen = true;
    s.vMenuKeys = shell::MENU_KEYS_ALL;
    s.hMenuKeys = shell::MENU_KEYS_ALL;
    s.numberKeys = {ui::KEY_ESC, ui::KEY_SPACE, ui::KEY_F2,   ui::KEY_F4,    ui::KEY_F7,   ui::KEY_F8,
                    ui::KEY_F9,  ui::KEY_UP,    ui::KEY_LEFT, ui::KEY_RIGHT, ui::KEY_DOWN, ui::KEY_CTRL_F4};
    s.textForm = ui::TextForm::TenKeys;
    s.textKeys = shell::TEXT_KEYS_TEN;
    s.limitedKeys = shell::LIMITED_KEYS;
    s.keyReaderFileMessage = true;
    s.keyReaderMessageWholeSeconds = true;
    s.calculatorKey = ui::CalculatorKey::UnlessWindowsOpen;
    // These are the help, assignment and description windows numbered above. The numbers are
    // repeated here, so a window that is renumbered must be changed in both places.
    s.calculatorBlockWindows = {6, 7, 9};
    s.ctrlQExit = true;
    return s;
}();

const tools::TitleGame kTitle = {
    .variant = tools::TitleVariant::A,
    .flushKeyboard = false,
    .vgaPause = tools::TitleVgaPause::BeforeMelt,
    .wholeSeconds = true,
    .title = "ИНВЕСТИЦИИ",
};

const tools::CalcSettings kCalcSettings{.errorTone = false, .topicOnlyOutsideExit = true};

// The designated initialisers must keep the order in which the struct declares its fields; C++
// rejects them in another order.
const tools::ChartGameSpec kChartSpec{
    .captionForm = tools::ChartCaptionForm::Records,
    .captionRecordLength = 50,
    .hasMarker = true,
    .marker = -10.0,
    .blockRule = tools::ChartBlockRule::BeforeNextEntry,
    .bottom = {.fromScreenMaxY = true, .even = -49, .odd = -53, .perAlt = -130},
    .xCaption = "N биpжевого дня",  // the caption has a Latin p
    .screenMaxY479OnAlt = true,
};

// Built at compile time like kFrameworkSettings. Session's constructor hands this record to its
// report, so it must be filled before the first Session exists.
extern constinit const shell::ResultsGame kResults = [] {
    shell::ResultsGame g = shell::ResultsRecord("kvl", "kvl.rez", 39, 38, {15, 23, 11, 56, 14, 1, 1, 74, 79},
                                                {10, 30, 10, 116, 30}, {7, 30, 13, 78, 30});
    g.entryLine1 = " Файл не может быть записан ";
    g.entryLine2 = "                     ESC - отказ           ";
    g.writeFailBox = {8, 22, 9, 60, 12, 1, 1, 79, 79};
    g.writeFailText1 = " Файл не может быть записан ";
    // The second pattern covers the first name as well: temp.ifk, the configuration a run may
    // write, also ends in .ifk.
    g.ownFiles = {"temp.ifk", "*.ifk"};
    return g;
}();

// "BLOK" is the same key as topic::BLOCK_CHOOSER, and 16 the same window as WIN_FEW_POINTS; both
// are written out here, so a change to either constant has to be repeated in this call.
extern constinit const shell::BlockChooserGame kBlockChooser =
    shell::CentreBlockChooser("kvl", 16, 32, 32, "BLOK", true, shell::BLOCK_LABEL_LONG, 0x2E);

// This caption is Cyrillic throughout, while kChartSpec's has a Latin p: the two look alike but
// don't compare equal.
const shell::GraphAxesStyle kGraphAxes{.xCaption = "N биржевого дня"};
const shell::GraphLegendStyle kDynamicsLegend{.valueFormat = "%.0f",
                                              .noteAltDy = 30,
                                              .noteColor = 6,
                                              .noteAltColor = 5,
                                              .titleX = 150,
                                              .titleBlock = false};
const shell::GraphLegendIntStyle kGraphLegendInt{};
// Both draw over window 36, which keeps the text screen; the one-window graph on the hidden page.
const shell::DynamicsGraph kDynamicsGraph{
    .screen = {.backdrop = 36, .page = shell::GraphPage::Behind, .flushOnLeave = false}};
// No page is named here, unlike in kDynamicsGraph, so the struct's default page applies. Window 36
// is WIN_GRAPH_COVER.
const shell::BlockGraph kBlockGraph{.screen = {.backdrop = 36, .flushOnLeave = false},
                                    .views = shell::GraphViews::Always};

// The field takes its length from PASSWORD_LENGTH, the limit for the stored password too. With a
// shorter field a password of the full 15 characters could never be typed in whole.
const shell::PasswordPrompt kPasswordPrompt{.window = 3,
                                            .topic = topic::PASSWORD,
                                            .prompt = "ВВЕДИТЕ ПАРОЛЬ",
                                            .promptCol = 10,
                                            .fieldX = 35,
                                            .fieldY = 11,
                                            .fieldLength = PASSWORD_LENGTH,
                                            .fieldAttr = 0x34,
                                            .wrongText = "ПАРОЛЬ НЕВЕРНЫЙ",
                                            .wrongCol = 9,
                                            .wrongRow = 1,
                                            .wrongMs = 1000,
                                            .cursorHiddenBeforeAnswer = true};

// The title and calculator records are passed by address; both are namespace constants that live
// as long as the program, so the pointers stay valid.
const shell::ProgramProfile kProfile{
    .framework = kFrameworkSettings, .title = &kTitle, .calc = &kCalcSettings};

}  // namespace kvl
