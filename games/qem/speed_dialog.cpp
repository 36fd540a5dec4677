// The speed of the automatic mode: the dialog (F2) and the pause at each automatic step.
#include <string>

#include "calc.h"
#include "cursor.h"
#include "globals.h"
#include "help.h"
#include "keyboard.h"
#include "keyreader.h"
#include "keys.h"
#include "pc.h"
#include "qem/key_lines.h"
#include "qem/ledger_screens.h"
#include "qem/screens.h"
#include "qem/topics.h"
#include "qem/windows.h"
#include "window.h"
#include "window_text.h"

namespace qem {
namespace {

// The byte getch gives for F2 after a first byte of 0.
constexpr int SCAN_F2 = 0x3C;
constexpr int BAR_COL = 4, BAR_ROW = 3;
constexpr uint8_t FULL_BLOCK = 219;

// Writes the bar at its full width, with blanks past level, so a lower level wipes the old blocks.
// The index is unchecked: level must lie in 0 to SPEED_LEVEL_MAX.
void ShowSpeed(int16_t level) {
    ui::WinPrintAt(WIN_SPEED, 18, 1, "%2.0f", level);
    std::string bar(static_cast<std::size_t>(SPEED_LEVEL_MAX), ' ');
    for (int i = 0; i < level; ++i) bar[static_cast<std::size_t>(i)] = static_cast<char>(FULL_BLOCK);
    ui::WinPutsAt(WIN_SPEED, BAR_COL, BAR_ROW, bar.c_str());
}

void OpenDialog() {
    ui::WinOpen(WIN_SPEED);
    ui::WinPutsAt(WIN_SPEED, 2, 1, "min");
    ui::WinPutsAt(WIN_SPEED, 33, 1, "max");
    // The frame lies one cell outside the bar, so ShowSpeed can rewrite the bar without touching
    // it.
    const std::string line(static_cast<std::size_t>(SPEED_LEVEL_MAX), static_cast<char>(196));
    ui::WinPutsAt(WIN_SPEED, BAR_COL - 1, BAR_ROW - 1, ("┌" + line + "┐").c_str());
    ui::WinPutsAt(WIN_SPEED, BAR_COL - 1, BAR_ROW, "│");
    ui::WinPutsAt(WIN_SPEED, BAR_COL + SPEED_LEVEL_MAX, BAR_ROW, "│");
    ui::WinPutsAt(WIN_SPEED, BAR_COL - 1, BAR_ROW + 1, ("└" + line + "┘").c_str());
    ui::WinPutsAt(WIN_SPEED, 2, 5, "уменьшить    <-");
    ui::WinPutsAt(WIN_SPEED, 21, 5, "->    увеличить");
}

}  // namespace

// With keyWaiting set, the pending key is consumed here, and one other than F2 is dropped without
// opening the dialog.
void LedgerSetSpeed(Session& s, bool keyWaiting) {
    if (keyWaiting) {
        const int first = pc::getch();
        // A plain key has no second byte, and asking for one would block until the next key press.
        if (first != 0) return;
        if (pc::getch() != SCAN_F2) return;
    }
    const bool cursorWasShown = ui::cursorVisible == 1;
    if (cursorWasShown) ui::CursorHide();
    tools::CalcSaveTopRow();
    tools::CalcSaveBottomRow();
    KeyLegendShow(KeyLine::SpeedDialog);
    OpenDialog();
    int16_t level = SpeedLevelOf(s.automaticDelay);
    // Keeps the level within the bar for a delay that maps outside the scale.
    if (level < 0) level = 0;
    if (level > SPEED_LEVEL_MAX) level = SPEED_LEVEL_MAX;
    for (;;) {
        ShowSpeed(level);
        ui::HelpSetTopic(topic::SPEED);
        const int16_t key = ui::GetKey();
        if (key == ui::KEY_LEFT && level > 0) --level;
        if (key == ui::KEY_RIGHT && level < SPEED_LEVEL_MAX) ++level;
        if (key == ui::KEY_F4) {
            HistoryShowTable(s);
            KeyLegendShow(KeyLine::SpeedDialog);
        }
        if (key == ui::KEY_ENTER) break;
    }
    // Enter is the loop's one way out, so the delay changes here and not while the arrows move the
    // bar.
    s.automaticDelay = SpeedDelayOf(level);
    ui::WinClose(WIN_SPEED);
    tools::CalcRestoreTopRow();
    tools::CalcRestoreBottomRow();
    if (cursorWasShown) ui::CursorShow();
}

void LedgerAutomaticPause(Session& s) {
    // Runs before the delay, so a newly chosen speed already holds for this step.
    if (pc::kbhit()) LedgerSetSpeed(s, true);
    // A negative delay cast to unsigned would become a huge wait, so it counts as 0.
    pc::delay(static_cast<unsigned>(s.automaticDelay > 0 ? s.automaticDelay : 0));
}

}  // namespace qem
