// On the way to play: the configuration written to a new file, or to the working file "temp.ifk".
#include <array>
#include <cstring>
#include <string>

#include "cursor.h"
#include "files.h"
#include "help.h"
#include "keys.h"
#include "kvl/construction.h"
#include "kvl/game.h"
#include "kvl/profile.h"
#include "kvl/topics.h"
#include "menu.h"
#include "results_report.h"
#include "screen.h"
#include "shell/model/file_names.h"
#include "window.h"
#include "window_text.h"
#include "yes_no.h"

namespace kvl {
namespace {

constexpr const char* SAVE_QUESTION = "Cоздать новый файл конфигурации ?";  // a Latin C
constexpr int SAVE_QUESTION_COL = 1;
constexpr int ANSWER_YES = 1;  // menu 9: НЕТ, ДА
constexpr const char* NAME_QUESTION = " Имя нового файла конфигурации ? ";
constexpr int16_t NAME_X = 35, NAME_Y = 11, EXTENSION_X = 43;
constexpr uint8_t NAME_ATTR = 0x34;
constexpr const char* BAD_NAME = "Неверно задано имя.";
constexpr unsigned BAD_NAME_SECONDS = 3;
constexpr int MESSAGE_WIDTH = 37;  // window 8's interior
constexpr const char* OVERWRITE_HEAD = " Файл ";
constexpr const char* OVERWRITE_TAIL = " уже  существует.  Переписать ? ";
constexpr int OVERWRITE_YES = 0;  // menu 10: ДА, НЕТ

// The results report's drive test, on this file's name.
bool DriveReady(const std::string& path) {
    shell::ResultsReport probe(kResults);
    probe.name = path;
    return shell::ResultsCheckDrive(probe) == shell::ResultsCheck::Passed;
}

bool SameName(const std::string& a, const char* b) {
    return a.size() == std::strlen(b) && pc::FileNameMatches(b, a.c_str());
}

// The configuration written to path, which then becomes the configuration file path; a failure is
// shown and changes nothing.
bool Write(Session& s, const std::string& path) {
    const ConfigResult r = ConfigWrite(path, s.model.config);
    if (r.status != ConfigStatus::ok) {
        GameShowConfigWriteFailure(path, r.status);
        return false;
    }
    s.model.configPath = path;
    if (SameName(path, WORK_CONFIG_FILE)) s.tempConfigWritten = 1;
    return true;
}

// " Файл NAME уже  существует.  Переписать ?": true for ДА.
bool AskOverwrite(const std::string& path) {
    ui::WinOpenExploding(WIN_OVERWRITE);
    ui::WinPutsAt(WIN_OVERWRITE, 0, 1, (OVERWRITE_HEAD + path + OVERWRITE_TAIL).c_str());
    ui::HelpSetTopic(topic::OVERWRITE_QUESTION);
    const ui::MenuResult answer = shell::ChooseBar(MENU_OVERWRITE, topic::OVERWRITE_QUESTION);
    ui::HMenuClose(MENU_OVERWRITE);
    ui::WinClose(WIN_OVERWRITE);
    return answer.IsItem(OVERWRITE_YES);
}

// The name asked until a file of it is written, or Esc.
void SaveNewFile(Session& s) {
    for (;;) {
        ui::WinClear(WIN_QUESTION);
        ui::WinPutsAt(WIN_QUESTION, 0, 0, NAME_QUESTION);
        ui::ScrPutText(EXTENSION_X, NAME_Y, CONFIG_EXTENSION, NAME_ATTR);
        std::array<char, NEW_FILE_NAME_LENGTH + 1> typed{};
        ui::CursorShow();
        const int16_t r = InputMaskedLine(NAME_X, NAME_Y, static_cast<int16_t>(NEW_FILE_NAME_LENGTH),
                                          typed.data(), NAME_ATTR, false);
        ui::CursorHide();
        if (r == ui::KEY_ESC) return;
        if (r == 0) continue;
        if (!shell::FileBaseNameValid(typed.data(), NEW_FILE_NAME_LENGTH)) {
            const int col = (MESSAGE_WIDTH - static_cast<int>(std::strlen(BAD_NAME))) / 2;
            GameMessage(col, BAD_NAME, 0, nullptr, BAD_NAME_SECONDS);
            continue;
        }
        const std::string path = std::string(typed.data()) + CONFIG_EXTENSION;
        if (!DriveReady(path)) continue;
        if (pc::FileExists(path.c_str()) && (!AskOverwrite(path) || !DriveReady(path))) continue;
        if (Write(s, path)) return;
    }
}

}  // namespace

void ConfigSaveAs(Session& s) {
    ui::WinOpen(WIN_QUESTION);
    ui::WinPutsAt(WIN_QUESTION, SAVE_QUESTION_COL, 0, SAVE_QUESTION);
    ui::HelpSetTopic(topic::SAVE_QUESTION);
    KeyLegendShow(LEGEND_STATISTICS);
    const ui::MenuResult answer = shell::ChooseBar(MENU_NO_YES, topic::SAVE_QUESTION);
    ui::HMenuClose(MENU_NO_YES);
    if (answer.IsItem(ANSWER_YES)) {
        SaveNewFile(s);
    } else {
        Write(s, WORK_CONFIG_FILE);
    }
    ui::WinClose(WIN_QUESTION);
}

}  // namespace kvl
