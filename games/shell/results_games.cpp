// The results report dialogs of the nine games.
#include "results_game.h"

namespace shell {
namespace {

// Forty characters from column 0, so a nameCol of 43 leaves three blank columns before the name;
// the two longer prompts need a nameCol of their own.
constexpr const char* kPrompt = "    Результаты записать в файл с именем ";
constexpr const char* kPromptForecast = " Результаты прогноза записать в файл с именем ";
constexpr const char* kPromptPlan = " Результаты планирования записать в файл с именем ";
constexpr const char* kEntryLine1 = "           Укажите  имя  файла  результатов";
constexpr const char* kEntryLine2 = "                  [ ESC - отказ ] ";
constexpr const char* kCannotWrite = " Файл не может быть записан. ";

// The topics of the later games' dialogs.
constexpr const char* kTopicAsk = "rezask";
constexpr const char* kTopicOverwrite = "rezover";
constexpr const char* kTopicEntry = "rezname";
constexpr const char* kTopicCreate = "rezmake";

// The name box, the input line and the red message box with the number a game gives them.
constexpr WindowSpec NameBox(int16_t number) {
    return {number, 10, 7, 70, 11, 1, 1, 0x7F, 0x71};
}
constexpr WindowSpec InputLine(int16_t number) {
    return {number, 14, 13, 66, 15, 1, 1, 0x3E, 0x3F};
}
constexpr WindowSpec RedBox(int16_t number) {
    return {number, 24, 11, 56, 14, 1, 1, 0x4A, 0x4F};
}

// A game's record as most games have it: one report in the name box numbered nameBox, the input line
// numbered inputLine, the create question and a failed append in the message box, the framework's
// bar, the topics rez*, four-second messages.
constexpr ResultsGame Game(const char* game, const char* reportName, int16_t nameBox, int16_t inputLine,
                           const WindowSpec& messageBox, const MenuSpec& nameChooser,
                           const MenuSpec& createChooser) {
    // What is not set here keeps the defaults of ResultsGame: one report, the bell, no own files.
    ResultsGame g;
    g.game = game;
    g.reports[0] = {reportName, kPrompt, 43, NameBox(nameBox)};
    g.inputLine = InputLine(inputLine);
    g.messageBox = messageBox;
    g.messageRow2 = 1;
    g.nameChooser = nameChooser;
    // Copied by value, like writeFailBox below: a record that changes messageBox afterwards must
    // change these two as well.
    g.createBox = messageBox;
    g.createChooser = createChooser;
    g.topicAsk = kTopicAsk;
    g.topicOverwrite = kTopicOverwrite;
    g.topicEntry = kTopicEntry;
    g.topicCreate = kTopicCreate;
    g.entryLine1 = kEntryLine1;
    g.entryLine2 = kEntryLine2;
    g.messageMs = 4000;
    g.chooser = ChooseBar;
    g.writeFailBox = messageBox;
    g.writeFailPlace1 = {1, 0};
    g.writeFailPlace2 = {1, 1};
    g.writeFailText1 = kCannotWrite;
    g.writeFailMs = 4000;
    return g;
}

// The enterprise and manager games: numbered topics, three-second messages, the second line of a
// message and the texts of a failed append placed lower.
constexpr ResultsGame NumberedTopicGame(const char* game, const char* reportName, int16_t nameBox,
                                        int16_t inputLine, const WindowSpec& messageBox,
                                        const MenuSpec& nameChooser, const MenuSpec& createChooser) {
    // Game fills the whole record first, so the differing values must be set after it.
    ResultsGame g = Game(game, reportName, nameBox, inputLine, messageBox, nameChooser, createChooser);
    g.messageRow2 = 2;
    // Each number is padded with blanks to eight characters. They do not follow the order of the
    // fields: 33 is the overwrite question, 32 the name entry.
    g.topicAsk = " 31     ";
    g.topicOverwrite = " 33     ";
    g.topicEntry = " 32     ";
    g.topicCreate = " 34     ";
    g.messageMs = 3000;
    g.writeFailPlace1 = {3, 0};
    g.writeFailPlace2 = {2, 2};
    g.writeFailMs = 3000;
    return g;
}

}  // namespace

void (*resultsSiren)() = nullptr;

// A const at namespace scope has internal linkage unless declared extern. constinit makes the
// compiler reject a record that needs run-time initialization, so the records are complete before
// any dynamic initializer runs.
extern constinit const ResultsGame kZembResults = [] {
    ResultsGame g = NumberedTopicGame("zemb", "zemb.rez", 20, 19, {11, 25, 12, 60, 16, 1, 1, 78, 79},
                                      {12, 33, 10, 0x74, 0x1E}, {9, 36, 15, 0x4F, 0x70});
    // The other records keep ChooseBar.
    g.chooser = ChooseAnswerKey;
    return g;
}();

extern constinit const ResultsGame kKvlResults = [] {
    ResultsGame g = Game("kvl", "kvl.rez", 39, 38, {15, 23, 11, 56, 14, 1, 1, 74, 79}, {10, 30, 10, 116, 30},
                         {7, 30, 13, 78, 30});
    g.entryLine1 = " Файл не может быть записан ";
    g.entryLine2 = "                     ESC - отказ           ";
    // A failed append has its own window here, number 8, instead of message box 15.
    g.writeFailBox = {8, 22, 9, 60, 12, 1, 1, 79, 79};
    g.writeFailText1 = " Файл не может быть записан ";
    return g;
}();

extern constinit const ResultsGame kDorvResults = [] {
    ResultsGame g = Game("dorv", "dorv.rez", 23, 24, {5, 24, 11, 56, 14, 1, 1, 74, 79}, {6, 30, 10, 116, 30},
                         {3, 30, 13, 78, 30});
    // The 46-character prompt puts the name at column 47, behind one blank. Both reports use
    // window 23 with the same box.
    g.reports[1] = {"dorv.pro", kPromptForecast, 47, NameBox(23)};
    g.reportCount = 2;
    g.driveSignal = DriveSignal::Siren;
    return g;
}();

extern constinit const ResultsGame kQemResults =
    Game("qem", "qem.rez", 18, 19, RedBox(7), {8, 30, 10, 0x74, 0x1E}, {10, 30, 13, 0x4E, 0x1E});

extern constinit const ResultsGame kKlintResults = [] {
    ResultsGame g =
        Game("klint", "klint.rez", 18, 19, RedBox(5), {5, 30, 10, 0x74, 0x1E}, {3, 30, 13, 0x4E, 0x1E});
    // The 50-character prompt puts the name at column 51. The box differs from NameBox in having 8
    // and 72 in place of 10 and 70.
    g.reports[1] = {"klint.pln", kPromptPlan, 51, {20, 8, 7, 72, 11, 1, 1, 0x7F, 0x71}};
    // Needed for box 20 to be defined, as ResultsDefineWindows stops at reportCount.
    g.reportCount = 2;
    return g;
}();

extern constinit const ResultsGame kTevResults =
    Game("tev", "tev.rez", 18, 19, RedBox(21), {8, 30, 10, 0x74, 0x1E}, {7, 30, 13, 0x4E, 0x1E});

extern constinit const ResultsGame kYalResults = [] {
    ResultsGame g = Game("yal", "yal.rez", 18, 19, {5, 28, 10, 60, 13, 1, 1, 78, 79}, {5, 30, 10, 0x74, 0x1F},
                         {13, 36, 12, 0x4E, 0x1F});
    // The create question gets window 4, with the same values as message box 5. It is defined anew
    // at each question, whatever window 4 was before.
    g.createBox = {4, 28, 10, 60, 13, 1, 1, 78, 79};
    g.createDefinedAfresh = true;
    // One numbered topic; the other three keep the words set by Game.
    g.topicCreate = " 19     ";
    return g;
}();

extern constinit const ResultsGame kNelbResults =
    Game("nelb", "nelb.rez", 18, 19, RedBox(4), {5, 30, 10, 0x74, 0x1E}, {3, 30, 13, 0x4E, 0x1E});

// Unlike zemb, the other record with numbered topics, this one keeps ChooseBar.
extern constinit const ResultsGame kFirmaResults =
    NumberedTopicGame("firma", "firma.rez", 18, 19, {3, 22, 12, 57, 16, 1, 1, 0x4E, 0x4F},
                      {20, 33, 10, 0x74, 0x1E}, {2, 33, 15, 0x4F, 0x70});

// A new game needs the size raised too: a list longer than the size does not compile, and a
// shorter one leaves null pointers at the end.
extern const std::array<const ResultsGame*, 9> kResultsGames = {
    &kZembResults, &kKvlResults, &kDorvResults, &kQemResults,  &kKlintResults,
    &kTevResults,  &kYalResults, &kNelbResults, &kFirmaResults};

}  // namespace shell
