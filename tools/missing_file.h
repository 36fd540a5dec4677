// The windows that report a missing help, assignment or description file (window 43), in the games
// whose settings report missing viewer files that way.
#pragma once
#include <cstdint>
#include <string>

namespace tools {

constexpr int16_t MISSING_FILE_WINDOW = 43;
constexpr unsigned MISSING_FILE_MS = 1300;

// 1 once the file was found missing.
extern int16_t helpFileMissing;
extern int16_t assignmentFileMissing;
extern int16_t descriptionFileMissing;

// Each sets its flag and shows its message in window 43 with a bell on standard output for 1300 ms.
void HelpMissingHelpFile();
void HelpMissingAssignmentFile();
void HelpMissingDescriptionFile();

// "       Файл  NAME.hlp  не найден !": the program's base name right-aligned in five cells.
std::string MissingFileMessage(const char* baseName, const char* extension);

// Clears the flags and registers the three routines as the viewers' hooks; called after
// FrameworkInit and before the files are opened.
void MissingFileInstall();

}  // namespace tools
