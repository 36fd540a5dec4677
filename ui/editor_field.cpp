/*
 * Keeps the typed text and the window's cursor in step for the line editors. The cursor lives in
 * the window slot, counted from the interior's first cell, so screen positions add x1 + 1 and y1 +
 * 1. The count p of stored characters belongs to the editor and is passed in. An editor must see
 * Usable() true before any other step, since these use the slot unchecked.
 */
#include "editor_field.h"

#include <algorithm>

#include "keyreader.h"
#include "screen.h"

namespace ui {

EditField::EditField(int16_t window, char* buffer, std::size_t bufferSize)
    : window_(window),
      slot_(WindowFind(window)),
      buffer_(buffer),
      bufferSize_(buffer == nullptr ? 0 : bufferSize) {
    if (slot_ == nullptr) return;
    startCol_ = slot_->curCol;
    const int width = slot_->x2 - slot_->x1 - 1 - startCol_;
    const std::size_t columns = width > 0 ? static_cast<std::size_t>(width) : 0;
    // With x1 = 10, x2 = 30 and the cursor at column 5, 14 columns remain; a 10-byte buffer lowers
    // the capacity to 9. A null buffer gives 0.
    capacity_ = std::min(columns, bufferSize_ > 0 ? bufferSize_ - 1 : 0);
}

int16_t EditField::ReadKey() {
    WinGotoXY(window_, slot_->curCol, slot_->curRow);
    return GetKey();
}

void EditField::KeepRowAndPlace() {
    const int lastRow = slot_->y2 - slot_->y1 - 2;
    if (slot_->curRow > lastRow) slot_->curRow = static_cast<int16_t>(lastRow);
    if (slot_->curRow < 0) slot_->curRow = 0;
    WinGotoXY(window_, slot_->curCol, slot_->curRow);
}

void EditField::Echo(uint8_t ch) {
    // At the right border nothing is drawn and the cursor stays.
    if (slot_->x1 + slot_->curCol < slot_->x2 - 1) {
        ScrPutChar(static_cast<int16_t>(slot_->x1 + 1 + slot_->curCol),
                   static_cast<int16_t>(slot_->y1 + 1 + slot_->curRow), ch, slot_->textAttr);
        ++slot_->curCol;
    }
    KeepRowAndPlace();
}

void EditField::Erase(int minCol) {
    // At minCol the cursor stays, but the cell there is still blanked.
    if (slot_->curCol > minCol) --slot_->curCol;
    WinGotoXY(window_, slot_->curCol, slot_->curRow);
    ScrPutChar(static_cast<int16_t>(slot_->x1 + 1 + slot_->curCol),
               static_cast<int16_t>(slot_->y1 + 1 + slot_->curRow), ' ', slot_->textAttr);
}

void EditField::MoveBy(int columns) {
    slot_->curCol = static_cast<int16_t>(slot_->curCol + columns);
    KeepRowAndPlace();
}

void EditField::Terminate(std::size_t p) {
    if (p < bufferSize_) buffer_[p] = '\0';
}

void EditField::EndLine() {
    const int lastRow = slot_->y2 - slot_->y1 - 2;
    // On the last interior row the cursor returns to column 0 of the same row; nothing scrolls.
    const int row = slot_->curRow < lastRow ? slot_->curRow + 1 : slot_->curRow;
    slot_->curCol = 0;
    slot_->curRow = static_cast<int16_t>(row);
    WinGotoXY(window_, 0, static_cast<int16_t>(row));
}

bool EditField::RestTooLong(std::size_t p) const {
    if (p >= bufferSize_) return false;
    const std::size_t interior = static_cast<std::size_t>(std::max(0, slot_->x2 - slot_->x1 - 1));
    const char* rest = buffer_ + p;
    const char* end = buffer_ + bufferSize_;
    // The search stops at the buffer's end, so text without a terminator counts up to there.
    return static_cast<std::size_t>(std::find(rest, end, '\0') - rest) > interior;
}

void EditField::EraseLast(std::size_t& p, int minCol) {
    if (p == 0) return;
    --p;
    Erase(minCol);
}

void EditField::EndEntry(std::size_t p) {
    Terminate(p);
    EndLine();
}

void EditField::Store(std::size_t& p, uint8_t ch) {
    Echo(ch);
    // No bound is checked here: the caller must first have seen p below Capacity(), which also
    // leaves a byte for the terminator.
    buffer_[p++] = static_cast<char>(ch);
}

bool EditField::StoreEndsFull(std::size_t& p, uint8_t ch) {
    Store(p, ch);
    if (!RestTooLong(p)) return false;
    Terminate(p);
    return true;
}

}  // namespace ui
