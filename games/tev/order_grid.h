// The order choice's grid of eight cards, 2 rows of 4: where each card stands, the cursor's moves
// and the cards marked as chosen.
#pragma once
#include <array>
#include <cstdint>

#include "tev/model/client_order.h"
#include "tev/screen_rect.h"

namespace tev {

constexpr int GRID_COLUMNS = 4;
constexpr int GRID_ROWS = 2;
constexpr uint8_t CARD_CURSOR_ATTR = 0x74;
constexpr uint8_t CARD_CHOSEN_ATTR = 0x5F;

// Card k's text starts at screen (19c + 3, 11r + 3), c = k mod 4, r = k div 4.
constexpr int16_t CardTextX(int k) {
    return static_cast<int16_t>(19 * (k % GRID_COLUMNS) + 3);
}
constexpr int16_t CardTextY(int k) {
    return static_cast<int16_t>(11 * (k / GRID_COLUMNS) + 3);
}
// The card's highlight: screen columns 19c + 2 .. 19c + 20, rows 11r + 3 .. 11r + 10.
constexpr ScreenRect CardRect(int k) {
    return {static_cast<int16_t>(CardTextX(k) - 1), CardTextY(k), static_cast<int16_t>(CardTextX(k) + 17),
            static_cast<int16_t>(CardTextY(k) + 7)};
}
// What the cursor keeps under it: one column and one row more.
constexpr ScreenRect CursorSaveRect(int k) {
    const ScreenRect r = CardRect(k);
    return {r.x1, r.y1, static_cast<int16_t>(r.x2 + 1), static_cast<int16_t>(r.y2 + 1)};
}

// The cursor's moves, wrapping: Right and Space to the next card (after card 7 card 0), Left to
// the one before, Up and Down to the other row.
constexpr int16_t CardRight(int k) {
    return static_cast<int16_t>((k + 1) % ORDER_COUNT);
}
constexpr int16_t CardLeft(int k) {
    return static_cast<int16_t>((k + ORDER_COUNT - 1) % ORDER_COUNT);
}
constexpr int16_t CardOtherRow(int k) {
    return static_cast<int16_t>((k + GRID_COLUMNS) % ORDER_COUNT);
}

// The grid on the screen: the cursor with what it covers, the chosen cards with what their marks
// cover. Owned buffers: a grid left with cards chosen frees them.
class OrderGrid {
public:
    // The cursor on card 0, nothing chosen.
    OrderGrid();
    int16_t Cursor() const { return cursor_; }
    void MoveTo(int16_t k);
    // Card k chosen (marked) or unchosen (its cells put back).
    void Toggle(int16_t k);
    int16_t ChosenCount() const { return count_; }
    const std::array<int16_t, ORDER_COUNT>& Chosen() const { return chosen_; }
    void ClearChoice() { chosen_ = {}; }

private:
    int16_t cursor_ = 0;
    SavedRect underCursor_;
    std::array<SavedRect, ORDER_COUNT> underMarks_;
    std::array<int16_t, ORDER_COUNT> chosen_{};
    int16_t count_ = 0;
};

}  // namespace tev
