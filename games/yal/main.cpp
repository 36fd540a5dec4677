// The securities-market game: two players at one keyboard trade shares and bonds of four companies.
#include "program.h"
#include "yal/game.h"
#include "yal/session.h"

int ProgramMain(int argc, char** argv) {
    yal::Session session;
    session.Reset();
    yal::GameStart(session, argc > 0 ? argv[0] : "");
    yal::GameLoop(session);
}
