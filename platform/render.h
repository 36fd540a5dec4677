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

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct GraphicsFrame;

// blinkOn: the phase of the blink attribute and the cursor (the visible phase for screenshots).
void RenderDisplay(Image& image, bool blinkOn);
// Parts of the picture drawn again into an image of its size: text cells column0..column1 of one row
// (with the cursor where it stands among them), or pixels x0..x1 of one row of a graphics page.
void RenderTextCells(Image& image, int row, int column0, int column1, bool blinkOn);
void RenderGraphicsPixels(Image& image, const GraphicsFrame& frame, int y, int x0, int x1);
// Colour of a text attribute's 4-bit colour (the standard 16-colour palette).
uint32_t TextColorRgb(int color);
// 0x00RRGGBB of an EGA 6-bit colour value (rgbRGB).
uint32_t EgaColorRgb(int value);
// An indexed PNG (4 bits a pixel up to 16 colours, 8 up to 256), RGB beyond that.
bool WritePng(const std::string& path, const Image& image);

}  // namespace pc
