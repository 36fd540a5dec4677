// The numbered slots of the window and menu tables: sized at start-up, found by number.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace ui {

template <typename Slot>
class SlotTable {
public:
    // slots undefined slots (none for a count below 1); the old ones and their buffers are freed.
    void Reset(int slots) {
        slots_.clear();
        slots_.shrink_to_fit();
        slots_.resize(static_cast<std::size_t>(slots > 0 ? slots : 0));
    }
    // nullptr for a number outside the table.
    Slot* Find(int16_t number) {
        if (number < 0 || static_cast<std::size_t>(number) >= slots_.size()) return nullptr;
        return &slots_[static_cast<std::size_t>(number)];
    }
    // Throws std::out_of_range with the text what for a number outside the table.
    Slot& At(int16_t number, const char* what) {
        Slot* slot = Find(number);
        if (slot == nullptr) throw std::out_of_range(what);
        return *slot;
    }
    int Size() const { return static_cast<int>(slots_.size()); }

private:
    std::vector<Slot> slots_;
};

}  // namespace ui
