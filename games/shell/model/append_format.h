// printf-style text appended to a string, whole however long it is.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

namespace shell {

template <typename... Args>
void AppendFormat(std::string& out, const char* format, Args... args) {
    const int n = std::snprintf(nullptr, 0, format, args...);
    if (n <= 0) return;
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(n) + 1);
    std::snprintf(out.data() + at, static_cast<std::size_t>(n) + 1, format, args...);
    out.resize(at + static_cast<std::size_t>(n));
}

}  // namespace shell
