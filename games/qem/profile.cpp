// The accounting game's profile.
#include "qem/profile.h"

#include "block_chooser_families.h"
#include "framework_families.h"
#include "keys.h"
#include "results_families.h"

namespace qem {

extern constinit const ui::FrameworkSettings kFrameworkSettings = shell::MissingFileWindowsFramework(
    "qem", 150, 150, 40,
    {ui::KEY_ESC, ui::KEY_F2, ui::KEY_F4, ui::KEY_F9, ui::KEY_UP, ui::KEY_PGUP, ui::KEY_LEFT, ui::KEY_RIGHT,
     ui::KEY_DOWN, ui::KEY_PGDN});

const tools::TitleGame kTitle = {
    .variant = tools::TitleVariant::B,
    .flushKeyboard = false,
    .vgaPause = tools::TitleVgaPause::AfterMelt,
    .wholeSeconds = false,
    .title = "М О К С Т А Р",
};

const tools::CalcSettings kCalcSettings{};

const tools::ChartGameSpec kChartMonths{
    .blockRule = tools::ChartBlockRule::BeforeNextEntry,
};

const tools::ChartGameSpec kChartQuarters{
    .blockRule = tools::ChartBlockRule::BeforeNextEntry,
    .xCaption = "N квартала",
};

extern constinit const shell::ResultsGame kResults = shell::ResultsRecord(
    "qem", "qem.rez", 18, 19, shell::ResultsRedBox(7), {8, 30, 10, 0x74, 0x1E}, {10, 30, 13, 0x4E, 0x1E});

extern constinit const shell::BlockChooserGame kBlockChooser =
    shell::CentreBlockChooser("qem", 3, 0x21, 0x20, nullptr, false, shell::BLOCK_LABEL_SHORT, 0x2E);

constexpr const char* MAIN_TOPICS[] = {"0", "1"};
constexpr const char* FIVE_ITEM_TOPICS[] = {"20", "21", "22", "23", "24"};
const shell::HelpMenu kMainMenu{.topics = MAIN_TOPICS};
const shell::HelpMenu kFiveItemMenu{.topics = FIVE_ITEM_TOPICS};

// F9: the question box 21 and the ДА/НЕТ bar 7, topic "7".
const shell::BlockRestartQuestion kBlockRestart{.topic = "7", .window = 21, .bar = 7};

const shell::ExitQuestion kExitQuestion{.window = 25, .bar = 10};

const shell::IndicatorPicker kPicker{.cursorAttr = 0x44, .markedAttr = 0x34, .enterNeedsPick = true};

// The views only on the common scale; the text mode of the graphics library back.
const shell::BlockGraph kBlockGraph{
    .screen = {.backdrop = 12, .flushOnLeave = false, .textReturn = shell::GraphTextReturn::CrtMode},
    .views = shell::GraphViews::WithCommonScale};

const shell::ProgramProfile kProfile{
    .framework = kFrameworkSettings, .title = &kTitle, .calc = &kCalcSettings};

}  // namespace qem
