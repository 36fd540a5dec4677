// The window's picture kept from draw to draw: after any change it equals a full render, and a small
// change draws only the cells it touched.
#include "screen_renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "bios.h"
#include "render.h"
#include "text_adapter.h"

namespace {

// Text memory holds 80 cells of two bytes a row, the character first and its attribute second, so
// callers write [0] or [1]. Cell(3, 10) lies at byte 3 * 160 + 10 * 2 = 500.
uint8_t* Cell(int row, int column) {
    return pc::TextMemory() + row * 160 + column * 2;
}

// Starts each test from a full text screen that is already rendered, so that a later Render
// reports only what the test changed. The display state sits behind free functions in pc and
// outlives a test; only the renderer is new for each one.
class ScreenRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
        pc::BiosSetVideoMode(3);
        // 2000 cells are 80 x 25. Attribute 0x1F has bit 7 clear, so no cell blinks until a test
        // sets that bit.
        for (int i = 0; i < 2000; ++i) {
            pc::TextMemory()[i * 2] = static_cast<uint8_t>('A' + i % 26);
            pc::TextMemory()[i * 2 + 1] = 0x1F;
        }
        pc::BiosSetCursorShape(0x2000);  // hidden until a test shows it
        // This picture, in the blink-on phase, is the one the tests' first changes are measured
        // against.
        renderer.Render(true);
    }
    void TearDown() override {
        pc::ShowGraphics(nullptr);
        pc::SetAdapterForTest(pc::AdapterKind::Vga);
    }
    // The picture must equal a render of the whole display, and what changed must lie in the rectangles.
    void ExpectUpToDate(bool blinkOn, const char* what) {
        // A copy, because Render updates the picture that is compared with it below.
        const pc::Image before = renderer.Picture();
        const std::vector<pc::PixelRect> rects = renderer.Render(blinkOn);
        pc::Image full;
        pc::RenderDisplay(full, blinkOn);
        const pc::Image& now = renderer.Picture();
        // The sizes are asserted first, as the pixel loop uses one index for both pictures. A
        // failed ASSERT leaves only this helper, so a caller that loops has to check
        // HasFatalFailure.
        ASSERT_EQ(now.width, full.width) << what;
        ASSERT_EQ(now.height, full.height) << what;
        ASSERT_TRUE(now.pixels == full.pixels) << what;
        EXPECT_FALSE(renderer.Due(blinkOn)) << what;
        // After a change of size the same index means another place, so the two pictures can't be
        // compared pixel by pixel.
        if (before.width != now.width || before.height != now.height) return;
        for (int y = 0; y < now.height; ++y) {
            for (int x = 0; x < now.width; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * now.width + x;
                if (now.pixels[i] == before.pixels[i]) continue;
                bool inside = false;
                // Right and lower edges are exclusive: {80, 48, 8, 16} covers x 80-87 and y 48-63.
                // Rectangles may also hold unchanged pixels; only a change outside them fails.
                for (const pc::PixelRect& r : rects)
                    inside |= x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
                ASSERT_TRUE(inside) << what << ": pixel " << x << "," << y
                                    << " changed outside the rectangles";
            }
        }
    }
    pc::ScreenRenderer renderer;
};

TEST_F(ScreenRendererTest, UnchangedDisplayIsNotDueAndDrawsNothing) {
    EXPECT_FALSE(renderer.Due(true));
    EXPECT_FALSE(renderer.Due(false));  // nothing blinks, the cursor is hidden: the phase does not matter
    EXPECT_TRUE(renderer.Render(false).empty());
}

// A small change costs only the cells it touched.
TEST_F(ScreenRendererTest, SmallChangesDrawOnlyTheirCells) {
    struct Case {
        const char* what;
        // Takes the renderer so that a case can render a preparatory step itself and leave only
        // its last change to be measured.
        void (*change)(pc::ScreenRenderer& picture);
        bool blinkOn;
        std::vector<pc::PixelRect> rects;
    };
    // Cells are 8 x 16 pixels here, so x is column * 8 and y is row * 16: row 24, column 79 gives
    // 632, 384.
    const Case cases[] = {
        {"one character", [](pc::ScreenRenderer&) { Cell(3, 10)[0] = '#'; }, true, {{80, 48, 8, 16}}},
        {"one attribute", [](pc::ScreenRenderer&) { Cell(24, 79)[1] = 0x4E; }, true, {{632, 384, 8, 16}}},
        {"a row",
         [](pc::ScreenRenderer&) {
             for (int c = 5; c < 70; ++c) Cell(12, c)[0] = '-';
         },
         true,
         {{40, 192, 520, 16}}},
        {"two rows next to each other make one rectangle",
         [](pc::ScreenRenderer&) {
             // The joined rectangle spans columns 2 to 9, x 16 to 79, including the untouched
             // cells between the two characters.
             Cell(1, 2)[0] = '1';
             Cell(2, 9)[0] = '2';
         },
         true,
         {{16, 16, 64, 32}}},
        {"rows apart make two",
         [](pc::ScreenRenderer&) {
             Cell(1, 2)[0] = '1';
             Cell(20, 2)[0] = '2';
         },
         true,
         {{16, 16, 8, 16}, {16, 320, 8, 16}}},
        {"the cursor shows",
         [](pc::ScreenRenderer&) {
             pc::BiosSetCursorPos(5, 6);
             pc::BiosSetCursorShape(0x0607);
         },
         true,
         {{48, 80, 8, 16}}},
        {"a glyph changes where it is shown",
         [](pc::ScreenRenderer& picture) {
             // Both characters are rendered before the glyph changes; otherwise the new characters
             // alone would account for the two rectangles.
             Cell(3, 10)[0] = '#';
             Cell(7, 70)[0] = '#';
             picture.Render(true);
             pc::CharGenerator()['#' * pc::GLYPH_SLOT_BYTES + 3] ^= 0xFF;
         },
         true,
         {{80, 48, 8, 16}, {560, 112, 8, 16}}},
        {"a glyph nobody shows",
         [](pc::ScreenRenderer&) { pc::CharGenerator()[0xF0 * pc::GLYPH_SLOT_BYTES + 3] ^= 0xFF; },
         true,
         {}},
    };
    for (const Case& c : cases) {
        // Needed for each case, since the renderer and the screen carry over. Two cases write '1'
        // to row 1, column 2; without the refill the second would change nothing there and lose
        // its first rectangle.
        SetUp();
        c.change(renderer);
        // Due is expected even for the glyph nobody shows, where Render then returns no rectangle.
        ASSERT_TRUE(renderer.Due(c.blinkOn)) << c.what;
        const std::vector<pc::PixelRect> rects = renderer.Render(c.blinkOn);
        ASSERT_EQ(rects.size(), c.rects.size()) << c.what;
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_EQ((std::vector<int>{rects[i].x, rects[i].y, rects[i].width, rects[i].height}),
                      (std::vector<int>{c.rects[i].x, c.rects[i].y, c.rects[i].width, c.rects[i].height}))
                << c.what << ", rectangle " << i;
        }
    }
}

TEST_F(ScreenRendererTest, BlinkPhaseRedrawsOnlyTheCursorAndBlinkingCells) {
    pc::BiosSetCursorPos(10, 40);
    pc::BiosSetCursorShape(0x0607);
    // 0x9F is the screen's 0x1F with the blink bit 7 set.
    Cell(0, 0)[1] = 0x9F;
    // Draws the cursor and the new attribute first, so that the phase is the only difference in
    // the next render.
    renderer.Render(true);
    ASSERT_TRUE(renderer.BlinkMatters());
    ASSERT_TRUE(renderer.Due(false));
    const std::vector<pc::PixelRect> rects = renderer.Render(false);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].x + rects[0].y + rects[0].width + rects[0].height, 0 + 0 + 8 + 16);
    EXPECT_EQ(rects[1].x, 320);
    EXPECT_EQ(rects[1].y, 160);
    EXPECT_EQ(rects[1].width, 8);
}

TEST_F(ScreenRendererTest, ModeOrGlyphHeightChangeDrawsAll) {
    // 25 rows of 14 lines give the height of 350 expected below.
    pc::SetTextGlyphHeight(14);
    auto rects = renderer.Render(true);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].height, 350);
    std::vector<uint8_t> pixels(320 * 200, 1);
    pc::GraphicsFrame frame;
    frame.width = 320;
    frame.height = 200;
    frame.pixels = pixels.data();
    for (int i = 0; i < 16; ++i) frame.rgb[i] = pc::TextColorRgb(i);
    pc::ShowGraphics(&frame);
    rects = renderer.Render(true);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].width, 320);
    // The pixels are written without another ShowGraphics, so the renderer has to find the change
    // itself. Columns 7 and 9 give one rectangle of width 3, with the unchanged pixel 8 inside.
    pixels[100 * 320 + 7] = 4;
    pixels[100 * 320 + 9] = 4;
    rects = renderer.Render(true);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ((std::vector<int>{rects[0].x, rects[0].y, rects[0].width, rects[0].height}),
              (std::vector<int>{7, 100, 3, 1}));
}

// Random changes of everything the picture shows, each followed by a render: the picture always equals a
// full render, and nothing changes outside the rectangles reported.
TEST_F(ScreenRendererTest, AfterAnyChangeThePictureEqualsAFullRender) {
    // The fixed seed gives the same number sequence in every run.
    std::mt19937 random(1958);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<uint8_t> pixels(640 * 350, 0);
    pc::GraphicsFrame frame;
    frame.width = 640;
    frame.height = 350;
    frame.pixels = pixels.data();
    for (int i = 0; i < 16; ++i) frame.rgb[i] = pc::EgaColorRgb(i);
    bool blinkOn = true;
    for (int step = 0; step < 400; ++step) {
        // Kinds 0 to 9 have a case of their own; 10 goes to the default, which changes one cell in
        // each column, at a random row.
        const int kind = pick(11);
        switch (kind) {
            case 0:
                Cell(pick(25), pick(80))[0] = static_cast<uint8_t>(pick(256));
                break;
            case 1:
                Cell(pick(25), pick(80))[1] = static_cast<uint8_t>(pick(256));
                break;
            case 2:
                // Row 25 and column 80 are possible too, one past the last, so the cursor may
                // stand off the screen.
                pc::BiosSetCursorPos(static_cast<uint8_t>(pick(26)), static_cast<uint8_t>(pick(81)));
                break;
            case 3:
                // One time in three the cursor is hidden. Otherwise the start line is in the high
                // byte and the end line in the low one, and the start may be greater than the end.
                pc::BiosSetCursorShape(static_cast<uint16_t>(pick(3) == 0 ? 0x2000 : pick(8) << 8 | pick(8)));
                break;
            case 4:
                pc::CharGenerator()[pick(256 * pc::GLYPH_SLOT_BYTES)] ^= static_cast<uint8_t>(1 << pick(8));
                break;
            case 5:
                blinkOn = !blinkOn;
                break;
            case 6:
                pc::SetTextGlyphHeight(pick(4) == 0 ? 14 : 16);
                break;
            case 7:
                // Text keeps changing while graphics are shown, and the frame while text is shown;
                // switching back must bring those changes in.
                pc::ShowGraphics(pc::GraphicsShown() ? nullptr : &frame);
                break;
            case 8:
                pixels[static_cast<std::size_t>(pick(640 * 350))] = static_cast<uint8_t>(pick(16));
                break;
            case 9:
                frame.rgb[pick(16)] = pc::EgaColorRgb(pick(64));
                break;
            default:
                for (int c = 0; c < 80; ++c) Cell(pick(25), c)[0] = static_cast<uint8_t>(pick(256));
                break;
        }
        ExpectUpToDate(blinkOn,
                       ("step " + std::to_string(step) + ", change " + std::to_string(kind)).c_str());
        // Stops at the first failing step, as later ones would start from a picture already known
        // to be wrong.
        if (HasFatalFailure()) return;
    }
}

}  // namespace
