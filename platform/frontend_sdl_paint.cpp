/*
 * Scales a picture into 32-bit target pixels by nearest pixel, redoing just the changed parts when
 * it can. Layout works out where the picture sits and builds lookup tables for both axes; Scale
 * depends on those tables, so a new picture or target size has to pass through Layout before
 * anything is drawn. Paint chooses between a full pass and the changed rectangles, while Repaint
 * forces the full pass. Both return a reference to the same member list, which the next call
 * overwrites.
 */
#include "frontend_sdl_paint.h"

#include <algorithm>
#include <cstring>

namespace pc {
namespace {

constexpr uint32_t OPAQUE = 0xFF000000;

// For n target pixels over m source pixels: the source of each target pixel, and per source pixel
// (and one past the last) the first target pixel that shows it.
void MapAxis(int n, int m, std::vector<int>& source, std::vector<int>& first) {
    source.resize(static_cast<std::size_t>(std::max(n, 0)));
    first.assign(static_cast<std::size_t>(m) + 1, n);
    // Counting down leaves the smallest t in first[s]: n = 4 over m = 2 gives the sources 0, 0, 1,
    // 1 and first = 0, 2, 4.
    for (int t = n - 1; t >= 0; --t) {
        // The product is taken in 64 bits, since t * m can exceed an int.
        const int s = static_cast<int>(static_cast<int64_t>(t) * m / n);
        source[t] = s;
        first[s] = t;
    }
    // When shrinking, some source pixels are never sampled and still hold n. They take their
    // successor's value, which makes their range empty: n = 3 over m = 6 gives first = 0, 1, 1, 2,
    // 2, 3, 3, so source pixel 1 covers 1..1, nothing.
    for (int s = m - 1; s >= 0; --s) first[s] = std::min(first[s], first[s + 1]);
}

// The common case of the text screen at scale 2: each source pixel twice.
void ScaleRowDouble(const uint32_t* in, uint32_t* out, int count) {
    for (int i = 0; i < count; ++i) {
        const uint32_t v = in[i] | OPAQUE;
        out[2 * i] = v;
        out[2 * i + 1] = v;
    }
}

}  // namespace

PixelRect SdlScreenPlace(int outputWidth, int outputHeight) {
    PixelRect place;
    // A 1300x1000 window gives min(2, 2) = 2, so 1280x960 at (10, 20). A 600x300 one gives 0 steps
    // and is wider than 4:3, so the height decides: 400x300 at (100, 0).
    const int steps = std::min(outputWidth / WINDOW_BASE_WIDTH, outputHeight / WINDOW_BASE_HEIGHT);
    if (steps >= 1) {
        place.width = WINDOW_BASE_WIDTH * steps;
        place.height = WINDOW_BASE_HEIGHT * steps;
    } else if (outputWidth * 3 > outputHeight * 4) {
        place.height = outputHeight;
        place.width = outputHeight * 4 / 3;
    } else {
        place.width = outputWidth;
        place.height = outputWidth * 3 / 4;
    }
    place.x = (outputWidth - place.width) / 2;
    place.y = (outputHeight - place.height) / 2;
    return place;
}

void ScreenPainter::Layout(const Image& picture, const PaintTarget& target) {
    pictureWidth = picture.width;
    pictureHeight = picture.height;
    targetWidth = target.width;
    targetHeight = target.height;
    place = SdlScreenPlace(target.width, target.height);
    MapAxis(place.width, picture.width, sourceColumn, firstColumn);
    MapAxis(place.height, picture.height, sourceRow, firstRow);
}

// Target pixels of source rows row0..row1 and columns column0..column1 (inclusive).
void ScreenPainter::Scale(const Image& picture, const PaintTarget& target, int row0, int row1, int column0,
                          int column1) {
    const int x0 = firstColumn[column0];
    // The tables' extra last entry makes column1 + 1 valid for the last column too; x1 and y1 are
    // exclusive.
    const int x1 = firstColumn[column1 + 1];
    const int y0 = firstRow[row0];
    const int y1 = firstRow[row1 + 1];
    // In a shrunken picture the changed pixels may have no target pixel, and then no rectangle is
    // reported.
    if (x0 >= x1 || y0 >= y1) return;
    const uint32_t* previous = nullptr;
    for (int y = y0; y < y1; ++y) {
        uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(place.y + y) * target.pitch + place.x;
        // Target rows showing the same source row are copied from the row just written instead of
        // being scaled again.
        if (previous != nullptr && sourceRow[y] == sourceRow[y - 1]) {
            std::memcpy(out + x0, previous + x0, static_cast<std::size_t>(x1 - x0) * sizeof(uint32_t));
        } else {
            const uint32_t* in =
                picture.pixels.data() + static_cast<std::ptrdiff_t>(sourceRow[y]) * picture.width;
            // At exactly double width sourceColumn[x] is x / 2 and x0 is 2 * column0, so the table
            // lookup can be skipped.
            if (place.width == picture.width * 2) {
                ScaleRowDouble(in + column0, out + x0, column1 - column0 + 1);
            } else {
                for (int x = x0; x < x1; ++x) out[x] = in[sourceColumn[x]] | OPAQUE;
            }
        }
        previous = out;
    }
    written.push_back({place.x + x0, place.y + y0, x1 - x0, y1 - y0});
}

void ScreenPainter::PaintAll(const Image& picture, const PaintTarget& target) {
    written.clear();
    for (int y = 0; y < target.height; ++y) {
        std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, target.width, OPAQUE);
    }
    if (picture.width > 0 && picture.height > 0)
        Scale(picture, target, 0, picture.height - 1, 0, picture.width - 1);
    // Replaces the rectangle Scale added, because the black border was written as well.
    written.assign(1, {0, 0, target.width, target.height});
}

const std::vector<PixelRect>& ScreenPainter::Paint(const Image& picture,
                                                   const std::vector<PixelRect>& changed,
                                                   const PaintTarget& target, bool full) {
    // The remembered sizes start at -1, so the first call lands here. Only sizes are compared: a
    // fresh buffer of the same size needs `full`.
    if (full || picture.width != pictureWidth || picture.height != pictureHeight ||
        target.width != targetWidth || target.height != targetHeight) {
        Layout(picture, target);
        PaintAll(picture, target);
        return written;
    }
    written.clear();
    for (const PixelRect& r : changed) {
        // Clipped to the picture, as Scale indexes its tables unchecked: x = -5 with width 10
        // becomes columns 0..4.
        const int column0 = std::max(r.x, 0);
        const int column1 = std::min(r.x + r.width, picture.width) - 1;
        const int row0 = std::max(r.y, 0);
        const int row1 = std::min(r.y + r.height, picture.height) - 1;
        if (column0 <= column1 && row0 <= row1) Scale(picture, target, row0, row1, column0, column1);
    }
    return written;
}

const std::vector<PixelRect>& ScreenPainter::Repaint(const Image& picture, const PaintTarget& target) {
    Layout(picture, target);
    PaintAll(picture, target);
    return written;
}

}  // namespace pc
