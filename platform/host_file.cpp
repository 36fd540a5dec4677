#include "host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace pc {

bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& content, std::string& error) {
    content.clear();
    // O_NONBLOCK: opening a FIFO does not wait for a writer
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        error = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
        ok = false;
    } else if (static_cast<uint64_t>(info.st_size) > limit) {
        error = "larger than " + std::to_string(limit) + " bytes";
        ok = false;
    }
    std::array<char, 65536> buffer{};
    while (ok) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            ok = false;
        } else if (n == 0) {
            break;
        } else if (content.size() + static_cast<std::size_t>(n) > limit) {
            error = "larger than " + std::to_string(limit) + " bytes";  // it grew while being read
            ok = false;
        } else {
            content.append(buffer.data(), static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (!ok) content.clear();
    return ok;
}

}  // namespace pc
