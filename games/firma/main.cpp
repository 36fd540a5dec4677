// The manager game: a firm's production, innovation, marketing, investment, price and sales over
// turns, in three markets.
#include "firma/decision_form.h"
#include "firma/game.h"
#include "firma/session.h"
#include "program.h"

int ProgramMain(int argc, char** argv) {
    firma::Session session;
    session.Reset();
    firma::GameStart(session, argc > 0 ? argv[0] : "");
    firma::GameDecisionLoop(session);
}
