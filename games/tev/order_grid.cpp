/*
 * Shows the cursor and the chosen marks by recolouring cells it has saved first, so undoing either
 * means putting the saved cells back.
 */
#include "tev/order_grid.h"

namespace tev {

namespace {

SavedRect PaintCursor(int16_t k) {
    SavedRect under = ScrSaveRect(CursorSaveRect(k));
    ScrPaintRectAttr(CardRect(k), CARD_CURSOR_ATTR);
    return under;
}

}  // namespace

OrderGrid::OrderGrid() : underCursor_(PaintCursor(0)) {}

void OrderGrid::MoveTo(int16_t k) {
    // The old cells go back before the new ones are saved, since neighbouring cursor areas share a
    // column.
    ScrRestoreRect(underCursor_);
    cursor_ = k;
    underCursor_ = PaintCursor(k);
}

// The cursor must stand on another card, or its colours end up in the saved cells.
void OrderGrid::Toggle(int16_t k) {
    const std::size_t i = static_cast<std::size_t>(k);
    if (chosen_[i] != 0) {
        ScrRestoreRect(underMarks_[i]);
        chosen_[i] = 0;
        --count_;
        return;
    }
    underMarks_[i] = ScrSaveRect(CardRect(k));
    ScrPaintRectAttr(CardRect(k), CARD_CHOSEN_ATTR);
    chosen_[i] = 1;
    ++count_;
}

}  // namespace tev
