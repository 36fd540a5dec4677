// The entry field under the line editors: window cursor, echo, erase and the field's capacity.
#pragma once
#include <cstddef>
#include <cstdint>

#include "window.h"

namespace ui {

class EditField {
public:
    EditField(int16_t window, char* buffer, std::size_t bufferSize);

    bool Usable() const { return slot_ != nullptr; }
    // Characters the field takes: the columns from the start column to the interior's end, and the
    // buffer less its terminator, whichever is smaller.
    std::size_t Capacity() const { return capacity_; }
    int StartCol() const { return startCol_; }

    int16_t ReadKey();              // cursor to the window cursor, then GetKey
    void Echo(uint8_t ch);          // the character at the window cursor in textAttr, cursor advanced
    void Erase(int minCol);         // one cell left (not left of minCol) and blanked
    void MoveBy(int columns);       // window cursor left or right without writing
    void Terminate(std::size_t p);  // the terminating zero at p
    void EndLine();                 // window cursor to column 0 of the next interior row
    // The text already in the buffer from p on is longer than the interior is wide.
    bool RestTooLong(std::size_t p) const;

    // The steps the editors share, p being the count of characters typed.
    // Backspace: the last character is taken back and its cell blanked (not left of minCol).
    void EraseLast(std::size_t& p, int minCol);
    // Enter: the text ends at p and the cursor goes to the next row.
    void EndEntry(std::size_t p);
    // A character taken: echoed and stored at p, p advanced.
    void Store(std::size_t& p, uint8_t ch);
    // Store, then the full-field step: true when the entry ends there because the text already in
    // the buffer behind p runs past the interior (terminated at p).
    bool StoreEndsFull(std::size_t& p, uint8_t ch);

private:
    void KeepRowAndPlace();
    int16_t window_;
    WindowSlot* slot_;
    char* buffer_;
    std::size_t bufferSize_;
    int startCol_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace ui
