// The animated graphics title every game shows at start-up: the five initials with the words of
// the maker's line, then the emblem, the maker's name and the game's title under a snow that melts.
// A key pressed at any step ends it at once and is read.
#pragma once
#include <array>
#include <cstdint>

namespace tools {

// A: the initials are drawn at their final size at once; B: they zoom in (and the CGA picture
// goes on page 1, the line style is thick before the melt).
enum class TitleVariant : uint8_t { A, B };
// The 1000 ms pause on VGA: none, before the melt or after it.
enum class TitleVgaPause : uint8_t { None, BeforeMelt, AfterMelt };

// What differs between the games (a game's profile holds its record).
struct TitleGame {
    TitleVariant variant = TitleVariant::A;
    bool flushKeyboard = false;  // empty the BIOS keyboard buffer first
    TitleVgaPause vgaPause = TitleVgaPause::BeforeMelt;
    bool wholeSeconds = false;                // the 1000 ms waits as sleep(1)
    const char* title = "";                   // the game's title (code page 866)
    std::array<int, 2> cgaTitleX = {11, 13};  // title in colour 3, then in colour 2
    std::array<int, 2> egaTitleX = {15, 18};  // title in colour 62, then in colour 2
};

constexpr uint16_t TITLE_SEED = 1958;
constexpr int TITLE_SNOW_CGA = 5000;
constexpr int TITLE_SNOW_EGA = 6000;  // EGA and VGA

// The title on the graphics screen initgraph opened (graphDriver: pc::CGA, pc::EGA or pc::VGA;
// the alternate display is read from altDisplay). FontInstallGraphics must be done. Returns with
// the screen still in graphics mode.
void TitleShow(const TitleGame& game, int graphDriver);

// The snow: count pixels of random place and colour on the active page, three draws each (x, y,
// colour); and the melt, which makes the same draws and clears each pixel that still has its
// colour. Both end early, false, when a key is waiting (the key is read). The caller seeds.
bool TitleSnow(int count);
bool TitleMelt(int count);

}  // namespace tools
