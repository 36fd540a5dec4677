// Reading what a test drew on the graphics screen.
#pragma once
#include <string>

#include "graphics.h"

namespace pctest {

inline int Pixel(int x, int y) {
    return static_cast<int>(pc::getpixel(x, y));
}

// Whether any pixel of the rectangle has the colour (0 to 15).
inline bool AnyOf(int color, int x1, int y1, int x2, int y2) {
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (Pixel(x, y) == color) return true;
        }
    }
    return false;
}

// The 8 x 8 cell at (x, y): '#' where a pixel is not the background, '.' where it is.
inline std::string Cell(int x, int y) {
    std::string s;
    for (int j = 0; j < 8; ++j) {
        for (int i = 0; i < 8; ++i) s += Pixel(x + i, y + j) != 0 ? '#' : '.';
    }
    return s;
}

}  // namespace pctest
