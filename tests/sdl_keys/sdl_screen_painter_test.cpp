// The window's picture: where the display goes, how it is scaled, what is repainted.
#include <gtest/gtest.h>

#include <vector>

#include "frontend_sdl_paint.h"

namespace {

struct PlaceCase {
    int outputWidth;
    int outputHeight;
    pc::PixelRect place;
};

TEST(SdlScreenPlace, WholeMultiplesWhereTheyFitElse4To3) {
    const PlaceCase cases[] = {
        {640, 480, {0, 0, 640, 480}},       {1280, 960, {0, 0, 1280, 960}}, {1300, 1000, {10, 20, 1280, 960}},
        {1920, 1080, {320, 60, 1280, 960}},                                // the height allows 2 steps only
        {2000, 480, {680, 0, 640, 480}},    {639, 480, {0, 0, 639, 479}},  // below one step: the largest 4:3
                                                                           // rectangle
        {800, 400, {133, 0, 533, 400}},     {320, 600, {0, 180, 320, 240}},
    };
    for (const PlaceCase& c : cases) {
        const pc::PixelRect r = pc::SdlScreenPlace(c.outputWidth, c.outputHeight);
        const std::vector<int> got = {r.x, r.y, r.width, r.height};
        const std::vector<int> want = {c.place.x, c.place.y, c.place.width, c.place.height};
        EXPECT_EQ(got, want) << c.outputWidth << "x" << c.outputHeight;
    }
}

constexpr uint32_t OPAQUE = 0xFF000000;
constexpr uint32_t SENTINEL = 0x12345678;

// A window's pixels, with its pitch wider than its width as surfaces may have.
struct Window {
    Window(int w, int h) : pixels(static_cast<std::size_t>(w + 8) * h, SENTINEL) {
        target = {pixels.data(), w + 8, w, h};
    }
    uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * target.pitch + x]; }
    void Fill(uint32_t value) { std::fill(pixels.begin(), pixels.end(), value); }
    std::vector<uint32_t> pixels;
    pc::PaintTarget target;
};

pc::Image TextImage(uint32_t background) {
    pc::Image image;
    image.width = 640;
    image.height = 400;
    image.pixels.assign(640 * 400, background);
    return image;
}

void Set(pc::Image& image, int x, int y, uint32_t value) {
    image.pixels[static_cast<std::size_t>(y) * image.width + x] = value;
}

pc::PixelRect Whole(const pc::Image& image) {
    return {0, 0, image.width, image.height};
}

class ScreenPainterTest : public ::testing::Test {
protected:
    // Paints a first picture in full; the window is then filled with the sentinel, so that a later
    // paint shows what it wrote.
    void PaintFirst(const pc::Image& first) {
        painter.Paint(first, {Whole(first)}, window.target, true);
        window.Fill(SENTINEL);
    }
    Window window{1280, 960};
    pc::ScreenPainter painter;
};

// 640x400 at 1280x960: column x shows source x/2, row y shows source row y*400/960, so source row 0
// fills rows 0-2, row 1 rows 3-4, row 2 rows 5-7.
TEST_F(ScreenPainterTest, FullPaintScalesByNearestPixel) {
    pc::Image image = TextImage(0x0000AA);
    Set(image, 3, 1, 0xFFFFFF);
    const auto& rects = painter.Paint(image, {}, window.target, true);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].width, 1280);
    EXPECT_EQ(rects[0].height, 960);
    for (int y : {3, 4}) {
        for (int x : {6, 7}) EXPECT_EQ(window.At(x, y), OPAQUE | 0xFFFFFF) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{5, 3}, {8, 3}, {6, 2}, {6, 5}, {0, 0}, {1279, 959}}) {
        EXPECT_EQ(window.At(x, y), OPAQUE | 0x0000AA) << x << "," << y;
    }
    EXPECT_EQ(window.pixels[1280], SENTINEL);  // beyond the width, within the pitch
}

TEST_F(ScreenPainterTest, ChangedPartIsPaintedOnlyWhereItShows) {
    pc::Image image = TextImage(0x0000AA);
    PaintFirst(image);
    Set(image, 3, 2, 0xAA0000);
    const auto& rects = painter.Paint(image, {{3, 2, 1, 1}}, window.target, false);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x, 6);
    EXPECT_EQ(rects[0].y, 5);
    EXPECT_EQ(rects[0].width, 2);
    EXPECT_EQ(rects[0].height, 3);
    for (int y = 5; y <= 7; ++y) {
        for (int x = 6; x <= 7; ++x) EXPECT_EQ(window.At(x, y), OPAQUE | 0xAA0000);
    }
    EXPECT_EQ(window.At(5, 5), SENTINEL);
    EXPECT_EQ(window.At(6, 8), SENTINEL);
}

TEST_F(ScreenPainterTest, EachChangedPartIsARectangleOfItsOwnClippedToThePicture) {
    pc::Image image = TextImage(0);
    PaintFirst(image);
    Set(image, 30, 1, 0x555555);
    const auto& rects = painter.Paint(image, {{10, 1, 21, 2}, {630, 390, 20, 20}}, window.target, false);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].x, 20);
    EXPECT_EQ(rects[0].width, 42);
    EXPECT_EQ(rects[0].y, 3);
    EXPECT_EQ(rects[0].height, 5);
    EXPECT_EQ(window.At(60, 3), OPAQUE | 0x555555);
    EXPECT_EQ(window.At(20, 3), OPAQUE);           // inside the rectangle, unchanged colour written again
    EXPECT_EQ(rects[1].x + rects[1].width, 1280);  // the part beyond the picture is left out
    EXPECT_EQ(rects[1].y + rects[1].height, 960);
}

TEST_F(ScreenPainterTest, NothingChangedWritesNothing) {
    const pc::Image image = TextImage(0x00AA00);
    PaintFirst(image);
    EXPECT_TRUE(painter.Paint(image, {}, window.target, false).empty());
    EXPECT_EQ(window.At(100, 100), SENTINEL);
}

TEST_F(ScreenPainterTest, NewSizeOfPictureOrWindowPaintsAllWithBlackAround) {
    PaintFirst(TextImage(0x00AA00));
    pc::Image graphics;
    graphics.width = 320;
    graphics.height = 200;
    graphics.pixels.assign(320 * 200, 0xAAAAAA);
    EXPECT_EQ(painter.Paint(graphics, {}, window.target, false).size(), 1u);
    EXPECT_EQ(window.At(1279, 959), OPAQUE | 0xAAAAAA);

    Window larger(1300, 1000);
    const auto& rects = painter.Paint(graphics, {}, larger.target, false);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].width, 1300);
    EXPECT_EQ(larger.At(0, 0), OPAQUE);    // border
    EXPECT_EQ(larger.At(9, 500), OPAQUE);  // border left of the picture
    EXPECT_EQ(larger.At(10, 20), OPAQUE | 0xAAAAAA);
    EXPECT_EQ(larger.At(1289, 979), OPAQUE | 0xAAAAAA);
    EXPECT_EQ(larger.At(1290, 979), OPAQUE);
}

TEST_F(ScreenPainterTest, RepaintShowsThePictureAgain) {
    const pc::Image image = TextImage(0x0000AA);
    PaintFirst(image);
    EXPECT_EQ(painter.Repaint(image, window.target).size(), 1u);
    EXPECT_EQ(window.At(640, 480), OPAQUE | 0x0000AA);
}

TEST_F(ScreenPainterTest, WindowSmallerThanThePictureShrinksIt) {
    Window small(320, 240);
    pc::Image image = TextImage(0x0000AA);
    Set(image, 638, 398, 0xFFFFFF);  // shown by the last pixel: 319 * 640 / 320, 239 * 400 / 240
    painter.Paint(image, {}, small.target, true);
    EXPECT_EQ(small.At(0, 0), OPAQUE | 0x0000AA);
    EXPECT_EQ(small.At(319, 239), OPAQUE | 0xFFFFFF);
    Set(image, 1, 1, 0xFFFFFF);  // odd columns are not shown at half the width
    EXPECT_TRUE(painter.Paint(image, {{1, 1, 1, 1}}, small.target, false).empty());
}

}  // namespace
