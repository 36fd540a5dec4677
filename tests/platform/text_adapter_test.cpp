/*
 * Drives the emulated text adapter through its BIOS-style calls, its ports and its memory, and
 * compares the glyphs it holds with the built-in font tables. The selected adapter is state shared
 * by all these tests, so those that depend on it choose a kind first. Tests on the parameterized
 * fixture run once for each of the four kinds.
 */
#include "text_adapter.h"

#include <gtest/gtest.h>

#include <cstring>

#include "bios.h"
#include "glyph_tables.h"

namespace {

class TextAdapterTest : public ::testing::TestWithParam<pc::AdapterKind> {
protected:
    // The kind is set before each test body and put back to Vga afterwards, so a later test does
    // not inherit another adapter.
    void SetUp() override { pc::SetAdapterForTest(GetParam()); }
    void TearDown() override { pc::SetAdapterForTest(pc::AdapterKind::Vga); }
};

TEST(TextMemory, CellAddressingIsLinear) {
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
    uint8_t* mem = pc::TextMemory();
    // A row is 80 cells of two bytes, character then attribute. Row 24, column 79 is 24 * 160 +
    // 158 = 3998, the last cell of an 80 by 25 page.
    mem[24 * 160 + 79 * 2] = 'Z';
    mem[24 * 160 + 79 * 2 + 1] = 0x4F;
    mem[pc::TEXT_MEMORY_SIZE - 1] = 0x12;  // beyond the visible page, still memory
    EXPECT_EQ(mem[3998], 'Z');
    EXPECT_EQ(mem[3999], 0x4F);
    EXPECT_EQ(mem[pc::TEXT_MEMORY_SIZE - 1], 0x12);
}

TEST(TextMode, Mode3ClearsHomesShowsCursorAndReloadsFont) {
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
    uint8_t* mem = pc::TextMemory();
    // Memory, cursor position, cursor shape and one glyph are all spoiled first, so each check
    // below can pass only if the mode set restores that item.
    std::memset(mem, 0x41, pc::TEXT_MEMORY_SIZE);
    pc::BiosSetCursorPos(10, 20);
    pc::BiosSetCursorShape(0x2000);
    std::memset(pc::CharGenerator() + 'A' * pc::GLYPH_SLOT_BYTES, 0xFF, 16);
    pc::BiosSetVideoMode(3);
    // The clearing covers the whole text memory, not just the 4000 visible bytes, with blanks in
    // attribute 0x07.
    for (std::size_t i = 0; i < pc::TEXT_MEMORY_SIZE; i += 2) {
        ASSERT_EQ(mem[i], 0x20) << i;
        ASSERT_EQ(mem[i + 1], 0x07) << i;
    }
    // Starting at 99 shows that the zeros come from the call.
    uint8_t row = 99, col = 99;
    pc::BiosGetCursorPos(row, col);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 0);
    EXPECT_TRUE(pc::CursorShown());
    // The character generator spaces glyphs GLYPH_SLOT_BYTES apart, while the font table packs
    // them at 16 bytes each, hence the two different offsets for 'A'.
    EXPECT_EQ(
        0, std::memcmp(pc::CharGenerator() + 'A' * pc::GLYPH_SLOT_BYTES, pc::kGlyphs437x16 + 'A' * 16, 16));
    EXPECT_FALSE(pc::GraphicsShown());
}

TEST(Cursor, ShapeHidesAndShows) {
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
    pc::BiosSetCursorShape(0x2000);
    EXPECT_FALSE(pc::CursorShown());
    // The high byte is the cursor's start line and the low byte its end line, so 0x0607 gives 6
    // and 7.
    pc::BiosSetCursorShape(0x0607);
    EXPECT_TRUE(pc::CursorShown());
    EXPECT_EQ(pc::Cursor().startLine, 6);
    EXPECT_EQ(pc::Cursor().endLine, 7);
}

// Reads glyph rows back through the ports and the A000h window, as a program saving the adapter's font does.
std::vector<uint8_t> ReadGlyphsThroughPorts(int first, int count, int rows) {
    // Each pair writes a register index and then its value. Together they switch to sequential
    // addressing, select plane 2 for reading and map the window at A000h; without them the glyph
    // bytes are not visible there.
    pc::outportb(0x3C4, 4);
    pc::outportb(0x3C5, 0x07);
    pc::outportb(0x3CE, 4);
    pc::outportb(0x3CF, 0x02);
    pc::outportb(0x3CE, 5);
    pc::outportb(0x3CF, 0x00);
    pc::outportb(0x3CE, 6);
    pc::outportb(0x3CF, 0x04);
    std::vector<uint8_t> out;
    for (int c = first; c < first + count; ++c) {
        // A glyph starts every 32 bytes, so glyph 128 begins at 4096. Only the used rows are
        // collected, which leaves the result packed like the font tables and directly comparable.
        for (int r = 0; r < rows; ++r) out.push_back(pc::ReadVideoA000(static_cast<uint16_t>(c * 32 + r)));
    }
    // Puts the registers back to text addressing, with odd/even access and the window at B800h.
    // The caller's last check, that A000h reads 0xFF, depends on this.
    pc::outportb(0x3C4, 2);
    pc::outportb(0x3C5, 0x03);
    pc::outportb(0x3C4, 4);
    pc::outportb(0x3C5, 0x03);
    pc::outportb(0x3CE, 4);
    pc::outportb(0x3CF, 0x00);
    pc::outportb(0x3CE, 5);
    pc::outportb(0x3CF, 0x10);
    pc::outportb(0x3CE, 6);
    pc::outportb(0x3CF, 0x0E);
    return out;
}

TEST(CharGenerator, UserFontLoadsAndReadsBackThroughPlane2) {
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
    pc::BiosSetVideoMode(3);
    const auto romUpper = ReadGlyphsThroughPorts(128, 128, 16);
    EXPECT_EQ(0, std::memcmp(romUpper.data(), pc::kGlyphs437x16 + 128 * 16, romUpper.size()));

    // The source pointer addresses the first glyph to load, not glyph 0 of the table, so it is
    // advanced by 128 * 16 to match the starting character 128.
    pc::BiosLoadUserFont(pc::kGlyphs866x16 + 128 * 16, 128, 128, 0, 16, false);
    const auto loaded = ReadGlyphsThroughPorts(128, 128, 16);
    EXPECT_EQ(0, std::memcmp(loaded.data(), pc::kGlyphs866x16 + 128 * 16, loaded.size()));
    // the lower half is untouched
    const auto lower = ReadGlyphsThroughPorts(0, 128, 16);
    EXPECT_EQ(0, std::memcmp(lower.data(), pc::kGlyphs437x16, lower.size()));

    // in text addressing the window does not show plane 2
    EXPECT_EQ(pc::ReadVideoA000(128 * 32), 0xFF);
}

TEST(CharGenerator, LoadAndActivateChangesTheGlyphHeight) {
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
    pc::BiosSetVideoMode(3);
    // With the last argument true the load also changes the text height, from 16 to 14; the next
    // mode set returns it to 16.
    pc::BiosLoadUserFont(pc::kGlyphs866x14, 256, 0, 0, 14, true);
    EXPECT_EQ(pc::TextGlyphHeight(), 14);
    const uint8_t* p = nullptr;
    EXPECT_EQ(pc::BiosGetFontInfo(0, &p), 14);
    pc::BiosSetVideoMode(3);
    EXPECT_EQ(pc::TextGlyphHeight(), 16);
}

TEST_P(TextAdapterTest, FontInformationAndEgaInformationFollowTheAdapter) {
    const pc::AdapterKind kind = GetParam();
    const int expectedHeight = kind == pc::AdapterKind::Vga ? 16 : kind == pc::AdapterKind::Ega ? 14 : 8;
    const uint8_t* p = nullptr;
    EXPECT_EQ(pc::BiosGetFontInfo(2, &p), expectedHeight);
    EXPECT_EQ(p, pc::RomFont8x14());
    pc::BiosGetFontInfo(6, &p);
    EXPECT_EQ(p, pc::RomFont8x16());
    pc::BiosGetFontInfo(0, &p);
    EXPECT_EQ(p, pc::GraphicsCharTable());
    // Getting the input value back unchanged means that the adapter does not answer this call,
    // which is expected of Cga alone.
    const bool hasEgaInfo = pc::BiosGetEgaInfo(0x5510) != 0x5510;
    EXPECT_EQ(hasEgaInfo, kind != pc::AdapterKind::Cga);
    EXPECT_EQ(pc::BiosProbeAltDisplay() != 2, kind == pc::AdapterKind::Alt);
}

// The character ROM: 437 shapes where the programs load their own font, 866 on CGA, where nothing can be
// loaded; mode 3 brings it back after a program changed the glyphs.
TEST_P(TextAdapterTest, PowerOnAndMode3FontIsTheAdaptersRom) {
    const pc::AdapterKind kind = GetParam();
    const int h = pc::TextGlyphHeight();
    // Cga is tested before the height because Alt uses 8-line glyphs too, but with the 437 shapes.
    const uint8_t* rom = kind == pc::AdapterKind::Cga ? pc::kGlyphs866x8
                         : h == 16                    ? pc::kGlyphs437x16
                         : h == 14                    ? pc::kGlyphs437x14
                                                      : pc::kGlyphs437x8;
    auto expectRom = [&](const char* when) {
        for (int c = 0; c < 256; ++c) {
            ASSERT_EQ(0, std::memcmp(pc::CharGenerator() + c * pc::GLYPH_SLOT_BYTES, rom + c * h, h))
                << when << ", glyph " << c;
        }
    };
    expectRom("power-on");
    std::memset(pc::CharGenerator() + 0x80 * pc::GLYPH_SLOT_BYTES, 0xFF, pc::GLYPH_SLOT_BYTES);
    pc::BiosSetVideoMode(3);
    expectRom("mode 3");
}

TEST(CharGenerator, CgaIgnoresFontLoads) {
    pc::SetAdapterForTest(pc::AdapterKind::Cga);
    std::vector<uint8_t> before(pc::CharGenerator(), pc::CharGenerator() + 256 * 32);
    pc::BiosLoadUserFont(pc::kGlyphs866x8, 256, 0, 0, 8, false);
    EXPECT_EQ(0, std::memcmp(before.data(), pc::CharGenerator(), before.size()));
    // This test has no fixture to restore the adapter, so it does so itself.
    pc::SetAdapterForTest(pc::AdapterKind::Vga);
}

INSTANTIATE_TEST_SUITE_P(Adapters, TextAdapterTest,
                         ::testing::Values(pc::AdapterKind::Vga, pc::AdapterKind::Ega, pc::AdapterKind::Cga,
                                           pc::AdapterKind::Alt));

TEST(Diskette, DrivesReportNotReady) {
    EXPECT_EQ(pc::BiosDiskReset(0), pc::DISK_NOT_READY);
    EXPECT_EQ(pc::BiosDiskVerify(1, 0, 0, 1, 1), pc::DISK_NOT_READY);
}

}  // namespace
