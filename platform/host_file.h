// Host files opened by their host path: only regular files, never waiting on a FIFO or a device.
#pragma once
#include <cstddef>
#include <string>

namespace pc {

enum class RegularFileStatus {
    ok,
    cannotOpen,  // missing or no access (errno tells)
    notRegular,  // a directory, FIFO, device or socket
    tooLarge,    // more bytes than the caller takes
    readError,   // errno tells
};

// Opens the file at the host path with the open flags given (O_RDONLY or O_RDWR, perhaps more)
// without waiting on it; fd receives the descriptor, which blocks as usual afterwards. Anything but
// a regular file is refused and closed at once.
RegularFileStatus OpenRegularFile(const std::string& path, int flags, int& fd);

// Reads the regular file at the host path into content (cleared on failure); a file of more than
// `limit` bytes is refused, also one that grows past it while being read.
RegularFileStatus ReadRegularFile(const std::string& path, std::size_t limit, std::string& content);

// The same with the reason in words in `error` (for the platform's own messages); false on failure.
bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& content, std::string& error);

}  // namespace pc
