// The configuration-file description (zemb.ofk) and its viewer on Alt-F7 in the file chooser.
#pragma once
#include <cstdint>

namespace zemb {

constexpr int DESCRIPTION_PAGES_MAX = 70;
constexpr int DESCRIPTION_LINE_BYTES = 80;  // one read line with its terminating zero
constexpr int16_t WIN_DESCRIPTION = 25;

// Opens and indexes the file once per run (a second call with the same path does nothing) and arms
// Alt-F7 with the viewer.
void ConfigDescriptionOpen(const char* path);
// One line of at most 79 characters (longer lines come in pieces); "<end>" at the end of the file.
void ConfigDescriptionReadLine(char* buffer);
// The viewer (the key reader's Alt-F7 handler while the file chooser is open).
void ConfigDescriptionShow();

int16_t ConfigDescriptionPageCount();
int16_t ConfigDescriptionCurrentPage();
// The file closed and the path forgotten (a fresh start).
void ConfigDescriptionReset();

}  // namespace zemb
