// The window's picture: the display's image scaled to 4:3 into the window's pixels, repainting only
// what changed. Plain pixels here; the window hands over its surface.
#pragma once
#include <cstdint>
#include <vector>

#include "render.h"

namespace pc {

// The 4:3 screen at scale 1: the display is shown in a multiple of it where one fits the window.
constexpr int WINDOW_BASE_WIDTH = 640;
constexpr int WINDOW_BASE_HEIGHT = 480;

struct SdlScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// Where the display goes in a window of that many pixels: the largest whole multiple of the base size
// that fits, or (in a smaller window) the largest 4:3 rectangle; centred.
SdlScreenRect SdlScreenPlace(int outputWidth, int outputHeight);

// The target: 32-bit pixels 0xAARRGGBB (alpha set opaque), `pitch` pixels from row to row.
struct PaintTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0;
    int height = 0;
};

class ScreenPainter {
public:
    // Paints the image (nearest pixel) where SdlScreenPlace puts it and returns the parts of the target
    // that changed. Only rows and columns that differ from the image painted last are written, unless
    // `full` (a new or resized target, an exposed window) or the image or target size changed: then
    // all of the target is painted, black around the picture. The image is taken over; `image` gets
    // back an old buffer of the same size to render the next picture into.
    const std::vector<SdlScreenRect>& Paint(Image& image, const PaintTarget& target, bool full);
    // Paints the last image again, all of the target.
    const std::vector<SdlScreenRect>& Repaint(const PaintTarget& target);

private:
    void Layout(const PaintTarget& target);
    void Scale(const PaintTarget& target, int row0, int row1, int column0, int column1);
    void PaintAll(const PaintTarget& target);

    Image shown;
    int targetWidth = -1;
    int targetHeight = -1;
    SdlScreenRect place;
    std::vector<int> sourceColumn;  // per target column of the picture
    std::vector<int> sourceRow;     // per target row of the picture
    std::vector<int> firstColumn;   // per source column and one past: its first target column
    std::vector<int> firstRow;      // per source row and one past: its first target row
    std::vector<SdlScreenRect> changed;
};

}  // namespace pc
