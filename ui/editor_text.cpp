/*
 * Reads text typed into a window: each loop takes keys from an EditField and stores, erases,
 * ignores or returns on them. WinInputText picks one of two loops by the textForm setting, while
 * WinInputLimited runs its own with a length limit. In these loops n counts keys, so that a first
 * Enter can be told from a later one, and p is the place in the buffer.
 */
#include <algorithm>

#include "editor.h"
#include "editor_field.h"
#include "keyreader.h"
#include "keys.h"
#include "settings.h"

namespace ui {
namespace {

constexpr int TEN_KEYS = 10;

// A character the text field takes, or not: extended keys that no key set lists are no characters.
bool IsCharacter() {
    // Asks about the key read last, so it must be called after ReadKey and before the next one.
    return !LastKeyExtended();
}

// The field as wide as the window interior.
int16_t TextWidthLimited(int16_t window, char* buffer, std::size_t bufferSize, const FrameworkSettings& s) {
    EditField f(window, buffer, bufferSize);
    if (!f.Usable()) return EDIT_ENTER_FIRST;
    int16_t result = EDIT_INTEGER;
    int n = 0;
    std::size_t p = 0;
    for (;;) {
        const int16_t k = f.ReadKey();
        ++n;
        if (k == KEY_BACKSPACE) {
            f.EraseLast(p, 0);
            // Takes back both the Backspace and the character it erased, so Enter in an emptied
            // field counts as the first key again: for A, Backspace, Enter n goes 1, then 2 and
            // down to 0, then 1.
            n = std::max(n - 2, 0);
            continue;
        }
        if (k == KEY_ENTER) {
            f.EndEntry(p);
            return n == 1 ? s.textEnterFirstResult : EDIT_TEXT_DONE;
        }
        // Tested before IsCharacter, so an extended key in the set ends the entry instead of being
        // ignored.
        if (s.textKeys.Contains(k)) return k;
        if (!IsCharacter()) {
            --n;
            continue;
        }
        if (p >= f.Capacity()) continue;  // the field is full
        const bool full = f.StoreEndsFull(p, static_cast<uint8_t>(k));
        if (k == '.') result = EDIT_REAL;
        if (full) return result;
    }
}

// The field of ten keys: Left and Right move in it, Space or Enter as the first key and Down give 208.
int16_t TextTenKeys(int16_t window, char* buffer, std::size_t bufferSize, const FrameworkSettings& s) {
    EditField f(window, buffer, bufferSize);
    if (!f.Usable()) return KEY_DOWN;
    int16_t result = EDIT_INTEGER;
    int n = 0;
    std::size_t p = 0;
    for (;;) {
        const int16_t k = f.ReadKey();
        ++n;
        if (k == KEY_BACKSPACE) {
            f.EraseLast(p, 0);
            continue;
        }
        if (k == KEY_LEFT) {
            --n;
            if (p > 0) {
                --p;
                f.MoveBy(-1);
            }
            continue;
        }
        if (k == KEY_RIGHT) {
            if (n < TEN_KEYS && p < f.Capacity()) {
                ++n;
                ++p;
                f.MoveBy(1);
            }
            continue;
        }
        if (k == KEY_DOWN) return KEY_DOWN;
        // Left takes its own count back, so Left and then Enter still arrives here with n at 1.
        if ((k == KEY_ENTER || k == KEY_SPACE) && n == 1) return KEY_DOWN;
        if (k == KEY_ENTER) {
            f.EndEntry(p);
            return EDIT_TEXT_DONE;
        }
        if (s.textKeys.Contains(k)) return k;
        if (!IsCharacter()) {
            --n;
            continue;
        }
        // Ten plain characters bring n to 10; an eleventh makes it 11 and ends the entry without
        // being stored.
        if (n > TEN_KEYS) {
            f.Terminate(p);
            return result;
        }
        if (p >= f.Capacity()) continue;
        const bool full = f.StoreEndsFull(p, static_cast<uint8_t>(k));
        if (k == '.') result = EDIT_REAL;
        if (full) return result;
    }
}

}  // namespace

int16_t WinInputText(int16_t window, char* buffer, std::size_t bufferSize) {
    const FrameworkSettings& s = Settings();
    if (s.textForm == TextForm::TenKeys) return TextTenKeys(window, buffer, bufferSize, s);
    return TextWidthLimited(window, buffer, bufferSize, s);
}

int16_t WinInputLimited(int16_t window, char* buffer, std::size_t bufferSize, int16_t maxLen) {
    const FrameworkSettings& s = Settings();
    EditField f(window, buffer, bufferSize);
    if (!f.Usable()) return EDIT_ENTER_FIRST;
    // A negative maxLen is raised to 0 before the cast, which would otherwise make it a huge
    // limit; at 0 no character is accepted.
    const std::size_t limit = std::min(f.Capacity(), static_cast<std::size_t>(std::max<int16_t>(maxLen, 0)));
    int n = 0;
    std::size_t p = 0;
    for (;;) {
        const int16_t k = f.ReadKey();
        ++n;
        if (k == KEY_BACKSPACE) {
            f.EraseLast(p, 0);
            n = std::max(n - 2, 0);
            continue;
        }
        if (k == KEY_ENTER) {
            f.EndEntry(p);
            return n == 1 ? EDIT_ENTER_FIRST : EDIT_TEXT_DONE;
        }
        if (s.limitedKeys.Contains(k)) return k;
        // At the limit further characters are dropped and uncounted, and the loop goes on: Enter,
        // Backspace and the limitedKeys still work.
        if (!IsCharacter() || p >= limit) {
            --n;
            continue;
        }
        if (f.StoreEndsFull(p, static_cast<uint8_t>(k))) return EDIT_TEXT_DONE;
    }
}

}  // namespace ui
