/*
 * Lets DOS-style names in code page 866 reach files of the host. A name is first translated to a
 * host path, then, if nothing has that exact spelling, its directory is searched for an entry that
 * differs only in case. Opening, removing and existence tests all go through this lookup, while
 * the find calls match a mask against the directory and keep their place in the caller's block.
 * InitProgramPath must run before names built from the program's own path can be mapped back to
 * its host directory.
 */
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cp866.h"
#include "host_file.h"

namespace pc {
namespace {

std::string programPath;       // 866, DOS form
std::string programDirectory;  // host
std::string programDir866;     // the program's directory as it reads in 866, with '/' separators

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// The Cyrillic small letters lie in two separate runs, so the capitals need two offsets: 0x81
// becomes 0xA1, but 0x91 becomes 0xE1. 0xF0 and 0xF1 are a pair of their own.
uint8_t Lower866(uint8_t c) {
    if (c >= 'A' && c <= 'Z') return static_cast<uint8_t>(c + 32);
    if (c >= 0x80 && c <= 0x8F) return static_cast<uint8_t>(c + 0x20);
    if (c >= 0x90 && c <= 0x9F) return static_cast<uint8_t>(c + 0x50);
    if (c == 0xF0) return 0xF1;
    return c;
}

bool SameIgnoringCase(const std::string& a866, const std::string& b866) {
    // Code page 866 has one byte per character, so names of different length cannot be equal.
    if (a866.size() != b866.size()) return false;
    for (std::size_t i = 0; i < a866.size(); ++i) {
        if (Lower866(static_cast<uint8_t>(a866[i])) != Lower866(static_cast<uint8_t>(b866[i]))) return false;
    }
    return true;
}

// DOS mask match: * and ? without regard to case.
bool MaskMatches(const char* mask, const char* name) {
    if (*mask == '\0') return *name == '\0';
    if (*mask == '*') {
        // The star is tried against each tail of the name, the empty one included, so "A*" matches
        // "A" as well.
        for (const char* n = name;; ++n) {
            if (MaskMatches(mask + 1, n)) return true;
            if (*n == '\0') return false;
        }
    }
    // Any mask character other than a star needs a character to consume, so "A?" does not match
    // "A".
    if (*name == '\0') return false;
    if (*mask != '?' && Lower866(static_cast<uint8_t>(*mask)) != Lower866(static_cast<uint8_t>(*name)))
        return false;
    return MaskMatches(mask + 1, name + 1);
}

bool NameMatches(const std::string& mask866, const std::string& name866) {
    if (MaskMatches(mask866.c_str(), name866.c_str())) return true;
    // "*.*" also matches names without an extension, as DOS does.
    if (name866.find('.') == std::string::npos) {
        std::string dotted = name866 + ".";
        return MaskMatches(mask866.c_str(), dotted.c_str());
    }
    return false;
}

std::vector<std::string> DirectoryEntries(const std::string& hostDir) {
    std::vector<std::string> names;
    // An empty directory name stands for the current directory. One that cannot be opened gives an
    // empty list, which callers see as no match.
    DIR* dir = ::opendir(hostDir.empty() ? "." : hostDir.c_str());
    if (dir == nullptr) return names;
    while (dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    // readdir promises no order; sorting gives the index kept between find calls a steady meaning.
    std::sort(names.begin(), names.end());
    return names;
}

// Splits a host path into directory (with its trailing slash) and name.
void SplitHost(const std::string& path, std::string& dir, std::string& name) {
    // The slash stays with the directory, so dir + name rebuilds the path, and "/a" splits into
    // "/" and "a".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        dir.clear();
        name = path;
    } else {
        dir = path.substr(0, slash + 1);
        name = path.substr(slash + 1);
    }
}

std::string DirectPath(const char* name866) {
    std::string name(name866 == nullptr ? "" : name866);
    // A drive letter names the host's files; A: and B: have no host directory.
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
        name.erase(0, 2);
    // Done before the prefix test below, because programDir866 is kept with forward slashes.
    // "C:\DATA\A.TXT" has become "/DATA/A.TXT" by then.
    std::replace(name.begin(), name.end(), '\\', '/');
    // A name the program built from its own path lies in the host's own directory, whose name 866
    // may not spell: the host's name is taken, not the 866 form.
    if (!programDir866.empty() && name.compare(0, programDir866.size(), programDir866) == 0)
        return programDirectory + Cp866ToUtf8(std::string_view(name).substr(programDir866.size()));
    return Cp866ToUtf8(name);
}

// The open(2) flags of a stdio mode; false for anything else.
bool ModeFlags(const char* mode, int& flags) {
    if (mode == nullptr) return false;
    // A plus anywhere in the mode asks for both directions: "rb+" gives O_RDWR, "rb" O_RDONLY and
    // "wb" O_WRONLY.
    const int access = std::strchr(mode, '+') != nullptr ? O_RDWR : mode[0] == 'r' ? O_RDONLY : O_WRONLY;
    switch (mode[0]) {
        case 'r':
            flags = access;
            break;
        case 'w':
            flags = access | O_CREAT | O_TRUNC;
            break;
        case 'a':
            flags = access | O_CREAT | O_APPEND;
            break;
        default:
            return false;
    }
    if (std::strchr(mode, 'x') != nullptr) flags |= O_EXCL;
    return true;
}

// Resumes at nextIndex in a listing that is read afresh on each call, so the directory's entries
// must stay the same while a search is under way.
int FindMatching(ffblk* block) {
    const std::vector<std::string> entries = DirectoryEntries(block->searchDir);
    for (int i = block->nextIndex; i < static_cast<int>(entries.size()); ++i) {
        const std::string& host = entries[static_cast<std::size_t>(i)];
        if (host == "." || host == "..") continue;
        const std::string name866 = Utf8ToCp866(host);
        // Twelve characters is the longest DOS name, eight, a dot and three; host files with
        // longer names are passed over.
        if (name866.size() > 12 || !NameMatches(block->pattern, name866)) continue;
        const std::string full = block->searchDir + host;
        struct stat st {};
        // An entry that cannot be examined, such as a link to nothing, is skipped.
        if (::stat(full.c_str(), &st) != 0) continue;
        const bool directory = S_ISDIR(st.st_mode);
        // Directories appear only when FA_DIREC is asked for; files are returned whatever the
        // attributes requested.
        if (directory && (block->attrib & FA_DIREC) == 0) continue;
        block->nextIndex = i + 1;
        block->ff_attrib = static_cast<char>(directory ? FA_DIREC : FA_ARCH);
        block->ff_fsize = static_cast<long>(st.st_size);
        std::fill(std::begin(block->ff_name), std::end(block->ff_name), '\0');
        std::copy(name866.begin(), name866.end(), block->ff_name);
        return 0;
    }
    // Parks the index at the end, so another findnext fails again instead of starting over.
    block->nextIndex = static_cast<int>(entries.size());
    return -1;
}

}  // namespace

std::string HostPath(const char* name866) {
    const std::string direct = DirectPath(name866);
    // An exact spelling wins over a variant in another case.
    if (direct.empty() || Exists(direct)) return direct;
    std::string dir, name;
    SplitHost(direct, dir, name);
    // Only the last part of the path is matched without regard to case; the directories must exist
    // as spelled.
    if (!dir.empty() && !IsDirectory(dir)) return direct;
    const std::string wanted = Utf8ToCp866(name);
    // The entries come sorted, so of "README.TXT" and "readme.txt" the capitals are found first.
    for (const std::string& entry : DirectoryEntries(dir)) {
        if (SameIgnoringCase(Utf8ToCp866(entry), wanted)) return dir + entry;
    }
    // With no match the name is returned as given, which lets a writing mode create the file under
    // it.
    return direct;
}

FILE* fopen(const char* name866, const char* mode) {
    const std::string path = HostPath(name866);
    int flags = 0;
    if (path.empty() || IsDirectory(path) || !ModeFlags(mode, flags)) return nullptr;
    int fd = -1;
    if (mode[0] == 'r') {
        // Only a regular file is read: a FIFO would hold the open up, a device might never end.
        if (OpenRegularFile(path, flags, fd) != RegularFileStatus::ok) return nullptr;
    } else {
        // A FIFO is refused rather than waited for (or written into for nobody); devices stay
        // writable, as the disk-full device is.
        fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0) return nullptr;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
            ::close(fd);
            return nullptr;
        }
        // Nonblocking mode was wanted for the open alone; it is removed so that later writes wait
        // as usual.
        const int status = ::fcntl(fd, F_GETFL);
        if (status != -1) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    }
    FILE* file = ::fdopen(fd, mode);
    if (file == nullptr) {
        // Closing may change errno, so the reason fdopen failed is kept across it.
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

FILE* FileOpenBounded(const char* name866, long maxBytes) {
    FILE* file = pc::fopen(name866, "r");
    if (file == nullptr) return nullptr;
    struct stat st {};
    // The size is taken from the open file, not from its name, so it belongs to the file being
    // returned. A file of exactly maxBytes is accepted.
    if (::fstat(::fileno(file), &st) != 0 || st.st_size > maxBytes) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

int remove(const char* name866) {
    return std::remove(HostPath(name866).c_str());
}

bool FileExists(const char* name866) {
    const std::string path = HostPath(name866);
    return !path.empty() && Exists(path) && !IsDirectory(path);
}

bool FileNameMatches(const char* mask866, const char* name866) {
    return NameMatches(mask866 == nullptr ? "" : mask866, name866 == nullptr ? "" : name866);
}

int findfirst(const char* mask866, ffblk* block, int attrib) {
    // The last part is a mask, so the case-matching lookup of HostPath is not used.
    const std::string host = DirectPath(mask866);
    std::string dir, pattern;
    SplitHost(host, dir, pattern);
    block->searchDir = dir;
    // Back in 866 one character is one byte, so a question mark stands for a whole letter and not
    // part of a UTF-8 sequence.
    block->pattern = Utf8ToCp866(pattern);
    block->attrib = attrib;
    block->nextIndex = 0;
    return FindMatching(block);
}

int findnext(ffblk* block) {
    return FindMatching(block);
}

int getdisk() {
    // Drives count from 0 for A:, so 2 is C:.
    return 2;
}

// Keeps three forms of one path: "/opt/g/run" gives the directory "/opt/g/" in host and 866
// spelling, and the program path "\opt\g\run".
void InitProgramPath(const std::string& hostExecutable) {
    std::string dir, name;
    SplitHost(hostExecutable, dir, name);
    programDirectory = dir;
    programDir866 = Utf8ToCp866(dir);
    std::string dos = Utf8ToCp866(hostExecutable);
    std::replace(dos.begin(), dos.end(), '/', '\\');
    programPath = dos;
}

const std::string& ProgramPath() {
    return programPath;
}
const std::string& ProgramDirectory() {
    return programDirectory;
}

}  // namespace pc
