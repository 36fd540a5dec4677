// The competition game's profile.
#include "nelb/profile.h"

#include "block_chooser_families.h"
#include "framework_families.h"
#include "keys.h"
#include "nelb/topics.h"
#include "results_families.h"

namespace nelb {

// extern gives the constant external linkage, which a const at namespace scope lacks by default,
// and constinit makes the compiler refuse a value that would need start-up code. F4 and F9 are the
// keys the plan entry answers with the history table and the restart question.
extern constinit const ui::FrameworkSettings kFrameworkSettings =
    shell::MissingFileWindowsFramework("nelb", 45, 45, 40, {ui::KEY_F4, ui::KEY_F9});

// Designated initialisers must keep the order of the members' declaration; a member left out takes
// its default.
const tools::TitleGame kTitle = {
    .variant = tools::TitleVariant::A,
    .flushKeyboard = false,
    .vgaPause = tools::TitleVgaPause::BeforeMelt,
    .wholeSeconds = false,
    .title = "КОНКУРЕНЦИЯ",
};

const tools::CalcSettings kCalcSettings{};

// The marker is negative, and SliceFraction turns any negative value into an empty slice. With the
// even offset, 479 - 68 - 100 gives 311, the same chartBottom that PieDrawTurn sets itself on the
// alternate display, so a change here should be checked there too.
const tools::ChartGameSpec kChartSpec{
    .hasMarker = true,
    .marker = -1.0,
    .blockRule = tools::ChartBlockRule::ToNextEntrySkippingLaterOpenings,
    .bottom = {.fromScreenMaxY = true, .even = -68, .odd = -72, .perAlt = -100},
    .commonScale = tools::ChartCommonScale::Always,
    .maxSlots = 5,
};

namespace {

// The common record with the enterprise game's topic keys.
constexpr shell::ResultsGame NelbResults() {
    shell::ResultsGame g = shell::ResultsRecord("nelb", "nelb.rez", 18, 19, shell::ResultsRedBox(4),
                                                {5, 30, 10, 0x74, 0x1E}, {3, 30, 13, 0x4E, 0x1E});
    // The topic keys are replaced after the common record is built, so its remaining fields stay
    // as ResultsRecord made them.
    g.topicAsk = topic::RESULTS_ASK;
    g.topicOverwrite = topic::RESULTS_OVERWRITE;
    g.topicEntry = topic::RESULTS_ENTRY;
    g.topicCreate = topic::RESULTS_CREATE;
    return g;
}

}  // namespace

// Needs NelbResults to run at compile time: a topic key that is not a constant expression would
// stop the build.
extern constinit const shell::ResultsGame kResults = NelbResults();

extern constinit const shell::BlockChooserGame kBlockChooser =
    shell::CentreBlockChooser("nelb", 16, 0x31, 0x30, nullptr, false, shell::BLOCK_LABEL_SHORT, 0x3E);

const shell::RestartQuestion kRestartQuestion{.topic = topic::RESTART, .window = 4, .bar = 3};
const shell::ExitQuestion kExitQuestion{.window = 20,
                                        .bar = 4,
                                        .question = "   Вы хотите выйти из игры? ",
                                        .saveQuestion = "   Сохранить результаты ? ",
                                        .windowUpWhileSaving = true};

const shell::IndicatorPicker kPicker{.topicEachKey = topic::PICKER_DYNAMICS};
// The limit of 5 equals maxSlots in kChartSpec; the picker above leaves its limit at the default.
const shell::IndicatorPicker kBlockPicker{.limit = 5, .topicEachKey = topic::PICKER_BLOCK};

// Drawn behind the page shown; no keys dropped before the wait.
const shell::DynamicsGraph kDynamicsGraph{
    .screen = {.backdrop = 12, .page = shell::GraphPage::Behind, .flushOnLeave = false},
    .flushBeforeKey = false};
// No page is named, so it keeps the default of the screen record, while the dynamics graph asks
// for the page behind.
const shell::BlockGraph kBlockGraph{.screen = {.backdrop = 12, .flushOnLeave = false},
                                    .views = shell::GraphViews::Always};

// The demand game's turn axis with ten columns also on the alternate display, the caption at x 500.
const shell::GraphAxesTurnForm kAxesTurn{.tenColumnsOnAlt = true, .captionX = 500};

// The legend further right.
const shell::HistoryGraphStyle kGraphStyle{.legend = {.sampleX1 = 520,
                                                      .sampleX2 = 570,
                                                      .captionX = 470,
                                                      .labelX = 530,
                                                      .valueX = 570,
                                                      .noteAltDx = 80,
                                                      .noteAltDy = 30},
                                           .blockAxes = {.captionX = 500},
                                           .legendInt = {.valueFormat = "%.2f"}};

// Title and calc settings are held by address, so they must live as long as the profile; as
// objects at namespace scope they last for the whole run.
const shell::ProgramProfile kProfile{
    .framework = kFrameworkSettings, .title = &kTitle, .calc = &kCalcSettings};

}  // namespace nelb
