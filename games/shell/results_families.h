// The forms of the results dialog records most games share, as starting points for their own records.
#pragma once
#include "results_game.h"

namespace shell {

constexpr const char* RESULTS_PROMPT = "    Результаты записать в файл с именем ";
constexpr const char* RESULTS_PROMPT_FORECAST = " Результаты прогноза записать в файл с именем ";
constexpr const char* RESULTS_PROMPT_PLAN = " Результаты планирования записать в файл с именем ";
constexpr const char* RESULTS_ENTRY_LINE1 = "           Укажите  имя  файла  результатов";
constexpr const char* RESULTS_ENTRY_LINE2 = "                  [ ESC - отказ ] ";
constexpr const char* RESULTS_CANNOT_WRITE = " Файл не может быть записан. ";

// The topics of the dialogs in the games that name them by word.
constexpr const char* RESULTS_TOPIC_ASK = "rezask";
constexpr const char* RESULTS_TOPIC_OVERWRITE = "rezover";
constexpr const char* RESULTS_TOPIC_ENTRY = "rezname";
constexpr const char* RESULTS_TOPIC_CREATE = "rezmake";

// The name box, the input line and the red message box with the number a game gives them.
constexpr WindowSpec ResultsNameBox(int16_t number) {
    return {number, 10, 7, 70, 11, 1, 1, 0x7F, 0x71};
}
constexpr WindowSpec ResultsInputLine(int16_t number) {
    return {number, 14, 13, 66, 15, 1, 1, 0x3E, 0x3F};
}
constexpr WindowSpec ResultsRedBox(int16_t number) {
    return {number, 24, 11, 56, 14, 1, 1, 0x4A, 0x4F};
}

// One report in the name box numbered nameBox, the input line numbered inputLine, the create
// question and a failed append in the message box, the framework's bar, the topics by word,
// four-second messages.
constexpr ResultsGame ResultsRecord(const char* game, const char* reportName, int16_t nameBox,
                                    int16_t inputLine, const WindowSpec& messageBox,
                                    const MenuSpec& nameChooser, const MenuSpec& createChooser) {
    ResultsGame g;
    g.game = game;
    g.reports[0] = {reportName, RESULTS_PROMPT, 43, ResultsNameBox(nameBox)};
    g.inputLine = ResultsInputLine(inputLine);
    g.messageBox = messageBox;
    g.messageRow2 = 1;
    g.nameChooser = nameChooser;
    g.createBox = messageBox;
    g.createChooser = createChooser;
    g.topicAsk = RESULTS_TOPIC_ASK;
    g.topicOverwrite = RESULTS_TOPIC_OVERWRITE;
    g.topicEntry = RESULTS_TOPIC_ENTRY;
    g.topicCreate = RESULTS_TOPIC_CREATE;
    g.entryLine1 = RESULTS_ENTRY_LINE1;
    g.entryLine2 = RESULTS_ENTRY_LINE2;
    g.messageMs = 4000;
    g.chooser = ChooseBar;
    g.writeFailBox = messageBox;
    g.writeFailPlace1 = {1, 0};
    g.writeFailPlace2 = {1, 1};
    g.writeFailText1 = RESULTS_CANNOT_WRITE;
    g.writeFailMs = 4000;
    return g;
}

// With numbered topics (ask, overwrite, entry, create), three-second messages, the second line of a
// message and the texts of a failed append placed lower.
constexpr ResultsGame ResultsRecordNumberedTopics(const char* game, const char* reportName, int16_t nameBox,
                                                  int16_t inputLine, const WindowSpec& messageBox,
                                                  const MenuSpec& nameChooser, const MenuSpec& createChooser,
                                                  const std::array<const char*, 4>& topics) {
    ResultsGame g =
        ResultsRecord(game, reportName, nameBox, inputLine, messageBox, nameChooser, createChooser);
    g.messageRow2 = 2;
    g.topicAsk = topics[0];
    g.topicOverwrite = topics[1];
    g.topicEntry = topics[2];
    g.topicCreate = topics[3];
    g.messageMs = 3000;
    g.writeFailPlace1 = {3, 0};
    g.writeFailPlace2 = {2, 2};
    g.writeFailMs = 3000;
    return g;
}

}  // namespace shell
