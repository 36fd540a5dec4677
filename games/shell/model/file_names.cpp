/*
 * Checks a file name byte by byte against a list of allowed characters, so anything not listed,
 * including dots, slashes and spaces, is refused.
 */
#include "shell/model/file_names.h"

#include <cstring>

namespace shell {

bool FileBaseNameValid(const char* name, std::size_t maxLength) {
    if (name == nullptr) return false;
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > maxLength) return false;
    for (std::size_t i = 0; i < length; ++i) {
        // Without the cast, Cyrillic bytes would be negative where char is signed and fail the
        // range tests.
        const auto c = static_cast<unsigned char>(name[i]);
        const bool latin = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        const bool cyrillic = (c >= 0x80 && c <= 0xAF) || (c >= 0xE0 && c <= 0xF1);  // code page 866
        if (!latin && !digit && !cyrillic && c != '_' && c != '-') return false;
    }
    return true;
}

}  // namespace shell
