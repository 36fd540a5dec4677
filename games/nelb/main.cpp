// The competition game: start-up, then blocks for ever; the program ends by F10 or at the bankruptcy
// question.
#include <memory>

#include "nelb/game.h"
#include "program.h"

int ProgramMain(int argc, char** argv) {
    const auto session = std::make_unique<nelb::Session>();
    session->Reset();
    nelb::GameStart(*session, argc, argv);
    for (;;) nelb::GamePlayBlock(*session);
}
