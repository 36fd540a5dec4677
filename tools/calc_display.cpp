// The calculator's display line: values, error messages, the operator and memory marks.
#include <cstdio>
#include <cstdlib>

#include "calc.h"
#include "pc.h"

namespace tools {

// CalcShowError indexes this table with the error code itself, so a text's position has to equal
// its code.
const std::array<const char*, 5> CALC_ERROR_MESSAGES = {
    "", "  Деление на 0    ", "  Переполнение    ", "  Основание < 0   ", "  0 в степени 0   ",
};

namespace {

constexpr uint8_t DISPLAY_ATTR = 0x70;
constexpr int SIGN_COLUMN = 5;  // from the window's left edge
constexpr int ENTRY_COLUMN = 6;
constexpr int OPERATOR_COLUMN = 21;
constexpr int ERROR_POLLS = 20000;

// Cell dx of the display row of the window, 1-based offsets as in the layout.
void PutDisplayChar(int dx, uint8_t ch) {
    // The window position is 1-based and video memory is 0-based. With x = 10, the sign cell (dx =
    // 5) is column 14. Row y + 1, counted from 0, is the middle row of the inner box that
    // CalcDrawWindow draws.
    const int column = calcState.x - 1 + dx;
    const int row = calcState.y + 1;
    if (column < 0 || column >= pc::TEXT_COLUMNS || row >= pc::TEXT_ROWS) return;
    uint8_t* cell = pc::TextMemory() + row * 160 + column * 2;
    cell[0] = ch;
    cell[1] = DISPLAY_ATTR;
}

void PutCursorAt(int dx) {
    pc::BiosSetCursorPos(static_cast<uint8_t>(calcState.y + 1), static_cast<uint8_t>(calcState.x - 1 + dx));
}

}  // namespace

// Formats with 14 significant digits, which hides binary rounding noise: 0.1 + 0.2 shows as 0.3.
// The sign is taken off first and put back at the end, so it does not count towards
// CALC_ENTRY_MAX.
std::string CalcFormatValue(double v) {
    if (v == 0) v = 0;  // no "-0"
    std::array<char, 64> buf{};
    std::snprintf(buf.data(), buf.size(), "%.14g", v);
    std::string text = buf.data();
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    const auto e = text.find('e');
    if (e != std::string::npos) {
        const int exponent = std::atoi(text.c_str() + e + 1);
        // Small values come back in exponent form and are written out as plain decimals: 1.5e-07
        // gives the digits "15" and 7 - 1 = 6 zeros, hence 0.00000015.
        if (exponent < 0) {
            std::string digits;
            for (std::size_t i = 0; i < e; ++i) {
                if (text[i] != '.') digits += text[i];
            }
            text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
    }
    // Surplus characters are cut off, not rounded, and a point left at the end by the cut is
    // dropped.
    if (text.size() > static_cast<std::size_t>(CALC_ENTRY_MAX)) {
        text.resize(CALC_ENTRY_MAX);
        if (text.back() == '.') text.pop_back();
    }
    return negative ? "-" + text : text;
}

void CalcClearDisplay() {
    for (int i = 0; i < CALC_DISPLAY_CELLS; ++i) PutDisplayChar(SIGN_COLUMN + i, ' ');
    PutCursorAt(ENTRY_COLUMN);
}

void CalcShowValue(double v) {
    CalcClearDisplay();
    const std::string text = CalcFormatValue(v);
    // A minus goes into the sign cell, one to the left, so the digits start in the same column for
    // both signs. For -5 the 5 lands in column 6 and the cursor in column 7.
    const int start = text[0] == '-' ? SIGN_COLUMN : ENTRY_COLUMN;
    for (std::size_t i = 0; i < text.size(); ++i) {
        PutDisplayChar(start + static_cast<int>(i), static_cast<uint8_t>(text[i]));
    }
    PutCursorAt(start + static_cast<int>(text.size()));
}

void CalcShowOperator(int16_t code) {
    static constexpr std::array<char, 6> marks = {'+', '-', '*', '/', 'C', '='};
    const uint8_t ch =
        code >= 0 && code < static_cast<int16_t>(marks.size()) ? static_cast<uint8_t>(marks[code]) : ' ';
    PutDisplayChar(OPERATOR_COLUMN, ch);
    // CalcShowMemoryArrow fills both cells, so the second one is blanked here to remove what it
    // left.
    PutDisplayChar(OPERATOR_COLUMN + 1, ' ');
}

void CalcShowMemoryArrow(int16_t recall) {
    constexpr uint8_t arrow = 0x1A;
    PutDisplayChar(OPERATOR_COLUMN, recall ? 'M' : arrow);
    PutDisplayChar(OPERATOR_COLUMN + 1, recall ? arrow : 'M');
}

// Writes the entry's sign into the sign cell.
void CalcShowSign(bool negative) {
    PutDisplayChar(SIGN_COLUMN, negative ? '-' : ' ');
}

// Echoes the entry's character i and puts the cursor after it; erases it when ch is a blank.
void CalcEchoEntry(int i, uint8_t ch, bool erase) {
    PutDisplayChar(ENTRY_COLUMN + i, ch);
    // After an erase the cursor stays on the blanked cell, where the next character will go.
    PutCursorAt(ENTRY_COLUMN + i + (erase ? 0 : 1));
}

// " 0" on a cleared display, the cursor on the 0.
void CalcShowZero() {
    CalcClearDisplay();
    PutDisplayChar(ENTRY_COLUMN, '0');
    PutCursorAt(ENTRY_COLUMN);
}

// Shows the message for s.error, waits for a key or until the polls run out, then puts the
// calculator back to its start state. R is lost too, so a calculation cannot go on after an error.
void CalcShowError() {
    CalcState& s = calcState;
    if (CalcCurrentSettings().errorTone) {
        pc::sound(100);
        pc::delay(150);
        pc::nosound();
    } else {
        // Without the tone the pause is kept, so both settings take the same time.
        pc::delay(150);
    }
    const char* text = CALC_ERROR_MESSAGES[static_cast<std::size_t>(s.error)];
    for (int i = 0; i < CALC_DISPLAY_CELLS && text[i] != '\0'; ++i) {
        PutDisplayChar(SIGN_COLUMN + i, static_cast<uint8_t>(text[i]));
    }
    s.keyWaiting = 0;
    for (int polls = 0; polls < ERROR_POLLS; ++polls) {
        // bioskey(1) looks at the keyboard buffer without removing the key, so the key that ends
        // the wait can still be read afterwards; keyWaiting records that it is there.
        if (pc::bioskey(1) != 0) {
            s.keyWaiting = 1;
            break;
        }
    }
    CalcShowZero();
    s.op = CALC_OP_NONE;
    s.count = 0;
    s.r = s.e = 0;
    s.phase = 0;
    s.sign = 1;
    s.error = CALC_ERR_NONE;
    s.pointAllowed = 1;
    // A negative position means no point has been typed, which is how CalcParseEntry reads it.
    s.pointPos = -1;
    s.resultShown = 0;
}

}  // namespace tools
