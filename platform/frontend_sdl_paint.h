// The window's pixels: the display's picture scaled to 4:3 into them, only the parts that changed.
// Plain pixels here; the window hands over its surface.
#pragma once
#include <cstdint>
#include <vector>

#include "render.h"

namespace pc {

// The 4:3 screen at scale 1: the display is shown in a multiple of it where one fits the window.
constexpr int WINDOW_BASE_WIDTH = 640;
constexpr int WINDOW_BASE_HEIGHT = 480;

// Where the display goes in a window of that many pixels: the largest whole multiple of the base size
// that fits, or (in a smaller window) the largest 4:3 rectangle; centred.
PixelRect SdlScreenPlace(int outputWidth, int outputHeight);

// The target: 32-bit pixels 0xAARRGGBB (alpha set opaque), `pitch` pixels from row to row.
struct PaintTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

class ScreenPainter {
public:
    // Paints the parts `changed` of the picture (in picture pixels) where SdlScreenPlace puts it, by
    // nearest pixel, and returns the parts of the target written. All of the target is painted, black
    // around the picture, when `full` (a new or resized target, an exposed window) or the picture's or
    // the target's size changed.
    const std::vector<PixelRect>& Paint(const Image& picture, const std::vector<PixelRect>& changed,
                                        const PaintTarget& target, bool full);
    // Paints the picture again, all of the target.
    const std::vector<PixelRect>& Repaint(const Image& picture, const PaintTarget& target);

private:
    void Layout(const Image& picture, const PaintTarget& target);
    void Scale(const Image& picture, const PaintTarget& target, int row0, int row1, int column0, int column1);
    void PaintAll(const Image& picture, const PaintTarget& target);

    int pictureWidth = -1;
    int pictureHeight = -1;
    int targetWidth = -1;
    int targetHeight = -1;
    PixelRect place;
    std::vector<int> sourceColumn;  // per target column of the picture
    std::vector<int> sourceRow;     // per target row of the picture
    std::vector<int> firstColumn;   // per source column and one past: its first target column
    std::vector<int> firstRow;      // per source row and one past: its first target row
    std::vector<PixelRect> written;
};

}  // namespace pc
