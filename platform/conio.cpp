/*
 * Writes characters straight into text memory along two paths that share one cursor, kept by the
 * BIOS layer. Console output stays inside the text window and paints with the current attribute;
 * standard output uses the whole screen and leaves each written cell's colour alone. Formatted
 * output is first built in memory and then sent through one of these paths character by character.
 * Window coordinates start at 1, while the helpers count from 0.
 */
#include "conio.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "bios.h"
#include "speaker.h"
#include "text_adapter.h"

namespace pc {
namespace {

struct Console {
    int left = 1, top = 1, right = TEXT_COLUMNS, bottom = TEXT_ROWS;  // 1-based text window
    int attr = 0x07;
    int normalAttr = 0x07;
};
Console console;

// A row is 160 bytes, 80 cells of a character byte and an attribute byte: column 3 of row 2 lies
// at 320 + 6 = 326.
uint8_t* CellAt(int column0, int row0) { return TextMemory() + row0 * 160 + column0 * 2; }

// Rows are copied from the top down, so each is read before it is overwritten. A window one row
// high skips the copying and is just blanked.
void ScrollUp(int left0, int top0, int right0, int bottom0, int attr) {
    for (int row = top0; row < bottom0; ++row) {
        std::memmove(CellAt(left0, row), CellAt(left0, row + 1), static_cast<std::size_t>(right0 - left0 + 1) * 2);
    }
    for (int col = left0; col <= right0; ++col) {
        uint8_t* cell = CellAt(col, bottom0);
        cell[0] = ' ';
        cell[1] = static_cast<uint8_t>(attr);
    }
}

// Screen cursor, 0-based.
void CursorGet(int& column0, int& row0) {
    uint8_t r = 0, c = 0;
    BiosGetCursorPos(r, c);
    column0 = c;
    row0 = r;
}
// The BIOS call takes the row first, so the arguments change places here.
void CursorPut(int column0, int row0) { BiosSetCursorPos(static_cast<uint8_t>(row0), static_cast<uint8_t>(column0)); }

// The console's character output within the text window.
void ConsoleOut(int ch) {
    int col = 0, row = 0;
    CursorGet(col, row);
    const int l = console.left - 1, t = console.top - 1, r = console.right - 1, b = console.bottom - 1;
    // Standard output ignores the window and may leave the cursor outside it; the position is
    // pulled to the nearest edge before anything is written.
    if (col < l || col > r || row < t || row > b) {
        col = col < l ? l : col > r ? r : col;
        row = row < t ? t : row > b ? b : row;
    }
    switch (ch) {
        case 7: Bell(); return;
        case 8:
            // Backspace erases nothing and stops at the left edge instead of going back to the
            // previous row.
            if (col > l) --col;
            break;
        // A line feed keeps the column, so text for the console needs CR as well to begin a new
        // line.
        case 10: ++row; break;
        case 13: col = l; break;
        default: {
            uint8_t* cell = CellAt(col, row);
            cell[0] = static_cast<uint8_t>(ch);
            cell[1] = static_cast<uint8_t>(console.attr);
            ++col;
            break;
        }
    }
    // Wrapping happens right after the last column is filled, so a character in the bottom right
    // cell scrolls the window at once.
    if (col > r) {
        col = l;
        ++row;
    }
    if (row > b) {
        ScrollUp(l, t, r, b, console.attr);
        row = b;
    }
    CursorPut(col, row);
}

// Formats twice, first to measure and then to fill. The first pass uses up its argument list,
// hence the copy. The result excludes the terminating zero; a negative result leaves out empty for
// the callers, whose loops then print nothing.
int VFormat(std::vector<char>& out, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n < 0) return n;
    out.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, args);
    return n;
}

}  // namespace

void window(int left, int top, int right, int bottom) {
    // An invalid rectangle is ignored as a whole, leaving the old window and cursor in force.
    if (left < 1 || top < 1 || right > TEXT_COLUMNS || bottom > TEXT_ROWS || left > right || top > bottom) return;
    console.left = left;
    console.top = top;
    console.right = right;
    console.bottom = bottom;
    CursorPut(left - 1, top - 1);
}

void gotoxy(int x, int y) {
    if (x < 1 || y < 1 || x > console.right - console.left + 1 || y > console.bottom - console.top + 1) return;
    // With the window's left edge at 10, x = 3 gives 9 + 2 = 11 counted from 0, which is screen
    // column 12.
    CursorPut(console.left - 1 + x - 1, console.top - 1 + y - 1);
}

int wherex() {
    int col = 0, row = 0;
    CursorGet(col, row);
    return col - (console.left - 1) + 1;
}

int wherey() {
    int col = 0, row = 0;
    CursorGet(col, row);
    return row - (console.top - 1) + 1;
}

void textattr(int attr) { console.attr = attr & 0xFF; }
// Bits 0 to 3 are the foreground, 4 to 6 the background and 7 the blink. This call sets the blink
// bit along with the colour, while textbackground keeps it: from 0x07, background 1 gives 0x17,
// then colour 14 gives 0x1E.
void textcolor(int color) { console.attr = (console.attr & 0x70) | (color & 0x8F); }
void textbackground(int color) { console.attr = (console.attr & 0x8F) | ((color & 0x07) << 4); }
void highvideo() { console.attr |= 0x08; }
void normvideo() { console.attr = console.normalAttr; }
int CurrentTextAttr() { return console.attr; }

void clrscr() {
    for (int row = console.top - 1; row < console.bottom; ++row) {
        for (int col = console.left - 1; col < console.right; ++col) {
            uint8_t* cell = CellAt(col, row);
            cell[0] = ' ';
            cell[1] = static_cast<uint8_t>(console.attr);
        }
    }
    CursorPut(console.left - 1, console.top - 1);
}

void clreol() {
    int col = 0, row = 0;
    CursorGet(col, row);
    // The cursor stays where it is, and its own cell is cleared too.
    for (int c = col; c < console.right; ++c) {
        uint8_t* cell = CellAt(c, row);
        cell[0] = ' ';
        cell[1] = static_cast<uint8_t>(console.attr);
    }
}

int putch(int ch) {
    ConsoleOut(ch & 0xFF);
    return ch & 0xFF;
}

// Adds no line end and returns the last character written, or 0 for an empty string.
int cputs(const char* s) {
    int last = 0;
    for (; *s != '\0'; ++s) last = putch(static_cast<uint8_t>(*s));
    return last;
}

int cprintf(const char* format, ...) {
    std::vector<char> text;
    va_list args;
    va_start(args, format);
    const int n = VFormat(text, format, args);
    va_end(args);
    for (int i = 0; i < n; ++i) putch(static_cast<uint8_t>(text[i]));
    return n;
}

// Takes screen coordinates, not window ones. The buffer needs two bytes a cell, so 10 columns by 3
// rows take 60 bytes; a bad rectangle returns 0 and leaves it untouched.
int gettext(int left, int top, int right, int bottom, void* dest) {
    if (left < 1 || top < 1 || right > TEXT_COLUMNS || bottom > TEXT_ROWS || left > right || top > bottom) return 0;
    auto* out = static_cast<uint8_t*>(dest);
    const std::size_t width = static_cast<std::size_t>(right - left + 1) * 2;
    for (int row = top - 1; row < bottom; ++row) {
        std::memcpy(out, CellAt(left - 1, row), width);
        out += width;
    }
    return 1;
}

int puttext(int left, int top, int right, int bottom, const void* source) {
    if (left < 1 || top < 1 || right > TEXT_COLUMNS || bottom > TEXT_ROWS || left > right || top > bottom) return 0;
    const auto* in = static_cast<const uint8_t*>(source);
    const std::size_t width = static_cast<std::size_t>(right - left + 1) * 2;
    for (int row = top - 1; row < bottom; ++row) {
        std::memcpy(CellAt(left - 1, row), in, width);
        in += width;
    }
    return 1;
}

int StdoutPutc(int ch) {
    ch &= 0xFF;
    int col = 0, row = 0;
    CursorGet(col, row);
    switch (ch) {
        case 7: Bell(); return ch;
        case 8:
            if (col > 0) --col;
            break;
        case 13: col = 0; break;
        case 10:  // text-mode stream: LF becomes CR LF
            col = 0;
            ++row;
            break;
        default:
            // Only the character byte changes; the attribute already in the cell remains.
            CellAt(col, row)[0] = static_cast<uint8_t>(ch);
            ++col;
            break;
    }
    if (col >= TEXT_COLUMNS) {
        col = 0;
        ++row;
    }
    if (row >= TEXT_ROWS) {
        ScrollUp(0, 0, TEXT_COLUMNS - 1, TEXT_ROWS - 1, 0x07);
        row = TEXT_ROWS - 1;
    }
    CursorPut(col, row);
    return ch;
}

int puts(const char* s) {
    for (; *s != '\0'; ++s) StdoutPutc(static_cast<uint8_t>(*s));
    StdoutPutc('\n');
    return 0;
}

int vprintf(const char* format, va_list args) {
    std::vector<char> text;
    const int n = VFormat(text, format, args);
    for (int i = 0; i < n; ++i) StdoutPutc(static_cast<uint8_t>(text[i]));
    return n;
}

int printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = vprintf(format, args);
    va_end(args);
    return n;
}

// Restores the window and the attributes; the cursor and the screen's cells are not touched.
void ResetConsole() { console = Console{}; }

}  // namespace pc
