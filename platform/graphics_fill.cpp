// Graphics adapter: fill patterns, bars, filled polygons and flood fill.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "graphics.h"
#include "graphics_internal.h"

namespace pc {
namespace gfx {

namespace {

// The twelve standard 8x8 patterns, one byte per row, bit 7 the leftmost pixel.
constexpr std::array<std::array<uint8_t, 8>, 12> FILL_PATTERNS = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // slashes
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // backslashes
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // light backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
}};

struct Span {
    int y;
    int x1;
    int x2;
};

}  // namespace

// Pattern bits are aligned to the screen: row y & 7, bit 7 - (x & 7). Clear bits take colour 0.
void FillSpan(int y, int x1, int x2) {
    const State& s = Gs();
    const Rect clip = ClipRect();
    if (y < clip.top || y > clip.bottom) return;
    x1 = std::max(x1, clip.left);
    x2 = std::min(x2, clip.right);
    if (x1 > x2) return;
    uint8_t* row = Active() + y * s.width;
    const uint8_t bits = s.fillBits[y & 7];
    const uint8_t c = static_cast<uint8_t>(s.fillColor);
    if (bits == 0xFF || bits == 0) {
        std::fill(row + x1, row + x2 + 1, bits != 0 ? c : uint8_t{0});
        return;
    }
    for (int x = x1; x <= x2; ++x) row[x] = ((bits >> (7 - (x & 7))) & 1) != 0 ? c : 0;
}

}  // namespace gfx

using gfx::Gs;

void setfillstyle(int pattern, int color) {
    gfx::State& s = Gs();
    if (pattern < EMPTY_FILL || pattern > USER_FILL) {
        s.result = grError;
        return;
    }
    s.fillStyle = pattern;
    s.fillColor = gfx::ReduceColor(color);
    s.fillBits = pattern == USER_FILL ? s.userFill : gfx::FILL_PATTERNS[pattern];
}

void setfillpattern(const char* userPattern, int color) {
    if (userPattern == nullptr) return;
    gfx::State& s = Gs();
    for (int i = 0; i < 8; ++i) s.userFill[i] = static_cast<uint8_t>(userPattern[i]);
    setfillstyle(USER_FILL, color);
}

void bar(int left, int top, int right, int bottom) {
    const gfx::State& s = Gs();
    if (!s.ready) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    for (int y = top; y <= bottom; ++y) {
        gfx::FillSpan(y + s.viewport.top, left + s.viewport.left, right + s.viewport.left);
    }
}

void bar3d(int left, int top, int right, int bottom, int depth, int topFlag) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    bar(left, top, right, bottom);
    rectangle(left, top, right, bottom);
    if (depth == 0) return;
    if (topFlag != 0) {
        line(left, top, left + depth, top - depth);
        line(left + depth, top - depth, right + depth, top - depth);
    }
    line(right, top, right + depth, top - depth);
    line(right + depth, top - depth, right + depth, bottom - depth);
    line(right, bottom, right + depth, bottom - depth);
}

// Scan lines through the pixel rows; an edge covers the rows from its upper end up to, not including,
// its lower end; the pixels from ceil(x) of one crossing to floor(x) of the next are filled. Then the
// outline in the current line style closes the polygon.
void fillpoly(int numPoints, const int* polyPoints) {
    const gfx::State& s = Gs();
    if (!s.ready || polyPoints == nullptr || numPoints < 2) return;
    const int ox = s.viewport.left;
    const int oy = s.viewport.top;
    int yMin = polyPoints[1];
    int yMax = polyPoints[1];
    for (int i = 1; i < numPoints; ++i) {
        yMin = std::min(yMin, polyPoints[2 * i + 1]);
        yMax = std::max(yMax, polyPoints[2 * i + 1]);
    }
    const gfx::Rect clip = gfx::ClipRect();
    yMin = std::max(yMin, clip.top - oy);
    yMax = std::min(yMax, clip.bottom - oy);
    std::vector<double> crossings;
    for (int y = yMin; y <= yMax; ++y) {
        crossings.clear();
        for (int i = 0; i < numPoints; ++i) {
            const int j = (i + 1) % numPoints;
            int xa = polyPoints[2 * i];
            int ya = polyPoints[2 * i + 1];
            int xb = polyPoints[2 * j];
            int yb = polyPoints[2 * j + 1];
            if (ya == yb) continue;
            if (ya > yb) {
                std::swap(xa, xb);
                std::swap(ya, yb);
            }
            if (y < ya || y >= yb) continue;
            crossings.push_back(xa + static_cast<double>(xb - xa) * (y - ya) / (yb - ya));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            const int x1 = static_cast<int>(std::ceil(crossings[k]));
            const int x2 = static_cast<int>(std::floor(crossings[k + 1]));
            gfx::FillSpan(y + oy, x1 + ox, x2 + ox);
        }
    }
    drawpoly(numPoints, polyPoints);
    const int last = 2 * (numPoints - 1);
    if (polyPoints[last] != polyPoints[0] || polyPoints[last + 1] != polyPoints[1]) {
        line(polyPoints[last], polyPoints[last + 1], polyPoints[0], polyPoints[1]);
    }
}

// The region is the 4-connected set of pixels around the seed that are not the border colour, within
// the clip rectangle; it is found first and then painted with the fill pattern.
void floodfill(int x, int y, int border) {
    const gfx::State& s = Gs();
    if (!s.ready) return;
    x += s.viewport.left;
    y += s.viewport.top;
    const gfx::Rect clip = gfx::ClipRect();
    const uint8_t b = static_cast<uint8_t>(gfx::ReduceColor(border));
    if (!clip.Contains(x, y) || gfx::GetPixel(x, y) == b) return;
    static std::vector<uint8_t> mark;
    static std::vector<gfx::Span> spans;
    static std::vector<std::pair<int, int>> seeds;
    const int width = s.width;
    mark.assign(static_cast<size_t>(width) * s.height, 0);
    spans.clear();
    seeds.clear();
    const uint8_t* pixels = gfx::Active();
    auto open = [&](int px, int py) { return mark[py * width + px] == 0 && pixels[py * width + px] != b; };
    seeds.emplace_back(x, y);
    while (!seeds.empty()) {
        const auto [sx, sy] = seeds.back();
        seeds.pop_back();
        if (!open(sx, sy)) continue;
        int x1 = sx;
        int x2 = sx;
        while (x1 > clip.left && open(x1 - 1, sy)) --x1;
        while (x2 < clip.right && open(x2 + 1, sy)) ++x2;
        std::fill(mark.begin() + sy * width + x1, mark.begin() + sy * width + x2 + 1, uint8_t{1});
        spans.push_back({sy, x1, x2});
        for (const int ny : {sy - 1, sy + 1}) {
            if (ny < clip.top || ny > clip.bottom) continue;
            bool inRun = false;
            for (int nx = x1; nx <= x2; ++nx) {
                const bool o = open(nx, ny);
                if (o && !inRun) seeds.emplace_back(nx, ny);
                inRun = o;
            }
        }
    }
    for (const gfx::Span& span : spans) gfx::FillSpan(span.y, span.x1, span.x2);
}

}  // namespace pc
