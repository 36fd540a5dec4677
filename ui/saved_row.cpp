/*
 * Copies one row of cells as a single block between text memory and a caller's buffer.
 */
#include "saved_row.h"

#include <cstring>

#include "screen.h"

namespace ui {

void RowSave(int row, ScreenRow& out) {
    std::memcpy(out.data(), ScrCell(0, row), out.size());
}

void RowRestore(int row, const ScreenRow& in) {
    std::memcpy(ScrCell(0, row), in.data(), in.size());
}

}  // namespace ui
