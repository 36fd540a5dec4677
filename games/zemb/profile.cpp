// The enterprise game's profile.
#include "zemb/profile.h"

#include "block_chooser_families.h"
#include "framework_families.h"
#include "keys.h"
#include "results_families.h"
#include "zemb/game.h"
#include "zemb/key_lines.h"
#include "zemb/topics.h"

namespace zemb {

// Defines the constant records that adapt the shared framework, title, calculator, chart, results
// dialogs, block chooser and password prompt to this game. Several start from a shared preset and
// then replace single settings. The framework, results and chooser records are constinit, so they
// are ready before any start-up code that runs at load time. kProfile comes last and ties together
// the framework, title and calculator records; the others are used on their own.
extern constinit const ui::FrameworkSettings kFrameworkSettings = [] {
    // The preset supplies whatever is not assigned below, so a setting missing here has the
    // preset's value, not necessarily an empty one.
    ui::FrameworkSettings s = shell::OwnKeyLineFramework("zemb", 100, 50, 70);
    s.messageWindow = 7;
    s.helpWindow = 24;
    s.assignmentWindow = 25;
    s.descriptionWindow = 25;
    s.shadowStyle = ui::ShadowStyle::SolidBlack;
    s.explodingOpen = false;
    s.vMenuHotLetters = true;
    s.hMenuKeys = shell::MENU_KEYS_ALL;
    s.numberKeys = {ui::KEY_UP, ui::KEY_LEFT, ui::KEY_RIGHT, ui::KEY_DOWN};
    s.numberEscResult = 1;
    s.textEnterFirstResult = -1;
    s.altF7Viewer = true;
    // The three texts follow the order hlp, za, op, and viewerNotFoundText must keep the same
    // order. The spaces pad each one to 42 characters, so a reworded text needs its padding
    // adjusted.
    s.viewerOpenFailText = {"      Не могу открыть файл zemb.hlp!      ",
                            "      Не могу открыть файл zemb.za!       ",
                            "      Не могу открыть файл zemb.op!       "};
    s.viewerNotFoundText = {"         Файл zemb.hlp не найден!         ",
                            "         Файл zemb.za не найден!          ",
                            "         Файл zemb.op не найден!          "};
    // Padded to the same 42 characters as the texts above.
    s.viewerNoTopicText = "         Тема помощи не найдена!          ";
    s.viewerOpenFailPauseMs = 100;
    return s;
}();

const tools::TitleGame kTitle = {
    .variant = tools::TitleVariant::A,
    .flushKeyboard = true,
    .vgaPause = tools::TitleVgaPause::None,
    .wholeSeconds = false,
    .title = "ПРЕДПРИЯТИЕ",
};

// The key line is given as a context number made from KeyLine::Calculator, so it follows the
// game's own list of key lines.
const tools::CalcSettings kCalcSettings{.topicKey = topic::CALCULATOR,
                                        .exitTopicKey = topic::CALCULATOR_EXIT,
                                        .keyLineContext = KeyLineContext(KeyLine::Calculator)};

// even and odd hold the same offset, so the two cases do not differ in this game.
const tools::ChartGameSpec kChartSpec{
    .rowLength = 120,
    .blockRule = tools::ChartBlockRule::BeforeNextEntrySkippingOpenings,
    .bottom = {.fromScreenMaxY = true,
               .even = -65,
               .odd = -65,
               .perAlt = -100,
               .setOnLeave = true,
               .leaveOffset = -68,
               .leavePerAlt = -100},
    .yLabelFormat = "%.1f",
};

// The chooser and the list of own files are set after the preset is built, because they replace
// what it supplies. Session constructs its report from this record, both at start and on Reset.
extern constinit const shell::ResultsGame kResults = [] {
    shell::ResultsGame g = shell::ResultsRecordNumberedTopics(
        "zemb", "zemb.rez", 20, 19, {11, 25, 12, 60, 16, 1, 1, 78, 79}, {12, 33, 10, 0x74, 0x1E},
        {9, 36, 15, 0x4F, 0x70},
        {topic::RESULTS_ASK, topic::RESULTS_OVERWRITE, topic::RESULTS_ENTRY, topic::RESULTS_CREATE});
    g.chooser = shell::ChooseAnswerKey;
    g.ownFiles = {"temp.tmp", "*.fki"};
    return g;
}();

extern constinit const shell::BlockChooserGame kBlockChooser =
    shell::LowerBlockChooser("zemb", 127, 113, topic::BLOCK_CHOOSER, 0x74);

// The field length comes from PASSWORD_INPUT_LEN, so the prompt follows that constant when it
// changes.
const shell::PasswordPrompt kPasswordPrompt{.window = 3,
                                            .topic = topic::PASSWORD,
                                            .prompt = "  Введите пароль ",
                                            .promptRow = 1,
                                            .fieldX = 41,
                                            .fieldY = 14,
                                            .fieldLength = PASSWORD_INPUT_LEN,
                                            .fieldAttr = 52,
                                            .wrongText = "  ПАРОЛЬ НЕВЕРНЫЙ  ",
                                            .wrongCol = 7,
                                            .wrongRow = 2,
                                            .wrongMs = 800};

// Holds the addresses of the title and calculator records, which works because both are namespace
// constants that live as long as the program.
const shell::ProgramProfile kProfile{
    .framework = kFrameworkSettings, .title = &kTitle, .calc = &kCalcSettings};

}  // namespace zemb
