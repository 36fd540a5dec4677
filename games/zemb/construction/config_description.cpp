// The configuration-file description: zemb.ofk, indexed by pages at start-up and shown on Alt-F7
// while the configuration file chooser is open.
#include "zemb/construction/config_description.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "cursor.h"
#include "globals.h"
#include "help.h"
#include "key_line.h"
#include "keyreader.h"
#include "keys.h"
#include "pc.h"
#include "saved_row.h"
#include "screen.h"
#include "window.h"
#include "zemb/game.h"
#include "zemb/screens.h"
#include "zemb/session.h"

namespace zemb {
namespace {

constexpr const char* MSG_CANNOT_OPEN = "      Не могу открыть файл zemb.ofk!      ";
constexpr const char* MSG_NOT_FOUND = "         Файл zemb.ofk не найден!         ";
constexpr const char* TITLE = " ОПИСАНИЕ ФАЙЛОВ КОНФИГУРАЦИИ  [ESC - возврат] ";
constexpr const char* STATUS_LINE = "     F10-выход из игры";
constexpr const char* HINT_PREVIOUS = "PgUp-предыдущая страница";
constexpr const char* HINT_NEXT = "PgDn-следующая страница";
// The longer hint, HINT_PREVIOUS, has 24 characters and HINT_NEXT 23, so one run covers either of
// them; a longer hint needs a longer run.
constexpr int HINT_RUN = 24;  // the border run that stands in for a hint
constexpr int16_t HINT_ROW = 21, HINT_LEFT = 15, HINT_RIGHT = 45;
constexpr uint8_t HINT_ATTR = 0x75, BORDER_ATTR = 0x7F;
constexpr int MESSAGE_MS = 2000;
constexpr int16_t FIRST_TEXT_ROW = 1;

// "<end>" starts with the same character, so a loop that waits for a mark also stops at the end of
// the file. A text line must therefore not begin with '<'.
bool IsMark(const char* line) {
    return line[0] == '<';
}

// Compares five characters only, so "<end>" matches with or without a line end after it.
bool IsEnd(const char* line) {
    return std::strncmp(line, "<end>", 5) == 0;
}

// A message in window 7 with a bell, the cursor kept and hidden meanwhile.
void ShowMessage(Session& s, const char* text) {
    // Read before the cursor is hidden, so that a cursor already hidden by the caller stays hidden
    // afterwards.
    const bool visible = ui::cursorVisible == 1;
    CursorPosKeep(s, 0);
    ui::CursorHide();
    ui::WinOpen(WIN_MESSAGE);
    ui::WinGotoXY(WIN_MESSAGE, 0, 0);
    ui::WinPuts(WIN_MESSAGE, text);
    pc::putch(7);
    pc::delay(MESSAGE_MS);
    ui::WinClose(WIN_MESSAGE);
    if (visible) ui::CursorShow();
    CursorPosKeep(s, 1);
}

// Stores for each page the file position just after its mark line. With "<1>", one text line and
// "<end>", each ended by a line feed, the only entry is 4. Text before the first mark belongs to
// no page, and a file without marks leaves pageCount at 0.
void BuildIndex(Session& s) {
    ConfigDescription& description = s.description;
    std::array<char, DESCRIPTION_LINE_BYTES> line{};
    ConfigDescriptionReadLine(s, line.data());
    while (!IsMark(line.data())) ConfigDescriptionReadLine(s, line.data());
    while (description.pageCount < DESCRIPTION_PAGES_MAX && !IsEnd(line.data())) {
        const long position = std::ftell(description.file);
        // ftell reports failure as -1; the pages indexed so far stay usable.
        if (position < 0) break;
        description.pageIndex[static_cast<std::size_t>(description.pageCount)] = position;
        do {
            ConfigDescriptionReadLine(s, line.data());
        } while (!IsMark(line.data()));
        // Counted once its text has been passed, so a last page that runs to the end of the file
        // without a closing mark is counted too.
        ++description.pageCount;
    }
}

// The lines of the current page, one interior row each; what the window cannot hold is cut.
void WritePage(Session& s) {
    ConfigDescription& description = s.description;
    const ui::WindowSlot& w = ui::WindowAt(WIN_DESCRIPTION);
    // Interior rows count from 0 and the frame takes two lines: a window from 3 to 21 has 17 rows
    // inside, the last being 16.
    const int lastRow = w.y2 - w.y1 - 2;
    const long offset = description.pageIndex[static_cast<std::size_t>(description.currentPage)];
    // A successful seek also clears the end-of-file state that reading the last page may have
    // left.
    if (std::fseek(description.file, offset, SEEK_SET) != 0) return;
    std::array<char, DESCRIPTION_LINE_BYTES> line{};
    for (int row = FIRST_TEXT_ROW;; ++row) {
        ConfigDescriptionReadLine(s, line.data());
        if (IsMark(line.data())) break;
        if (row > lastRow) continue;
        // The line end is not text for the window. A piece of a line longer than 79 characters has
        // none, and its continuation goes to the next row.
        if (char* end = std::strchr(line.data(), '\n'); end != nullptr) *end = '\0';
        ui::WinGotoXY(WIN_DESCRIPTION, 0, static_cast<int16_t>(row));
        ui::WinPuts(WIN_DESCRIPTION, line.data());
    }
}

void BorderRun(int16_t x) {
    for (int i = 0; i < HINT_RUN; ++i)
        ui::ScrPutChar(static_cast<int16_t>(x + i), HINT_ROW, 205, BORDER_ATTR);
}

// Each branch writes both hint places, so whatever the page shown before left there is covered,
// either by a hint or by the border run.
void WriteHints(const ConfigDescription& description) {
    const bool first = description.currentPage == 0;
    const bool last = description.currentPage == description.pageCount - 1;
    if (first) {
        BorderRun(HINT_LEFT);
        ui::ScrPutText(HINT_RIGHT, HINT_ROW, HINT_NEXT, HINT_ATTR);
    } else if (last) {
        BorderRun(HINT_RIGHT);
        ui::ScrPutText(HINT_LEFT, HINT_ROW, HINT_PREVIOUS, HINT_ATTR);
    } else {
        ui::ScrPutText(HINT_LEFT, HINT_ROW, HINT_PREVIOUS, HINT_ATTR);
        ui::ScrPutText(HINT_RIGHT, HINT_ROW, HINT_NEXT, HINT_ATTR);
    }
}

void WriteStatusLine() {
    constexpr ui::KeyMark keys[] = {{"F10", 5}};
    ui::KeyLinePaint(24, STATUS_LINE, keys, {.lineAttr = 0x70, .keyAttr = 0x74, .width = ui::SCREEN_COLUMNS});
}

}  // namespace

// Also puts the record back to its initial state. It may be called again, as the destructor does,
// because the pointer is cleared; forgetting the path lets the same file be opened anew.
void ConfigDescription::Close() {
    if (file != nullptr) std::fclose(file);
    file = nullptr;
    path.clear();
    pageCount = 0;
    currentPage = 0;
    pageIndex.fill(0);
}

void ConfigDescriptionOpen(Session& s, const char* path) {
    ConfigDescription& description = s.description;
    if (path == nullptr) path = "";
    // The path is remembered even when opening fails, so a repeated call does not show the message
    // again. It starts out empty, so a null or empty path on a fresh record returns here with the
    // key not armed.
    if (description.path == path) return;
    // Armed before the file is opened, so that without a file the key still answers with the
    // not-found message. The handler keeps a reference to the session, which must outlive it.
    ui::HotKeyArm(ui::hotKeyAltF7, [&s] { ConfigDescriptionShow(s); });
    description.pageCount = 0;
    description.currentPage = 0;
    description.path = path;
    if (description.file != nullptr) std::fclose(description.file);
    description.file = pc::FileOpenBounded(path, ui::HELP_FILE_MAX_BYTES);
    if (description.file == nullptr) {
        ShowMessage(s, MSG_CANNOT_OPEN);
        return;
    }
    BuildIndex(s);
}

void ConfigDescriptionReadLine(Session& s, char* buffer) {
    const ConfigDescription& description = s.description;
    // No file reads as the end of the file, which lets the callers' loops finish without a check
    // of their own. The buffer must hold DESCRIPTION_LINE_BYTES.
    if (description.file == nullptr ||
        std::fgets(buffer, DESCRIPTION_LINE_BYTES, description.file) == nullptr) {
        std::strcpy(buffer, "<end>");
        return;
    }
    // A line end written as CR LF reads as LF.
    const std::size_t n = std::strlen(buffer);
    // The length test keeps the index n - 2 in range for a line of one character.
    if (n >= 2 && buffer[n - 2] == '\r' && buffer[n - 1] == '\n') {
        buffer[n - 2] = '\n';
        buffer[n - 1] = '\0';
    }
}

void ConfigDescriptionShow(Session& s) {
    ConfigDescription& description = s.description;
    // Holds both when the file could not be opened and when it has no marks.
    if (description.pageCount <= 0) {
        ShowMessage(s, MSG_NOT_FOUND);
        return;
    }
    int16_t column = 0, row = 0;
    ui::CursorGetPos(column, row);
    // True when this viewer hides the cursor, so only then is it shown again at the end.
    const bool hidden = ui::cursorVisible == 1;
    if (hidden) ui::CursorHide();

    ui::ScreenRow bottomRow{};
    // The status line is painted over row 24, so the row is saved first and put back after the
    // window closes.
    ui::RowSave(24, bottomRow);
    WriteStatusLine();

    ui::WinOpen(WIN_DESCRIPTION);
    ui::ScrPutText(17, 3, TITLE, HINT_ATTR);
    for (;;) {
        WritePage(s);
        WriteHints(description);
        const int key = ui::GetKey();
        if (key == ui::KEY_ESC) break;
        if (key == ui::KEY_PGUP) {
            if (description.currentPage > 0) {
                --description.currentPage;
                // WritePage writes only the rows the new page has, so the old page's text must go
                // first.
                ui::WinClear(WIN_DESCRIPTION);
                ui::CursorSetPos(column, row);
            }
        } else if (key == ui::KEY_PGDN) {
            if (description.currentPage < description.pageCount - 1) {
                ++description.currentPage;
                ui::WinClear(WIN_DESCRIPTION);
                ui::CursorSetPos(column, row);
            }
        } else {
            // PgUp on the first page and PgDn on the last pass without a bell; only other keys
            // sound it.
            pc::putch(7);
        }
    }
    ui::WinClose(WIN_DESCRIPTION);
    ui::CursorSetPos(column, row);
    ui::RowRestore(24, bottomRow);
    if (hidden) ui::CursorShow();
    // The next call starts at the first page again.
    description.currentPage = 0;
}

}  // namespace zemb
