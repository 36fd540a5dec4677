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
    for (int t = n - 1; t >= 0; --t) {
        const int s = static_cast<int>(static_cast<int64_t>(t) * m / n);
        source[t] = s;
        first[s] = t;
    }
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

SdlScreenRect SdlScreenPlace(int outputWidth, int outputHeight) {
    SdlScreenRect place;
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

void ScreenPainter::Layout(const PaintTarget& target) {
    targetWidth = target.width;
    targetHeight = target.height;
    place = SdlScreenPlace(target.width, target.height);
    MapAxis(place.width, shown.width, sourceColumn, firstColumn);
    MapAxis(place.height, shown.height, sourceRow, firstRow);
}

// Target pixels of source rows row0..row1 and columns column0..column1 (inclusive).
void ScreenPainter::Scale(const PaintTarget& target, int row0, int row1, int column0, int column1) {
    const int x0 = firstColumn[column0];
    const int x1 = firstColumn[column1 + 1];
    const int y0 = firstRow[row0];
    const int y1 = firstRow[row1 + 1];
    if (x0 >= x1 || y0 >= y1) return;
    const uint32_t* previous = nullptr;
    for (int y = y0; y < y1; ++y) {
        uint32_t* out = target.pixels + static_cast<std::ptrdiff_t>(place.y + y) * target.pitch + place.x;
        if (previous != nullptr && sourceRow[y] == sourceRow[y - 1]) {
            std::memcpy(out + x0, previous + x0, static_cast<std::size_t>(x1 - x0) * sizeof(uint32_t));
        } else {
            const uint32_t* in =
                shown.pixels.data() + static_cast<std::ptrdiff_t>(sourceRow[y]) * shown.width;
            if (place.width == shown.width * 2) {
                ScaleRowDouble(in + column0, out + x0, column1 - column0 + 1);
            } else {
                for (int x = x0; x < x1; ++x) out[x] = in[sourceColumn[x]] | OPAQUE;
            }
        }
        previous = out;
    }
    changed.push_back({place.x + x0, place.y + y0, x1 - x0, y1 - y0});
}

void ScreenPainter::PaintAll(const PaintTarget& target) {
    changed.clear();
    for (int y = 0; y < target.height; ++y) {
        std::fill_n(target.pixels + static_cast<std::ptrdiff_t>(y) * target.pitch, target.width, OPAQUE);
    }
    if (shown.width > 0 && shown.height > 0) Scale(target, 0, shown.height - 1, 0, shown.width - 1);
    changed.assign(1, {0, 0, target.width, target.height});
}

const std::vector<SdlScreenRect>& ScreenPainter::Paint(Image& image, const PaintTarget& target, bool full) {
    const bool resized = image.width != shown.width || image.height != shown.height ||
                         target.width != targetWidth || target.height != targetHeight;
    std::swap(image, shown);
    if (full || resized) {
        Layout(target);
        PaintAll(target);
        return changed;
    }
    changed.clear();
    // Runs of changed rows, each painted as one rectangle over the columns changed in it.
    const int width = shown.width;
    int runStart = -1;
    int column0 = width;
    int column1 = -1;
    for (int row = 0; row <= shown.height; ++row) {
        int first = -1;
        int last = -1;
        if (row < shown.height) {
            const uint32_t* now = shown.pixels.data() + static_cast<std::ptrdiff_t>(row) * width;
            const uint32_t* before = image.pixels.data() + static_cast<std::ptrdiff_t>(row) * width;
            if (std::memcmp(now, before, static_cast<std::size_t>(width) * sizeof(uint32_t)) != 0) {
                first = 0;
                while (now[first] == before[first]) ++first;
                last = width - 1;
                while (now[last] == before[last]) --last;
            }
        }
        if (first >= 0) {
            if (runStart < 0) runStart = row;
            column0 = std::min(column0, first);
            column1 = std::max(column1, last);
        } else if (runStart >= 0) {
            Scale(target, runStart, row - 1, column0, column1);
            runStart = -1;
            column0 = width;
            column1 = -1;
        }
    }
    return changed;
}

const std::vector<SdlScreenRect>& ScreenPainter::Repaint(const PaintTarget& target) {
    Layout(target);
    PaintAll(target);
    return changed;
}

}  // namespace pc
