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

// A name the dialogs may test and open: not empty, no * or ?.
bool ResultsNameUsable(const std::string& name);
// A file of exactly that name exists (no directory).
bool ResultsFileFound(const std::string& name);

// A bell, then the message box with " Файл не может быть записан. " and a second line, for the time.
void ResultsShowMessage(const ResultsGame& game, int16_t col2, const char* line2);

}  // namespace shell
