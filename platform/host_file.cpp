/*
 * Opens and reads host files, turning away anything but a regular file. Both ReadRegularFile
 * overloads rest on OpenRegularFile: the first adds the size limit and gathers the bytes, the
 * second puts the resulting status into words. errno carries the cause of a failure up through
 * these layers, so the cleanup on the way has to preserve it.
 */
#include "host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace pc {

RegularFileStatus OpenRegularFile(const std::string& path, int flags, int& fd) {
    // Stays -1 on each failing path; the caller owns a descriptor only after ok.
    fd = -1;
    // O_NONBLOCK: opening a FIFO does not wait for a writer
    const int opened = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0) return RegularFileStatus::cannotOpen;
    struct stat info {};
    if (::fstat(opened, &info) != 0) {
        // close() may overwrite errno, and the caller needs the cause of the fstat failure.
        const int error = errno;
        ::close(opened);
        errno = error;
        return RegularFileStatus::cannotOpen;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(opened);
        return RegularFileStatus::notRegular;
    }
    // Only the open needed O_NONBLOCK; the other status flags are kept.
    const int status = ::fcntl(opened, F_GETFL);
    if (status != -1) ::fcntl(opened, F_SETFL, status & ~O_NONBLOCK);
    fd = opened;
    return RegularFileStatus::ok;
}

RegularFileStatus ReadRegularFile(const std::string& path, std::size_t limit, std::string& content) {
    content.clear();
    int fd = -1;
    RegularFileStatus status = OpenRegularFile(path, O_RDONLY, fd);
    if (status != RegularFileStatus::ok) return status;
    struct stat info {};
    // An early way out before any reading; the check in the loop still holds the limit if the size
    // reported here is too small or fstat fails.
    if (::fstat(fd, &info) == 0 && static_cast<uint64_t>(info.st_size) > limit)
        status = RegularFileStatus::tooLarge;
    std::array<char, 65536> buffer{};
    while (status == RegularFileStatus::ok) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        // A signal came before any byte was read, so the read is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            status = RegularFileStatus::readError;
        } else if (n == 0) {
            break;
        } else if (content.size() + static_cast<std::size_t>(n) > limit) {
            status = RegularFileStatus::tooLarge;  // it grew while being read
        } else {
            content.append(buffer.data(), static_cast<std::size_t>(n));
        }
    }
    // The other overload passes errno to strerror, so the value left by read() must outlive
    // close().
    const int error = errno;
    ::close(fd);
    errno = error;
    if (status != RegularFileStatus::ok) content.clear();
    return status;
}

bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& content, std::string& error) {
    const RegularFileStatus status = ReadRegularFile(path, limit, content);
    switch (status) {
        case RegularFileStatus::ok:
            return true;
        case RegularFileStatus::cannotOpen:
        case RegularFileStatus::readError:
            error = std::strerror(errno);
            break;
        case RegularFileStatus::notRegular:
            error = "not a regular file";
            break;
        case RegularFileStatus::tooLarge:
            error = "larger than " + std::to_string(limit) + " bytes";
            break;
    }
    return false;
}

}  // namespace pc
