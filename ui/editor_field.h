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
