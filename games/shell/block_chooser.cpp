/*
 * Lets the player pick one of the blocks played so far. BlockChoose opens the window, paints its
 * texts, shows the total and the current pick through PutNumber, and loops on keys until Enter or
 * Esc. The windows have to be defined beforehand, for which BlockChooserDefineWindows serves.
 */
#include "block_chooser.h"

#include <cstdio>

#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "pc.h"
#include "window.h"
#include "window_text.h"

namespace shell {
namespace {

// The three blanks wipe the previous number first; without them a step from 10 to 9 would leave
// the old 0 behind the 9.
void PutNumber(const BlockChooserGame& g, int16_t row, int16_t number) {
    char text[8];
    std::snprintf(text, sizeof text, "%d", number);
    ScrPutsAt(g.window, g.numberCol, row, "   ", g.numberAttr);
    ScrPutsAt(g.window, g.numberCol, row, text, g.numberAttr);
}

}  // namespace

void BlockChoose(const BlockChooserGame& g, int16_t currentBlock, int16_t& chosenBlock) {
    if (currentBlock <= 1) {
        const int16_t w = g.firstBlockWindow.number >= 0 ? g.firstBlockWindow.number : g.window.number;
        ui::WinOpen(w);
        ui::WinPutsAt(w, g.textCol, 1, "     Сейчас идет первый блок      ");
        pc::delay(g.oneBlockMs);
        ui::WinClose(w);
        return;
    }
    const int16_t w = g.window.number;
    ui::WinOpen(w);
    const char* savedTopic = ui::currentTopicKey;
    // Russian wants "блока" after 2 to 4 and "блоков" from 5 on; 1 has already returned above.
    ui::WinPutsAt(
        w, g.textCol, 0,
        currentBlock < 5 ? "    Всего  сыграно      блока     " : "    Всего  сыграно      блоков    ");
    PutNumber(g, 0, currentBlock);
    ui::WinPutsAt(w, g.textCol, 1, "  Выберите стрелками нужный блок  ");
    ScrPutsAt(g.window, g.labelCol, g.labelRow, g.labelText, g.window.textAttr);
    int16_t chosen = currentBlock;
    PutNumber(g, g.labelRow, chosen);
    if (g.topicKey != nullptr) ui::HelpSetTopic(g.topicKey);
    for (;;) {
        const int16_t k = ui::GetKey();
        if (k == ui::KEY_LEFT || k == ui::KEY_RIGHT) {
            chosen = static_cast<int16_t>(chosen + (k == ui::KEY_RIGHT ? 1 : -1));
            // The pick wraps at both ends: with 4 blocks, left from 1 gives 0 and becomes 4, right
            // from 4 gives 5 and becomes 1.
            if (chosen < 1) chosen = currentBlock;
            if (chosen > currentBlock) chosen = 1;
            PutNumber(g, g.labelRow, chosen);
            continue;
        }
        if (k != ui::KEY_ENTER && k != ui::KEY_ESC) continue;
        ui::WinClose(w);
        // The caller gets no sign of a cancel: Esc then looks just like Enter on the current
        // block.
        if (k == ui::KEY_ESC && !g.escKeepsMoved) chosen = currentBlock;
        chosenBlock = chosen;
        if (g.topicKey != nullptr) ui::HelpSetTopic(savedTopic);
        return;
    }
}

void BlockChooserDefineWindows(const BlockChooserGame& g) {
    WindowSpecDefine(g.window);
    if (g.firstBlockWindow.number >= 0) WindowSpecDefine(g.firstBlockWindow);
}

}  // namespace shell
