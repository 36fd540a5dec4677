// The F10 question "Закончить работу ?".
#pragma once

namespace control {

// The program's exit handler: ends the program on "  ДА   ", returns to the waiting caller otherwise.
void GameConfirmExit();

}  // namespace control
