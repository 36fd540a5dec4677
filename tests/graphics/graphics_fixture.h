// Shared set-up of the graphics tests: a fresh adapter in a chosen mode and pixel pictures.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics.h"
#include "graphics_reset.h"
#include "text_adapter.h"

namespace gtest_graphics {

using Rows = std::vector<std::string>;

// The active page from (left, top) to (right, bottom), viewport-relative: '.' for colour 0, else the
// colour as a hexadecimal digit.
inline Rows Picture(int left, int top, int right, int bottom) {
    Rows rows;
    for (int y = top; y <= bottom; ++y) {
        std::string row;
        for (int x = left; x <= right; ++x) {
            const unsigned c = pc::getpixel(x, y);
            row += c == 0 ? '.' : "0123456789ABCDEF"[c & 15];
        }
        rows.push_back(row);
    }
    return rows;
}

inline int CountColor(int color) {
    int n = 0;
    for (int y = 0; y <= pc::getmaxy(); ++y) {
        for (int x = 0; x <= pc::getmaxx(); ++x)
            n += pc::getpixel(x, y) == static_cast<unsigned>(color) ? 1 : 0;
    }
    return n;
}

inline void OpenGraphics(pc::AdapterKind kind, int driver, int mode) {
    pctest::GraphicsOpen(kind, driver, mode, " ");
}

// VGA 640x350, as the programs' charts use it.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override { OpenGraphics(pc::AdapterKind::Vga, pc::VGA, pc::VGAMED); }
    void TearDown() override { pctest::GraphicsPowerOn(); }
};

}  // namespace gtest_graphics
