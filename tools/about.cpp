/*
 * Runs a program's closing screen and then hands back the text mode and the fonts. AboutExitPath
 * chooses the graphics screen, the advert of the alternate display or, on CGA without one,
 * neither. AboutShow sets the mode, resets the state, draws the picture once and animates it until
 * a key waits. Everything that moves is kept in the global aboutState, so AboutInitSteps has to
 * run before AboutDraw.
 */
#include "about.h"

#include <cmath>
#include <numbers>
#include <string>

#include "emblem.h"
#include "font.h"
#include "graph_mode.h"
#include "graphics.h"
#include "pc.h"
#include "video.h"

namespace tools {

namespace {

// Mode 1 whatever the driver, the VGA aspect 7750.
constexpr GraphModeRule ABOUT_MODES{.cga = pc::CGAC1};

constexpr std::string_view MARQUEE_TEXT =
    "СПАСИБО ЗА ИГРУ!   ДЕЛОВЫЕ ИГРЫ - УЧЕБНЫЕ ИГРЫ ПО ЭКОНОМИКЕ И УПРАВЛЕНИЮ ФИРМОЙ.   "
    "ДО НОВОЙ ВСТРЕЧИ!";
constexpr const char* CONTACT_LINE = "Учебный комплект";
constexpr std::array<const char*, 2> PHONE_LINES = {"Девять деловых игр", "и тест знаний"};

constexpr double BOUNCE_ANGLE_DEGREES = 50.0;
constexpr std::array<int, ABOUT_POINTS> START_X = {150, 220, 262, 180, 98, 0, 0};
constexpr std::array<int, ABOUT_POINTS> START_Y = {210, 110, 200, 160, 120, 83, 237};

constexpr int MARQUEE_Y = 8;
constexpr int MARQUEE_LEFT = 80;
constexpr int MARQUEE_CELL = 46;
constexpr int MARQUEE_SIZE = 5;

// Our own pace of the animation, which has none: a frame every 90 ms.
constexpr unsigned FRAME_MS = 90;

int TextColor() {
    return ABOUT_COLORS[aboutState.textColorIndex];
}

// Corners share coordinates: the star uses two x and five y values, the diamond three x and three
// y, and y[3] serves both. A change of y[3] moves one corner of the star and two of the diamond.
void DrawFigure(const std::array<int, ABOUT_POINTS>& x, const std::array<int, ABOUT_POINTS>& y, int color) {
    pc::setcolor(color);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    // The star.
    pc::line(x[0], y[0], x[0], y[1]);
    pc::line(x[0], y[1], x[1], y[2]);
    pc::line(x[1], y[2], x[0], y[3]);
    pc::line(x[0], y[3], x[1], y[4]);
    pc::line(x[1], y[4], x[0], y[0]);
    // The diamond.
    pc::line(x[2], y[3], x[3], y[5]);
    pc::line(x[3], y[5], x[4], y[3]);
    pc::line(x[4], y[3], x[3], y[6]);
    pc::line(x[3], y[6], x[2], y[3]);
}

void DrawMarquee() {
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, MARQUEE_SIZE);
    pc::setfillstyle(pc::SOLID_FILL, 0);
    const int glyph = 8 * MARQUEE_SIZE;
    for (int i = 0; i < ABOUT_MARQUEE_CELLS; ++i) {
        const int left = MARQUEE_LEFT + MARQUEE_CELL * i;
        // Cleared even when no letter follows, because the previous frame's letter is still there.
        pc::bar(left, MARQUEE_Y, left + glyph - 1, MARQUEE_Y + glyph - 1);
        // The text comes in at the right-hand cell and leaves at the left-hand one.
        const int index = aboutState.marqueePos + i - ABOUT_MARQUEE_CELLS;
        // At position 1 only cell 12 has a letter, index 0; at length + 12 only cell 0 has one,
        // the last.
        if (index < 0 || index >= aboutMarqueeLength) continue;
        const char cell[2] = {AboutMarquee[index], '\0'};
        pc::setcolor(ABOUT_ADVERT_COLORS[aboutState.advertColorIndex]);
        pc::outtextxy(left, MARQUEE_Y, cell);
    }
    if (++aboutState.marqueePos == aboutMarqueeLength + ABOUT_MARQUEE_CELLS) {
        aboutState.marqueePos = 0;
        aboutState.advertColorIndex = (aboutState.advertColorIndex + 1) % ABOUT_ADVERT_COLORS.size();
    }
}

// One coordinate of a point by one step: towards low while dir is 1, else towards high; at an
// edge the direction turns instead of the step.
void MoveAlong(int& v, int& dir, int step, int low, int high) {
    // A value that starts inside stays within low to high - 1. For x, with step 1 and limits 6 and
    // 635, 633 still moves to 634, while 634 only turns.
    if (dir == 1) {
        if (v < low + step) {
            dir = 0;
        } else {
            v -= step;
        }
    } else if (v > high - step - 1) {
        dir = 1;
    } else {
        v += step;
    }
}

}  // namespace

const char* const AboutMarquee = MARQUEE_TEXT.data();
const int aboutMarqueeLength = static_cast<int>(MARQUEE_TEXT.size());

AboutState aboutState;

void AboutInitSteps() {
    aboutState = AboutState{};
    aboutState.xStep = 1;
    // The tangent of 50 degrees is about 1.19 and is cut to 1, so both steps are one pixel.
    aboutState.yStep =
        static_cast<int>(aboutState.xStep * std::tan(BOUNCE_ANGLE_DEGREES * std::numbers::pi / 180.0));
    aboutState.x = START_X;
    aboutState.y = START_Y;
    aboutState.xDir.fill(1);
    aboutState.yDir.fill(1);
}

void AboutRedrawFrame() {
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    pc::setcolor(ABOUT_COLORS[aboutState.frameColorIndex]);
    pc::rectangle(5, 55, 636, 322);
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
    pc::setcolor(TextColor());
    const std::string firm(ABOUT_FIRM_LINE);
    pc::outtextxy(30, 330, firm.c_str());
    pc::outtextxy(280, 330, CONTACT_LINE);
    pc::outtextxy(440, 330, PHONE_LINES[0]);
    pc::outtextxy(440, 341, PHONE_LINES[1]);
}

void AboutDraw() {
    // The picture is built on page 1 before that page is shown. Page 1 stays active, so the
    // animation then draws straight onto the visible page.
    pc::setactivepage(1);
    DrawFigure(aboutState.x, aboutState.y, TextColor());
    EmblemDraw(35, 25, 16, 24);
    AboutRedrawFrame();
    pc::setvisualpage(1);
}

// Mind the order of the arguments: yDir comes before xDir, and swapped ones would compile
// unnoticed.
void AboutMovePoint(int& x, int& y, int& yDir, int& xDir) {
    MoveAlong(x, xDir, aboutState.xStep, ABOUT_LEFT_LIMIT, ABOUT_RIGHT);
    MoveAlong(y, yDir, aboutState.yStep, ABOUT_TOP_LIMIT, ABOUT_BOTTOM);
}

void AboutAnimateFrame() {
    AboutState& s = aboutState;
    // With rand giving 0 to 32767, x is 6 to 634 and y is 56 to 321, inside the frame.
    const int x = 629 * pc::rand() / 32768 + 6;
    const int y = 266 * pc::rand() / 32768 + 56;
    const int c = (pc::getmaxcolor() + 1) * pc::rand() / 32768;
    pc::putpixel(x, y, c);

    DrawMarquee();

    if (++s.frameCount == ABOUT_COLOR_FRAMES) {
        s.frameCount = 0;
        s.textColorIndex = (s.textColorIndex + 1) % ABOUT_COLORS.size();
        s.frameColorIndex = (s.frameColorIndex + 1) % ABOUT_COLORS.size();
        AboutRedrawFrame();
    }

    const auto oldX = s.x;
    const auto oldY = s.y;
    // Mends the gaps that the last frame's erasing in colour 0 cut where the old and new lines
    // crossed, and brings in a new colour.
    DrawFigure(s.x, s.y, TextColor());
    for (int k = 0; k < ABOUT_POINTS; ++k) AboutMovePoint(s.x[k], s.y[k], s.yDir[k], s.xDir[k]);
    DrawFigure(s.x, s.y, TextColor());
    DrawFigure(oldX, oldY, 0);
}

void AboutAnimate() {
    while (pc::kbhit() == 0) {
        AboutAnimateFrame();
        // A second look, so that a key pressed during the frame ends the loop without the delay.
        // The key stays unread for AboutShow.
        if (pc::kbhit() != 0) break;
        pc::delay(FRAME_MS);
    }
}

void AboutShow(int graphDriver) {
    pc::srand(static_cast<uint32_t>(pc::time()));
    GraphModeSet(ABOUT_MODES, graphDriver);
    FontInstallGraphics();
    AboutInitSteps();
    AboutDraw();
    AboutAnimate();
    pc::bioskey(0);
    pc::closegraph();
    FontLoadCyrillic();
}

void AboutExitPath(int graphDriver, AboutExitOrder order) {
    const auto clear = [] {
        pc::textattr(7);
        pc::clrscr();
    };
    if (order == AboutExitOrder::ClearFirst) clear();
    if (graphDriver != pc::CGA && altDisplay == 0) {
        FontInstallGraphics();
        AboutShow(graphDriver);
        FontLoadCyrillic();
    }
    // Cleared before the advert, which would otherwise be drawn after a screen still holding old
    // text.
    if (order == AboutExitOrder::ScreenFirst) clear();
    if (altDisplay != 0) VideoShowAdvert();
    FontRestore();
}

}  // namespace tools
