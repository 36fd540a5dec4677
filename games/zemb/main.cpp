// The enterprise game: play on the base variant, or with an argument the construction mode first.
#include "keyreader.h"
#include "program.h"
#include "zemb/game.h"
#include "zemb/screens.h"

int ProgramMain(int argc, char** argv) {
    using namespace zemb;
    GameStartGraphics();
    GameStartText(argc > 0 ? argv[0] : "");
    if (argc < 2) {
        gameMode = MODE_PLAY;
        GameConfigWrite();
        GameLoop();
        for (;;) ui::GetKey();  // the base variant is always financed; F10 ends the program
    }
    GameSetPassword(argv[1]);
    gameMode = MODE_CONSTRUCTION;
    ConfigMenuRun();
}
