// What the display shows, as RGB pixels: the text screen through the character generator
// or the visible graphics page. Shared by the window and the headless screenshots.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pc {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB
};

// blinkOn: the phase of the blink attribute and the cursor (the visible phase for screenshots).
void RenderDisplay(Image& image, bool blinkOn);
// Colour of a text attribute's 4-bit colour (the standard 16-colour palette).
uint32_t TextColorRgb(int color);
// 0x00RRGGBB of an EGA 6-bit colour value (rgbRGB).
uint32_t EgaColorRgb(int value);
// An indexed PNG (4 bits a pixel up to 16 colours, 8 up to 256), RGB beyond that.
bool WritePng(const std::string& path, const Image& image);

}  // namespace pc
