// The help, assignment and description files and their viewers on F1, F3 and F5.
//
// A file is plain 866 text. A line beginning with "<" opens a topic (help: the next 8 characters are
// its name) or a page; "<end>" or the end of the file closes the index; lines before the first mark
// line are skipped. Each file is opened once, indexed and kept open for the run.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>

namespace ui {

constexpr int HELP_LINE_BYTES = 80;             // one read line with its terminating zero
constexpr int HELP_NAME_CHARS = 8;              // characters of a topic name
constexpr int HELP_INDEX_CAPACITY = 100;        // room for the largest HELP_TOPICS_MAX of the settings
constexpr long HELP_FILE_MAX_BYTES = 1L << 20;  // a larger file (or no regular file) counts as missing

struct HelpTopic {
    std::array<char, HELP_NAME_CHARS + 1> name{};  // help topics only
    long offset = 0;                               // file position just after the mark line
};

// Open and index a file (a second call with the same path does nothing). Each arms its key (F1, F3,
// F5); HelpOpen also arms F10 with hooks.exitHandler, so the hooks are registered first.
void HelpOpen(const char* path);
void AssignmentOpen(const char* path);
void DescriptionOpen(const char* path);

// Makes the first topic whose name begins with key current: 1, or 0 (then no topic is current).
int16_t HelpSelectTopic(const char* key);
// The topic key the program selected last; HelpSetTopic keeps the key there and selects it.
extern const char* currentTopicKey;
int16_t HelpSetTopic(const char* key);

// The viewers (the key reader's handlers for F1, F3 and F5).
void HelpShow();
void AssignmentShow();
void DescriptionShow();

// One line of the open file into a buffer of HELP_LINE_BYTES; "<end>" at the end of the file.
void HelpReadLine(char* buffer);
void AssignmentReadLine(char* buffer);
void DescriptionReadLine(char* buffer);
// The same for any file of this syntax: at most 79 bytes with the line end; the rest of a longer
// line is skipped; CR before LF and zero bytes are dropped (a zero byte counts towards the 79);
// "<end>" when nothing is left.
void ViewerReadLine(std::FILE* file, char* buffer);

// The index as built (for the programs' checks and the tests).
int16_t HelpTopicCount();
const HelpTopic& HelpTopicAt(int16_t i);
int16_t HelpCurrentTopic();  // -1: none
int16_t AssignmentPageCount();
int16_t AssignmentCurrentPage();
int16_t DescriptionPageCount();
int16_t DescriptionCurrentPage();

// Closes the three files (the exit paths; hooks.closeFiles for Ctrl-Q).
void HelpCloseFiles();
// Files closed, paths and indexes forgotten, no topic key (a fresh start, after FrameworkInit).
void HelpReset();

}  // namespace ui
