// Images: size, the five put operations, XOR put twice, clipping and copies between pages.
#include <vector>

#include "graphics_fixture.h"

namespace {

using gtest_graphics::CountColor;
using gtest_graphics::GraphicsTest;
using gtest_graphics::Picture;
using gtest_graphics::Rows;

// Captures parts of the page as packed images, puts them back with different operations and checks
// the resulting pixels. A buffer is sized by imagesize and then filled by getimage for the same
// rectangle, so both calls must get the same corners. Whole-page snapshots show that an operation
// left no trace. Viewport and active page are adapter state that decides where a put lands and
// what is read back, so the tests change them between steps.
std::vector<uint8_t> Grab(int left, int top, int right, int bottom) {
    std::vector<uint8_t> image(pc::imagesize(left, top, right, bottom));
    pc::getimage(left, top, right, bottom, image.data());
    return image;
}

// The page holds one byte per pixel, unlike the packed images. Copying it keeps the snapshot
// independent of later drawing.
std::vector<uint8_t> PageCopy(int page) {
    const uint8_t* p = pc::GraphicsPage(page);
    return std::vector<uint8_t>(p, p + (pc::getmaxx() + 1) * (pc::getmaxy() + 1));
}

TEST_F(GraphicsTest, ImageSizeIsHeaderAndTwoPixelsPerByte) {
    // Three pixels round up to 2 bytes a row, times 2 rows, after a 4-byte header.
    EXPECT_EQ(pc::imagesize(0, 0, 2, 1), 4u + 2 * 2);
    EXPECT_EQ(pc::imagesize(0, 0, 639, 349), 4u + 320 * 350);
}

// One put operation and the two pixels it must leave, as hexadecimal digits.
struct OpCase {
    int op;
    const char* result;  // over destination pixels 3 and A with source pixels 5 and C
};

class PutOps : public GraphicsTest, public ::testing::WithParamInterface<OpCase> {};

TEST_P(PutOps, CombineSourceAndDestination) {
    pc::putpixel(10, 10, 5);
    pc::putpixel(11, 10, 12);
    const std::vector<uint8_t> image = Grab(10, 10, 11, 10);
    // The destination is set after the grab, at a separate place, so that source and destination
    // bits differ.
    pc::putpixel(0, 0, 3);
    pc::putpixel(1, 0, 10);
    pc::putimage(0, 0, image.data(), GetParam().op);
    EXPECT_EQ(Picture(0, 0, 1, 0), (Rows{GetParam().result}));
}

// For the first pixel, source 5 and destination 3 give XOR 6, OR 7 and AND 1; NOT_PUT stores the
// inverted source, A, whatever was there.
INSTANTIATE_TEST_SUITE_P(Ops, PutOps,
                         ::testing::Values(OpCase{pc::COPY_PUT, "5C"}, OpCase{pc::XOR_PUT, "66"},
                                           OpCase{pc::OR_PUT, "7E"}, OpCase{pc::AND_PUT, "18"},
                                           OpCase{pc::NOT_PUT, "A3"}));

TEST_F(GraphicsTest, XorImagePutTwiceRestoresThePage) {
    pc::setcolor(1);
    pc::setlinestyle(pc::SOLID_LINE, 0, pc::THICK_WIDTH);
    pc::circle(60, 50, 30);
    pc::line(45, 30, 45, 70);
    pc::setfillstyle(pc::SOLID_FILL, 3);
    pc::floodfill(60, 50, 1);
    const std::vector<uint8_t> emblem = Grab(25, 20, 95, 80);
    pc::setfillstyle(pc::INTERLEAVE_FILL, 12);
    pc::bar(300, 100, 639, 349);
    const std::vector<uint8_t> before = PageCopy(0);
    // The emblem is 71 pixels wide, so at x 577 it would reach 647 and is clipped at the right
    // edge; later steps lie wholly on the page.
    int x = 577;
    int y = 289;
    for (int step = 0; step < 20; ++step) {
        pc::putimage(x, y, emblem.data(), pc::XOR_PUT);
        // Shows that the first put drew something; otherwise the restore check would pass for a
        // put that does nothing.
        EXPECT_NE(PageCopy(0), before) << step;
        pc::putimage(x, y, emblem.data(), pc::XOR_PUT);
        ASSERT_EQ(PageCopy(0), before) << step;
        // An odd step alternates odd and even x, which covers both pixel positions within a packed
        // byte.
        x -= 27;
        y -= 13;
    }
}

TEST_F(GraphicsTest, PutimageClipsToTheViewportAndCopiesBetweenPages) {
    pc::setfillstyle(pc::SOLID_FILL, 7);
    pc::bar(0, 0, 9, 9);
    const std::vector<uint8_t> square = Grab(0, 0, 9, 9);
    pc::cleardevice();
    pc::setviewport(100, 100, 109, 109, 1);
    // Ten pixels from offset 5 in a viewport of ten leave 5 x 5 = 25 visible.
    pc::putimage(5, 5, square.data(), pc::COPY_PUT);
    // The full viewport comes back first, so the count and picture use screen coordinates.
    pc::setviewport(0, 0, 639, 349, 1);
    EXPECT_EQ(CountColor(7), 25);
    EXPECT_EQ(Picture(104, 104, 110, 105), (Rows{".......", ".77777."}));
    pc::putimage(635, 345, square.data(), pc::COPY_PUT);  // off the screen's corner
    EXPECT_EQ(CountColor(7), 25 + 25);

    const std::vector<uint8_t> corner = Grab(630, 340, 639, 349);
    // Puts and pixel reads now go to page 1; the image buffer carries the corner across, with its
    // square at offset 5.
    pc::setactivepage(1);
    pc::putimage(0, 0, corner.data(), pc::COPY_PUT);
    EXPECT_EQ(Picture(4, 4, 6, 6), (Rows{"...", ".77", ".77"}));
    EXPECT_EQ(CountColor(7), 25);
}

TEST_F(GraphicsTest, GetimageOffTheScreenReadsZero) {
    pc::setfillstyle(pc::SOLID_FILL, 9);
    pc::bar(0, 0, 639, 349);
    // Just the lower right 2 x 2 of this 4 x 4 rectangle is on the screen. The page is all 9, so
    // zeros in the image stand for the part outside.
    const std::vector<uint8_t> image = Grab(-2, -2, 1, 1);
    pc::cleardevice();
    pc::putimage(10, 10, image.data(), pc::COPY_PUT);
    EXPECT_EQ(Picture(10, 10, 13, 13), (Rows{"....", "....", "..99", "..99"}));
}

}  // namespace
