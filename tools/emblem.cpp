/*
 * Draws the emblem's outline first, in colour 1, because the two flood fills that follow stop at
 * that colour and would otherwise spread beyond the shape.
 */
#include "emblem.h"

#include "graphics.h"

namespace tools {

void EmblemDraw(int x, int y, int fillLeftX, int fillRightX) {
    pc::setcolor(1);
    pc::setlinestyle(pc::DOTTED_LINE, 0, pc::THICK_WIDTH);
    pc::circle(x, y, 30);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::line(x - 15, y - 20, x - 15, y + 20);
    pc::line(x - 15, y, x + 15, y - 18);
    pc::line(x - 15, y, x + 15, y + 18);
    pc::setfillstyle(pc::SOLID_FILL, 3);
    pc::floodfill(fillLeftX, y, 1);
    pc::floodfill(fillRightX, y, 1);
}

}  // namespace tools
