/*
 * Tells the user that a help, assignment or description file was not found. MissingFileInstall
 * clears the three flags and enters the handlers in ui::hooks. Each handler sets its own flag and
 * has Report show the message, sound the bell and hold the window open for MISSING_FILE_MS.
 */
#include "missing_file.h"

#include "keyreader.h"
#include "pc.h"
#include "settings.h"
#include "window.h"

namespace tools {

int16_t helpFileMissing = 0;
int16_t assignmentFileMissing = 0;
int16_t descriptionFileMissing = 0;

namespace {

// The flag is set but not tested, so a repeated call shows the window again.
void Report(int16_t& flag, const char* extension) {
    flag = 1;
    const std::string message = MissingFileMessage(ui::Settings().baseName, extension);
    ui::WinOpen(MISSING_FILE_WINDOW);
    ui::WinGotoXY(MISSING_FILE_WINDOW, 0, 0);
    ui::WinClearEol(MISSING_FILE_WINDOW);
    ui::WinPuts(MISSING_FILE_WINDOW, message.c_str());
    pc::StdoutPutc(7);
    pc::delay(MISSING_FILE_MS);
    ui::WinClose(MISSING_FILE_WINDOW);
}

}  // namespace

std::string MissingFileMessage(const char* baseName, const char* extension) {
    const std::string base = baseName != nullptr ? baseName : "";
    std::string message = "       Файл ";
    // Pads short names on the left to 5 characters: "ab" gets three spaces. Longer names are kept
    // whole.
    if (base.size() < 5) message.append(5 - base.size(), ' ');
    message += base;
    message += '.';
    message += extension;
    message += "  не найден !";
    return message;
}

void HelpMissingHelpFile() {
    Report(helpFileMissing, "hlp");
}

void HelpMissingAssignmentFile() {
    Report(assignmentFileMissing, "za");
}

void HelpMissingDescriptionFile() {
    Report(descriptionFileMissing, "op");
}

void MissingFileInstall() {
    helpFileMissing = assignmentFileMissing = descriptionFileMissing = 0;
    ui::hooks.missingHelpFile = HelpMissingHelpFile;
    ui::hooks.missingAssignmentFile = HelpMissingAssignmentFile;
    ui::hooks.missingDescriptionFile = HelpMissingDescriptionFile;
}

}  // namespace tools
