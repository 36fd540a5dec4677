// The enterprise game: play on the base variant, or with an argument the construction mode first.
#include "keyreader.h"
#include "program.h"
#include "zemb/game.h"
#include "zemb/screens.h"

int ProgramMain(int argc, char** argv) {
    using namespace zemb;
    Session session;
    session.Reset();
    GameStartGraphics(session);
    GameStartText(session, argc > 0 ? argv[0] : "");
    if (argc < 2) {
        session.gameMode = MODE_PLAY;
        GameConfigWrite(session);
        GameLoop(session);
        for (;;) ui::GetKey();  // the base variant is always financed; F10 ends the program
    }
    GameSetPassword(session, argv[1]);
    session.gameMode = MODE_CONSTRUCTION;
    ConfigMenuRun(session);
}
