// The graphics adapter in the manner of the BGI library: paged frame buffers of palette indices,
// the drawing state and the primitives the programs call. Coordinates are relative to the viewport.
#pragma once
#include <cstdint>

#include "graphics_colors.h"

namespace pc {

// Drivers and modes.
constexpr int DETECT = 0, CGA = 1, EGA = 3, VGA = 9;
constexpr int CGAC0 = 0, CGAC1 = 1, CGAC2 = 2, CGAC3 = 3, CGAHI = 4;
constexpr int EGALO = 0, EGAHI = 1;
constexpr int VGALO = 0, VGAMED = 1, VGAHI = 2;

// Results of graphresult.
constexpr int grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grInvalidDriver = -4, grFontNotFound = -8,
              grInvalidMode = -10, grError = -11, grInvalidFont = -13;

// Line styles, thickness, write modes.
constexpr int SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4;
constexpr int NORM_WIDTH = 1, THICK_WIDTH = 3;
constexpr int COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4;

// Fill patterns.
constexpr int EMPTY_FILL = 0, SOLID_FILL = 1, LINE_FILL = 2, LTSLASH_FILL = 3, SLASH_FILL = 4,
              BKSLASH_FILL = 5, LTBKSLASH_FILL = 6, HATCH_FILL = 7, XHATCH_FILL = 8, INTERLEAVE_FILL = 9,
              WIDE_DOT_FILL = 10, CLOSE_DOT_FILL = 11, USER_FILL = 12;

// Text.
constexpr int DEFAULT_FONT = 0;
constexpr int HORIZ_DIR = 0, VERT_DIR = 1;
constexpr int LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2;
constexpr int BOTTOM_TEXT = 0, TOP_TEXT = 2;

// Drivers linked into the program; registerbgidriver accepts them and returns the driver number.
void EGAVGA_driver();
void CGA_driver();
int registerbgidriver(void (*driver)());

// Modes and pages.
void initgraph(int* graphDriver, int* graphMode, const char* pathToDriver);
int graphresult();
void setgraphmode(int mode);
int getgraphmode();
void restorecrtmode();
void closegraph();
int getmaxx();
int getmaxy();
int getmaxcolor();
void getaspectratio(int* xAspect, int* yAspect);
void setaspectratio(int xAspect, int yAspect);
void setactivepage(int page);
void setvisualpage(int page);

// Drawing state.
void setcolor(int color);
int getcolor();
void setbkcolor(int color);
int getbkcolor();
void setpalette(int colorNumber, int color);
void setlinestyle(int lineStyle, unsigned userPattern, int thickness);
void setwritemode(int mode);
void setfillstyle(int pattern, int color);
void setfillpattern(const char* userPattern, int color);
void setviewport(int left, int top, int right, int bottom, int clip);
void clearviewport();
void cleardevice();

// Current position.
void moveto(int x, int y);
void moverel(int dx, int dy);
void lineto(int x, int y);
void linerel(int dx, int dy);
int getx();
int gety();

// Primitives.
void putpixel(int x, int y, int color);
unsigned getpixel(int x, int y);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
void drawpoly(int numPoints, const int* polyPoints);
void fillpoly(int numPoints, const int* polyPoints);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int topFlag);
void circle(int x, int y, int radius);
void arc(int x, int y, int startAngle, int endAngle, int radius);
void pieslice(int x, int y, int startAngle, int endAngle, int radius);
void ellipse(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void fillellipse(int x, int y, int xRadius, int yRadius);
void sector(int x, int y, int startAngle, int endAngle, int xRadius, int yRadius);
void floodfill(int x, int y, int border);

// Text in the 8x8 font: glyphs 0-127 from the ROM, 128-255 from the table at vector 1Fh.
void settextstyle(int font, int direction, int charSize);
void settextjustify(int horizontal, int vertical);
void outtext(const char* text);
void outtextxy(int x, int y, const char* text);
int textwidth(const char* text);
int textheight(const char* text);

// Images: a header of width - 1 and height - 1 (16 bits each), then rows of two pixels per byte.
unsigned imagesize(int left, int top, int right, int bottom);
void getimage(int left, int top, int right, int bottom, void* bitmap);
void putimage(int left, int top, const void* bitmap, int op);

// Pixels of a page (width x height palette indices; tests), nullptr before initgraph.
const uint8_t* GraphicsPage(int page);
// Back to the state before initgraph (tests).
void GraphicsResetForTest();

}  // namespace pc
