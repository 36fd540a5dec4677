// The key names of a key line found at compile time: each name at the first column where it stands
// after the name before it, so a line's marks follow its text.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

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
template <std::size_t N>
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

}  // namespace ui
