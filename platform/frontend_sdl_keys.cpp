#include "frontend_sdl_keys.h"

#include <SDL.h>

#include <array>

#include "cp866.h"
#include "keyboard.h"

namespace pc {
namespace {

// Scan codes of the letter keys a..z.
constexpr std::array<uint8_t, 26> kLetterScan = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

// A navigation key: its plain word and its Ctrl form (0: the plain word).
struct NavKey {
    int32_t keycode;
    int32_t keypad;  // the keypad key that means the same with Num Lock off
    uint16_t plain;
    uint16_t ctrl;
};
constexpr std::array<NavKey, 11> kNavKeys = {{
    {SDLK_UP, SDLK_KP_8, keyword::UP, 0},
    {SDLK_DOWN, SDLK_KP_2, keyword::DOWN, 0},
    {SDLK_LEFT, SDLK_KP_4, keyword::LEFT, 0x7300},
    {SDLK_RIGHT, SDLK_KP_6, keyword::RIGHT, 0x7400},
    {SDLK_HOME, SDLK_KP_7, keyword::HOME, 0x7700},
    {SDLK_END, SDLK_KP_1, keyword::END, 0x7500},
    {SDLK_PAGEUP, SDLK_KP_9, keyword::PGUP, 0x8400},
    {SDLK_PAGEDOWN, SDLK_KP_3, keyword::PGDN, 0x7600},
    {SDLK_INSERT, SDLK_KP_0, keyword::INS, 0},
    {SDLK_DELETE, SDLK_KP_PERIOD, keyword::DEL, 0},
    {0, SDLK_KP_5, keyword::KEYPAD5, 0},
}};

// The letter a Ctrl chord names: the keycode when it is a Latin letter, else the key's place
// (a Russian layout gives Cyrillic keycodes; Ctrl-Й is Ctrl-Q as on the old keyboard driver).
int CtrlLetter(int32_t keycode, int32_t scancode) {
    if (keycode >= 'a' && keycode <= 'z') return keycode - 'a';
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return scancode - SDL_SCANCODE_A;
    return -1;
}

}  // namespace

uint16_t SdlKeyWord(int32_t keycode, int32_t scancode, uint16_t modifiers) {
    const bool shift = (modifiers & KMOD_SHIFT) != 0;
    const bool ctrl = (modifiers & KMOD_CTRL) != 0;
    const bool alt = (modifiers & KMOD_ALT) != 0;
    const bool numLock = (modifiers & KMOD_NUM) != 0;

    if (keycode >= SDLK_F1 && keycode <= SDLK_F10) {
        const int n = keycode - SDLK_F1 + 1;
        if (alt) return keyword::AltF(n);
        if (ctrl) return keyword::CtrlF(n);
        if (shift) return keyword::ShiftF(n);
        return keyword::F(n);
    }
    for (const NavKey& k : kNavKeys) {
        if ((k.keycode != 0 && keycode == k.keycode) || (!numLock && keycode == k.keypad)) {
            return ctrl && k.ctrl != 0 ? k.ctrl : k.plain;
        }
    }
    switch (keycode) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return ctrl ? 0x1C0A : keyword::ENTER;
        case SDLK_ESCAPE:
            return keyword::ESC;
        case SDLK_BACKSPACE:
            return ctrl ? 0x0E7F : keyword::BACKSPACE;
        case SDLK_TAB:
            return shift ? 0x0F00 : keyword::TAB;
        default:
            break;
    }
    if (ctrl && !alt) {
        const int letter = CtrlLetter(keycode, scancode);
        if (letter >= 0) return static_cast<uint16_t>(kLetterScan[letter] << 8 | (letter + 1));
    }
    return 0;
}

std::vector<uint16_t> SdlTextKeyWords(std::string_view utf8) {
    std::vector<uint16_t> words;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<uint8_t>(utf8[i]);
        int length = 1;
        char32_t cp = lead;
        if (lead >= 0xF0) {
            length = 4;
            cp = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if (lead >= 0x80) {
            cp = 0;  // a stray continuation byte
        }
        if (i + length > utf8.size()) break;
        for (int k = 1; k < length; ++k) cp = cp << 6 | (static_cast<uint8_t>(utf8[i + k]) & 0x3F);
        i += length;
        const uint8_t ch = UnicodeToCp866(cp, 0);
        if (ch < 0x20 || ch == 0x7F) continue;
        words.push_back(KeyWordForChar(ch));
    }
    return words;
}

}  // namespace pc
