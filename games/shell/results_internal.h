// Pieces the results report dialogs and the append share.
#pragma once
#include <cstdint>
#include <string>

#include "results_game.h"

namespace shell {

// F10 does nothing while an object of this class lives: the exit key's handler is taken away.
class ExitKeyBlock {
public:
    ExitKeyBlock();
    ~ExitKeyBlock();
    ExitKeyBlock(const ExitKeyBlock&) = delete;
    ExitKeyBlock& operator=(const ExitKeyBlock&) = delete;
};

struct ResultsReport;

// A name the dialogs may test and open: not empty, no * or ?, no control character, and not one of
// the program's own files.
bool ResultsNameUsable(const ResultsReport& report);
// A file of exactly the report's name exists (no directory).
bool ResultsFileFound(const ResultsReport& report);

// A bell, then the message box with " Файл не может быть записан. " and a second line, for the time.
void ResultsShowMessage(const ResultsGame& game, int16_t col2, const char* line2);

}  // namespace shell
