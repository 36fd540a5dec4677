// Test-only program for the window's smoke test: shows five blue bands, then paints band i green when
// the i-th key is the expected one (red when not), band 5 cyan once all are in; ends 0 on F10, which
// closing the window types.
#include <array>
#include <cstdio>

#include "pc.h"

namespace {

constexpr int BAND_ROWS = 5;
constexpr uint8_t ATTR_WAITING = 0x1F;
constexpr uint8_t ATTR_RIGHT = 0x20;
constexpr uint8_t ATTR_WRONG = 0x40;
constexpr uint8_t ATTR_DONE = 0x30;

void PaintBand(int band, uint8_t attr, const char* label) {
    uint8_t* cells = pc::TextMemory();
    for (int row = band * BAND_ROWS; row < (band + 1) * BAND_ROWS; ++row) {
        for (int column = 0; column < pc::TEXT_COLUMNS; ++column) {
            cells[row * 160 + column * 2] = ' ';
            cells[row * 160 + column * 2 + 1] = attr;
        }
    }
    for (int i = 0; label[i] != '\0' && i < pc::TEXT_COLUMNS; ++i) {
        cells[band * BAND_ROWS * 160 + i * 2] = static_cast<uint8_t>(label[i]);
    }
}

}  // namespace

int ProgramMain(int, char**) {
    pc::BiosSetVideoMode(3);
    for (int band = 0; band < 5; ++band) PaintBand(band, ATTR_WAITING, band == 0 ? "pcdemo_sdl" : "");
    // a, Ctrl-Q, Alt-F3 and the Cyrillic letter zhe (866 code A6h) typed on a Russian layout
    const std::array<uint16_t, 4> expected = {0x1E61, 0x1011, 0x6A00, pc::KeyWordForChar(0xA6)};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto word = static_cast<uint16_t>(pc::bioskey(0));
        std::array<char, 40> label{};
        std::snprintf(label.data(), label.size(), "key %zu: %04X", i + 1, word);
        PaintBand(static_cast<int>(i), word == expected[i] ? ATTR_RIGHT : ATTR_WRONG, label.data());
    }
    PaintBand(4, ATTR_DONE, "all keys in");
    return pc::bioskey(0) == pc::keyword::F(10) ? 0 : 3;
}
