// The demand game's profile.
#include "klint/profile.h"

#include "block_chooser_families.h"
#include "framework_families.h"
#include "keys.h"
#include "results_families.h"

namespace klint {

// constinit makes the compiler reject an initializer that needs run-time work, so the record is
// complete before any dynamic initialization can read it. The lambda takes the shared record from
// the helper and then replaces single fields.
extern constinit const ui::FrameworkSettings kFrameworkSettings = [] {
    ui::FrameworkSettings s =
        shell::MissingFileWindowsFramework("klint", 150, 150, 50,
                                           {ui::KEY_ESC, ui::KEY_F4, ui::KEY_F7, ui::KEY_F9, ui::KEY_UP,
                                            ui::KEY_LEFT, ui::KEY_RIGHT, ui::KEY_DOWN});
    s.refusalReport = ui::RefusalReport::Window0;
    s.vMenuKeys = shell::MENU_KEYS_SHORT;
    // The same two keys that AskValue in the research mode looks for in the result of
    // WinInputNumberFixed.
    s.fixedNumberKeys = {ui::KEY_F4, ui::KEY_F9};
    return s;
}();

// Designated initializers must follow the order in which TitleGame declares its members.
const tools::TitleGame kTitle = {
    .variant = tools::TitleVariant::A,
    .flushKeyboard = false,
    .vgaPause = tools::TitleVgaPause::BeforeMelt,
    .wholeSeconds = false,
    .title = "ИЗУЧЕНИЕ СПРОСА",
};

const tools::CalcSettings kCalcSettings{};

extern constinit const shell::ResultsGame kResults = [] {
    shell::ResultsGame g = shell::ResultsRecord("klint", "klint.rez", 18, 19, shell::ResultsRedBox(5),
                                                {5, 30, 10, 0x74, 0x1E}, {3, 30, 13, 0x4E, 0x1E});
    // The index is fixed by Session, which builds planReport with 1 and researchReport with 0;
    // moving this entry would swap the files the two reports use.
    g.reports[1] = {"klint.pln", shell::RESULTS_PROMPT_PLAN, 51, {20, 8, 7, 72, 11, 1, 1, 0x7F, 0x71}};
    // Has to cover the entry at index 1 set above.
    g.reportCount = 2;
    return g;
}();

extern constinit const shell::BlockChooserGame kBlockChooser =
    shell::CentreBlockChooser("klint", 16, 0x21, 0x20, nullptr, false, shell::BLOCK_LABEL_SHORT, 0x2E);

constexpr const char* MAIN_TOPICS[] = {"15", "16"};
const shell::HelpMenu kMainMenu{.topics = MAIN_TOPICS, .spaceChoosesNext = true};

const shell::RestartQuestion kRestartQuestion{.topic = "13", .window = 5, .bar = 3};
const shell::ExitQuestion kExitQuestion{.window = 21, .bar = 6};

const shell::IndicatorPicker kPicker{.topicEachKey = "11", .keyLineEachKey = 5};

// Drawn behind the page shown; no keys dropped before the wait.
const shell::DynamicsGraph kDynamicsGraph{
    .screen = {.backdrop = 12, .page = shell::GraphPage::Behind, .flushOnLeave = false},
    .flushBeforeKey = false};

// Five grid columns on the alternate display, the caption at x 510.
const shell::GraphAxesTurnForm kAxesTurn{};

// The title and the calculator settings are passed by address; both are namespace-scope constants,
// so the pointers hold for the whole program run.
const shell::ProgramProfile kProfile{
    .framework = kFrameworkSettings, .title = &kTitle, .calc = &kCalcSettings};

}  // namespace klint
