// The viewers: the help topic on F1, the assignment and description pages on F3 and F5.

#include "cursor.h"
#include "globals.h"
#include "help.h"
#include "help_internal.h"
#include "key_line.h"
#include "keys.h"
#include "pc.h"
#include "saved_row.h"
#include "screen.h"
#include "settings.h"
#include "status_bar.h"
#include "window.h"

namespace ui {
namespace help {
namespace {

constexpr uint8_t TITLE_ATTR = 0x75;
constexpr int16_t HINT_ROW = 21;
constexpr int16_t HINT_LEFT = 15, HINT_RIGHT = 45;

// The two page hints are needed only at the ends of the file, where PgUp on the first page and
// PgDn on the last wrap round.
struct PageTexts {
    const char* title;
    const char* spacedTitle;  // the programs with their own status line
    const char* firstPageUp;
    const char* lastPageDown;
};

constexpr PageTexts kAssignmentTexts{" ЗАДАНИЕ [ ESC - возврат ] ",
                                     "   З А Д А Н И Е         [ ESC - возврат ]   ",
                                     "PgUp-конец заданий      ", "PgDn-начало заданий     "};
constexpr PageTexts kDescriptionTexts{" ОПИСАНИЕ [ ESC - возврат ] ",
                                      "   О П И С А Н И Е       [ ESC - возврат ]   ",
                                      "PgUp-конец описания     ", "PgDn-начало описания    "};
constexpr const char* HELP_TITLE = " ПОМОЩЬ [ ESC - возврат ] ";
constexpr const char* HELP_SPACED_TITLE = "     П О М О Щ Ь         [ ESC - возврат ]   ";
// The hints here and in both PageTexts are padded to 24 characters, so a new hint wholly covers
// the one before it. From column 15 the left one ends at column 38, clear of the right one at 45.
constexpr const char* HINT_PREVIOUS = "PgUp-предыдущая страница";
constexpr const char* HINT_NEXT = "PgDn-следующая страница ";
constexpr const char* OWN_STATUS_LINE = "     F10-выход из игры";

void Bell() {
    pc::putch(7);
}

// Row 24 while a viewer is up: the status bar, or the program's own line.
class ViewerStatus {
public:
    // The constructor and the destructor each read viewerOwnStatusLine, so the setting must not
    // change while the object lives, or row 24 is put back by the wrong method.
    ViewerStatus() {
        if (!Settings().viewerOwnStatusLine) {
            StatusBarShow();
            return;
        }
        RowSave(24, saved_);
        constexpr KeyMark keys[] = {{"F10", 5}};
        // The width makes the painter blank the rest of the row; with width 0 the old status text
        // would stay visible after the short line.
        KeyLinePaint(24, OWN_STATUS_LINE, keys, {.lineAttr = 0x70, .keyAttr = 0x74, .width = SCREEN_COLUMNS});
    }
    ~ViewerStatus() {
        if (!Settings().viewerOwnStatusLine) {
            StatusBarRestore();
        } else {
            RowRestore(24, saved_);
        }
    }
    ViewerStatus(const ViewerStatus&) = delete;
    ViewerStatus& operator=(const ViewerStatus&) = delete;

private:
    std::array<uint8_t, SCREEN_COLUMNS * 2> saved_{};
};

// The cursor position (BIOS or console) and visibility, put back when the viewer ends.
class KeptCursor {
public:
    explicit KeptCursor(bool viaConsole) : viaConsole_(viaConsole) {
        if (viaConsole_) {
            column_ = static_cast<int16_t>(pc::wherex());
            row_ = static_cast<int16_t>(pc::wherey());
        } else {
            CursorGetPos(column_, row_);
        }
        // hidden_ records that this object hid the cursor, not that it was hidden before; a cursor
        // already invisible is left so by Restore.
        hidden_ = cursorVisible == 1;
        if (hidden_) CursorHide();
    }
    void PutBack() const {
        if (viaConsole_) {
            pc::gotoxy(column_, row_);
        } else {
            CursorSetPos(column_, row_);
        }
    }
    // No destructor does this. The viewers call Restore themselves, after the window is closed and
    // row 24 is back, so that nothing drawn later moves the cursor again.
    void Restore() const {
        PutBack();
        if (hidden_) CursorShow();
    }

private:
    bool viaConsole_;
    int16_t column_ = 0, row_ = 0;
    bool hidden_ = false;
};

// With definesBit set in viewerDefinesWindow the window is defined from the settings at every
// opening; otherwise it opens with the definition its number already has.
void OpenViewerWindow(int16_t window, uint8_t definesBit) {
    const FrameworkSettings& s = Settings();
    if ((s.viewerDefinesWindow & definesBit) != 0) {
        const WindowDef& d = s.viewerWindow;
        WinDefine(window, nullptr, d.shadow, d.x1, d.y1, d.x2, d.y2, d.frame, d.winAttr, d.textAttr);
    }
    WinOpen(window);
}

// Written straight to the screen at row 3, over the window, so it has to follow OpenViewerWindow.
void WriteTitle(const char* plain, int16_t plainColumn, const char* spaced) {
    if (Settings().viewerOwnStatusLine) {
        ScrPutText(19, 3, spaced, TITLE_ATTR);
    } else {
        ScrPutText(plainColumn, 3, plain, TITLE_ATTR);
    }
}

// Writes the lines of a topic or page from interior row 1 up to the next mark line.
void WriteText(int16_t window, const ViewerFile& vf, int16_t entry) {
    // With no file, or an entry outside 0 to count - 1, the window simply stays empty; so it does
    // when the seek fails.
    if (vf.file == nullptr || entry < 0 || entry >= vf.count) return;
    if (std::fseek(vf.file, vf.entries[static_cast<std::size_t>(entry)].offset, SEEK_SET) != 0) return;
    WinGotoXY(window, 0, 1);
    std::array<char, HELP_LINE_BYTES> line{};
    for (;;) {
        ViewerReadLine(vf.file, line.data());
        // This is the only way out of the loop, so a text line of a topic or page cannot begin
        // with '<'.
        if (line[0] == '<') break;
        WinPuts(window, line.data());
    }
}

// The file is missing (or the topic): the program's report. True when the viewer is not to open.
bool ReportedMissing(Kind kind, bool nothingToShow) {
    const FrameworkSettings& s = Settings();
    const bool missing = HookOf(kind).fileOpen == 0;
    switch (s.missingViewerFile) {
        case MissingFileStyle::FileMissingWindows:
            if (missing) {
                // The viewer stays closed even when no report is registered; the hook only adds
                // the window.
                if (ViewerHandler report = MissingFileHookOf(kind); report != nullptr) report();
                return true;
            }
            break;
        case MissingFileStyle::MessageWindow:
            if (missing) {
                ShowMessage(s.viewerNotFoundText[static_cast<std::size_t>(kind)]);
                return true;
            }
            // The file is there: only the topic is missing.
            if (nothingToShow && kind == KIND_HELP) {
                // Only help has a text for this case. A page file that is open but has no pages
                // closes the viewer silently through the last return.
                ShowMessage(s.viewerNoTopicText);
                return true;
            }
            break;
        // These two styles show nothing here, and nothingToShow alone decides.
        case MissingFileStyle::KeyReaderMessage:
        case MissingFileStyle::ConsoleAtOpen:
            break;
    }
    return nothingToShow;
}

void PageViewer(Kind kind, int16_t window, uint8_t definesBit, const PageTexts& texts) {
    const FrameworkSettings& s = Settings();
    ViewerFile& vf = FileOf(kind);
    if (ReportedMissing(kind, vf.count <= 0)) return;
    // The page is kept in the ViewerFile between calls, so the viewer reopens where it was left.
    // The check above guarantees at least one page, so page 0 exists.
    if (vf.current < 0 || vf.current >= vf.count) vf.current = 0;

    KeptCursor cursor(s.viewerCursorViaConsole);
    {
        // The inner block makes status end before cursor.Restore: the window closes first, then
        // row 24 comes back, then the cursor.
        ViewerStatus status;
        OpenViewerWindow(window, definesBit);
        WriteTitle(texts.title, 27, texts.spacedTitle);
        for (;;) {
            WriteText(window, vf, vf.current);
            const bool first = vf.current == 0;
            const bool last = vf.current == vf.count - 1;
            ScrPutText(HINT_LEFT, HINT_ROW, first ? texts.firstPageUp : HINT_PREVIOUS, TITLE_ATTR);
            // A file of one page is first and last at once: it shows the wrap hint for PgUp but
            // the plain one for PgDn, and either key lands on page 0 again.
            ScrPutText(HINT_RIGHT, HINT_ROW, last && !first ? texts.lastPageDown : HINT_NEXT, TITLE_ATTR);

            // When the viewer was started by a hot key, viewerBusy is 1, so F1, F3 and F5 come
            // back as plain codes and ring the bell.
            const int16_t key = GetKey();
            if (key == KEY_ESC) break;
            if (key == KEY_PGUP || key == KEY_PGDN) {
                if (key == KEY_PGUP) {
                    // With 3 pages, PgUp on page 0 goes to 2, and PgDn on page 2 goes to 0.
                    vf.current = static_cast<int16_t>(first ? vf.count - 1 : vf.current - 1);
                } else {
                    vf.current = static_cast<int16_t>(last ? 0 : vf.current + 1);
                }
                // WriteText does not clear, so lines of a longer old page would show below a
                // shorter new one.
                WinClear(window);
                cursor.PutBack();
            } else {
                Bell();
            }
        }
        WinClose(window);
    }
    cursor.Restore();
}

}  // namespace

void ShowMessage(const char* text) {
    const FrameworkSettings& s = Settings();
    const int16_t window = s.messageWindow;
    int16_t column = 0, row = 0;
    CursorGetPos(column, row);
    const bool wasVisible = cursorVisible == 1;
    CursorHide();
    WinOpen(window);
    WinGotoXY(window, 0, 0);
    // A null text still gives the empty window, the bell and the wait.
    if (text != nullptr) WinPuts(window, text);
    Bell();
    pc::delay(s.viewerMessageMs);
    WinClose(window);
    if (wasVisible) CursorShow();
    CursorSetPos(column, row);
}

}  // namespace help

void HelpShow() {
    const FrameworkSettings& s = Settings();
    help::ViewerFile& vf = help::FileOf(help::KIND_HELP);
    // Raised before the missing-file report so that it covers the message too; both ways out have
    // to lower it again.
    if (s.helpViewerActiveFlag) helpViewerActive = 1;
    if (help::ReportedMissing(help::KIND_HELP, vf.count <= 0 || vf.current < 0 || vf.current >= vf.count)) {
        if (s.helpViewerActiveFlag) helpViewerActive = 0;
        return;
    }
    help::KeptCursor cursor(false);
    // Called only once the viewer is sure to open, and paired with the restore hook at the end;
    // the early return above calls neither.
    if (hooks.helpViewerSaveState != nullptr) hooks.helpViewerSaveState();
    {
        help::ViewerStatus status;
        help::OpenViewerWindow(s.helpWindow, VIEWER_HELP);
        help::WriteTitle(help::HELP_TITLE, 28, help::HELP_SPACED_TITLE);
        // Help shows the current topic only: there is no paging, and any key but Esc that GetKey
        // returns rings the bell.
        help::WriteText(s.helpWindow, vf, vf.current);
        while (GetKey() != KEY_ESC) help::Bell();
        WinClose(s.helpWindow);
    }
    if (s.helpViewerActiveFlag) helpViewerActive = 0;
    cursor.Restore();
    if (hooks.helpViewerRestoreState != nullptr) hooks.helpViewerRestoreState();
}

void AssignmentShow() {
    help::PageViewer(help::KIND_ASSIGNMENT, Settings().assignmentWindow, VIEWER_ASSIGNMENT,
                     help::kAssignmentTexts);
}

void DescriptionShow() {
    help::PageViewer(help::KIND_DESCRIPTION, Settings().descriptionWindow, VIEWER_DESCRIPTION,
                     help::kDescriptionTexts);
}

}  // namespace ui
