// A whole screen row kept and put back (rows 0 and 24 around the key lines and the calculator).
#pragma once
#include <array>
#include <cstdint>

namespace ui {

using ScreenRow = std::array<uint8_t, 160>;  // 80 cells: character, attribute

void RowSave(int row, ScreenRow& out);
void RowRestore(int row, const ScreenRow& in);

}  // namespace ui
