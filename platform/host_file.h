// Whole host files read by the platform itself (the key script): only regular files, never blocking.
#pragma once
#include <cstddef>
#include <string>

namespace pc {

// Reads the file at the host path into `content`. A directory, FIFO, device or socket is refused without
// waiting on it, and so is a file of more than `limit` bytes; false with the reason in `error`.
bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& content, std::string& error);

}  // namespace pc
