// The results report dialogs of the nine games.
#include "results_game.h"

namespace shell {
namespace {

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

// The name box and the input line of the later games, and their message boxes.
constexpr WindowSpec NameBox(int16_t number) {
    return {number, 10, 7, 70, 11, 1, 1, 0x7F, 0x71};
}
constexpr WindowSpec InputLine(int16_t number) {
    return {number, 14, 13, 66, 15, 1, 1, 0x3E, 0x3F};
}
constexpr WindowSpec RedBox(int16_t number) {
    return {number, 24, 11, 56, 14, 1, 1, 0x4A, 0x4F};
}

}  // namespace

void (*resultsSiren)() = nullptr;

extern const ResultsGame kZembResults = {
    .game = "zemb",
    .reports = {{{"zemb.rez", kPrompt, 43, {20, 10, 7, 70, 11, 1, 1, 127, 113}}}},
    .inputLine = {19, 14, 13, 66, 15, 1, 1, 62, 63},
    .messageBox = {11, 25, 12, 60, 16, 1, 1, 78, 79},
    .messageRow2 = 2,
    .nameChooser = {12, 33, 10, 0x74, 0x1E},
    .createBox = {11, 25, 12, 60, 16, 1, 1, 78, 79},
    .createChooser = {9, 36, 15, 0x4F, 0x70},
    .topicAsk = " 31     ",
    .topicOverwrite = " 33     ",
    .topicEntry = " 32     ",
    .topicCreate = " 34     ",
    .entryLine1 = kEntryLine1,
    .entryLine2 = kEntryLine2,
    .messageMs = 3000,
    .chooser = ChooseAnswerKey,
    .writeFailBox = {11, 25, 12, 60, 16, 1, 1, 78, 79},
    .writeFailPlace1 = {3, 0},
    .writeFailPlace2 = {2, 2},
    .writeFailText1 = kCannotWrite,
    .writeFailMs = 3000,
};

extern const ResultsGame kKvlResults = {
    .game = "kvl",
    .reports = {{{"kvl.rez", kPrompt, 43, {39, 10, 7, 70, 11, 1, 1, 127, 113}}}},
    .inputLine = {38, 14, 13, 66, 15, 1, 1, 62, 63},
    .messageBox = {15, 23, 11, 56, 14, 1, 1, 74, 79},
    .messageRow2 = 1,
    .nameChooser = {10, 30, 10, 116, 30},
    .createBox = {15, 23, 11, 56, 14, 1, 1, 74, 79},
    .createChooser = {7, 30, 13, 78, 30},
    .topicAsk = kTopicAsk,
    .topicOverwrite = kTopicOverwrite,
    .topicEntry = kTopicEntry,
    .topicCreate = kTopicCreate,
    .entryLine1 = " Файл не может быть записан ",
    .entryLine2 = "                     ESC - отказ           ",
    .messageMs = 4000,
    .chooser = ChooseBar,
    .writeFailBox = {8, 22, 9, 60, 12, 1, 1, 79, 79},
    .writeFailPlace1 = {1, 0},
    .writeFailPlace2 = {1, 1},
    .writeFailText1 = " Файл не может быть записан ",
    .writeFailMs = 4000,
};

extern const ResultsGame kDorvResults = {
    .game = "dorv",
    .reports = {{{"dorv.rez", kPrompt, 43, {23, 10, 7, 70, 11, 1, 1, 127, 113}},
                 {"dorv.pro", kPromptForecast, 47, {23, 10, 7, 70, 11, 1, 1, 127, 113}}}},
    .reportCount = 2,
    .inputLine = {24, 14, 13, 66, 15, 1, 1, 62, 63},
    .messageBox = {5, 24, 11, 56, 14, 1, 1, 74, 79},
    .messageRow2 = 1,
    .nameChooser = {6, 30, 10, 116, 30},
    .createBox = {5, 24, 11, 56, 14, 1, 1, 74, 79},
    .createChooser = {3, 30, 13, 78, 30},
    .topicAsk = kTopicAsk,
    .topicOverwrite = kTopicOverwrite,
    .topicEntry = kTopicEntry,
    .topicCreate = kTopicCreate,
    .entryLine1 = kEntryLine1,
    .entryLine2 = kEntryLine2,
    .messageMs = 4000,
    .driveSignal = DriveSignal::Siren,
    .chooser = ChooseBar,
    .writeFailBox = {5, 24, 11, 56, 14, 1, 1, 74, 79},
    .writeFailPlace1 = {1, 0},
    .writeFailPlace2 = {1, 1},
    .writeFailText1 = kCannotWrite,
    .writeFailMs = 4000,
};

extern const ResultsGame kQemResults = {
    .game = "qem",
    .reports = {{{"qem.rez", kPrompt, 43, NameBox(18)}}},
    .inputLine = InputLine(19),
    .messageBox = RedBox(7),
    .messageRow2 = 1,
    .nameChooser = {8, 30, 10, 0x74, 0x1E},
    .createBox = RedBox(7),
    .createChooser = {10, 30, 13, 0x4E, 0x1E},
    .topicAsk = kTopicAsk,
    .topicOverwrite = kTopicOverwrite,
    .topicEntry = kTopicEntry,
    .topicCreate = kTopicCreate,
    .entryLine1 = kEntryLine1,
    .entryLine2 = kEntryLine2,
    .messageMs = 4000,
    .chooser = ChooseBar,
    .writeFailBox = RedBox(7),
    .writeFailPlace1 = {1, 0},
    .writeFailPlace2 = {1, 1},
    .writeFailText1 = kCannotWrite,
    .writeFailMs = 4000,
};

extern const ResultsGame kKlintResults = {
    .game = "klint",
    .reports = {{{"klint.rez", kPrompt, 43, NameBox(18)},
                 {"klint.pln", kPromptPlan, 51, {20, 8, 7, 72, 11, 1, 1, 0x7F, 0x71}}}},
    .reportCount = 2,
    .inputLine = InputLine(19),
    .messageBox = RedBox(5),
    .messageRow2 = 1,
    .nameChooser = {5, 30, 10, 0x74, 0x1E},
    .createBox = RedBox(5),
    .createChooser = {3, 30, 13, 0x4E, 0x1E},
    .topicAsk = kTopicAsk,
    .topicOverwrite = kTopicOverwrite,
    .topicEntry = kTopicEntry,
    .topicCreate = kTopicCreate,
    .entryLine1 = kEntryLine1,
    .entryLine2 = kEntryLine2,
    .messageMs = 4000,
    .chooser = ChooseBar,
    .writeFailBox = RedBox(5),
    .writeFailPlace1 = {1, 0},
    .writeFailPlace2 = {1, 1},
    .writeFailText1 = kCannotWrite,
    .writeFailMs = 4000,
};

extern const ResultsGame kTevResults = {
    .game = "tev",
    .reports = {{{"tev.rez", kPrompt, 43, NameBox(18)}}},
    .inputLine = InputLine(19),
    .messageBox = RedBox(21),
    .messageRow2 = 1,
    .nameChooser = {8, 30, 10, 0x74, 0x1E},
    .createBox = RedBox(21),
    .createChooser = {7, 30, 13, 0x4E, 0x1E},
    .topicAsk = kTopicAsk,
    .topicOverwrite = kTopicOverwrite,
    .topicEntry = kTopicEntry,
    .topicCreate = kTopicCreate,
    .entryLine1 = kEntryLine1,
    .entryLine2 = kEntryLine2,
    .messageMs = 4000,
    .chooser = ChooseBar,
    .writeFailBox = RedBox(21),
    .writeFailPlace1 = {1, 0},
    .writeFailPlace2 = {1, 1},
    .writeFailText1 = kCannotWrite,
    .writeFailMs = 4000,
};

extern const ResultsGame kYalResults = {
    .game = "yal",
    .reports = {{{"yal.rez", kPrompt, 43, {18, 10, 7, 70, 11, 1, 1, 127, 113}}}},
    .inputLine = {19, 14, 13, 66, 15, 1, 1, 62, 63},
    .messageBox = {5, 28, 10, 60, 13, 1, 1, 78, 79},
    .messageRow2 = 1,
    .nameChooser = {5, 30, 10, 0x74, 0x1F},
    .createBox = {4, 28, 10, 60, 13, 1, 1, 78, 79},
    .createChooser = {13, 36, 12, 0x4E, 0x1F},
    .createDefinedAfresh = true,
    .topicAsk = kTopicAsk,
    .topicOverwrite = kTopicOverwrite,
    .topicEntry = kTopicEntry,
    .topicCreate = " 19     ",
    .entryLine1 = kEntryLine1,
    .entryLine2 = kEntryLine2,
    .messageMs = 4000,
    .chooser = ChooseBar,
    .writeFailBox = {5, 28, 10, 60, 13, 1, 1, 78, 79},
    .writeFailPlace1 = {1, 0},
    .writeFailPlace2 = {1, 1},
    .writeFailText1 = kCannotWrite,
    .writeFailMs = 4000,
};

extern const ResultsGame kNelbResults = {
    .game = "nelb",
    .reports = {{{"nelb.rez", kPrompt, 43, NameBox(18)}}},
    .inputLine = InputLine(19),
    .messageBox = RedBox(4),
    .messageRow2 = 1,
    .nameChooser = {5, 30, 10, 0x74, 0x1E},
    .createBox = RedBox(4),
    .createChooser = {3, 30, 13, 0x4E, 0x1E},
    .topicAsk = kTopicAsk,
    .topicOverwrite = kTopicOverwrite,
    .topicEntry = kTopicEntry,
    .topicCreate = kTopicCreate,
    .entryLine1 = kEntryLine1,
    .entryLine2 = kEntryLine2,
    .messageMs = 4000,
    .chooser = ChooseBar,
    .writeFailBox = RedBox(4),
    .writeFailPlace1 = {1, 0},
    .writeFailPlace2 = {1, 1},
    .writeFailText1 = kCannotWrite,
    .writeFailMs = 4000,
};

extern const ResultsGame kFirmaResults = {
    .game = "firma",
    .reports = {{{"firma.rez", kPrompt, 43, NameBox(18)}}},
    .inputLine = InputLine(19),
    .messageBox = {3, 22, 12, 57, 16, 1, 1, 0x4E, 0x4F},
    .messageRow2 = 2,
    .nameChooser = {20, 33, 10, 0x74, 0x1E},
    .createBox = {3, 22, 12, 57, 16, 1, 1, 0x4E, 0x4F},
    .createChooser = {2, 33, 15, 0x4F, 0x70},
    .topicAsk = " 31     ",
    .topicOverwrite = " 33     ",
    .topicEntry = " 32     ",
    .topicCreate = " 34     ",
    .entryLine1 = kEntryLine1,
    .entryLine2 = kEntryLine2,
    .messageMs = 3000,
    .chooser = ChooseBar,
    .writeFailBox = {3, 22, 12, 57, 16, 1, 1, 0x4E, 0x4F},
    .writeFailPlace1 = {3, 0},
    .writeFailPlace2 = {2, 2},
    .writeFailText1 = kCannotWrite,
    .writeFailMs = 3000,
};

extern const std::array<const ResultsGame*, 9> kResultsGames = {
    &kZembResults, &kKvlResults, &kDorvResults, &kQemResults,  &kKlintResults,
    &kTevResults,  &kYalResults, &kNelbResults, &kFirmaResults};

}  // namespace shell
