// The maker's emblem of the EGA and VGA screens: a dotted thick circle round a letter of three thick
// lines, its two inner parts filled.
#pragma once

namespace tools {

// The emblem round (x, y) in colour 1; the fills in colour 3 start at (fillLeftX, y) and (fillRightX, y).
void EmblemDraw(int x, int y, int fillLeftX, int fillRightX);

}  // namespace tools
