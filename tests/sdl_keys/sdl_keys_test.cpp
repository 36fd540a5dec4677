// Key events of the window as BIOS key words.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "frontend_sdl_keys.h"

namespace {

// One key press and the BIOS word expected for it: scan code in the high byte, character code in
// the low one, as in 0x1C0D for Enter. Word 0 means that the press gives no key word.
struct KeyCase {
    const char* name;
    SDL_Keycode keycode;
    // Kept apart from the keycode because Ctrl with a letter may need either. Keycode 0x0439 is no
    // Latin letter, so the Q position decides and gives 0x1011; keycode q at the A position also
    // gives 0x1011, as there the keycode wins.
    SDL_Scancode scancode;
    // A mask of SDL modifier bits, in which left and right keys differ; the table uses both sides,
    // and either must count.
    uint16_t modifiers;
    uint16_t word;
};

constexpr uint16_t NONE = KMOD_NONE;
// Num Lock matters only for the keypad's digits in this table: F5, Down and keypad Enter keep
// their words with it, while keypad 8 changes from 0x4800 to 0.
constexpr uint16_t NUM = KMOD_NUM;

// Function keys count up from a base for each modifier: 0x3B plain, 0x54 Shift, 0x5E Ctrl, 0x68
// Alt. Alt-F7 is 0x68 + 6 = 0x6E. With several modifiers Alt wins over Ctrl, and Ctrl over Shift,
// so F2 with all three gives 0x69. Ctrl with a letter puts the letter's place in the alphabet in
// the low byte: Q is the 17th, 0x11. Keys that type text expect 0, because SdlTextKeyWords makes
// their words from the text; a word here as well would enter them twice.
const KeyCase kKeyCases[] = {
    {"F1", SDLK_F1, SDL_SCANCODE_F1, NONE, 0x3B00},
    {"F10", SDLK_F10, SDL_SCANCODE_F10, NONE, 0x4400},
    {"Shift-F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LSHIFT, 0x5400},
    {"Shift-F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_RSHIFT, 0x5D00},
    {"Ctrl-F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LCTRL, 0x5E00},
    {"Ctrl-F4", SDLK_F4, SDL_SCANCODE_F4, KMOD_RCTRL, 0x6100},
    {"Ctrl-F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_LCTRL, 0x6700},
    {"Alt-F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_LALT, 0x6800},
    {"Alt-F3", SDLK_F3, SDL_SCANCODE_F3, KMOD_LALT, 0x6A00},
    {"Alt-F7", SDLK_F7, SDL_SCANCODE_F7, KMOD_RALT, 0x6E00},
    {"Alt-F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_LALT, 0x7100},
    {"Alt before Ctrl and Shift", SDLK_F2, SDL_SCANCODE_F2, KMOD_LALT | KMOD_LCTRL | KMOD_LSHIFT, 0x6900},
    {"Ctrl before Shift", SDLK_F2, SDL_SCANCODE_F2, KMOD_LCTRL | KMOD_LSHIFT, 0x5F00},
    {"F with Num Lock", SDLK_F5, SDL_SCANCODE_F5, NUM, 0x3F00},
    {"F11 brings nothing", SDLK_F11, SDL_SCANCODE_F11, NONE, 0},

    {"Up", SDLK_UP, SDL_SCANCODE_UP, NONE, 0x4800},
    {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, NUM, 0x5000},
    {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, NONE, 0x4B00},
    {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, NONE, 0x4D00},
    {"Home", SDLK_HOME, SDL_SCANCODE_HOME, NONE, 0x4700},
    {"End", SDLK_END, SDL_SCANCODE_END, NONE, 0x4F00},
    {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, NONE, 0x4900},
    {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, NONE, 0x5100},
    {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, NONE, 0x5200},
    {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, NONE, 0x5300},
    {"Shift-Up is Up", SDLK_UP, SDL_SCANCODE_UP, KMOD_LSHIFT, 0x4800},
    {"Ctrl-Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LCTRL, 0x7300},
    {"Ctrl-Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, KMOD_LCTRL, 0x7400},
    {"Ctrl-Home", SDLK_HOME, SDL_SCANCODE_HOME, KMOD_LCTRL, 0x7700},
    {"Ctrl-End", SDLK_END, SDL_SCANCODE_END, KMOD_LCTRL, 0x7500},
    {"Ctrl-PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_LCTRL, 0x8400},
    {"Ctrl-PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_LCTRL, 0x7600},
    {"Ctrl-Up has no form of its own", SDLK_UP, SDL_SCANCODE_UP, KMOD_LCTRL, 0x4800},

    {"keypad 8 without Num Lock", SDLK_KP_8, SDL_SCANCODE_KP_8, NONE, 0x4800},
    {"keypad 3 without Num Lock", SDLK_KP_3, SDL_SCANCODE_KP_3, NONE, 0x5100},
    {"keypad 5 without Num Lock", SDLK_KP_5, SDL_SCANCODE_KP_5, NONE, 0x4C00},
    {"keypad 0 without Num Lock", SDLK_KP_0, SDL_SCANCODE_KP_0, NONE, 0x5200},
    {"keypad point without Num Lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, NONE, 0x5300},
    {"keypad 8 with Num Lock types text", SDLK_KP_8, SDL_SCANCODE_KP_8, NUM, 0},

    {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, NONE, 0x1C0D},
    {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, NUM, 0x1C0D},
    {"Ctrl-Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LCTRL, 0x1C0A},
    {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, NONE, 0x011B},
    {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, NONE, 0x0E08},
    {"Ctrl-Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_LCTRL, 0x0E7F},
    {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, NONE, 0x0F09},
    {"Shift-Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT, 0x0F00},

    {"Ctrl-A", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, 0x1E01},
    {"Ctrl-M", SDLK_m, SDL_SCANCODE_M, KMOD_LCTRL, 0x320D},
    {"Ctrl-Q", SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL, 0x1011},
    {"Ctrl-Z", SDLK_z, SDL_SCANCODE_Z, KMOD_RCTRL, 0x2C1A},
    {"Ctrl-Shift-Q", SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_LSHIFT, 0x1011},
    {"Ctrl-Q on a Russian layout (keycode of the letter short i)", 0x0439, SDL_SCANCODE_Q, KMOD_LCTRL,
     0x1011},
    {"Ctrl with the letter's keycode where it sits elsewhere", SDLK_q, SDL_SCANCODE_A, KMOD_LCTRL, 0x1011},
    {"Ctrl-Alt-Q (AltGr on some layouts) brings nothing", SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_LALT, 0},
    {"Ctrl-1 brings nothing", SDLK_1, SDL_SCANCODE_1, KMOD_LCTRL, 0},

    {"a comes as text", SDLK_a, SDL_SCANCODE_A, NONE, 0},
    {"Shift-A comes as text", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, 0},
    {"Space comes as text", SDLK_SPACE, SDL_SCANCODE_SPACE, NONE, 0},
    {"a modifier alone", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, 0},
};

// EXPECT lets the loop go on after a mismatch, so one run names every wrong row of the table.
TEST(SdlKeyWord, MapsKeyPressesToBiosWords) {
    for (const KeyCase& c : kKeyCases) {
        EXPECT_EQ(pc::SdlKeyWord(c.keycode, c.scancode, c.modifiers), c.word) << c.name;
    }
}

// In C++20 a u8 literal has char8_t elements, which don't convert to a string_view by themselves.
// The result refers to the same bytes without copying them; that holds here because literals live
// as long as the program.
std::string_view Utf8(std::u8string_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

struct TextCase {
    const char* name;
    std::string_view utf8;
    // Expected words in typing order; empty when the whole text is dropped.
    std::vector<uint16_t> words;
};

// The low byte is the character's code in 866, the high byte the scan code of its key. Both cases
// of a letter share the key: a is 0x1E61 and A is 0x1E41. A character that can't be typed must not
// take its neighbours with it: the euro sign before x leaves 0x2D78, and the lone lead byte 0xD0
// after a leaves 0x1E61.
TEST(SdlTextKeyWords, TypesCharactersAsTheir866Keys) {
    const TextCase cases[] = {
        {"Latin small", Utf8(u8"a"), {0x1E61}},
        {"Latin capital", Utf8(u8"A"), {0x1E41}},
        {"digit", Utf8(u8"1"), {0x0231}},
        {"space", Utf8(u8" "), {0x3920}},
        {"Cyrillic small zhe on the semicolon key", Utf8(u8"ж"), {0x27A6}},
        {"Cyrillic capital zhe", Utf8(u8"Ж"), {0x2786}},
        {"Cyrillic small er (866 code E0h, not a prefix)", Utf8(u8"р"), {0x23E0}},
        {"small io on the grave key", Utf8(u8"ё"), {0x29F1}},
        {"numero sign: no key of the layouts, scan code 0", Utf8(u8"№"), {0x00FC}},
        {"several characters in one event", Utf8(u8"аб"), {0x21A0, 0x33A1}},
        {"no code in 866 is dropped", Utf8(u8"€x"), {0x2D78}},
        {"a character that would read as a control code is dropped", Utf8(u8"☺"), {}},
        {"a cut-off sequence is dropped", std::string_view("a\xD0", 2), {0x1E61}},
        {"four-byte character", Utf8(u8"😀b"), {0x3062}},
    };
    // Comparing whole vectors checks the number and order of the words too, so a dropped character
    // may not leave a zero word behind.
    for (const TextCase& c : cases) EXPECT_EQ(pc::SdlTextKeyWords(c.utf8), c.words) << c.name;
}

}  // namespace
