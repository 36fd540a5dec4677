/*
 * Fills the cap, draws its edges over the fill and the label last, so that nothing covers the
 * text. The drawing colour is put back at the end, while the fill and text styles stay as set
 * here.
 */
#include "key_cap.h"

#include <cstring>

#include "video.h"

namespace tools {

void KeyCapDraw(int x, int y, const char* label, const KeyCapStyle& style) {
    const int previous = pc::getcolor();
    // A label of three characters gives 8 * 3 + 11 = 35.
    const int width = 8 * static_cast<int>(std::strlen(label)) + 11;
    const int height = 16 + 21 * altDisplay;
    pc::setfillstyle(pc::SOLID_FILL, 7);
    pc::bar(x, y, x + width, y + height);
    if (style.frameThickness != 0) {
        pc::setlinestyle(pc::SOLID_LINE, 0, style.frameThickness);
        if (style.keptThickness != nullptr) *style.keptThickness = style.frameThickness;
    }
    // Each pass draws one frame a pixel further in; light above and left, dark below and right
    // make the cap look raised.
    for (int i = 0; i < 3; ++i) {
        const int left = x + i;
        const int top = y + i;
        const int right = x + width - i;
        const int bottom = y + height - i;
        pc::setcolor(63);
        pc::line(left, top, right, top);
        pc::line(left, top, left, bottom);
        pc::setcolor(56);
        pc::line(left, bottom, right, bottom);
        pc::line(right, top, right, bottom);
    }
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
    pc::setcolor(style.labelColor);
    VideoDrawText(x + 7, y + 5, label);
    pc::setcolor(previous);
}

}  // namespace tools
