// What the results report dialogs of one game are made of: its names, texts, windows, menus,
// help topics and times. Each game's profile holds its record (results_families.h has the common forms).
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "window_spec.h"
#include "yes_no.h"

namespace shell {

// One report of a game: the results report, and in two games a second one.
struct ReportKind {
    const char* defaultName = nullptr;
    const char* prompt = nullptr;  // row 1 of the first question
    int16_t nameCol = 43;          // where the name stands behind the prompt
    WindowSpec nameBox;
};

// How a diskette drive that does not answer is signalled.
enum class DriveSignal {
    Bell,   // a bell, then the message time
    Siren,  // the game's siren (resultsSiren) instead of bell and wait
};

struct TextPlace {
    int16_t col = 0, row = 0;
};

struct ResultsGame {
    const char* game = nullptr;
    std::array<ReportKind, 2> reports{};
    int16_t reportCount = 1;

    WindowSpec inputLine;     // the name entry
    WindowSpec messageBox;    // messages and the create question
    int16_t messageRow2 = 2;  // row of a message's second line in the message box
    MenuSpec nameChooser;     // the ДА/НЕТ bar of the name box
    WindowSpec createBox;     // the create question's box (the message box in all but one game)
    MenuSpec createChooser;
    bool createDefinedAfresh = false;  // the box and its bar are defined at each question

    // Help topics: the name question, the overwrite question, the name entry, the create question.
    const char* topicAsk = nullptr;
    const char* topicOverwrite = nullptr;
    const char* topicEntry = nullptr;
    const char* topicCreate = nullptr;

    // Rows 1 and 2 of the name box during the name entry.
    const char* entryLine1 = nullptr;
    const char* entryLine2 = nullptr;

    // The program's own files, names or masks with * and ?, that a report may not be named after
    // (in any letter case, in any directory): its working and configuration files.
    std::array<const char*, 4> ownFiles{};

    uint16_t messageMs = 3000;  // failure messages and the drive message
    DriveSignal driveSignal = DriveSignal::Bell;
    YesNoChooser chooser = nullptr;

    // The message of a failed append.
    WindowSpec writeFailBox;
    TextPlace writeFailPlace1, writeFailPlace2;
    const char* writeFailText1 = nullptr;
    uint16_t writeFailMs = 3000;
};

// The siren of a game whose drive signal is DriveSignal::Siren, registered by that game (empty: a
// bell and the message time).
extern std::function<void()> resultsSiren;

}  // namespace shell
