// The key names of a key line checked at compile time: found each at the first column where it
// stands after the name before it, or given with their columns and checked there.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "key_line.h"
#include "settings.h"

namespace ui {

namespace key_marks_detail {

constexpr bool StartsWith(const char* text, const char* prefix) {
    for (; *prefix != '\0'; ++text, ++prefix) {
        if (*text != *prefix) return false;
    }
    return true;
}

}  // namespace key_marks_detail

// At most N names; a name missing from the line (after the one before it) does not compile.
template <std::size_t N = KEY_LINE_MAX_KEYS>
constexpr std::array<KeyMark, N> KeyMarksIn(const char* text, std::initializer_list<const char*> names) {
    std::array<KeyMark, N> marks{};
    if (names.size() > N) throw "more key names than marks";
    std::size_t n = 0;
    int16_t col = 0;
    for (const char* name : names) {
        while (text[col] != '\0' && !key_marks_detail::StartsWith(text + col, name)) ++col;
        if (text[col] == '\0') throw "a key name not in its line";
        marks[n++] = {name, col};
        ++col;
    }
    return marks;
}

// The names at their given columns; a name that does not stand at its column does not compile.
template <std::size_t N = KEY_LINE_MAX_KEYS>
constexpr std::array<KeyMark, N> KeyMarksAt(std::string_view text, std::initializer_list<KeyMark> marks) {
    std::array<KeyMark, N> out{};
    if (marks.size() > N) throw "more key names than marks";
    std::size_t n = 0;
    for (const KeyMark& m : marks) {
        if (text.substr(static_cast<std::size_t>(m.column)).rfind(m.name, 0) != 0)
            throw "a key name off its column";
        out[n++] = m;
    }
    return out;
}

}  // namespace ui
