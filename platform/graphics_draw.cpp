// Graphics adapter: pixels, lines, rectangles, polylines and the current position.
#include <cstdlib>

#include "graphics.h"
#include "graphics_internal.h"

namespace pc {
namespace gfx {

// Bresenham from the first point to the second; pixel i of the line takes bit 15 - i mod 16 of the
// pattern. Thick lines add the neighbours across the major axis.
void DrawLineWith(int x1, int y1, int x2, int y2, uint16_t pattern, int thickness, bool xorMode) {
    State& s = Gs();
    if (!s.ready) return;
    // Clipping is tested per pixel instead of cutting the line short, so the slope and the pattern
    // bits run on as if the hidden part had been drawn.
    const Rect clip = ClipRect();
    const uint8_t c = static_cast<uint8_t>(s.color);
    uint8_t* pixels = Active();
    const int width = s.width;
    auto plot = [&](int x, int y) {
        if (!clip.Contains(x, y)) return;
        uint8_t& p = pixels[y * width + x];
        p = xorMode ? static_cast<uint8_t>(p ^ c) : c;
    };
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    // A 45-degree line counts as x-major. Each step moves along the major axis, so a thick line
    // touches no pixel twice and XOR never cancels within it.
    const bool xMajor = dx >= dy;
    const bool thick = thickness == THICK_WIDTH;
    auto put = [&](int x, int y) {
        plot(x, y);
        if (!thick) return;
        if (xMajor) {
            plot(x, y - 1);
            plot(x, y + 1);
        } else {
            plot(x - 1, y);
            plot(x + 1, y);
        }
    };
    int x = x1;
    int y = y1;
    const int steps = xMajor ? dx : dy;
    // Starting at half the major length centres the minor steps. From (0,0) to (4,2), err starts
    // at 2 and goes 0, -2; y then steps and err returns to 2, giving (0,0), (1,0), (2,1), (3,1),
    // (4,2).
    int err = steps / 2;
    // Both ends are drawn; equal points give one pixel, governed by bit 15.
    for (int i = 0; i <= steps; ++i) {
        if ((pattern >> (15 - (i & 15))) & 1) put(x, y);
        if (xMajor) {
            x += sx;
            err -= dy;
            if (err < 0) {
                y += sy;
                err += dx;
            }
        } else {
            y += sy;
            err -= dx;
            if (err < 0) {
                x += sx;
                err += dy;
            }
        }
    }
}

void DrawLine(int x1, int y1, int x2, int y2) {
    const State& s = Gs();
    // XOR_PUT is the one write mode singled out; other values draw as a plain copy.
    DrawLineWith(x1, y1, x2, y2, s.linePattern, s.thickness, s.writeMode == XOR_PUT);
}

}  // namespace gfx

using gfx::Gs;

// The position is kept relative to the viewport, since line adds the offset later.
void moveto(int x, int y) {
    Gs().cpX = x;
    Gs().cpY = y;
}

void moverel(int dx, int dy) {
    Gs().cpX += dx;
    Gs().cpY += dy;
}

// The position moves to the end point even when nothing is drawn.
void lineto(int x, int y) {
    line(Gs().cpX, Gs().cpY, x, y);
    moveto(x, y);
}

void linerel(int dx, int dy) {
    lineto(Gs().cpX + dx, Gs().cpY + dy);
}

int getx() {
    return Gs().cpX;
}
int gety() {
    return Gs().cpY;
}

// SetPixel stores the byte as given, so the colour is reduced here. The write mode plays no part.
void putpixel(int x, int y, int color) {
    const gfx::State& s = Gs();
    if (!s.ready) return;
    x += s.viewport.left;
    y += s.viewport.top;
    if (gfx::ClipRect().Contains(x, y)) gfx::SetPixel(x, y, static_cast<uint8_t>(gfx::ReduceColor(color)));
}

unsigned getpixel(int x, int y) {
    const gfx::State& s = Gs();
    if (!s.ready) return 0;
    x += s.viewport.left;
    y += s.viewport.top;
    // The limit is the screen, not the clip rectangle, so pixels outside the viewport can still be
    // read.
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    return gfx::GetPixel(x, y);
}

void line(int x1, int y1, int x2, int y2) {
    const gfx::Rect& v = Gs().viewport;
    gfx::DrawLine(x1 + v.left, y1 + v.top, x2 + v.left, y2 + v.top);
}

void rectangle(int left, int top, int right, int bottom) {
    line(left, top, right, top);
    line(left, bottom, right, bottom);
    line(left, top, left, bottom);
    line(right, top, right, bottom);
}

// Expects 2 * numPoints ints as x, y pairs. The figure stays open unless the last point repeats
// the first, and the line pattern restarts at each segment.
void drawpoly(int numPoints, const int* polyPoints) {
    if (polyPoints == nullptr) return;
    for (int i = 0; i + 1 < numPoints; ++i) {
        line(polyPoints[2 * i], polyPoints[2 * i + 1], polyPoints[2 * i + 2], polyPoints[2 * i + 3]);
    }
}

}  // namespace pc
