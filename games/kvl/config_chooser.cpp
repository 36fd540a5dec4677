// The chooser of the configuration files in the current directory.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "file_list.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "kvl/construction.h"
#include "kvl/game.h"
#include "kvl/topics.h"
#include "pc.h"
#include "screen.h"
#include "window.h"
#include "window_text.h"

namespace kvl {
namespace {

// Lists the matching files of the current directory and lets the user pick one with the arrow
// keys. Each file is kept under two names: the lower-cased, cut one drives the sorting, the
// drawing and the help topic, while the one as found is handed back for opening. The loop keeps an
// index into the whole list and the index of the top visible line, and the difference of the two
// is the screen line to paint.
constexpr const char* MASK = "*.ifk";
constexpr const char* NO_FILES = "ФАЙЛОВ НЕТ";
constexpr int16_t NO_FILES_COL = 4, NO_FILES_ROW = 5;
constexpr uint8_t NO_FILES_ATTR = 30;
constexpr unsigned NO_FILES_SECONDS = 3;
constexpr const char* MASK_TITLE = " *.ifk ";
constexpr int16_t MASK_TITLE_X = 37, MASK_TITLE_Y = 5;
constexpr const char* HEADING = " Имя файла ";
constexpr int16_t HEADING_X = 35, HEADING_Y = 6;
constexpr uint8_t HEADING_ATTR = 30;
constexpr int16_t NAME_COL = 4, FIRST_LINE = 1;  // window rows 1 to 11
constexpr int16_t CURSOR_X = 35, CURSOR_Y = 7;   // screen row of the first line
constexpr uint8_t CURSOR_ATTR = 48, NAME_ATTR = 31;

// Code page 866 in lower case: Latin A-Z, Cyrillic А-П, Р-Я and Ё.
char LowerCase(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') return static_cast<char>(u + 32);
    // The lower-case Cyrillic letters of this code page lie in two separate runs, so the two
    // upper-case halves need different offsets: 0x80 goes to 0xA0, but 0x90 goes to 0xE0.
    if (u >= 0x80 && u <= 0x8F) return static_cast<char>(u + 0x20);
    if (u >= 0x90 && u <= 0x9F) return static_cast<char>(u + 0x50);
    if (u == 0xF0) return static_cast<char>(0xF1);
    return c;
}

std::string Shown(const std::string& name) {
    std::string shown = name;
    std::transform(shown.begin(), shown.end(), shown.begin(), LowerCase);
    if (shown.size() > CHOOSER_NAME_CELLS) shown.resize(CHOOSER_NAME_CELLS);
    return shown;
}

// A listed name in the column, padded to its width.
void ShowName(const std::string& shown, int line, uint8_t attr) {
    // The padding wipes what a longer name left on the same line.
    std::string cell = shown;
    cell.resize(CHOOSER_NAME_CELLS, ' ');
    ui::ScrPutText(CURSOR_X, static_cast<int16_t>(CURSOR_Y + line), cell.c_str(), attr);
}

void ShowList(const std::vector<ListedFile>& files, int top) {
    for (int line = 0; line < CHOOSER_LINES; ++line) {
        const int i = top + line;
        // Lines past the end of the list are painted as blanks, so nothing of an earlier scroll
        // position stays on the screen.
        const std::string shown =
            i < static_cast<int>(files.size()) ? files[static_cast<std::size_t>(i)].shown : "";
        ShowName(shown, line, NAME_ATTR);
    }
}

}  // namespace

std::vector<ListedFile> ConfigListFiles() {
    std::vector<ListedFile> files;
    for (const std::string& name : shell::FilesMatching(MASK, CHOOSER_CAPACITY))
        files.push_back({name, Shown(name)});
    // Names that become equal once lower-cased or cut keep the order in which the search returned
    // them.
    std::stable_sort(files.begin(), files.end(),
                     [](const ListedFile& a, const ListedFile& b) { return a.shown < b.shown; });
    return files;
}

const char* ConfigFileTopic(const std::string& shown) {
    const std::size_t dot = shown.find('.');
    // Without a dot, find gives npos and substr takes the whole name.
    const std::string stem = shown.substr(0, dot);
    for (int16_t i = 0; i < ui::HelpTopicCount(); ++i) {
        const char* name = ui::HelpTopicAt(i).name.data();
        std::size_t n = std::strlen(name);
        while (n > 0 && std::isspace(static_cast<unsigned char>(name[n - 1]))) --n;
        // The topic's trailing spaces are left out of the comparison, yet the name is returned
        // with them. An empty stem, as from ".ifk", must not match a blank topic.
        if (!stem.empty() && stem.size() == n && stem.compare(0, n, name, n) == 0) return name;
    }
    return topic::UNKNOWN_FILE;
}

int16_t ConfigChooseFile(std::string& chosen) {
    chosen.clear();
    const std::vector<ListedFile> files = ConfigListFiles();
    ui::WinOpen(WIN_CHOOSER);
    if (files.empty()) {
        ui::WinPutsAttrAt(WIN_CHOOSER, NO_FILES_COL, NO_FILES_ROW, NO_FILES, NO_FILES_ATTR);
        pc::sleep(NO_FILES_SECONDS);
        ui::WinClose(WIN_CHOOSER);
        // Zero with an empty name makes ChooseConfiguration read the current configuration path
        // again; -1 would make it return at once.
        return 0;
    }
    ui::ScrPutText(MASK_TITLE_X, MASK_TITLE_Y, MASK_TITLE, CURSOR_ATTR);
    ui::ScrPutText(HEADING_X, HEADING_Y, HEADING, HEADING_ATTR);
    const int last = static_cast<int>(files.size()) - 1;
    int current = 0, top = 0;
    ShowList(files, top);
    for (;;) {
        KeyLegendShow(LEGEND_STATISTICS);
        const std::string& shown = files[static_cast<std::size_t>(current)].shown;
        ShowName(shown, current - top, CURSOR_ATTR);
        ui::HelpSetTopic(ConfigFileTopic(shown));
        const int16_t key = ui::GetKey();
        // The highlight is taken off before current or top changes, while their difference still
        // gives the line it was drawn on.
        ShowName(shown, current - top, NAME_ATTR);
        if (key == ui::KEY_ENTER) {
            chosen = files[static_cast<std::size_t>(current)].name;
            ui::WinClose(WIN_CHOOSER);
            return 0;
        }
        if (key == ui::KEY_ESC) {
            ui::WinClose(WIN_CHOOSER);
            return -1;
        }
        if (key == ui::KEY_UP && current > 0) {
            --current;
        } else if (key == ui::KEY_DOWN && current < last) {
            ++current;
        }
        if (current < top || current >= top + CHOOSER_LINES) {
            // Scrolls just far enough to bring the current file into view: with 11 lines and top
            // 0, moving to index 11 gives top 11 - 11 + 1 = 1.
            top = std::clamp(current < top ? current : current - CHOOSER_LINES + 1, 0, last);
            ShowList(files, top);
        }
    }
}

}  // namespace kvl
