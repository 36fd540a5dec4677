// Graphics for a test: a mode opened on a fresh adapter, and everything as at power-on after it.
#pragma once
#include <gtest/gtest.h>

#include "graphics.h"
#include "text_adapter.h"

namespace pctest {

inline void GraphicsOpen(pc::AdapterKind kind, int driver, int mode, const char* path = "") {
    pc::ResetTextAdapter();
    pc::SetAdapterForTest(kind);
    pc::GraphicsResetForTest();
    int d = driver;
    int m = mode;
    pc::initgraph(&d, &m, path);
    ASSERT_EQ(pc::graphresult(), pc::grOk);
}

// No graphics, the upper character vector as at power-on, a VGA adapter.
inline void GraphicsPowerOn() {
    pc::GraphicsResetForTest();
    pc::SetGraphicsCharTable(pc::RomFont8x8() + 128 * 8);
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

}  // namespace pctest
