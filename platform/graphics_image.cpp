// Graphics adapter: saving and putting back rectangles of pixels.
// An image is width - 1 and height - 1 as 16-bit little-endian words, then each row as
// (width + 1) / 2 bytes, the left pixel of a pair in the high nibble.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "graphics.h"
#include "graphics_internal.h"

namespace pc {

namespace {

constexpr int HEADER_BYTES = 4;

// An odd width rounds up: 5 pixels take 3 bytes.
int RowBytes(int width) {
    return (width + 1) / 2;
}

}  // namespace

using gfx::Gs;

// Has to agree with the bytes getimage writes. Corners (0,0) and (9,4) give 10 x 5 pixels, so 4 +
// 5 * 5 = 29.
unsigned imagesize(int left, int top, int right, int bottom) {
    const int width = std::abs(right - left) + 1;
    const int height = std::abs(bottom - top) + 1;
    return static_cast<unsigned>(HEADER_BYTES + RowBytes(width) * height);
}

// Pixels outside the screen read as 0.
void getimage(int left, int top, int right, int bottom, void* bitmap) {
    const gfx::State& s = Gs();
    // The buffer's length is not known here; the caller must provide at least imagesize bytes for
    // the same corners.
    if (!s.ready || bitmap == nullptr) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    auto* out = static_cast<uint8_t*>(bitmap);
    // A width of 640 is stored as 639, 0x027F, so the bytes are 7F 02.
    out[0] = static_cast<uint8_t>((width - 1) & 0xFF);
    out[1] = static_cast<uint8_t>(((width - 1) >> 8) & 0xFF);
    out[2] = static_cast<uint8_t>((height - 1) & 0xFF);
    out[3] = static_cast<uint8_t>(((height - 1) >> 8) & 0xFF);
    uint8_t* data = out + HEADER_BYTES;
    // Needed because pixels are ORed in by halves below, and those off the screen are skipped and
    // must stay 0.
    std::fill_n(data, RowBytes(width) * height, uint8_t{0});
    for (int row = 0; row < height; ++row) {
        const int y = top + row + s.viewport.top;
        for (int col = 0; col < width; ++col) {
            const int x = left + col + s.viewport.left;
            if (x < 0 || y < 0 || x >= s.width || y >= s.height) continue;
            const uint8_t p = gfx::GetPixel(x, y);
            // Colours 12 and 3 side by side become the byte C3.
            data[row * RowBytes(width) + col / 2] |= static_cast<uint8_t>((col & 1) != 0 ? p : p << 4);
        }
    }
}

// The size comes from the header alone, so the data behind it must be complete. COPY_PUT and
// unknown operations store the image pixel unchanged.
void putimage(int left, int top, const void* bitmap, int op) {
    const gfx::State& s = Gs();
    if (!s.ready || bitmap == nullptr) return;
    const auto* in = static_cast<const uint8_t*>(bitmap);
    const int width = (in[0] | in[1] << 8) + 1;
    const int height = (in[2] | in[3] << 8) + 1;
    const uint8_t* data = in + HEADER_BYTES;
    const gfx::Rect clip = gfx::ClipRect();
    // Keeps the image within the mode's colours: with maxColor 3, pixel 14 is put as 2.
    const uint8_t mask = static_cast<uint8_t>(s.maxColor);
    for (int row = 0; row < height; ++row) {
        const int y = top + row + s.viewport.top;
        // Skipped rows and columns don't shift the rest, because the data offset is computed from
        // row and col each time.
        if (y < clip.top || y > clip.bottom) continue;
        for (int col = 0; col < width; ++col) {
            const int x = left + col + s.viewport.left;
            if (x < clip.left || x > clip.right) continue;
            const uint8_t pair = data[row * RowBytes(width) + col / 2];
            const uint8_t p = static_cast<uint8_t>(((col & 1) != 0 ? pair : pair >> 4) & mask);
            const uint8_t d = gfx::GetPixel(x, y);
            uint8_t result = p;
            switch (op) {
                case XOR_PUT:
                    // Putting the same image twice at one place restores the background.
                    result = d ^ p;
                    break;
                case OR_PUT:
                    result = d | p;
                    break;
                case AND_PUT:
                    result = d & p;
                    break;
                case NOT_PUT:
                    // The mask drops the high bits set by the inversion: with mask 15, 5 becomes
                    // 10.
                    result = static_cast<uint8_t>(~p & mask);
                    break;
                default:
                    break;
            }
            gfx::SetPixel(x, y, result);
        }
    }
}

}  // namespace pc
