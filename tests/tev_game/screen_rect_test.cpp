// Saved rectangles of the text screen: the cells row by row, put back exactly; the end when no
// memory is left for one.
#include "tev/screen_rect.h"

#include "game_fixture.h"
#include "screen.h"

namespace tevtest {
namespace {

class ScreenRectTest : public GameTest {};

TEST_F(ScreenRectTest, SavedRowByRowAndPutBack) {
    ui::ScrPutText(10, 3, "ab", 0x12);
    ui::ScrPutText(10, 4, "cd", 0x34);
    tev::SavedRect saved = tev::ScrSaveRect({10, 3, 11, 4});
    EXPECT_EQ(saved.cells, (std::vector<uint8_t>{'a', 0x12, 'b', 0x12, 'c', 0x34, 'd', 0x34}));
    const Screen before = ScreenNow();
    tev::ScrPaintRectAttr({10, 3, 11, 4}, 0x5F);
    EXPECT_EQ(RowOf(ScreenNow(), 3, 10, 2), "ab");
    EXPECT_EQ(AttrOf(ScreenNow(), 11, 4), 0x5F);
    EXPECT_EQ(AttrOf(ScreenNow(), 12, 4), 0x71);  // nothing beyond the rectangle
    tev::ScrRestoreRect(saved);
    EXPECT_EQ(ScreenNow(), before);
    EXPECT_TRUE(saved.cells.empty());
    ui::ScrPutText(10, 3, "x", 0x12);
    tev::ScrRestoreRect(saved);  // used up: writes nothing
    EXPECT_EQ(RowOf(ScreenNow(), 3, 10, 1), "x");
}

TEST(ScreenRectDeathTest, OutOfMemoryEndsWithCodeOne) {
    EXPECT_EXIT(tev::ScrSaveRectOutOfMemory(), testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace tevtest
