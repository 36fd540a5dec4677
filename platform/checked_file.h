// Reading a whole regular file and replacing a file by one written beside it, every step checked.
// Paths are DOS-style names in code page 866, as pc::fopen takes them (files.h): `\` or `/`, a
// drive letter, an existing name matched without regard to case.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace pc {

enum class FileStatus {
    ok,
    cannotOpen,  // missing, no access, or not a regular file
    readError,
    tooLarge,     // more bytes than the caller takes
    writeFailed,  // open, write, flush, close or rename failed
    diskFull,     // a write failed for want of space
};

// Reads the regular file at path into text, its bytes as they stand; at most maxSize bytes are taken.
FileStatus FileReadWhole(const std::string& path, std::size_t maxSize, std::string& text);

// Writes bytes to an open stream and flushes it, checking fwrite, fflush and ferror; the caller closes it.
FileStatus FileWriteAll(std::FILE* file, std::string_view bytes);

// Writes bytes to a new file beside path and renames it over path, so path holds either its old
// content or the new one whole. An existing path must be a writable regular file; its permissions stay.
FileStatus FileReplace(const std::string& path, std::string_view bytes);

}  // namespace pc
