/*
 * Turns the adapter's text memory into values a test can compare. RowNow and AttrNow read the
 * screen as it is, while RowOf and AttrOf work on a copy that later drawing cannot change. The
 * other functions prepare a test pattern or take strings and numbers apart.
 */
#include "screen_text.h"

#include <sstream>

#include "text_adapter.h"

namespace pctest {

namespace {

constexpr int COLUMNS = 80;
// Two bytes a cell, character first: column 5 of row 2 lies at 2 * 160 + 10 = 330, its attribute
// at 331.
constexpr int ROW_BYTES = 2 * COLUMNS;

}  // namespace

TextScreen TextScreenNow() {
    const uint8_t* base = pc::TextMemory();
    return TextScreen(base, base + pc::TEXT_VISIBLE_BYTES);
}

void FillPattern() {
    uint8_t* base = pc::TextMemory();
    for (std::size_t i = 0; i < pc::TEXT_VISIBLE_BYTES; i += 2) {
        // Characters repeat after 90 cells and attributes after 111, so a pair comes back only
        // after 3330, more than the 2000 cells shown.
        base[i] = static_cast<uint8_t>('!' + (i / 2) % 90);
        base[i + 1] = static_cast<uint8_t>(0x10 + (i / 2) % 0x6F);
    }
}

std::string RowOf(const TextScreen& screen, int y, int x, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(y * ROW_BYTES + (x + i) * 2);
        // Column 78 of row 0 with n = 4 takes two cells of row 0 and two of row 1. A negative
        // offset becomes huge in the cast and ends the loop as well.
        if (at >= screen.size()) break;
        s += static_cast<char>(screen[at]);
    }
    return s;
}

std::string RowNow(int y, int x, int n) {
    return RowOf(TextScreenNow(), y, x, n);
}

uint8_t AttrOf(const TextScreen& screen, int x, int y) {
    // There is no range check: x and y must lie on the screen.
    return screen[static_cast<std::size_t>(y * ROW_BYTES + x * 2 + 1)];
}

uint8_t AttrNow(int x, int y) {
    return pc::TextMemory()[y * ROW_BYTES + x * 2 + 1];
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    // Moving on by one character counts overlapping matches: "aa" stands twice in "aaa".
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string Trim(std::string s) {
    s = TrimEnd(std::move(s));
    std::size_t lead = 0;
    while (lead < s.size() && s[lead] == ' ') ++lead;
    return s.substr(lead);
}

std::vector<int> WholeNumbersIn(const std::string& text) {
    std::istringstream in(text);
    std::vector<int> numbers;
    // Extraction stops at the first word that is not a number: "10 20 x 30" gives 10 and 20.
    for (int n; in >> n;) numbers.push_back(n);
    return numbers;
}

std::vector<int> IntRange(int first, int last) {
    std::vector<int> r;
    // Both ends are included; first greater than last gives an empty list.
    for (int i = first; i <= last; ++i) r.push_back(i);
    return r;
}

}  // namespace pctest
