// The viewers' files: reading lines, opening and indexing, the topic choice.
#include <algorithm>
#include <cstring>

#include "help.h"
#include "help_internal.h"
#include "pc.h"
#include "settings.h"

namespace ui {

// Only the pointer is kept, so the string given to HelpSetTopic must outlive its use here.
const char* currentTopicKey = nullptr;

namespace help {
namespace {

// Indexed by Kind; shared by all functions here and handed out through FileOf.
std::array<ViewerFile, 3> files;

constexpr const char* END_MARK = "<end>";

bool IsEndMark(const char* line) {
    // Only the first five characters count, so text after the mark on the same line does not
    // matter.
    return std::strncmp(line, END_MARK, 5) == 0;
}

void ReportOpenFailure(Kind kind, const char* path) {
    const FrameworkSettings& s = Settings();
    switch (s.missingViewerFile) {
        case MissingFileStyle::KeyReaderMessage:
            break;  // the key reader reports it at the key
        case MissingFileStyle::FileMissingWindows:
            if (ViewerHandler report = MissingFileHookOf(kind); report != nullptr) report();
            break;
        case MissingFileStyle::ConsoleAtOpen:
            if (s.viewerConsoleFailFormat != nullptr) pc::cprintf(s.viewerConsoleFailFormat, path);
            break;
        case MissingFileStyle::MessageWindow:
            if (s.viewerOpenFailPauseMs > 0) pc::delay(s.viewerOpenFailPauseMs);
            ShowMessage(s.viewerOpenFailText[static_cast<std::size_t>(kind)]);
            break;
    }
}

// Indexes the file from its start: one entry per mark line up to "<end>" or the table's limit.
void BuildIndex(Kind kind, ViewerFile& vf) {
    // The setting is held to the size of the entries table, whatever number it gives.
    const int limit = std::clamp<int>(Settings().helpTopicsMax, 0, HELP_INDEX_CAPACITY);
    std::array<char, HELP_LINE_BYTES> line{};
    // Skips to the first mark line. The loop ends even in a file without marks, because
    // ViewerReadLine hands out "<end>" once nothing is left.
    ViewerReadLine(vf.file, line.data());
    while (line[0] != '<') ViewerReadLine(vf.file, line.data());
    while (vf.count < limit && !IsEndMark(line.data())) {
        // The mark line has been read whole, any overlong rest included, so this is the start of
        // the first text line below it.
        const long position = std::ftell(vf.file);
        if (position < 0) break;
        HelpTopic& entry = vf.entries[static_cast<std::size_t>(vf.count)];
        entry = HelpTopic{};
        entry.offset = position;
        if (kind == KIND_HELP) {
            // Copies up to 8 characters after the "<". A shorter name keeps the line end behind
            // it, which the prefix comparison in HelpSelectTopic never reaches for a key that
            // matches the name.
            for (int i = 0; i < HELP_NAME_CHARS && line[static_cast<std::size_t>(i + 1)] != '\0'; ++i) {
                entry.name[static_cast<std::size_t>(i)] = line[static_cast<std::size_t>(i + 1)];
            }
        }
        // Passes over the topic's text; the mark line it stops at opens the next entry or ends the
        // index.
        do {
            ViewerReadLine(vf.file, line.data());
        } while (line[0] != '<');
        ++vf.count;
    }
}

void Open(Kind kind, const char* path, ViewerHandler viewer) {
    ViewerFile& vf = files[static_cast<std::size_t>(kind)];
    if (path == nullptr) path = "";
    // A path that failed to open is not tried again either, since called and path are set before
    // the attempt. The called flag lets a first call through even when the paths compare equal.
    if (vf.called && vf.path == path) return;
    HotKeyHook& hook = HookOf(kind);
    // Armed before the file is opened, so the key has its viewer even when the file is missing;
    // fileOpen tells the two cases apart.
    HotKeyArm(hook, viewer);
    if (kind == KIND_HELP) ExitKeyArm();
    if (vf.file != nullptr) std::fclose(vf.file);  // another path: the file opened before is let go
    vf.file = nullptr;
    vf.count = 0;
    // Help starts with no topic chosen, the other two on their first page.
    vf.current = kind == KIND_HELP ? -1 : 0;
    vf.called = true;
    vf.path = path;
    vf.file = pc::FileOpenBounded(path, HELP_FILE_MAX_BYTES);
    if (vf.file == nullptr) {
        hook.fileOpen = 0;
        ReportOpenFailure(kind, path);
        return;
    }
    hook.fileOpen = 1;
    BuildIndex(kind, vf);
}

void ReadLineOf(Kind kind, char* buffer) {
    ViewerReadLine(files[static_cast<std::size_t>(kind)].file, buffer);
}

}  // namespace

ViewerFile& FileOf(Kind kind) {
    return files[static_cast<std::size_t>(kind)];
}

HotKeyHook& HookOf(Kind kind) {
    return kind == KIND_HELP ? hotKeyHelp : kind == KIND_ASSIGNMENT ? hotKeyAssignment : hotKeyDescription;
}

ViewerHandler MissingFileHookOf(Kind kind) {
    return kind == KIND_HELP         ? hooks.missingHelpFile
           : kind == KIND_ASSIGNMENT ? hooks.missingAssignmentFile
                                     : hooks.missingDescriptionFile;
}

}  // namespace help

using help::FileOf;

// The buffer must hold HELP_LINE_BYTES: up to 79 bytes and the closing zero. A line of 100
// characters gives its first 79, and the other 21 are read and dropped with the line end. A null
// file reads as one that is at its end.
void ViewerReadLine(std::FILE* file, char* buffer) {
    int n = 0;      // bytes stored
    int taken = 0;  // bytes of the line read, zero bytes included
    bool anything = false;
    if (file != nullptr) {
        for (;;) {
            int c = std::getc(file);
            if (c == EOF) break;
            anything = true;
            if (c == '\r') {
                // A CR is dropped only before LF, and the pair counts as one byte. After a lone CR
                // the byte read ahead is pushed back, so it is not lost.
                const int next = std::getc(file);
                if (next == '\n') {
                    c = '\n';
                } else if (next != EOF) {
                    std::ungetc(next, file);
                }
            }
            ++taken;
            if (c != '\0') buffer[n++] = static_cast<char>(c);
            if (c == '\n') break;
            if (taken == HELP_LINE_BYTES - 1) {
                // The buffer is full: the rest of the line is skipped, so it never becomes a line of its own.
                while ((c = std::getc(file)) != EOF && c != '\n') {
                }
                break;
            }
        }
    }
    // An empty line still sets anything and comes back as a bare line end; only a read that finds
    // no byte at all gives the end mark.
    if (!anything) {
        // Six bytes: the five of the mark and its zero.
        std::memcpy(buffer, help::END_MARK, 6);
        return;
    }
    buffer[n] = '\0';
}

void HelpOpen(const char* path) {
    help::Open(help::KIND_HELP, path, HelpShow);
}
void AssignmentOpen(const char* path) {
    help::Open(help::KIND_ASSIGNMENT, path, AssignmentShow);
}
void DescriptionOpen(const char* path) {
    help::Open(help::KIND_DESCRIPTION, path, DescriptionShow);
}

// The old choice is dropped first, so a failed search leaves no topic current. The match is by
// prefix and case-sensitive, in file order: "MENU" takes "MENU1" if that stands before "MENU2". A
// key longer than 8 characters matches nothing, as stored names end there.
int16_t HelpSelectTopic(const char* key) {
    help::ViewerFile& vf = FileOf(help::KIND_HELP);
    vf.current = -1;
    if (key == nullptr) return 0;
    const std::size_t length = std::strlen(key);
    for (int16_t i = 0; i < vf.count; ++i) {
        if (std::strncmp(key, vf.entries[static_cast<std::size_t>(i)].name.data(), length) == 0) {
            vf.current = i;
            return 1;
        }
    }
    return 0;
}

int16_t HelpSetTopic(const char* key) {
    // Kept even when no topic matches, so the key can be selected again later.
    currentTopicKey = key;
    return HelpSelectTopic(key);
}

void HelpReadLine(char* buffer) {
    help::ReadLineOf(help::KIND_HELP, buffer);
}
void AssignmentReadLine(char* buffer) {
    help::ReadLineOf(help::KIND_ASSIGNMENT, buffer);
}
void DescriptionReadLine(char* buffer) {
    help::ReadLineOf(help::KIND_DESCRIPTION, buffer);
}

int16_t HelpTopicCount() {
    return FileOf(help::KIND_HELP).count;
}
const HelpTopic& HelpTopicAt(int16_t i) {
    const help::ViewerFile& vf = FileOf(help::KIND_HELP);
    // An index outside the table is moved to its nearest end rather than letting at() throw. The
    // limit is the table size, not the topic count, so callers should stay below HelpTopicCount.
    return vf.entries.at(static_cast<std::size_t>(std::clamp<int16_t>(i, 0, HELP_INDEX_CAPACITY - 1)));
}
int16_t HelpCurrentTopic() {
    return FileOf(help::KIND_HELP).current;
}
int16_t AssignmentPageCount() {
    return FileOf(help::KIND_ASSIGNMENT).count;
}
int16_t AssignmentCurrentPage() {
    return FileOf(help::KIND_ASSIGNMENT).current;
}
int16_t DescriptionPageCount() {
    return FileOf(help::KIND_DESCRIPTION).count;
}
int16_t DescriptionCurrentPage() {
    return FileOf(help::KIND_DESCRIPTION).current;
}

// Can be called repeatedly, since each handle is cleared once closed. Indexes and paths stay, so
// opening the same path again does nothing until HelpReset, and line reads give "<end>".
void HelpCloseFiles() {
    for (help::ViewerFile& vf : help::files) {
        if (vf.file != nullptr) std::fclose(vf.file);
        vf.file = nullptr;
    }
}

void HelpReset() {
    // Closing comes first: overwriting the entries would lose the open handles.
    HelpCloseFiles();
    for (help::ViewerFile& vf : help::files) vf = help::ViewerFile{};
    FileOf(help::KIND_HELP).current = -1;
    currentTopicKey = nullptr;
}

}  // namespace ui
