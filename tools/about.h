// The exit screen: the maker's animated graphics screen shown last before a game ends, with the
// firm line, an emblem, a scrolling advert, a bouncing figure and random pixels, until a key.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace tools {

// The maker's firm line, also on the alternate display's advert box.
inline constexpr std::string_view ABOUT_FIRM_LINE = "***  фирма  < ТАЛЕМ >  ***";

// Frame edges and the animation's constants.
constexpr int ABOUT_RIGHT = 635;
constexpr int ABOUT_BOTTOM = 320;
constexpr int ABOUT_LEFT_LIMIT = 6;
constexpr int ABOUT_TOP_LIMIT = 56;
constexpr int ABOUT_POINTS = 7;
constexpr int ABOUT_MARQUEE_CELLS = 13;
constexpr int ABOUT_COLOR_FRAMES = 175;  // frames between two colour pairs
constexpr std::array<int, 15> ABOUT_COLORS = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1};
constexpr std::array<int, 8> ABOUT_ADVERT_COLORS = {5, 58, 60, 61, 62, 2, 57, 4};

// The scrolling advert text (code page 866) and its length.
extern const char* const AboutMarquee;
extern const int aboutMarqueeLength;

// The animation's state.
struct AboutState {
    int xStep = 1;
    int yStep = 1;
    std::array<int, ABOUT_POINTS> x{};
    std::array<int, ABOUT_POINTS> y{};
    std::array<int, ABOUT_POINTS> xDir{};  // 1: moving left, 0: right
    std::array<int, ABOUT_POINTS> yDir{};  // 1: moving up, 0: down
    int frameColorIndex = 14;              // into ABOUT_COLORS
    int textColorIndex = 0;
    int advertColorIndex = 0;  // into ABOUT_ADVERT_COLORS
    int marqueePos = 0;        // passes since the advert began
    int frameCount = 0;        // frames since the last colour pair
};
extern AboutState aboutState;

// The whole screen: seeds the generator from the time, graphics mode 1 (graphDriver pc::EGA or
// pc::VGA; on VGA the x aspect 7750), draws and animates until a key, reads the key, closes graphics
// and loads the Cyrillic font.
void AboutShow(int graphDriver);
// Steps of the bounce and the start state of the figure, the colours and the advert.
void AboutInitSteps();
// The figure, the emblem, the frame and the texts on page 1, which is then shown.
void AboutDraw();
// Frames until a key is waiting.
void AboutAnimate();
// One frame: a random pixel, the advert, the colour pair every 175 frames, the figure's move.
void AboutAnimateFrame();
// The frame and the texts in the current colour pair.
void AboutRedrawFrame();
// Moves a point by one step, turning at the edges of the frame.
void AboutMovePoint(int& x, int& y, int& yDir, int& xDir);

// The end of a game's exit path: on EGA and VGA the exit screen, on the alternate display the
// advert box, then the adapter's fonts back. The text colours 7 on 0 and the clear come first, or
// after the exit screen (ScreenFirst).
enum class AboutExitOrder : uint8_t { ClearFirst, ScreenFirst };
void AboutExitPath(int graphDriver, AboutExitOrder order = AboutExitOrder::ClearFirst);

}  // namespace tools
