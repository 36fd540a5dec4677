// The manager game's start-up, its F-key handlers and questions.
#pragma once
#include <cstdint>

#include "firma/session.h"

namespace firma {

// Start-up: display probe, graphics drivers and modes, the chart geometry, the title, the text mode
// with the Cyrillic font, the framework with the game's hooks, windows, menus and viewer files, then
// the main screen of the first block.
void GameStart(Session& session, const char* programPath);
void GameStartGraphics(Session& session);
void GameInstallFramework(Session& session);

// F2: the turn computed and shown, or refused with its message; the bankruptcy messages.
void GameRunTurn(Session& session);

// The restart question's answer.
enum class RestartAnswer : int16_t {
    Cancelled = -1,
    Saved = 3,      // the block was offered to the results report: the next block
    NotSaved = -3,  // the block is played again in its own slots
};
// With ask, "Переходим на начало игры ?" first; then whether to save (ДА appends the block).
RestartAnswer GameConfirmRestart(Session& session, bool ask);
// F9: "Начало игpы" before the block's first turn, else the restart question and a fresh block.
void GameStartOver(Session& session);

// F10, bound as the exit handler: the exit question, the save question when turns were computed,
// the exit screen, the end with exit code 0.
void GameConfirmExit(Session& session);

}  // namespace firma
