/*
 * Reads numbers key by key through an EditField and reports by the return value how the entry
 * ended. The public functions pick a form, limits and key set from the settings or the caller,
 * then run one of two loops. NumberDigits judges each key by its place in the entry; NumberOlder
 * takes digits and points freely and ends at a character count. In both, Backspace and Enter are
 * handled before the key set, so they are never handed back.
 */
#include <algorithm>

#include "editor.h"
#include "editor_field.h"
#include "keys.h"
#include "settings.h"

namespace ui {
namespace {

bool IsDigit(int k) {
    return k >= '0' && k <= '9';
}

// The number field: at most maxDigits digits before the point and one after it.
int16_t NumberDigits(int16_t window, char* buffer, std::size_t bufferSize, int maxDigits, bool integerOnly,
                     const KeySet& keys) {
    EditField f(window, buffer, bufferSize);
    // Without the window the call ends like an Enter on an empty field, and the buffer is left
    // untouched.
    if (!f.Usable()) return EDIT_ENTER_FIRST;
    int16_t result = EDIT_INTEGER;
    int pointAt = -1;  // key count at which the point was typed
    bool zeroOnly = false;
    int n = 0;
    std::size_t p = 0;
    for (;;) {
        const int16_t k = f.ReadKey();
        // Counted before the key is judged, so n is the place this key would take, p + 1; the
        // branches that store nothing must set it back.
        ++n;
        if (k == KEY_BACKSPACE) {
            if (n == 1 || p == 0) {
                n = 0;
                continue;
            }
            // Must look at the character before EraseLast lowers p.
            if (buffer[p - 1] == '.') pointAt = -1;
            f.EraseLast(p, f.StartCol());
            if (p == 0) zeroOnly = false;  // the lone zero is gone
            // Takes off the Backspace itself and the erased character: after three characters it
            // is key 4, and n becomes 2.
            n = std::max(n - 2, 0);
            continue;
        }
        if (k == KEY_ENTER) {
            f.EndEntry(p);
            // Also reached when everything typed was erased again, as n is then back at 0 before
            // Enter.
            if (n == 1) return EDIT_ENTER_FIRST;
            if (zeroOnly && n == 2) return EDIT_LONE_ZERO;
            return result;
        }
        if (keys.Contains(k)) return k;
        const bool point = k == '.';
        bool reject = !IsDigit(k) && !point;
        // With maxDigits 3 a fourth digit has n = 4 and is refused, while a point at that place
        // still passes.
        if (IsDigit(k) && pointAt < 0 && n >= maxDigits + 1) reject = true;
        if (integerOnly && point) reject = true;
        // With the point at n = 4, one digit is taken at 5; a second point at 5 and any character
        // from 6 on are refused.
        if (!integerOnly && pointAt >= 0 && ((point && n == pointAt + 1) || n >= pointAt + 2)) reject = true;
        if (point && n == 1) reject = true;
        if (p >= f.Capacity()) reject = true;
        if (reject) {
            --n;
            continue;
        }
        const bool full = f.StoreEndsFull(p, static_cast<uint8_t>(k));
        if (n == 1 && k == '0') zeroOnly = true;
        if (point) {
            result = EDIT_REAL;
            if (pointAt < 0) pointAt = n;
        }
        // Tested after the point is noted, so a point that fills the field still returns
        // EDIT_REAL.
        if (full) return result;
    }
}

// The older form: digits and points anywhere; the entry ends by itself after maxChars characters.
int16_t NumberOlder(int16_t window, char* buffer, std::size_t bufferSize, int maxChars, const KeySet& keys,
                    int16_t escResult) {
    EditField f(window, buffer, bufferSize);
    if (!f.Usable()) return EDIT_ENTER_FIRST;
    const std::size_t room = bufferSize > 0 ? bufferSize - 1 : 0;
    // A maxChars of 0 or less means the buffer alone sets the limit; maxChars 5 with a 4-byte
    // buffer gives 3.
    const std::size_t limit = maxChars > 0 ? std::min(static_cast<std::size_t>(maxChars), room) : room;
    std::size_t p = 0;
    for (;;) {
        const int16_t k = f.ReadKey();
        if (k == KEY_BACKSPACE) {
            f.EraseLast(p, f.StartCol());
            continue;
        }
        if (k == KEY_ENTER) {
            f.EndEntry(p);
            return p == 0 ? EDIT_ENTER_FIRST : EDIT_INTEGER;
        }
        // Tested before the key set, so a nonzero escResult wins even if the set contains Esc.
        if (k == KEY_ESC && escResult != 0) return escResult;
        if (keys.Contains(k)) return k;
        if (!IsDigit(k) && k != '.') continue;
        // If the window is narrower than the limit, further characters are ignored and the entry
        // waits for Enter or a key that is handed back.
        if (p >= f.Capacity()) continue;
        f.Store(p, static_cast<uint8_t>(k));
        if (p >= limit) {
            f.Terminate(p);
            return EDIT_REAL;
        }
    }
}

}  // namespace

int16_t WinInputNumber(int16_t window, char* buffer, std::size_t bufferSize, int16_t maxDigits,
                       int16_t integerOnly) {
    const FrameworkSettings& s = Settings();
    if (s.numberForm == NumberForm::Older) {
        return NumberOlder(window, buffer, bufferSize, maxDigits, s.numberKeys, s.numberEscResult);
    }
    return NumberDigits(window, buffer, bufferSize, maxDigits, integerOnly != 0, s.numberKeys);
}

int16_t WinInputNumberKeys(int16_t window, char* buffer, std::size_t bufferSize, int16_t maxDigits,
                           bool integerOnly, const KeySet& keys) {
    return NumberDigits(window, buffer, bufferSize, maxDigits, integerOnly, keys);
}

int16_t WinInputNumberFixed(int16_t window, char* buffer, std::size_t bufferSize, int16_t integerOnly) {
    const FrameworkSettings& s = Settings();
    // Uses the digits form whatever numberForm says.
    return NumberDigits(window, buffer, bufferSize, s.fixedNumberDigits, integerOnly != 0, s.fixedNumberKeys);
}

}  // namespace ui
