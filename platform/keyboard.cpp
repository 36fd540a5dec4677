/*
 * Holds key words in a ring that KeyboardPush fills and that bioskey and getch drain. When the
 * ring is empty, a poll tells the front end through EmptyPoll and a blocking read calls
 * WaitForKey; the ring is looked at again after either call, as keys may have been pushed
 * meanwhile. getch hands out an extended key in two calls and keeps the second byte in between.
 * All of this lives in one shared `queue` without a lock.
 */
#include "keyboard.h"

#include <array>

#include "frontend.h"

namespace pc {
namespace {

constexpr std::size_t QUEUE_SIZE = 16;

struct KeyQueue {
    std::array<uint16_t, QUEUE_SIZE> words{};
    // Index of the oldest word. The next free slot is derived from head and count, and count alone
    // tells a full ring from an empty one.
    std::size_t head = 0;
    std::size_t count = 0;
    // Polls in a row that found nothing; a key found, a blocking read or KeyboardClear starts the
    // count again.
    uint32_t emptyPolls = 0;
    int pendingScan = -1;  // second byte of an extended key read by getch
};

KeyQueue queue;

bool Pop(uint16_t& word) {
    if (queue.count == 0) return false;
    word = queue.words[queue.head];
    queue.head = (queue.head + 1) % QUEUE_SIZE;
    --queue.count;
    return true;
}

// A poll: false and the front end told when the queue is empty.
bool Available() {
    if (queue.count > 0) {
        queue.emptyPolls = 0;
        return true;
    }
    ++queue.emptyPolls;
    CurrentFrontEnd().EmptyPoll(queue.emptyPolls);
    if (queue.count > 0) {
        queue.emptyPolls = 0;
        return true;
    }
    return false;
}

// WaitForKey may return without a key having come, so only a successful Pop ends the loop.
uint16_t BlockingRead() {
    uint16_t word = 0;
    while (!Pop(word)) CurrentFrontEnd().WaitForKey();
    queue.emptyPolls = 0;
    return word;
}

// Latin letters and symbols of the US layout by scan code, unshifted and shifted.
struct KeyCap {
    uint8_t scan;
    char plain;
    char shifted;
};
constexpr std::array<KeyCap, 47> kUsLayout = {{
    {0x02, '1', '!'}, {0x03, '2', '@'}, {0x04, '3', '#'}, {0x05, '4', '$'}, {0x06, '5', '%'}, {0x07, '6', '^'},
    {0x08, '7', '&'}, {0x09, '8', '*'}, {0x0A, '9', '('}, {0x0B, '0', ')'}, {0x0C, '-', '_'}, {0x0D, '=', '+'},
    {0x10, 'q', 'Q'}, {0x11, 'w', 'W'}, {0x12, 'e', 'E'}, {0x13, 'r', 'R'}, {0x14, 't', 'T'}, {0x15, 'y', 'Y'},
    {0x16, 'u', 'U'}, {0x17, 'i', 'I'}, {0x18, 'o', 'O'}, {0x19, 'p', 'P'}, {0x1A, '[', '{'}, {0x1B, ']', '}'},
    {0x1E, 'a', 'A'}, {0x1F, 's', 'S'}, {0x20, 'd', 'D'}, {0x21, 'f', 'F'}, {0x22, 'g', 'G'}, {0x23, 'h', 'H'},
    {0x24, 'j', 'J'}, {0x25, 'k', 'K'}, {0x26, 'l', 'L'}, {0x27, ';', ':'}, {0x28, '\'', '"'}, {0x29, '`', '~'},
    {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'}, {0x2D, 'x', 'X'}, {0x2E, 'c', 'C'}, {0x2F, 'v', 'V'}, {0x30, 'b', 'B'},
    {0x31, 'n', 'N'}, {0x32, 'm', 'M'}, {0x33, ',', '<'}, {0x34, '.', '>'}, {0x35, '/', '?'},
}};

// The Russian layout: lower-case letters (866) on the keys of the US layout.
struct CyrillicKey {
    uint8_t scan;
    uint8_t lower;  // 866 code of the small letter
};
constexpr std::array<CyrillicKey, 33> kRussianLayout = {{
    {0x10, 0xA9}, {0x11, 0xE6}, {0x12, 0xE3}, {0x13, 0xAA}, {0x14, 0xA5}, {0x15, 0xAD}, {0x16, 0xA3},
    {0x17, 0xE8}, {0x18, 0xE9}, {0x19, 0xA7}, {0x1A, 0xE5}, {0x1B, 0xEA}, {0x1E, 0xE4}, {0x1F, 0xEB},
    {0x20, 0xA2}, {0x21, 0xA0}, {0x22, 0xAF}, {0x23, 0xE0}, {0x24, 0xAE}, {0x25, 0xAB}, {0x26, 0xA4},
    {0x27, 0xA6}, {0x28, 0xED}, {0x2C, 0xEF}, {0x2D, 0xE7}, {0x2E, 0xE1}, {0x2F, 0xAC}, {0x30, 0xA8},
    {0x31, 0xE2}, {0x32, 0xEC}, {0x33, 0xA1}, {0x34, 0xEE}, {0x29, 0xF1},
}};

// The small letters lie in two blocks at different distances from their capitals: 0xA9 becomes
// 0x89, but 0xE6 becomes 0x96. The pair 0xF1 and 0xF0 stands apart from both.
uint8_t UpperCyrillic(uint8_t lower) {
    if (lower >= 0xA0 && lower <= 0xAF) return static_cast<uint8_t>(lower - 0x20);
    if (lower >= 0xE0 && lower <= 0xEF) return static_cast<uint8_t>(lower - 0x50);
    if (lower == 0xF1) return 0xF0;
    return lower;
}

}  // namespace

int bioskey(int command) {
    if (command == 0) return BlockingRead();
    // The word stays in the queue for the read that follows.
    if (command == 1) return Available() ? queue.words[queue.head] : 0;
    return 0;
}

// The held byte is tested first, so the front end hears of no empty poll while half a key is still
// unread.
int kbhit() { return queue.pendingScan >= 0 || Available() ? 1 : 0; }

int getch() {
    if (queue.pendingScan >= 0) {
        int scan = queue.pendingScan;
        queue.pendingScan = -1;
        return scan;
    }
    uint16_t word = BlockingRead();
    int ascii = word & 0xFF;
    // Up (0x4800) comes as 0 and then 0x48. A low byte of 0xE0 is treated alike if there is a scan
    // code; with scan code 0 it is an ordinary character.
    if (ascii == 0 || ascii == 0xE0) {
        if (ascii == 0xE0 && (word >> 8) == 0) return ascii;
        queue.pendingScan = word >> 8;
        return 0;
    }
    return ascii;
}

void DosIdle() {
    // Waits at most once and takes nothing from the queue, so the caller must still check whether
    // a key came.
    if (queue.count == 0) CurrentFrontEnd().WaitForKey();
}

bool KeyboardPush(uint16_t word) {
    // A full queue refuses the new key and keeps the old ones. With head 14 and count 3 the next
    // word goes to slot (14 + 3) % 16 = 1.
    if (queue.count == QUEUE_SIZE) return false;
    queue.words[(queue.head + queue.count) % QUEUE_SIZE] = word;
    ++queue.count;
    return true;
}

bool KeyboardEmpty() { return queue.count == 0 && queue.pendingScan < 0; }

void KeyboardClear() {
    queue.head = 0;
    queue.count = 0;
    queue.emptyPolls = 0;
    queue.pendingScan = -1;
}

// The switch must come first: 8, 9 and 13 are also the codes of Ctrl-H, Ctrl-I and Ctrl-M, and
// would get the scan codes of those letters below. 'a' gives 0x1E61 and 'A' 0x1E41, the same key
// with another character.
uint16_t KeyWordForChar(uint8_t ch) {
    switch (ch) {
        case 13: return keyword::ENTER;
        case 27: return keyword::ESC;
        case 8: return keyword::BACKSPACE;
        case 9: return keyword::TAB;
        case ' ': return keyword::SPACE;
        default: break;
    }
    for (const KeyCap& k : kUsLayout) {
        if (k.plain == static_cast<char>(ch) || k.shifted == static_cast<char>(ch)) {
            return static_cast<uint16_t>(k.scan << 8 | ch);
        }
    }
    for (const CyrillicKey& k : kRussianLayout) {
        if (k.lower == ch || UpperCyrillic(k.lower) == ch) return static_cast<uint16_t>(k.scan << 8 | ch);
    }
    if (ch >= 1 && ch <= 26) {  // Ctrl-letters
        for (const KeyCap& k : kUsLayout) {
            if (k.plain == static_cast<char>('a' + ch - 1)) return static_cast<uint16_t>(k.scan << 8 | ch);
        }
    }
    if (ch == 0) return 0;
    return ch;  // a character no key of the two layouts types: scan code 0
}

}  // namespace pc
