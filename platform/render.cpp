/*
 * Draws the display into an RGB image and saves images as PNG. RenderDisplay picks the graphics
 * frame if there is one to show, otherwise the text screen; either way the image is sized first
 * and then filled row by row through RenderGraphicsPixels or RenderTextCells. Those two can also
 * repaint part of a row, but rely on an image that already has its size. WritePng first settles
 * the format and allocates all buffers, and only then lets libpng run.
 */
#include "render.h"

#include <png.h>

#include <algorithm>
#include <cstdio>

#include "text_adapter.h"

namespace pc {
namespace {

// Colours as 0xRRGGBB, indexed by the four colour bits of an attribute. Entry 6 is brown, with
// half the green that the pattern of the others would give.
constexpr std::array<uint32_t, 16> kTextPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

void RenderText(Image& image, bool blinkOn) {
    image.width = TEXT_COLUMNS * 8;
    image.height = TEXT_ROWS * TextGlyphHeight();
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (int row = 0; row < TEXT_ROWS; ++row) RenderTextCells(image, row, 0, TEXT_COLUMNS - 1, blinkOn);
}

void RenderGraphics(Image& image, const GraphicsFrame& frame) {
    image.width = frame.width;
    image.height = frame.height;
    image.pixels.resize(static_cast<std::size_t>(frame.width) * frame.height);
    for (int y = 0; y < frame.height; ++y) RenderGraphicsPixels(image, frame, y, 0, frame.width - 1);
}

// The image's colours as a palette and each pixel's index in it; false when there are more than 256.
bool IndexColors(const Image& image, std::vector<uint32_t>& palette, std::vector<uint8_t>& indices) {
    palette.clear();
    indices.resize(image.pixels.size());
    uint32_t last = 0;
    uint8_t lastIndex = 0;
    bool any = false;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // The top byte is not part of the colour; left in, it could split one colour into several
        // palette entries.
        const uint32_t p = image.pixels[i] & 0xFFFFFF;
        // Runs of one colour skip the search. `any` forces the first pixel through it: a black one
        // equals the initial `last` and would otherwise never enter the palette.
        if (!any || p != last) {
            const auto index =
                static_cast<std::size_t>(std::find(palette.begin(), palette.end(), p) - palette.begin());
            if (index == palette.size()) {
                // A 257th colour does not fit an 8-bit index. The lists stay half filled, and the
                // image is written as RGB without them.
                if (palette.size() == 256) return false;
                palette.push_back(p);
            }
            any = true;
            last = p;
            lastIndex = static_cast<uint8_t>(index);
        }
        indices[i] = lastIndex;
    }
    return true;
}

// What a PNG of the image is made of, prepared before libpng runs (whose errors jump past destructors).
struct PngForm {
    bool indexed = false;
    // Bits per palette index, or per channel for RGB.
    int depth = 8;
    std::vector<uint32_t> palette;
    std::vector<uint8_t> indices;
    std::vector<png_color> colors;
    std::vector<uint8_t> row;
};

void PreparePng(const Image& image, PngForm& form) {
    form.indexed = IndexColors(image, form.palette, form.indices);
    // Up to 16 colours fit in half a byte per pixel, which halves the raw row.
    form.depth = form.indexed && form.palette.size() <= 16 ? 4 : 8;
    for (uint32_t p : form.palette) {
        form.colors.push_back(
            {static_cast<png_byte>(p >> 16), static_cast<png_byte>(p >> 8), static_cast<png_byte>(p)});
    }
    const auto width = static_cast<std::size_t>(image.width);
    // Rounded up to whole bytes: 5 pixels at 4 bits are 20 bits, so (20 + 7) / 8 = 3 bytes. As RGB
    // the same row takes 15.
    form.row.assign(!form.indexed ? width * 3 : (width * static_cast<std::size_t>(form.depth) + 7) / 8, 0);
}

// The rows of the image in the PNG's form: palette indices packed to the bit depth, or RGB.
void WriteImage(png_structp png, png_infop info, const Image& image, PngForm& form) {
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                 form.depth, form.indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The palette has to be set before png_write_info, which writes it out ahead of the pixels.
    if (form.indexed) png_set_PLTE(png, info, form.colors.data(), static_cast<int>(form.colors.size()));
    png_write_info(png, info);
    const auto width = static_cast<std::size_t>(image.width);
    uint8_t* row = form.row.data();
    for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
        const std::size_t at = y * width;
        if (!form.indexed) {
            for (std::size_t x = 0; x < width; ++x) {
                const uint32_t p = image.pixels[at + x];
                row[x * 3] = static_cast<uint8_t>(p >> 16);
                row[x * 3 + 1] = static_cast<uint8_t>(p >> 8);
                row[x * 3 + 2] = static_cast<uint8_t>(p);
            }
        } else if (form.depth == 4) {
            const uint8_t* in = form.indices.data() + at;
            // The left pixel goes into the high half: indices 3 and 10 make 0x3A. The bound x + 1
            // < width leaves out the last pixel of an odd width.
            for (std::size_t x = 0; x + 1 < width; x += 2)
                row[x / 2] = static_cast<uint8_t>(in[x] << 4 | in[x + 1]);
            // The unpaired pixel takes the high half of the last byte, and the low half is zero.
            if (width % 2 != 0) row[width / 2] = static_cast<uint8_t>(in[width - 1] << 4);
        } else {
            std::copy_n(form.indices.data() + at, width, row);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
}

// The image as a PNG into the open file; false on an error of libpng.
bool EncodePng(FILE* file, const Image& image, PngForm& form) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    // setjmp returns 0 at first; an error inside libpng comes back here with another value. No
    // destructor would run for objects created in between, so WriteImage uses the buffers of
    // `form` and makes none of its own.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    WriteImage(png, info, image, form);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

// Repaints columns column0 to column1, both included, of one text row. Text memory holds two bytes
// per cell, the character and then its attribute.
void RenderTextCells(Image& image, int row, int column0, int column1, bool blinkOn) {
    const int h = TextGlyphHeight();
    const uint8_t* mem = TextMemory() + row * TEXT_COLUMNS * 2;
    const uint8_t* gen = CharGenerator();
    const auto width = static_cast<std::size_t>(image.width);
    uint32_t* top = &image.pixels[static_cast<std::size_t>(row * h) * width];
    for (int col = column0; col <= column1; ++col) {
        const uint8_t ch = mem[col * 2];
        const uint8_t attr = mem[col * 2 + 1];
        const uint32_t fg = kTextPalette[attr & 0x0F];
        // Bit 7 means blinking, which leaves three bits for the background. Attribute 0x9E is
        // colour 14 on colour 1, blinking.
        const uint32_t bg = kTextPalette[(attr >> 4) & 0x07];
        const bool hidden = (attr & 0x80) != 0 && !blinkOn;
        // Glyphs lie a fixed slot apart in the generator, whatever the glyph height in use.
        const uint8_t* glyph = gen + ch * GLYPH_SLOT_BYTES;
        for (int y = 0; y < h; ++y) {
            // In the dark phase of a blinking cell no bit is set, so it shows background only.
            const uint8_t bits = hidden ? 0 : glyph[y];
            uint32_t* out = top + y * width + col * 8;
            for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
        }
    }
    const CursorState& c = Cursor();
    // Drawn after the cells so that it lies on top, and only when its column was repainted by this
    // call.
    if (blinkOn && CursorShown() && c.row == row && c.column >= column0 && c.column <= column1) {
        const int start = (c.startLine & 0x1F) * h / 8;
        const int end = ((c.endLine & 0x1F) + 1) * h / 8 - 1;
        const uint32_t fg = kTextPalette[mem[c.column * 2 + 1] & 0x0F];
        // An end line above 7 would run below the cell, so h bounds the loop too; a start beyond
        // the end draws nothing.
        for (int y = start; y <= end && y < h; ++y) {
            uint32_t* out = top + y * width + c.column * 8;
            for (int x = 0; x < 8; ++x) out[x] = fg;
        }
    }
}

void RenderGraphicsPixels(Image& image, const GraphicsFrame& frame, int y, int x0, int x1) {
    const std::size_t at = static_cast<std::size_t>(y) * frame.width;
    // x1 is included. The mask keeps each index within 16 colours.
    for (std::size_t i = at + x0; i <= at + x1; ++i) image.pixels[i] = frame.rgb[frame.pixels[i] & 0x0F];
}

void RenderDisplay(Image& image, bool blinkOn) {
    const GraphicsFrame* frame = ShownGraphics();
    // A frame without pixels or without area falls back to the text screen.
    if (frame != nullptr && frame->pixels != nullptr && frame->width > 0 && frame->height > 0) {
        RenderGraphics(image, *frame);
    } else {
        RenderText(image, blinkOn);
    }
}

uint32_t TextColorRgb(int color) { return kTextPalette[color & 0x0F]; }

uint32_t EgaColorRgb(int value) {
    // bits: 5 r', 4 g', 3 b', 2 R, 1 G, 0 B (primary 0xAA, secondary 0x55)
    const uint32_t r = ((value & 0x04) ? 0xAA : 0) + ((value & 0x20) ? 0x55 : 0);
    const uint32_t g = ((value & 0x02) ? 0xAA : 0) + ((value & 0x10) ? 0x55 : 0);
    const uint32_t b = ((value & 0x01) ? 0xAA : 0) + ((value & 0x08) ? 0x55 : 0);
    return r << 16 | g << 8 | b;
}

bool WritePng(const std::string& path, const Image& image) {
    PngForm form;
    PreparePng(image, form);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool ok = EncodePng(file, image, form);
    // `ok` stands last so that the flush and the error check run even after a failed encode.
    ok = std::fflush(file) == 0 && !std::ferror(file) && ok;
    // fclose comes first in the condition for the same reason: the file is closed on either
    // outcome, and an error on closing counts as a failure.
    return std::fclose(file) == 0 && ok;
}

}  // namespace pc
