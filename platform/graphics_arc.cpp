// Graphics adapter: circles, arcs, ellipses, sectors and pie slices.
// Angles are whole degrees counter-clockwise from three o'clock. Circle, arc and pieslice take one
// radius and derive the vertical one from the aspect ratio; ellipse, fillellipse and sector take both
// radii in pixels as given. Outlines use the current colour and thickness, never the line style.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

#include "graphics.h"
#include "graphics_internal.h"

namespace pc {
namespace gfx {

namespace {

// A point of the first quadrant (y up); flat: on the part where x steps (thick outlines widen it
// vertically there, horizontally elsewhere).
struct QuadrantPoint {
    int x;
    int y;
    bool flat;
};

// Midpoint ellipse, in integers scaled by 4.
const std::vector<QuadrantPoint>& QuadrantPoints(int a, int b) {
    static std::vector<QuadrantPoint> points;
    points.clear();
    if (a == 0 || b == 0) {
        for (int x = 0; x <= a; ++x) points.push_back({x, 0, true});
        for (int y = 1; y <= b; ++y) points.push_back({0, y, false});
        return points;
    }
    const int64_t a2 = static_cast<int64_t>(a) * a;
    const int64_t b2 = static_cast<int64_t>(b) * b;
    int64_t x = 0;
    int64_t y = b;
    int64_t dx = 0;
    int64_t dy = 2 * a2 * y;
    int64_t d = 4 * b2 - 4 * a2 * b + a2;
    while (dx < dy) {
        points.push_back({static_cast<int>(x), static_cast<int>(y), true});
        ++x;
        dx += 2 * b2;
        if (d < 0) {
            d += 4 * (dx + b2);
        } else {
            --y;
            dy -= 2 * a2;
            d += 4 * (dx - dy + b2);
        }
    }
    d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
    while (y >= 0) {
        points.push_back({static_cast<int>(x), static_cast<int>(y), false});
        --y;
        dy -= 2 * a2;
        if (d > 0) {
            d += 4 * (a2 - dy);
        } else {
            ++x;
            dx += 2 * b2;
            d += 4 * (dx - dy + a2);
        }
    }
    return points;
}

struct AngleRange {
    int start;  // 0..359
    int end;    // start..start + 360
    bool Full() const { return end - start >= 360; }
    bool Contains(double angle) const {
        return (angle >= start && angle <= end) || (angle + 360 >= start && angle + 360 <= end);
    }
};

AngleRange Normalize(int start, int end) {
    const int s = ((start % 360) + 360) % 360;
    int e = end - (start - s);
    while (e < s) e += 360;
    if (e - s > 360) e = s + 360;
    return {s, e};
}

// The parametric angle of a point (y up) on an ellipse of radii a and b, in degrees 0..360.
double PointAngle(int x, int y, int a, int b) {
    double angle =
        std::atan2(static_cast<double>(y) * std::max(a, 1), static_cast<double>(x) * std::max(b, 1)) * 180.0 /
        std::numbers::pi;
    if (angle < 0) angle += 360.0;
    return angle;
}

int AspectRadius(int radius) {
    const State& s = Gs();
    return static_cast<int>((static_cast<int64_t>(radius) * s.xAspect + s.yAspect / 2) / s.yAspect);
}

constexpr std::array<std::pair<int, int>, 4> MIRRORS = {{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

// The outline from start to end around (cx, cy), absolute coordinates.
void DrawArc(int cx, int cy, AngleRange range, int a, int b) {
    State& s = Gs();
    if (!s.ready || a < 0 || b < 0) return;
    const Rect clip = ClipRect();
    const uint8_t c = static_cast<uint8_t>(s.color);
    const bool thick = s.thickness == THICK_WIDTH;
    auto plot = [&](int x, int y) {
        if (clip.Contains(x, y)) SetPixel(x, y, c);
    };
    for (const QuadrantPoint& p : QuadrantPoints(a, b)) {
        for (const auto& [mx, my] : MIRRORS) {
            const int x = p.x * mx;
            const int y = p.y * my;
            if (!range.Full() && !range.Contains(PointAngle(x, y, a, b))) continue;
            const int sx = cx + x;
            const int sy = cy - y;
            plot(sx, sy);
            if (!thick) continue;
            if (p.flat) {
                plot(sx, sy - 1);
                plot(sx, sy + 1);
            } else {
                plot(sx - 1, sy);
                plot(sx + 1, sy);
            }
        }
    }
}

// The inside of the ellipse within the angle range, in the fill pattern; rows reach the outline.
void FillArea(int cx, int cy, AngleRange range, int a, int b) {
    if (!Gs().ready || a < 0 || b < 0) return;
    std::vector<int> reach(static_cast<size_t>(b) + 1, 0);
    for (const QuadrantPoint& p : QuadrantPoints(a, b)) reach[p.y] = std::max(reach[p.y], p.x);
    for (int y = -b; y <= b; ++y) {
        const int r = reach[std::abs(y)];
        if (range.Full()) {
            FillSpan(cy - y, cx - r, cx + r);
            continue;
        }
        int runStart = 0;
        bool inRun = false;
        for (int x = -r; x <= r + 1; ++x) {
            const bool inside = x <= r && ((x == 0 && y == 0) || range.Contains(PointAngle(x, y, a, b)));
            if (inside && !inRun) runStart = x;
            if (!inside && inRun) FillSpan(cy - y, cx + runStart, cx + x - 1);
            inRun = inside;
        }
    }
}

void ArcEnd(int angle, int a, int b, int& x, int& y) {
    const double t = angle * std::numbers::pi / 180.0;
    x = static_cast<int>(std::lround(a * std::cos(t)));
    y = -static_cast<int>(std::lround(b * std::sin(t)));
}

void DrawSector(int x, int y, int startAngle, int endAngle, int a, int b) {
    const State& s = Gs();
    if (!s.ready) return;
    const int cx = x + s.viewport.left;
    const int cy = y + s.viewport.top;
    const AngleRange range = Normalize(startAngle, endAngle);
    FillArea(cx, cy, range, a, b);
    DrawArc(cx, cy, range, a, b);
    int ex = 0;
    int ey = 0;
    ArcEnd(startAngle, a, b, ex, ey);
    DrawLineWith(cx, cy, cx + ex, cy + ey, 0xFFFF, s.thickness, false);
    ArcEnd(endAngle, a, b, ex, ey);
    DrawLineWith(cx, cy, cx + ex, cy + ey, 0xFFFF, s.thickness, false);
}

}  // namespace

}  // namespace gfx

using gfx::Gs;

void circle(int x, int y, int radius) {
    arc(x, y, 0, 360, radius);
}

void arc(int x, int y, int startAngle, int endAngle, int radius) {
    ellipse(x, y, startAngle, endAngle, radius, gfx::AspectRadius(radius));
}

void pieslice(int x, int y, int startAngle, int endAngle, int radius) {
    gfx::DrawSector(x, y, startAngle, endAngle, radius, gfx::AspectRadius(radius));
}

void ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
    const gfx::Rect& v = Gs().viewport;
    gfx::DrawArc(x + v.left, y + v.top, gfx::Normalize(startAngle, endAngle), xRadius, yRadius);
}

void fillellipse(int x, int y, int xRadius, int yRadius) {
    const gfx::Rect& v = Gs().viewport;
    const gfx::AngleRange full{0, 360};
    gfx::FillArea(x + v.left, y + v.top, full, xRadius, yRadius);
    gfx::DrawArc(x + v.left, y + v.top, full, xRadius, yRadius);
}

void sector(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius) {
    gfx::DrawSector(x, y, startAngle, endAngle, xRadius, yRadius);
}

}  // namespace pc
