// The generated glyph tables: complete, box pieces that join, shapes where they belong.
#include "glyph_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <span>
#include <string>
#include <vector>

namespace {

struct Table {
    const char* name;
    const uint8_t* rows;
    int height;
};

const std::vector<Table> kTables = {
    {"866x8", pc::kGlyphs866x8, 8}, {"866x14", pc::kGlyphs866x14, 14}, {"866x16", pc::kGlyphs866x16, 16},
    {"437x8", pc::kGlyphs437x8, 8}, {"437x14", pc::kGlyphs437x14, 14}, {"437x16", pc::kGlyphs437x16, 16},
};

std::span<const uint8_t> Glyph(const Table& t, int code) {
    return {t.rows + code * t.height, static_cast<std::size_t>(t.height)};
}

bool Blank(std::span<const uint8_t> g) {
    return std::all_of(g.begin(), g.end(), [](uint8_t r) { return r == 0; });
}

bool Same(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

int Ink(std::span<const uint8_t> g) {
    int n = 0;
    for (uint8_t r : g) n += std::popcount(static_cast<unsigned>(r));
    return n;
}

// Rows whose pixel in the given column (bit) is set.
std::vector<int> RowsWith(std::span<const uint8_t> g, uint8_t bit) {
    std::vector<int> rows;
    for (std::size_t r = 0; r < g.size(); ++r) {
        if (g[r] & bit) rows.push_back(static_cast<int>(r));
    }
    return rows;
}

// Every row the same: a vertical line running the full height.
bool Constant(std::span<const uint8_t> g) {
    return std::all_of(g.begin(), g.end(), [&](uint8_t r) { return r == g[0]; });
}

// Pixels in the columns of the mask.
int HalfInk(std::span<const uint8_t> g, uint8_t mask) {
    int n = 0;
    for (uint8_t r : g) n += std::popcount(static_cast<unsigned>(r & mask));
    return n;
}

TEST(GlyphTables, EveryCodeHasAGlyphAndOnlyTheBlanksAreBlank) {
    for (const Table& t : kTables) {
        for (int code = 0; code < 256; ++code) {
            const bool blank = code == 0 || code == ' ' || code == 255;
            EXPECT_EQ(blank, Blank(Glyph(t, code))) << t.name << " code " << code;
        }
    }
}

// Arms of the box-drawing codes (the same codes in 437 and 866): up, down, left, right;
// '-' none, 's' single, 'd' double.
struct BoxCase {
    int code;
    const char* arms;
};
const std::vector<BoxCase> kBoxes = {
    {179, "ss--"}, {180, "sss-"}, {181, "ssd-"}, {182, "dds-"}, {183, "-ds-"}, {184, "-sd-"}, {185, "ddd-"},
    {186, "dd--"}, {187, "-dd-"}, {188, "d-d-"}, {189, "d-s-"}, {190, "s-d-"}, {191, "-ss-"}, {192, "s--s"},
    {193, "s-ss"}, {194, "-sss"}, {195, "ss-s"}, {196, "--ss"}, {197, "ssss"}, {198, "ss-d"}, {199, "dd-s"},
    {200, "d--d"}, {201, "-d-d"}, {202, "d-dd"}, {203, "-ddd"}, {204, "dd-d"}, {205, "--dd"}, {206, "dddd"},
    {207, "s-dd"}, {208, "d-ss"}, {209, "-sdd"}, {210, "-dss"}, {211, "d--s"}, {212, "s--d"}, {213, "-s-d"},
    {214, "-d-s"}, {215, "ddss"}, {216, "ssdd"}, {217, "s-s-"}, {218, "-s-s"},
};

// A box piece joins its neighbours when each arm meets the cell edge exactly as the plain line of
// its kind does: │ ║ at the top and bottom rows, ─ ═ at the leftmost and rightmost columns.
TEST(GlyphTables, BoxDrawingPiecesJoinCellToCell) {
    for (const Table& t : kTables) {
        auto vertical = [&](char kind) -> uint8_t {
            return kind == 's' ? Glyph(t, 179)[0] : kind == 'd' ? Glyph(t, 186)[0] : 0;
        };
        auto horizontal = [&](char kind) -> std::vector<int> {
            return kind == 's'   ? RowsWith(Glyph(t, 196), 0x80)
                   : kind == 'd' ? RowsWith(Glyph(t, 205), 0x80)
                                 : std::vector<int>{};
        };
        // The plain lines themselves run the full height and width.
        EXPECT_TRUE(Constant(Glyph(t, 179))) << t.name;
        EXPECT_TRUE(Constant(Glyph(t, 186))) << t.name;
        for (int code : {196, 205}) {
            const auto g = Glyph(t, code);
            EXPECT_TRUE(std::all_of(g.begin(), g.end(), [](uint8_t r) { return r == 0 || r == 0xFF; }))
                << t.name << " code " << code;
        }
        for (const BoxCase& box : kBoxes) {
            const auto g = Glyph(t, box.code);
            const std::string where = std::string(t.name) + " code " + std::to_string(box.code);
            EXPECT_EQ(vertical(box.arms[0]), g.front()) << where << " top row";
            EXPECT_EQ(vertical(box.arms[1]), g.back()) << where << " bottom row";
            EXPECT_EQ(horizontal(box.arms[2]), RowsWith(g, 0x80)) << where << " left column";
            EXPECT_EQ(horizontal(box.arms[3]), RowsWith(g, 0x01)) << where << " right column";
        }
    }
}

// Separate strokes of a row: runs of set pixels.
int Strokes(uint8_t row) {
    return std::popcount(static_cast<unsigned>(row & ~(row >> 1)));
}

TEST(GlyphTables, DoubleLinesAreDoubleAndSingleLinesSingle) {
    for (const Table& t : kTables) {
        EXPECT_EQ(1, Strokes(Glyph(t, 179)[0])) << t.name;
        EXPECT_EQ(2, Strokes(Glyph(t, 186)[0])) << t.name;
        EXPECT_EQ(1u, RowsWith(Glyph(t, 196), 0x80).size()) << t.name;
        // ═: two rows with a blank row between them.
        const auto rows = RowsWith(Glyph(t, 205), 0x80);
        ASSERT_EQ(2u, rows.size()) << t.name;
        EXPECT_GT(rows[1] - rows[0], 1) << t.name;
    }
}

// Rows [from, to) all 0xFF, the others blank.
bool FullRowsExactly(std::span<const uint8_t> g, int from, int to) {
    for (int r = 0; r < static_cast<int>(g.size()); ++r) {
        if (g[r] != ((r >= from && r < to) ? 0xFF : 0x00)) return false;
    }
    return true;
}

TEST(GlyphTables, BlocksAndShades) {
    for (const Table& t : kTables) {
        const int h = t.height;
        for (int r = 0; r < h; ++r) {
            EXPECT_EQ(0xFF, Glyph(t, 219)[r]) << t.name << " full block row " << r;
            EXPECT_EQ(0xF0, Glyph(t, 221)[r]) << t.name << " left half row " << r;
            EXPECT_EQ(0x0F, Glyph(t, 222)[r]) << t.name << " right half row " << r;
        }
        // ▀ from the top edge, ▄ to the bottom edge, each about half the cell (the 16-row font
        // leaves row 7 to neither).
        int upper = 0;
        while (upper < h && Glyph(t, 223)[upper] == 0xFF) ++upper;
        int lower = 0;
        while (lower < h && Glyph(t, 220)[h - 1 - lower] == 0xFF) ++lower;
        EXPECT_TRUE(FullRowsExactly(Glyph(t, 223), 0, upper)) << t.name;
        EXPECT_TRUE(FullRowsExactly(Glyph(t, 220), h - lower, h)) << t.name;
        EXPECT_GE(upper, h / 2 - 1) << t.name;
        EXPECT_GE(lower, h / 2) << t.name;
        EXPECT_LE(upper + lower, h) << t.name;
        EXPECT_LT(Ink(Glyph(t, 176)), Ink(Glyph(t, 177))) << t.name;
        EXPECT_LT(Ink(Glyph(t, 177)), Ink(Glyph(t, 178))) << t.name;
    }
}

TEST(GlyphTables, CyrillicLettersAreTheirOwn) {
    for (const Table& t : kTables) {
        if (t.name[0] != '8') continue;
        // The 66 letters: А..п, р..я, Ё ё.
        std::vector<int> letters;
        for (int c = 0x80; c <= 0xAF; ++c) letters.push_back(c);
        for (int c = 0xE0; c <= 0xF1; ++c) letters.push_back(c);
        for (std::size_t i = 0; i < letters.size(); ++i) {
            for (std::size_t j = i + 1; j < letters.size(); ++j) {
                EXPECT_FALSE(Same(Glyph(t, letters[i]), Glyph(t, letters[j])))
                    << t.name << " codes " << letters[i] << " and " << letters[j];
            }
        }
        EXPECT_FALSE(Same(Glyph(t, 0x81), Glyph(t, 0x82))) << t.name << " Б and В";
    }
}

TEST(GlyphTables, CyrillicLookAlikesOfTheSixteenRowFontAreTheLatinGlyphs) {
    const Table& t = kTables[2];
    // А В Е К М Н О Р С Т Х а е о р с х drawn as A B E K M H O P C T X a e o p c x.
    const std::vector<std::pair<int, char>> lookAlikes = {
        {0x80, 'A'}, {0x82, 'B'}, {0x85, 'E'}, {0x8A, 'K'}, {0x8C, 'M'}, {0x8D, 'H'},
        {0x8E, 'O'}, {0x90, 'P'}, {0x91, 'C'}, {0x92, 'T'}, {0x95, 'X'}, {0xA0, 'a'},
        {0xA5, 'e'}, {0xAE, 'o'}, {0xE0, 'p'}, {0xE1, 'c'}, {0xE5, 'x'},
    };
    for (const auto& [cyrillic, latin] : lookAlikes) {
        EXPECT_TRUE(Same(Glyph(t, cyrillic), Glyph(t, latin))) << "code " << cyrillic;
    }
}

TEST(GlyphTables, PowerOnFontHasCodePage437Shapes) {
    for (std::size_t i = 0; i < 3; ++i) {
        const Table& cp866 = kTables[i];
        const Table& cp437 = kTables[i + 3];
        // The lower half (ASCII and the symbols of codes 1..31) is the same in both.
        for (int code = 0; code < 128; ++code) {
            EXPECT_TRUE(Same(Glyph(cp866, code), Glyph(cp437, code))) << cp437.name << " code " << code;
        }
        // 0x80 is Ç in 437: a C with a cedilla below it, not the Cyrillic А.
        const auto cedilla = Glyph(cp437, 0x80);
        const auto c = Glyph(cp437, 'C');
        EXPECT_FALSE(Same(cedilla, Glyph(cp866, 0x80))) << cp437.name;
        int cBottom = 0;
        int cedillaBottom = 0;
        for (int r = 0; r < cp437.height; ++r) {
            if (c[r]) cBottom = r;
            if (cedilla[r]) cedillaBottom = r;
        }
        EXPECT_GT(cedillaBottom, cBottom) << cp437.name;
        // 0xE1 is ß in 437, 0xE1 is с in 866.
        EXPECT_FALSE(Same(Glyph(cp437, 0xE1), Glyph(cp866, 0xE1))) << cp437.name;
        // 0xB0..0xDF, the pseudographics, are the same in both.
        for (int code = 0xB0; code <= 0xDF; ++code) {
            EXPECT_TRUE(Same(Glyph(cp866, code), Glyph(cp437, code))) << cp437.name << " code " << code;
        }
    }
}

TEST(GlyphTables, SymbolsOfTheControlCodes) {
    for (const Table& t : kTables) {
        // ☻ is ☺ filled in.
        EXPECT_GT(Ink(Glyph(t, 2)), Ink(Glyph(t, 1))) << t.name;
        // ► points right: broad on the left, one pixel at its tip; ◄ the other way round.
        EXPECT_GT(HalfInk(Glyph(t, 16), 0xF0), HalfInk(Glyph(t, 16), 0x0F)) << t.name;
        EXPECT_GT(HalfInk(Glyph(t, 17), 0x0F), HalfInk(Glyph(t, 17), 0xF0)) << t.name;
        // ◘ and ◙ are inverse cells: full at the top and bottom rows.
        EXPECT_EQ(0xFF, Glyph(t, 8).front()) << t.name;
        EXPECT_EQ(0xFF, Glyph(t, 10).back()) << t.name;
        // ▲ and ▼ differ from ↑ and ↓.
        EXPECT_FALSE(Same(Glyph(t, 30), Glyph(t, 24))) << t.name;
        EXPECT_FALSE(Same(Glyph(t, 31), Glyph(t, 25))) << t.name;
    }
}

}  // namespace
