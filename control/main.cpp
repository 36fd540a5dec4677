// The knowledge test: questions on two business games, asked at random and graded.
#include "control_shell.h"
#include "program.h"

int ProgramMain(int argc, char** argv) {
    control::ControlStartUp(argc, argv);
    control::ControlMainLoop();
}
