/*
 * Checks the conversion between code page 866 and Unicode both ways: chosen codes, the whole upper
 * half, then strings. A round trip alone would pass with two codes swapped, so the chosen pairs
 * tie the table to real characters.
 */
#include "cp866.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp866, KnownCodes) {
    struct Pair {
        uint8_t code;
        char32_t unicode;
    };
    const Pair pairs[] = {
        {0x80, U'А'}, {0x9F, U'Я'}, {0xA0, U'а'}, {0xAF, U'п'}, {0xE0, U'р'}, {0xEF, U'я'},
        {0xF0, U'Ё'}, {0xF1, U'ё'}, {0xFC, U'№'}, {0xB0, U'░'}, {0xBA, U'║'}, {0xCD, U'═'},
        {0xC9, U'╔'}, {0xB6, U'╢'}, {0xC4, U'─'}, {0xDB, U'█'}, {0x41, U'A'}, {0xFF, U'\u00A0'},
    };
    for (const Pair& p : pairs) {
        EXPECT_EQ(pc::Cp866ToUnicode(p.code), p.unicode) << int(p.code);
        EXPECT_EQ(pc::UnicodeToCp866(p.unicode), p.code) << int(p.code);
    }
}

TEST(Cp866, EveryUpperCodeRoundTrips) {
    for (int c = 0x80; c < 0x100; ++c) {
        const std::string one(1, static_cast<char>(c));
        EXPECT_EQ(pc::Utf8ToCp866(pc::Cp866ToUtf8(one)), one) << c;
    }
}

TEST(Cp866, Utf8TextConverts) {
    EXPECT_EQ(pc::Utf8ToCp866("Файл zemb.rez"), std::string("\x94\xA0\xA9\xAB zemb.rez"));
    EXPECT_EQ(pc::Cp866ToUtf8("\x8F\xE0\xA8"), "При");
    EXPECT_EQ(pc::Utf8ToCp866("€"), "?");       // no such character in 866
    EXPECT_EQ(pc::Utf8ToCp866("a\xD0"), "a?");  // cut sequence
    // The literal is in two pieces because "b" is also a hex digit and would be taken into the
    // escape.
    EXPECT_EQ(pc::Utf8ToCp866("\xFF"
                              "b"),
              "?b");  // invalid byte
}

}  // namespace
