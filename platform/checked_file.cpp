/*
 * Reads a file whole or replaces it, turning each failing system call into a status. A replacement
 * is written to a sibling file, given the old file's permissions, closed, and only then renamed
 * over the target. The order matters: until the rename the target is untouched, so a failed write
 * costs only the sibling.
 */
#include "checked_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "files.h"
#include "host_file.h"

namespace pc {
namespace {

FileStatus WriteFailure(int error) {
    return error == ENOSPC ? FileStatus::diskFull : FileStatus::writeFailed;
}

// The file a write to host lands in: the target of a symbolic link, else host itself.
std::string RealTarget(const std::string& host) {
    struct stat st {};
    // Renaming over a symbolic link would replace the link itself, so the link is followed first;
    // a link that cannot be resolved yields host.
    if (::lstat(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return host;
    char resolved[PATH_MAX];
    if (::realpath(host.c_str(), resolved) == nullptr) return host;
    return resolved;
}

}  // namespace

FileStatus FileReadWhole(const std::string& path, std::size_t maxSize, std::string& text) {
    const std::string host = HostPath(path.c_str());
    if (host.empty()) return FileStatus::cannotOpen;
    // Filled separately so that the caller's text keeps its content when the read fails.
    std::string read;
    switch (ReadRegularFile(host, maxSize, read)) {
        case RegularFileStatus::ok:
            text = std::move(read);
            return FileStatus::ok;
        case RegularFileStatus::cannotOpen:
        case RegularFileStatus::notRegular:
            return FileStatus::cannotOpen;
        case RegularFileStatus::tooLarge:
            return FileStatus::tooLarge;
        case RegularFileStatus::readError:
            break;
    }
    return FileStatus::readError;
}

FileStatus FileWriteAll(std::FILE* file, std::string_view bytes) {
    // Cleared so that an old ENOSPC cannot make a later failure look like a full disk.
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) {
        return WriteFailure(errno);
    }
    if (std::fflush(file) != 0) return WriteFailure(errno);
    if (std::ferror(file) != 0) return WriteFailure(errno);
    return FileStatus::ok;
}

FileStatus FileReplace(const std::string& path, std::string_view bytes) {
    const std::string host = HostPath(path.c_str());
    if (host.empty()) return FileStatus::writeFailed;
    const std::string target = RealTarget(host);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // Rename asks for write access to the directory, not to the file, so without this check a
    // read-only file would be replaced.
    if (exists && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return FileStatus::writeFailed;

    // The same directory means the same file system, which rename requires.
    const std::string beside = target + ".new";
    errno = 0;
    // O_TRUNC discards a leftover from an earlier run, O_NOFOLLOW refuses a link under this name,
    // and O_NONBLOCK keeps a FIFO from holding up the open.
    const int fd =
        ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return WriteFailure(errno);
    struct stat made {};
    if (::fstat(fd, &made) != 0 || !S_ISREG(made.st_mode)) {  // a FIFO or device in its place
        ::close(fd);
        return FileStatus::writeFailed;
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        std::remove(beside.c_str());
        return FileStatus::writeFailed;
    }
    FileStatus status = FileWriteAll(file, bytes);
    if (status == FileStatus::ok && exists && ::fchmod(::fileno(file), old.st_mode & 07777) != 0) {
        status = FileStatus::writeFailed;
    }
    errno = 0;
    // The close comes first in the condition, so it happens after a failure too, and the earlier
    // status is kept.
    if (std::fclose(file) != 0 && status == FileStatus::ok) status = WriteFailure(errno);
    if (status == FileStatus::ok && std::rename(beside.c_str(), target.c_str()) != 0) {
        status = WriteFailure(errno);
    }
    if (status != FileStatus::ok) std::remove(beside.c_str());
    return status;
}

}  // namespace pc
