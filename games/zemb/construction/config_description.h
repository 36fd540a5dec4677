// The configuration-file description (zemb.ofk) and its viewer on Alt-F7 in the file chooser.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace zemb {

struct Session;

constexpr int DESCRIPTION_PAGES_MAX = 70;
constexpr int DESCRIPTION_LINE_BYTES = 80;  // one read line with its terminating zero
constexpr int16_t WIN_DESCRIPTION = 25;

// The description file, open while the program runs, and its index of pages.
struct ConfigDescription {
    ConfigDescription() = default;
    ConfigDescription(const ConfigDescription&) = delete;
    ConfigDescription& operator=(const ConfigDescription&) = delete;
    ~ConfigDescription() { Close(); }
    // The file closed and the path forgotten.
    void Close();

    std::string path;  // the path of the last open call
    FILE* file = nullptr;
    int16_t pageCount = 0;
    int16_t currentPage = 0;
    std::array<long, DESCRIPTION_PAGES_MAX> pageIndex{};
};

// Opens and indexes the file once per run (a second call with the same path does nothing) and arms
// Alt-F7 with the viewer.
void ConfigDescriptionOpen(Session& s, const char* path);
// One line of at most 79 characters (longer lines come in pieces); "<end>" at the end of the file.
void ConfigDescriptionReadLine(Session& s, char* buffer);
// The viewer (the key reader's Alt-F7 handler while the file chooser is open).
void ConfigDescriptionShow(Session& s);

}  // namespace zemb
