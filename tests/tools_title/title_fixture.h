// Shared set-up of the title and exit screen tests: the graphics screen a game's start-up opens,
// an independent random generator, and screenshots on request.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "font.h"
#include "graphics.h"
#include "graphics_reset.h"
#include "pc.h"
#include "render.h"
#include "video.h"

namespace titletest {

// The old C library's generator, written out again.
struct Lcg {
    uint32_t state;
    int Next() {
        state = state * 22695477u + 1u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }
};

inline uint32_t StateAfter(uint32_t seed, int draws) {
    Lcg g{seed};
    for (int i = 0; i < draws; ++i) g.Next();
    return g.state;
}

// The graphics screen as the games' start-ups open it: detection, then CGA mode 4, EGA mode 1,
// VGA mode 1 with the x aspect 7750; the graphics character table installed. Returns the driver.
inline int OpenGameGraphics(pc::AdapterKind kind) {
    pc::ResetTextAdapter();
    pc::GraphicsResetForTest();
    pc::KeyboardClear();
    pc::SetAdapterForTest(kind);
    tools::altDisplay = kind == pc::AdapterKind::Alt ? 1 : 0;
    int driver = pc::DETECT;
    int mode = 0;
    pc::initgraph(&driver, &mode, " ");
    EXPECT_EQ(pc::graphresult(), pc::grOk);
    if (driver == pc::CGA) pc::setgraphmode(pc::CGAHI);
    if (driver == pc::EGA) pc::setgraphmode(pc::EGAHI);
    if (driver == pc::VGA) {
        pc::setgraphmode(pc::VGAMED);
        int xAspect = 0;
        int yAspect = 0;
        pc::getaspectratio(&xAspect, &yAspect);
        pc::setaspectratio(7750, yAspect);
    }
    tools::FontInstallGraphics();
    return driver;
}

inline void CloseGameGraphics() {
    pctest::GraphicsPowerOn();
    pc::KeyboardClear();
    tools::altDisplay = 0;
}

// Writes what the display shows to $PC_TEST_SHOTS/name.png when that directory is given.
inline void Shot(const std::string& name) {
    const char* dir = std::getenv("PC_TEST_SHOTS");
    if (dir == nullptr) return;
    pc::Image image;
    pc::RenderDisplay(image, true);
    pc::WritePng(std::string(dir) + "/" + name + ".png", image);
}

}  // namespace titletest
