// The results report file of a game: the dialogs that name and create it, and the append of a
// block that the game has formatted in memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "results_game.h"

namespace shell {

// The name buffer holds at most 49 characters and its terminator.
constexpr std::size_t RESULTS_NAME_BUFFER = 50;

// One report of a program run: its name and whether the file has been chosen.
struct ResultsReport {
    explicit ResultsReport(const ResultsGame& gameRecord, int16_t reportKind = 0);
    const ReportKind& Kind() const { return game->reports[static_cast<std::size_t>(kind)]; }

    const ResultsGame* game;
    int16_t kind;
    std::string name;     // the default name until the player gives another
    bool chosen = false;  // set once the file is chosen, cleared after a failed append
};

// The name question's outcome.
enum class ResultsFileAnswer : uint8_t {
    Ready,     // the file now named exists and is empty (created or overwritten)
    NoReport,  // the player wants no report
};
// The create question's outcome.
enum class ResultsCreateAnswer : uint8_t { Create, NoReport };
// A check's outcome; a failed one has shown its message.
enum class ResultsCheck : uint8_t { Passed, Failed };
// An append's outcome.
enum class ResultsAppend : uint8_t { Written, NoReport };

// Asks for the file and creates it empty. F10 does nothing while it runs.
ResultsFileAnswer ResultsAskFileName(ResultsReport& report);
// Passed when a file of that exact name is found.
ResultsCheck ResultsCheckWritten(const ResultsReport& report);
// Passed when the name does not lie on drive A: or B:, or that drive answered.
ResultsCheck ResultsCheckDrive(const ResultsReport& report);
ResultsCreateAnswer ResultsAskCreate(const ResultsGame& game);

// Appends a block: asks for the file unless it has been chosen, then writes the block with one
// append. A failed write leaves the file as it was, shows its message and asks for a file again.
ResultsAppend ResultsAppendText(ResultsReport& report, std::string_view block);

// Defines the windows and bars of the dialogs (for a game whose start-up does not list them).
void ResultsDefineWindows(const ResultsGame& game);

}  // namespace shell
