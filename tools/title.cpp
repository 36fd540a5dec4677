#include "title.h"

#include <algorithm>
#include <vector>

#include "emblem.h"
#include "graphics.h"
#include "pc.h"
#include "video.h"

namespace tools {

namespace {

// The initials of the maker's name and the three words of the maker's line beside them.
constexpr std::array<const char*, 5> INITIALS = {"Т", "А", "Л", "Е", "М"};
constexpr std::array<const char*, 3> MAKER_WORDS = {"УЧИМСЯ", "УПРАВЛЯТЬ", "ИГРАЯ"};
constexpr const char* MAKER_NAME = "ТАЛЕМ";
constexpr const char* BUSINESS_GAME = " ДЕЛОВАЯ ИГРА";
constexpr const char* RIGHTS_LINE = "Учебный комплект деловых игр";

// Our own pace of the loops that have none: the snow and the melt take about a second, a zoom
// step of an initial a moment.
constexpr int SNOW_PACE_STEPS = 100;
constexpr unsigned SNOW_PACE_MS = 10;
constexpr unsigned ZOOM_PACE_MS = 25;

constexpr unsigned PAUSE_MS = 1000;

// The emblem of the EGA and VGA picture is kept as an image of this box.
constexpr int EMBLEM_LEFT = 28, EMBLEM_TOP = 18, EMBLEM_RIGHT = 92, EMBLEM_BOTTOM = 82;
constexpr int SLIDE_STEPS = 20;
constexpr int SLIDE_X = 577, SLIDE_Y = 289, SLIDE_DX = -27, SLIDE_DY = -13;

// The key rule: a waiting key is read and ends the title.
bool KeyCut() {
    if (pc::bioskey(1) == 0) return false;
    pc::bioskey(0);
    return true;
}

void Text(int size, int color, int x, int y, const char* text) {
    pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, size);
    pc::setcolor(color);
    pc::outtextxy(x, y, text);
}

// A pause of the title; false when a key ended it before.
bool Wait(const TitleGame& game, unsigned milliseconds) {
    if (KeyCut()) return false;
    if (game.wholeSeconds && milliseconds == PAUSE_MS) {
        pc::sleep(1);
    } else {
        pc::delay(milliseconds);
    }
    return true;
}

// Snow and melt: n random pixels, x, y and colour drawn in this order.
template <typename Pixel>
bool RandomPixels(int count, Pixel pixel) {
    const int width = pc::getmaxx() + 1;
    const int height = pc::getmaxy() + 1;
    const int colors = pc::getmaxcolor() + 1;
    const int pace = std::max(1, count / SNOW_PACE_STEPS);
    for (int i = 0; i < count; ++i) {
        if (KeyCut()) return false;
        const int x = (width - 1) * pc::rand() / 32768 + 1;
        const int y = (height - 1) * pc::rand() / 32768 + 1;
        const int c = colors * pc::rand() / 32768;
        pixel(x, y, c);
        if ((i + 1) % pace == 0) {
            if (KeyCut()) return false;
            pc::delay(SNOW_PACE_MS);
        }
    }
    return true;
}

// The picture the melt uncovers: three thick frames, the maker's name, the dashes under it, the
// words of the business game, the game's title and the rights line, each text twice in two colours.
struct TextPlace {
    int size, color, x, y;
};
struct Frame {
    int color, x1, y1, x2, y2;
};
struct Segment {
    int x1, y1, x2, y2;
};
struct Picture {
    std::array<Frame, 3> frames;
    std::array<TextPlace, 2> name;
    int dashWidth, dashColor;
    std::array<Segment, 4> dashes;
    std::array<TextPlace, 2> businessGame;
    std::array<TextPlace, 2> title;  // x: the game's
    TextPlace rights;
};

constexpr Picture CGA_PICTURE = {
    .frames = {{{3, 1, 1, 318, 198}, {1, 5, 5, 314, 194}, {2, 9, 9, 310, 190}}},
    .name = {{{4, 1, 70, 70}, {4, 2, 75, 73}}},
    .dashWidth = pc::NORM_WIDTH,
    .dashColor = 3,
    .dashes = {{{100, 109, 200, 109}, {115, 112, 140, 112}, {150, 112, 175, 112}, {130, 115, 159, 115}}},
    .businessGame = {{{1, 3, 15, 120}, {1, 2, 16, 121}}},
    .title = {{{2, 3, 0, 140}, {2, 2, 0, 142}}},
    .rights = {1, 1, 48, 172},
};

constexpr Picture EGA_PICTURE = {
    .frames = {{{57, 5, 5, 630, 345}, {58, 10, 10, 623, 340}, {62, 15, 15, 616, 335}}},
    .name = {{{11, 61, 105, 97}, {11, 57, 110, 100}}},
    .dashWidth = pc::THICK_WIDTH,
    .dashColor = 2,
    .dashes = {{{200, 200, 400, 200}, {230, 210, 280, 210}, {300, 210, 350, 210}, {260, 220, 318, 220}}},
    .businessGame = {{{2, 63, 28, 249}, {2, 4, 30, 250}}},
    .title = {{{4, 62, 0, 278}, {4, 2, 0, 280}}},
    .rights = {1, 59, 208, 320},
};

void Text(const TextPlace& t, int x, const char* text) {
    Text(t.size, t.color, x, t.y, text);
}

void PictureDraw(const Picture& p, const char* title, const std::array<int, 2>& titleX) {
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    for (const Frame& f : p.frames) {
        pc::setcolor(f.color);
        pc::rectangle(f.x1, f.y1, f.x2, f.y2);
    }
    for (const TextPlace& t : p.name) Text(t, t.x, MAKER_NAME);
    pc::setlinestyle(pc::DASHED_LINE, 0, p.dashWidth);
    pc::setcolor(p.dashColor);
    for (const Segment& d : p.dashes) pc::line(d.x1, d.y1, d.x2, d.y2);
    for (const TextPlace& t : p.businessGame) Text(t, t.x, BUSINESS_GAME);
    for (std::size_t i = 0; i < p.title.size(); ++i) Text(p.title[i], titleX[i], title);
    Text(p.rights, p.rights.x, RIGHTS_LINE);
}

// ---- CGA, 320 x 200 ----

// Initial k (0-4) at y, in its shadow and face colours.
void CgaInitial(int k, int y) {
    Text(4, 2, 5, y, INITIALS[k]);
    Text(4, 3, 10, y + 3, INITIALS[k]);
}

void CgaWord(int k, int y) {
    Text(2, 1, 60, y, MAKER_WORDS[k]);
    Text(2, 2, 63, y + 2, MAKER_WORDS[k]);
}

void CgaPicture(const TitleGame& game) {
    // The emblem: a dotted ellipse with a letter of lines and an arc at its joint.
    pc::setcolor(3);
    pc::setlinestyle(pc::DOTTED_LINE, 0, pc::THICK_WIDTH);
    pc::ellipse(50, 40, 0, 360, 20, 17);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::line(43, 29, 43, 51);
    pc::line(43, 40, 59, 31);
    pc::line(43, 40, 59, 49);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::NORM_WIDTH);
    pc::arc(43, 40, 300, 60, 7);
    PictureDraw(CGA_PICTURE, game.title, game.cgaTitleX);
}

void TitleCga(const TitleGame& game) {
    if (KeyCut()) return;
    pc::setgraphmode(pc::CGAC0);
    pc::setbkcolor(9);
    pc::setpalette(0, 9);
    CgaInitial(0, 5);
    CgaWord(0, 20);
    if (!Wait(game, PAUSE_MS) || KeyCut()) return;
    CgaInitial(1, 45);
    CgaInitial(2, 85);
    CgaWord(1, 80);
    if (!Wait(game, PAUSE_MS) || KeyCut()) return;
    CgaInitial(3, 125);
    CgaInitial(4, 165);
    CgaWord(2, 140);
    if (!Wait(game, PAUSE_MS) || KeyCut()) return;
    // The adapter has one page: the snow, the picture and the melt share the page that is shown.
    if (game.variant == TitleVariant::B) {
        pc::setgraphmode(pc::CGAC0);
        pc::setbkcolor(0);
        pc::setactivepage(1);
        pc::setvisualpage(1);
    } else {
        pc::cleardevice();
        pc::setbkcolor(0);
    }
    pc::srand(TITLE_SEED);
    if (!TitleSnow(TITLE_SNOW_CGA) || KeyCut()) return;
    CgaPicture(game);
    pc::srand(TITLE_SEED);
    if (!TitleMelt(TITLE_SNOW_CGA)) return;
    if (game.variant == TitleVariant::B) pc::setvisualpage(1);
}

// ---- EGA and VGA, 640 x 350 ----

constexpr int EGA_BACKGROUND = 57;

void EgaInitialAt(int k, int y, int size, int shadow, int face) {
    Text(size, shadow, 13, y, INITIALS[k]);
    Text(size, face, 20, y + 4, INITIALS[k]);
}

// Initial k at y: in variant B it grows through the sizes 0 to 7 first.
bool EgaInitial(const TitleGame& game, int k, int y) {
    if (game.variant == TitleVariant::B) {
        for (int size = 0; size <= 7; ++size) {
            if (KeyCut()) return false;
            EgaInitialAt(k, y, size, 60, 62);
            if (KeyCut()) return false;
            pc::delay(ZOOM_PACE_MS);
            if (KeyCut()) return false;
            EgaInitialAt(k, y, size, EGA_BACKGROUND, EGA_BACKGROUND);
        }
    }
    if (KeyCut()) return false;
    EgaInitialAt(k, y, 8, 60, 62);
    return true;
}

bool EgaWord(int k, int y) {
    if (KeyCut()) return false;
    Text(4, 58, 133, y, MAKER_WORDS[k]);
    Text(4, 4, 137, y + 2, MAKER_WORDS[k]);
    return true;
}

void TitleEga(const TitleGame& game, int graphDriver) {
    const bool vga = graphDriver == pc::VGA;
    if (KeyCut()) return;
    pc::setfillstyle(pc::SOLID_FILL, EGA_BACKGROUND);
    pc::bar(0, 0, pc::getmaxx(), pc::getmaxy());
    pc::setbkcolor(EGA_BACKGROUND);
    if (!EgaInitial(game, 0, 11) || !EgaWord(0, 51) || !Wait(game, PAUSE_MS)) return;
    if (!EgaInitial(game, 1, 76) || !EgaInitial(game, 2, 141) || !EgaWord(1, 151) || !Wait(game, PAUSE_MS))
        return;
    if (!EgaInitial(game, 3, 206) || !EgaInitial(game, 4, 271) || !EgaWord(2, 251) || !Wait(game, PAUSE_MS))
        return;
    if (altDisplay != 0) return;

    if (KeyCut()) return;
    pc::setactivepage(1);
    pc::cleardevice();
    pc::setbkcolor(0);
    EmblemDraw(60, 50, 38, 62);
    std::vector<uint8_t> emblem(pc::imagesize(EMBLEM_LEFT, EMBLEM_TOP, EMBLEM_RIGHT, EMBLEM_BOTTOM));
    pc::getimage(EMBLEM_LEFT, EMBLEM_TOP, EMBLEM_RIGHT, EMBLEM_BOTTOM, emblem.data());
    pc::cleardevice();  // the emblem comes in by the slide
    pc::setvisualpage(1);

    pc::srand(TITLE_SEED);
    if (!TitleSnow(TITLE_SNOW_EGA)) return;

    int x = SLIDE_X;
    int y = SLIDE_Y;
    for (int step = 0; step < SLIDE_STEPS; ++step) {
        if (KeyCut()) return;
        pc::putimage(x, y, emblem.data(), pc::XOR_PUT);
        if (KeyCut()) return;
        pc::delay(vga ? 120 : 70);
        if (KeyCut()) return;
        pc::putimage(x, y, emblem.data(), pc::XOR_PUT);
        x += SLIDE_DX;
        y += SLIDE_DY;
    }
    if (KeyCut()) return;
    pc::putimage(x, y, emblem.data(), pc::COPY_PUT);

    if (KeyCut()) return;
    PictureDraw(EGA_PICTURE, game.title, game.egaTitleX);
    if (vga && game.vgaPause == TitleVgaPause::BeforeMelt && !Wait(game, PAUSE_MS)) return;
    if (game.variant == TitleVariant::B) pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::srand(TITLE_SEED);
    if (!TitleMelt(TITLE_SNOW_EGA)) return;
    if (vga && game.vgaPause == TitleVgaPause::AfterMelt) Wait(game, PAUSE_MS);
}

}  // namespace

bool TitleSnow(int count) {
    return RandomPixels(count, [](int x, int y, int c) { pc::putpixel(x, y, c); });
}

bool TitleMelt(int count) {
    return RandomPixels(count, [](int x, int y, int c) {
        if (pc::getpixel(x, y) == static_cast<unsigned>(c)) pc::putpixel(x, y, 0);
    });
}

void TitleShow(const TitleGame& game, int graphDriver) {
    if (game.flushKeyboard) {
        while (pc::bioskey(1) != 0) pc::bioskey(0);
    }
    if (graphDriver == pc::CGA) {
        TitleCga(game);
    } else {
        TitleEga(game, graphDriver);
    }
}

}  // namespace tools
