// The construction mode: the instructor chooses a configuration file, views and edits its starting
// values and the institutions' names, and saves it. ConfigMenuRun and ConfigAskPassword (screens.h)
// are the ways in.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "kvl/session.h"

namespace kvl {

constexpr int16_t WIN_CONSTRUCTION_TITLE = 13;
constexpr int16_t WIN_CONSTRUCTION_MENU = 35;
constexpr int16_t WIN_QUESTION = 3;  // the password, the save question and the new file's name
constexpr int16_t WIN_CHOOSER = 4;
constexpr int16_t WIN_EDIT_QUESTION = 17;
constexpr int16_t WIN_VALUES = 18;
constexpr int16_t WIN_CONFIG_BALANCE = 19;
constexpr int16_t WIN_OVERWRITE = 39;
constexpr int16_t WIN_NAMES = 44;
constexpr int16_t MENU_CONSTRUCTION = 2;
constexpr int16_t MENU_OVERWRITE = 10;  // ДА, НЕТ
constexpr int16_t MENU_EDIT = 11;       // НЕТ, ДА

constexpr std::size_t CHOOSER_CAPACITY = 40;  // files listed at the most
constexpr int CHOOSER_LINES = 11;
constexpr std::size_t CHOOSER_NAME_CELLS = 15;  // a listed name is cut to the column
constexpr std::size_t NEW_FILE_NAME_LENGTH = 8;
constexpr const char* CONFIG_EXTENSION = ".ifk";
constexpr const char* WORK_CONFIG_FILE = "temp.ifk";

// A configuration file of the current directory: its name as found and as listed (lower-cased).
struct ListedFile {
    std::string name;
    std::string shown;
};
// The files matching "*.ifk" in any letter case, at most CHOOSER_CAPACITY, sorted by the listed
// names in byte order.
std::vector<ListedFile> ConfigListFiles();
// The help topic of a listed file: its name without extension when the help file has a topic of
// exactly that name, else "unknow".
const char* ConfigFileTopic(const std::string& shown);

// The chooser: -1 on Esc, else 0, with the chosen file's name (empty when there was none to choose).
int16_t ConfigChooseFile(std::string& chosen);
// The balance of the configuration, the question, the value editor, then the names editor.
void ConfigEdit(Session& s);
void ConfigEditNames(Session& s);
// The save question and the new file's name; the configuration file path changes only to a file
// written whole.
void ConfigSaveAs(Session& s);

// Reads at most maximum characters at screen (column, row) in attr, echoed as stars when masked:
// 27 for Esc (what was typed stays), 0 for an empty entry, 1 otherwise.
int16_t InputMaskedLine(int16_t column, int16_t row, int16_t maximum, char* buffer, uint8_t attr,
                        bool masked);

}  // namespace kvl
