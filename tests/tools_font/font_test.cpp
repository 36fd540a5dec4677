// Font loader: which table is loaded at which height, the alternate display, repeated loads,
// and the save and restore of the adapter's glyphs through the character generator.
#include "font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "glyph_tables.h"
#include "pc.h"
#include "video.h"

namespace {

using pc::AdapterKind;
constexpr int SLOT = pc::GLYPH_SLOT_BYTES;

std::vector<uint8_t> CharGen() {
    return {pc::CharGenerator(), pc::CharGenerator() + 256 * SLOT};
}

// The character generator as a program sees it through the sequencer, the graphics controller
// and the A000h window.
std::vector<uint8_t> CharGenThroughPorts() {
    auto set = [](uint16_t port, uint8_t index, uint8_t value) {
        pc::outportb(port, index);
        pc::outportb(port + 1, value);
    };
    set(0x3C4, 4, 0x07);
    set(0x3CE, 4, 0x02);
    set(0x3CE, 5, 0x00);
    set(0x3CE, 6, 0x04);
    std::vector<uint8_t> bytes(256 * SLOT);
    for (int i = 0; i < 256 * SLOT; ++i) bytes[i] = pc::ReadVideoA000(static_cast<uint16_t>(i));
    set(0x3C4, 2, 0x03);
    set(0x3C4, 4, 0x03);
    set(0x3CE, 4, 0x00);
    set(0x3CE, 5, 0x10);
    set(0x3CE, 6, 0x0E);
    return bytes;
}

// Rows 0..rows-1 of glyphs first..first+count-1 in the character generator equal the table's
// glyphs read at `stride` bytes each, from its byte `start`.
void ExpectLoaded(const uint8_t* table, int start, int stride, int rows, int first, int count) {
    const uint8_t* gen = pc::CharGenerator();
    for (int i = 0; i < count; ++i) {
        for (int r = 0; r < rows; ++r) {
            ASSERT_EQ(gen[(first + i) * SLOT + r], table[start + i * stride + r])
                << "glyph " << first + i << " row " << r;
        }
    }
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(AdapterKind::Vga); }
    void TearDown() override { Reset(AdapterKind::Vga); }

    // Power-on adapter, the program's tables as shipped.
    void Reset(AdapterKind kind) {
        pc::SetAdapterForTest(kind);
        pc::BiosSelectFontBlock(0);
        std::copy(std::begin(pc::kGlyphs866x8), std::end(pc::kGlyphs866x8), tools::FontTable8x8.begin());
        std::copy(std::begin(pc::kGlyphs866x14), std::end(pc::kGlyphs866x14), tools::FontTable8x14.begin());
        std::copy(std::begin(pc::kGlyphs866x16), std::end(pc::kGlyphs866x16), tools::FontTable8x16.begin());
        tools::altDisplay = tools::VideoProbeAltDisplay();
        powerOn = CharGen();
        powerOnTable = pc::GraphicsCharTable();
    }

    std::vector<uint8_t> powerOn;
    const uint8_t* powerOnTable = nullptr;
};

TEST_F(FontTest, ProbeFindsOnlyTheAlternateDisplay) {
    for (AdapterKind kind : {AdapterKind::Vga, AdapterKind::Ega, AdapterKind::Cga, AdapterKind::Alt}) {
        pc::SetAdapterForTest(kind);
        EXPECT_EQ(tools::VideoProbeAltDisplay(), kind == AdapterKind::Alt ? 1 : 0);
    }
}

TEST_F(FontTest, HasEgaVgaOnAllButCga) {
    for (AdapterKind kind : {AdapterKind::Vga, AdapterKind::Ega, AdapterKind::Cga, AdapterKind::Alt}) {
        pc::SetAdapterForTest(kind);
        EXPECT_EQ(tools::FontHasEgaVga(), kind == AdapterKind::Cga ? 0 : 1);
    }
}

// The table is chosen by the height of the text font: 16 rows from the 16-row table, any other
// height from the 14-row table at that many bytes per glyph.
TEST_F(FontTest, LoadCyrillicChoosesTableByGlyphHeight) {
    struct Case {
        AdapterKind kind;
        int height;  // 0: the adapter's own
        int rows;
        bool from16;
    };
    const Case cases[] = {
        {AdapterKind::Vga, 0, 16, true},
        {AdapterKind::Ega, 0, 14, false},
        {AdapterKind::Vga, 10, 10, false},
        {AdapterKind::Ega, 8, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        Reset(c.kind);
        tools::FontInit();
        if (c.height != 0) pc::SetTextGlyphHeight(c.height);
        pc::BiosSelectFontBlock(2);
        tools::FontLoadCyrillic();
        const uint8_t* table = c.from16 ? tools::FontTable8x16.data() : tools::FontTable8x14.data();
        ExpectLoaded(table, 128 * (c.from16 ? 16 : 14), c.rows, c.rows, 128, 128);
        ExpectLoaded(powerOn.data(), 0, SLOT, SLOT, 0, 128);  // the lower half is the adapter's
        EXPECT_EQ(pc::TextGlyphHeight(), c.rows);
        EXPECT_EQ(pc::BiosSelectedFontBlock(), 0);
    }
}

// 128 glyphs of 20 rows would run past the end of the 14-row table: nothing is loaded.
TEST_F(FontTest, HeightBeyondTheTablesLoadsNothing) {
    tools::FontInit();
    pc::SetTextGlyphHeight(20);
    const std::vector<uint8_t> before = CharGen();
    tools::FontLoadCyrillic();
    EXPECT_EQ(CharGen(), before);
}

TEST_F(FontTest, CgaKeepsTheAdaptersGlyphs) {
    Reset(AdapterKind::Cga);
    tools::FontInit();
    EXPECT_EQ(CharGen(), powerOn);
    tools::FontRestore();
    EXPECT_EQ(CharGen(), powerOn);
    EXPECT_EQ(pc::GraphicsCharTable(), powerOnTable);
}

// The alternate display gets all 256 glyphs of the 8x8 table, saves nothing, and ends with
// that font still loaded: only the 1Fh pointer goes back.
TEST_F(FontTest, AlternateDisplayLoadsWhole8x8Font) {
    Reset(AdapterKind::Alt);
    ASSERT_EQ(tools::altDisplay, 1);
    tools::FontInit();
    ExpectLoaded(tools::FontTable8x8.data(), 0, 8, 8, 0, 256);
    EXPECT_EQ(pc::TextGlyphHeight(), 8);
    EXPECT_TRUE(std::equal(tools::FontTable8x14.begin(), tools::FontTable8x14.end(), pc::kGlyphs866x14));
    EXPECT_TRUE(std::equal(tools::FontTable8x16.begin(), tools::FontTable8x16.end(), pc::kGlyphs866x16));

    tools::FontInstallGraphics();
    EXPECT_EQ(pc::GraphicsCharTable(), tools::FontTable8x8.data() + 128 * 8);
    tools::FontRestore();
    ExpectLoaded(tools::FontTable8x8.data(), 0, 8, 8, 0, 256);
    EXPECT_EQ(pc::GraphicsCharTable(), powerOnTable);
}

TEST_F(FontTest, TwoLoadsInARowEqualOne) {
    for (AdapterKind kind : {AdapterKind::Vga, AdapterKind::Ega, AdapterKind::Alt}) {
        Reset(kind);
        tools::FontInit();
        const std::vector<uint8_t> once = CharGen();
        const int height = pc::TextGlyphHeight();
        tools::FontLoadCyrillic();
        EXPECT_EQ(CharGen(), once);
        EXPECT_EQ(pc::TextGlyphHeight(), height);
        EXPECT_EQ(pc::BiosSelectedFontBlock(), 0);
        EXPECT_EQ(pc::GraphicsCharTable(), powerOnTable);
    }
}

TEST_F(FontTest, InstallGraphicsPointsAtUpperHalfOf8x8Table) {
    tools::FontInit();
    tools::FontInstallGraphics();
    EXPECT_EQ(pc::GraphicsCharTable(), tools::FontTable8x8.data() + 128 * 8);
    const uint8_t* pointer = nullptr;
    tools::FontGetInfo(0, &pointer);
    EXPECT_EQ(pointer, tools::FontTable8x8.data() + 128 * 8);
}

// Start-up saves the adapter's glyphs 128-255 into the first halves of the 14- and 16-row tables;
// the restore puts them back, and the character generator ends as it was at power-on.
TEST_F(FontTest, SaveAndRestoreRoundTrip) {
    struct Case {
        AdapterKind kind;
        const uint8_t* rom;
        int rows;
    };
    for (const Case& c :
         {Case{AdapterKind::Vga, pc::RomFont8x16(), 16}, Case{AdapterKind::Ega, pc::RomFont8x14(), 14}}) {
        SCOPED_TRACE(c.rows);
        Reset(c.kind);
        tools::FontInit();
        // The save buffers hold the adapter's glyphs, 14 rows and 16 rows of each.
        for (int i = 0; i < 128; ++i) {
            for (int r = 0; r < 14; ++r) {
                ASSERT_EQ(tools::FontTable8x14[i * 14 + r], powerOn[(128 + i) * SLOT + r]);
            }
            for (int r = 0; r < 16; ++r) {
                ASSERT_EQ(tools::FontTable8x16[i * 16 + r], powerOn[(128 + i) * SLOT + r]);
            }
        }
        ExpectLoaded(c.rows == 16 ? pc::kGlyphs866x16 : pc::kGlyphs866x14, 128 * c.rows, c.rows, c.rows, 128,
                     128);

        // A graphics screen in between: text mode reloads the ROM font, then the Cyrillic glyphs.
        tools::FontInstallGraphics();
        tools::VideoSetTextMode();
        tools::FontLoadCyrillic();
        tools::FontRestore();

        EXPECT_EQ(CharGen(), powerOn);
        const std::vector<uint8_t> read = CharGenThroughPorts();
        EXPECT_EQ(read, powerOn);
        ExpectLoaded(c.rom, 0, c.rows, c.rows, 0, 256);
        EXPECT_EQ(pc::GraphicsCharTable(), powerOnTable);
        EXPECT_EQ(pc::BiosSelectedFontBlock(), 0);
    }
}

TEST_F(FontTest, SaveAdapterReadsPlaneTwoAndLeavesTextAddressing) {
    // A pattern of our own in glyphs 128-255 of the character generator.
    uint8_t* gen = pc::CharGenerator();
    for (int i = 0; i < 128; ++i) {
        for (int r = 0; r < SLOT; ++r) gen[(128 + i) * SLOT + r] = static_cast<uint8_t>(i * 7 + r * 3);
    }
    tools::FontSaveAdapter(1);
    for (int i = 0; i < 128; ++i) {
        for (int r = 0; r < 16; ++r)
            ASSERT_EQ(tools::FontTable8x16[i * 16 + r], static_cast<uint8_t>(i * 7 + r * 3));
    }
    // The rest of the table is untouched.
    EXPECT_TRUE(std::equal(tools::FontTable8x16.begin() + 2048, tools::FontTable8x16.end(),
                           pc::kGlyphs866x16 + 2048));
    // Plane 2 is no longer readable through A000h.
    EXPECT_EQ(pc::ReadVideoA000(128 * SLOT), 0xFF);
}

// The knowledge test loads whole tables of the current height (activated) and restores the ROM font.
TEST_F(FontTest, WholeTablesVariantRoundTrip) {
    struct Case {
        AdapterKind kind;
        const uint8_t* table;
        int rows;
    };
    const Case cases[] = {
        {AdapterKind::Vga, tools::FontTable8x16.data(), 16},
        {AdapterKind::Ega, tools::FontTable8x14.data(), 14},
        {AdapterKind::Alt, tools::FontTable8x8.data(), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        Reset(c.kind);
        tools::FontInit(tools::FontVariant::WholeTables);
        tools::FontLoadCyrillic();
        ExpectLoaded(c.table, 0, c.rows, c.rows, 0, 256);
        EXPECT_EQ(pc::TextGlyphHeight(), c.rows);
        // Nothing was saved into the tables.
        EXPECT_TRUE(std::equal(tools::FontTable8x14.begin(), tools::FontTable8x14.end(), pc::kGlyphs866x14));
        EXPECT_TRUE(std::equal(tools::FontTable8x16.begin(), tools::FontTable8x16.end(), pc::kGlyphs866x16));

        tools::FontRestore();
        EXPECT_EQ(CharGen(), powerOn);
        EXPECT_EQ(CharGenThroughPorts(), powerOn);
        EXPECT_EQ(pc::TextGlyphHeight(), c.rows);
        EXPECT_EQ(pc::GraphicsCharTable(), powerOnTable);
        EXPECT_EQ(pc::BiosSelectedFontBlock(), 0);
    }
    tools::FontInit();  // back to the games' form for the other tests
}

TEST_F(FontTest, GetInfoReturnsHeightAndPointer) {
    Reset(AdapterKind::Ega);
    const uint8_t* pointer = nullptr;
    EXPECT_EQ(tools::FontGetInfo(2, &pointer), 14);
    EXPECT_EQ(pointer, pc::RomFont8x14());
    EXPECT_EQ(tools::FontGetInfo(6, &pointer), 14);
    EXPECT_EQ(pointer, pc::RomFont8x16());
}

TEST_F(FontTest, SelectBlockMasksToTwoBits) {
    tools::FontSelectBlock(0x07);
    EXPECT_EQ(pc::BiosSelectedFontBlock(), 3);
    tools::FontSelectBlock(0);
    EXPECT_EQ(pc::BiosSelectedFontBlock(), 0);
}

}  // namespace
