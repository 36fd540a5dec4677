// DOS file services over the host's files. Names are code page 866; `\` and `/` both separate.
#pragma once
#include <cstdio>
#include <string>

namespace pc {

// A host path (UTF-8, `/`) for a DOS-style 866 name; a name without directory that does not exist
// as given is matched against the directory's entries without regard to case. A name that begins
// with the directory of ProgramPath() lies in ProgramDirectory(), whatever 866 made of its name.
std::string HostPath(const char* name866);
// As the C library's, but a file opened for reading ("r", "r+") must be a regular file, and a FIFO
// is never opened (nor waited on): nullptr instead. Devices can be written.
FILE* fopen(const char* name866, const char* mode);
// A regular file opened for reading (mode "r") that holds at most maxBytes; nullptr otherwise.
FILE* FileOpenBounded(const char* name866, long maxBytes);
int remove(const char* name866);
bool FileExists(const char* name866);

constexpr int FA_RDONLY = 0x01, FA_HIDDEN = 0x02, FA_SYSTEM = 0x04, FA_LABEL = 0x08, FA_DIREC = 0x10,
              FA_ARCH = 0x20;

struct ffblk {
    char ff_reserved[21] = {};
    char ff_attrib = 0;
    unsigned short ff_ftime = 0;
    unsigned short ff_fdate = 0;
    long ff_fsize = 0;
    char ff_name[13] = {};  // 866, at most 12 characters
    // host side of the search
    std::string searchDir;
    std::string pattern;
    int attrib = 0;
    int nextIndex = 0;
};
// A file name (no directory) against a DOS mask with * and ?, without regard to case, as findfirst matches.
bool FileNameMatches(const char* mask866, const char* name866);
// 0 when a file matches (its name in ff_name), -1 when none does. Masks take * and ? without regard to case.
int findfirst(const char* mask866, ffblk* block, int attrib);
int findnext(ffblk* block);

int getdisk();  // 0 = A:, 2 = C:; the host's files are drive C:

// The program's own path (866, `\` separators, as DOS hands it in argv[0]) and its directory (host).
const std::string& ProgramPath();
const std::string& ProgramDirectory();

}  // namespace pc

namespace pc {
// Called by the platform's main with the executable's host path.
void InitProgramPath(const std::string& hostExecutable);
}  // namespace pc
