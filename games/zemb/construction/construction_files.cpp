// Construction mode: the configuration file chooser and the new configuration file.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "cursor.h"
#include "file_list.h"
#include "files.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "yes_no.h"
#include "zemb/construction/construction.h"
#include "zemb/game.h"
#include "zemb/screens.h"
#include "zemb/topics.h"

namespace zemb {
namespace {

constexpr const char* CHOOSER_TITLE = " Список файлов конфигурации деловой игры ";
constexpr const char* NO_FILES = "НЕТ ФАЙЛОВ КОНФИГУРАЦИИ";
constexpr int16_t CHOOSER_TITLE_X = 20, CHOOSER_TITLE_Y = 5;
constexpr uint8_t CHOOSER_TITLE_ATTR = 52;
constexpr int CHOOSER_PITCH = 16;
constexpr int16_t CHOOSER_NAME_COL = 2, CHOOSER_NAME_ROW = 1;
constexpr int16_t CHOOSER_CURSOR_X = 6, CHOOSER_CURSOR_Y = 7;
constexpr uint8_t CURSOR_ATTR = 68, CURSOR_LEFT_ATTR = 51;
constexpr int NO_FILES_MS = 800;

constexpr const char* SAVE_QUESTION = " Cоздать новый файл конфигурации ? ";
constexpr const char* NAME_QUESTION = "  Имя нового файла конфигурации ?  ";
constexpr const char* OVERWRITE_QUESTION = "  Такой файл уже есть. Заменить ?";
constexpr const char* MSG_BAD_FILE_NAME = "  Имя: до 8 букв, цифр, знаков _ и -";
constexpr int16_t FILE_NAME_X = 35, FILE_NAME_Y = 15, EXTENSION_X = 43;
constexpr uint8_t FILE_NAME_ATTR = 52;
constexpr int BAD_NAME_MS = 1500;

// Cells are numbered down a column first: cell 0 is the top left, cell CHOOSER_LINES is the top of
// column 1. CellOf is the inverse of ColumnOf and LineOf, so the three must change together.
int ColumnOf(int cell) {
    return cell / CHOOSER_LINES;
}

int LineOf(int cell) {
    return cell % CHOOSER_LINES;
}

int CellOf(int column, int line) {
    return column * CHOOSER_LINES + line;
}

// The cursor is two blanks, visible by their attribute alone, so leaving a cell means drawing the
// same blanks again with CURSOR_LEFT_ATTR.
void DrawCursor(int cell, uint8_t attr) {
    ui::ScrPutText(static_cast<int16_t>(CHOOSER_CURSOR_X + CHOOSER_PITCH * ColumnOf(cell)),
                   static_cast<int16_t>(CHOOSER_CURSOR_Y + LineOf(cell)), "  ", attr);
}

template <std::size_t N>
void CopyBounded(std::array<char, N>& to, const std::string& from) {
    // strncpy writes no terminating zero when the source fills the count, so the array is zeroed
    // first and its last byte left alone. Longer text is cut without notice.
    to.fill('\0');
    std::strncpy(to.data(), from.c_str(), N - 1);
}

// Window 3 with a question on its first row and the yes/no bar under it: item 0 ДА, item 1 НЕТ, or Esc.
ui::MenuResult AskInWindow(Session& s, const char* question, int16_t startItem, const char* topicKey) {
    ui::WinClear(WIN_YES_NO);
    ui::WinGotoXY(WIN_YES_NO, 0, 0);
    ui::WinPuts(WIN_YES_NO, question);
    s.hMenuItem = startItem;
    const ui::MenuResult answer = shell::ChooseAnswerKey(MENU_YES_NO_LOW, topicKey);
    ui::HMenuClose(MENU_YES_NO_LOW);
    return answer;
}

// The name of the new file (without ".fki"), empty when the instructor gives up with Esc.
std::string AskNewFileName(Session& s) {
    GameSetTopic(topic::NEW_FILE);
    // An empty entry, an invalid name or a declined replacement starts a new pass, which redraws
    // the window and begins with an empty buffer.
    for (;;) {
        ui::WinClear(WIN_YES_NO);
        ui::WinGotoXY(WIN_YES_NO, 0, 0);
        ui::WinPuts(WIN_YES_NO, NAME_QUESTION);
        ui::CursorShow();
        ui::ScrPutText(EXTENSION_X, FILE_NAME_Y, CONFIG_EXTENSION, FILE_NAME_ATTR);
        std::array<char, CONFIG_FILE_NAME_LEN + 1> typed{};
        int16_t endKey = 0;
        const int16_t got = InputAtXY(FILE_NAME_X, FILE_NAME_Y, CONFIG_FILE_NAME_LEN, typed.data(),
                                      FILE_NAME_ATTR, 0, &endKey);
        // Esc is tested before the length, so it gives up even when letters have been typed.
        if (endKey == ui::KEY_ESC) return {};
        // An empty entry is asked again and not returned, because ConfigSaveAs reads an empty name
        // as giving up.
        if (got == 0) continue;
        if (!ConfigFileNameValid(typed.data())) {
            GameMessage(MSG_BAD_FILE_NAME, BAD_NAME_MS);
            continue;
        }
        const std::string name(typed.data());
        if (pc::FileExists((name + CONFIG_EXTENSION).c_str())) {
            ui::CursorHide();
            // The bar starts on item 1, НЕТ, so that replacing an existing file is not the
            // preselected answer. Esc counts as a refusal too, since it is not item 0.
            const ui::MenuResult answer = AskInWindow(s, OVERWRITE_QUESTION, 1, nullptr);
            GameSetTopic(topic::NEW_FILE);
            if (!answer.IsItem(0)) continue;
        }
        return name;
    }
}

}  // namespace

// Up and Down walk the grid as one list, column after column, while Left and Right wrap within a
// line. The ends differ: Down from the last cell goes to cell 0, but Up from cell 0 goes to the
// bottom of column 0, not to the last column. The number of files is not considered, so the result
// may be a cell without a name.
int ChooserMove(int cell, int key) {
    int column = ColumnOf(cell), line = LineOf(cell);
    switch (key) {
        case ui::KEY_UP:
            if (line > 0) {
                --line;
            } else {
                line = CHOOSER_LINES - 1;
                if (column > 0) --column;
            }
            break;
        case ui::KEY_DOWN:
            if (line < CHOOSER_LINES - 1) {
                ++line;
            } else {
                line = 0;
                column = (column + 1) % CHOOSER_COLUMNS;
            }
            break;
        case ui::KEY_RIGHT:
            column = (column + 1) % CHOOSER_COLUMNS;
            break;
        case ui::KEY_LEFT:
            // CHOOSER_COLUMNS is added before the remainder is taken because column - 1 would be
            // negative in column 0, and so would its remainder.
            column = (column + CHOOSER_COLUMNS - 1) % CHOOSER_COLUMNS;
            break;
        default:
            break;
    }
    return CellOf(column, line);
}

std::vector<std::string> ConfigListFiles(Session& s) {
    return shell::FilesMatching(s.configMask.c_str(), CHOOSER_CELLS);
}

void ConfigTakeChosenFile(Session& s, const std::string& path) {
    // The directory is cut off as a plain prefix: with programDir "C:\G\" the path "C:\G\A.fki"
    // gives the name "A.fki". A path from elsewhere keeps its full text as the name.
    const bool inProgramDir = path.compare(0, s.programDir.size(), s.programDir) == 0;
    const std::string name = inProgramDir ? path.substr(s.programDir.size()) : path;
    // A path that is too long is not stored at all, since a cut path would name a different file.
    if (path.size() <= static_cast<std::size_t>(CONFIG_PATH_LEN)) CopyBounded(s.configPath, path);
    CopyBounded(s.configName, name);
    CopyBounded(s.constructionConfigName, name);
}

// Returns -1 on Esc and 0 otherwise, also when there are no files. The caller tells a choice from
// an empty list by chosenPath, which is cleared first and filled on Enter.
int ConfigChooseFile(Session& s, std::string* chosenPath) {
    if (chosenPath != nullptr) chosenPath->clear();
    const std::vector<std::string> names = ConfigListFiles(s);
    ui::WinOpen(WIN_CHOOSER);
    KeyLegendShow(KeyLine::ConfigChooser);
    if (names.empty()) {
        ui::ScrPutText(CHOOSER_TITLE_X, CHOOSER_TITLE_Y, NO_FILES, CHOOSER_TITLE_ATTR);
        pc::delay(NO_FILES_MS);
        ui::WinClose(WIN_CHOOSER);
        return 0;
    }
    ui::ScrPutText(CHOOSER_TITLE_X, CHOOSER_TITLE_Y, CHOOSER_TITLE, CHOOSER_TITLE_ATTR);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int cell = static_cast<int>(i);
        ui::WinGotoXY(WIN_CHOOSER, static_cast<int16_t>(CHOOSER_NAME_COL + CHOOSER_PITCH * ColumnOf(cell)),
                      static_cast<int16_t>(CHOOSER_NAME_ROW + LineOf(cell)));
        ui::WinPuts(WIN_CHOOSER, names[i].c_str());
    }
    int cell = 0;
    for (;;) {
        DrawCursor(cell, CURSOR_ATTR);
        const int key = ui::GetKey();
        if (key == ui::KEY_ESC) {
            ui::WinClose(WIN_CHOOSER);
            return -1;
        }
        if (key == ui::KEY_ENTER) {
            // The cursor can stand on an empty cell, and Enter there takes the last file: with 5
            // names, cell 9 becomes index 4. The subtraction cannot wrap because an empty list has
            // returned earlier.
            const std::size_t index = std::min(static_cast<std::size_t>(cell), names.size() - 1);
            if (chosenPath != nullptr) *chosenPath = s.programDir + names[index];
            ui::WinClose(WIN_CHOOSER);
            return 0;
        }
        DrawCursor(cell, CURSOR_LEFT_ATTR);
        cell = ChooserMove(cell, key);
    }
}

// Saving under a new name is an extra copy: whatever is answered, the configuration is written to
// WORK_CONFIG_FILE at the end and configPath is left pointing there.
void ConfigSaveAs(Session& s) {
    ui::WinOpen(WIN_YES_NO);
    for (;;) {
        const ui::MenuResult answer = AskInWindow(s, SAVE_QUESTION, 0, topic::NEW_FILE_NAME);
        std::string name;
        if (answer.IsItem(0)) name = AskNewFileName(s);
        // One test covers three ways out: НЕТ, Esc at the question and Esc while typing the name.
        if (name.empty()) break;
        // GameConfigWrite is given the session and no path, so the target has to be in configPath
        // before the call.
        CopyBounded(s.configPath, name + CONFIG_EXTENSION);
        if (GameConfigWrite(s)) break;
        // The file could not be written: asked again.
        ui::CursorHide();
    }
    std::strcpy(s.configPath.data(), WORK_CONFIG_FILE);
    GameConfigWrite(s);
    ui::WinClose(WIN_YES_NO);
    ui::CursorHide();
}

}  // namespace zemb
