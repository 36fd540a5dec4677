/*
 * Waits for keys and serves the hot keys inside the wait, so a caller of GetKey sees mainly the
 * keys meant for it. Each key word becomes a code that is tried in turn against the viewer keys,
 * Alt-F7, the calculator, the exit key and Ctrl-Q; a served key normally leads back to waiting,
 * any other is returned. Viewers call GetKey themselves, and viewerBusy stops a second one from
 * starting inside the first. KeyReaderReset wipes the hooks and handlers, so registering and
 * arming must come after it.
 */
#include "keyreader.h"

#include <array>
#include <cstring>

#include "cursor.h"
#include "globals.h"
#include "key_word.h"
#include "keys.h"
#include "pc.h"
#include "saved_row.h"
#include "screen.h"
#include "screen_save.h"
#include "settings.h"
#include "window.h"

namespace ui {

HotKeyHook hotKeyHelp{KEY_F1};
HotKeyHook hotKeyAssignment{KEY_F3};
HotKeyHook hotKeyDescription{KEY_F5};
HotKeyHook hotKeyAltF7{KEY_ALT_F7};
ExitHook hotKeyExit;
int16_t viewerBusy = 0;
FrameworkHooks hooks;

namespace {

bool lastExtended = false;
bool calculatorRunning = false;  // the calculator runs from the key reader (windows-test form)

int16_t ReadKeyCode() {
    const uint16_t word = KeyWordRead();
    // F1 arrives as 0x3B00: the low byte is 0, so the key is extended and its code is 128 + 59 =
    // 187.
    lastExtended = (word & 0xFF) == 0;
    return KeyCodeOf(word);
}

// The key reader's own report of a viewer file that could not be opened.
void ShowMissingFile(int16_t code) {
    const FrameworkSettings& s = Settings();
    const char* text = code == KEY_F1   ? "Не могу открыть файл помощи"
                       : code == KEY_F3 ? "Не могу открыть файл заданий"
                                        : "Не могу открыть файл описания";
    const int16_t w = s.messageWindow;
    WinOpen(w);
    WinGotoXY(w, code == KEY_F5 ? 2 : 3, 0);
    pc::putch(7);
    WinPuts(w, text);
    CursorHide();
    if (s.keyReaderMessageWholeSeconds) {
        // Integer division drops the fraction: 2500 ms waits 2 seconds, and anything under 1000
        // does not wait.
        pc::sleep(s.keyReaderMessageMs / 1000u);
    } else {
        pc::delay(s.keyReaderMessageMs);
    }
    WinClose(w);
}

void PaintKeyLine(int16_t context) {
    if (hooks.keyLegendPainter != nullptr) hooks.keyLegendPainter(context);
}

// Alt-F3: true when the calculator ran (the key is consumed).
bool RunCalculator() {
    const FrameworkSettings& s = Settings();
    // On false the key is not consumed, and GetKey goes on to return Alt-F3 to its caller.
    if (hooks.calculator == nullptr) return false;
    switch (s.calculatorKey) {
        case CalculatorKey::None:
            return false;
        case CalculatorKey::UnlessViewerBusy:
            if (viewerBusy) return false;
            hooks.calculator();
            return true;
        case CalculatorKey::UnlessWindowsOpen: {
            for (int16_t w : s.calculatorBlockWindows) {
                if (WindowIsOpen(w)) return false;
            }
            // The calculator may read its keys through GetKey, where Alt-F3 would start it again
            // within itself.
            if (calculatorRunning) return false;
            calculatorRunning = true;
            ScreenRow row0{};
            const bool rowSaved = topRowInUse == 1;
            if (rowSaved) RowSave(0, row0);
            // Kept before the calculator's legend is painted, because the painter can change
            // keyLegendContext. Row 0 is restored last, over whatever the repainting left there.
            const int16_t context = keyLegendContext;
            PaintKeyLine(s.calculatorLegendContext);
            hooks.calculator();
            keyLegendContext = context;
            PaintKeyLine(context);
            if (rowSaved) RowRestore(0, row0);
            calculatorRunning = false;
            return true;
        }
    }
    return false;
}

// Ctrl-Q: the program ends at once.
void EmergencyExit() {
    // The order matters: files are closed before the program's clean-up, and the font is back
    // before the screen is restored. The exit comes last because pc::Exit ends the program.
    const FrameworkSettings& s = Settings();
    if (s.ctrlQShowsCursor) CursorShow();
    if (s.ctrlQClosesFiles && hooks.closeFiles != nullptr) hooks.closeFiles();
    if (hooks.emergencyCleanup != nullptr) hooks.emergencyCleanup();
    pc::textattr(7);
    if (hooks.fontRestore != nullptr) hooks.fontRestore();
    ScreenRestore();
    if (hooks.programExit != nullptr) {
        hooks.programExit(1);
    } else {
        pc::Exit(1);
    }
}

HotKeyHook* ViewerHookFor(int16_t code) {
    for (HotKeyHook* h : {&hotKeyHelp, &hotKeyAssignment, &hotKeyDescription}) {
        if (h->keyCode == code) return h;
    }
    return nullptr;
}

}  // namespace

void HotKeyArm(HotKeyHook& hook, ViewerHandler handler) {
    hook.handler = handler;
}

// Copies the handler as it is now; a hooks.exitHandler registered later has no effect on F10 until
// this is called again.
void ExitKeyArm() {
    hotKeyExit.handler = hooks.exitHandler;
}

bool LastKeyExtended() {
    return lastExtended;
}

void KeyReaderReset() {
    hotKeyHelp = HotKeyHook{KEY_F1};
    hotKeyAssignment = HotKeyHook{KEY_F3};
    hotKeyDescription = HotKeyHook{KEY_F5};
    hotKeyAltF7 = HotKeyHook{KEY_ALT_F7};
    hotKeyExit = ExitHook{};
    viewerBusy = 0;
    hooks = FrameworkHooks{};
    lastExtended = false;
    calculatorRunning = false;
}

int16_t GetKey() {
    const FrameworkSettings& s = Settings();
    // Keys typed before the call are lost; only a key pressed during the wait counts.
    KeyBufferFlush();
    int saverStart = s.screenSaver ? pc::gettime().second : 0;
    for (;;) {
        for (;;) {
            const bool available = pc::bioskey(1) != 0;
            if (s.screenSaver) {
                // Two seconds before the start second comes round again: 58 seconds of idle wait.
                if ((saverStart - pc::gettime().second + 60) % 60 == 2) {
                    ScreenSaver();
                    saverStart = pc::gettime().second;
                    // The key state was sampled before the saver ran, so it is polled afresh.
                    continue;
                }
            }
            if (available) break;
            pc::DosIdle();
        }
        const int16_t code = ReadKeyCode();

        if (HotKeyHook* viewer = ViewerHookFor(code); viewer != nullptr && viewer->handler != nullptr) {
            // Tested before viewerBusy, so the message also appears inside a running viewer.
            // Unlike a served key, this one is still returned to the caller.
            if (s.keyReaderFileMessage && viewer->fileOpen == 0) {
                ShowMissingFile(code);
                return code;
            }
            if (viewerBusy == 0) {
                viewerBusy = 1;
                viewer->handler();
                viewerBusy = 0;
                continue;
            }
        }
        if (s.altF7Viewer && code == hotKeyAltF7.keyCode && hotKeyAltF7.handler != nullptr &&
            viewerBusy == 0) {
            viewerBusy = 1;
            // With altF7Flag at 0 the key is swallowed without running the handler.
            if (altF7Flag != 0) hotKeyAltF7.handler();
            viewerBusy = 0;
            continue;
        }
        if (code == KEY_ALT_F3 && RunCalculator()) continue;
        if (code == hotKeyExit.keyCode && hotKeyExit.handler != nullptr) {
            hotKeyExit.handler();
            continue;
        }
        if (code == KEY_CTRL_Q && s.ctrlQExit) EmergencyExit();  // returns only through a test's exit hook
        return code;
    }
}

}  // namespace ui
