// The key reader GetKey with its hot keys and the hooks that lead back into the program.
#pragma once
#include <cstdint>
#include <functional>

#include "menu_result.h"

namespace ui {

// Hooks into the program: plain functions or closures over the program's state.
using ExitHandler = std::function<void()>;
using ViewerHandler = std::function<void()>;
using KeyLegendPainter = std::function<void(int16_t context)>;

// A viewer key: armed by the file openers (F1, F3, F5) and for Alt-F7 by the program.
struct HotKeyHook {
    int16_t keyCode = 0;
    ViewerHandler handler = nullptr;  // nullptr until armed
    int16_t fileOpen = 0;             // 1 when the viewer's file was opened
};

struct ExitHook {
    int16_t keyCode = 196;
    ExitHandler handler = nullptr;  // nullptr until armed
};

extern HotKeyHook hotKeyHelp;         // F1
extern HotKeyHook hotKeyAssignment;   // F3
extern HotKeyHook hotKeyDescription;  // F5
extern HotKeyHook hotKeyAltF7;        // Alt-F7 (where the settings have it)
extern ExitHook hotKeyExit;           // F10
extern int16_t viewerBusy;            // 1 while a viewer runs from the key reader

// Functions the program (or the tool modules) registers after FrameworkInit.
struct FrameworkHooks {
    ExitHandler exitHandler = nullptr;  // the program's F10 confirmation; armed on F10 by ExitKeyArm
    KeyLegendPainter keyLegendPainter = nullptr;  // the program's KeyLegendShow
    std::function<void()> calculator;             // Alt-F3
    std::function<void()> fontRestore;            // the adapter's own font back (Ctrl-Q)
    std::function<void()> closeFiles;           // closes the viewers' files (Ctrl-Q, where the settings say)
    std::function<void()> emergencyCleanup;     // Ctrl-Q: the program's own clean-up (files it wrote), first
    std::function<void(int code)> programExit;  // the final exit; empty: pc::Exit
    std::function<MenuResult(int menu)> vMenuSelect;   // the program's own selection loops (empty: the framework's)
    std::function<MenuResult(int menu)> hMenuSelect;
    ViewerHandler helpViewerSaveState = nullptr;  // around the help viewer, where the program keeps state
    ViewerHandler helpViewerRestoreState = nullptr;
    // The missing-file windows of the tool modules (help, assignment, description), where the settings
    // report a missing file that way; called by the file openers and the viewers.
    ViewerHandler missingHelpFile = nullptr;
    ViewerHandler missingAssignmentFile = nullptr;
    ViewerHandler missingDescriptionFile = nullptr;
};
extern FrameworkHooks hooks;

// Arms a viewer key with its handler; arms F10 with hooks.exitHandler.
void HotKeyArm(HotKeyHook& hook, ViewerHandler handler);
void ExitKeyArm();

// Waits for a key and returns its code (1..255), serving the hot keys while it waits.
int16_t GetKey();
// True when the last key GetKey returned was an extended key (no character code).
bool LastKeyExtended();

// The idle screen saver, where the settings have one (called by GetKey).
void ScreenSaver();

// Back to the start (FrameworkInit).
void KeyReaderReset();

}  // namespace ui
