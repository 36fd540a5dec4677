// The key-hint lines of the knowledge test.
#pragma once
#include <cstdint>

namespace control {

// Paints the line of a context: 0 the heading on row 0, 1 to 6 the key lines on row 24.
void KeyLegendShow(int16_t context);

}  // namespace control
