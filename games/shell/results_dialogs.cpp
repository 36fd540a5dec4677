// The dialogs that name the results report and create it empty.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "cursor.h"
#include "editor.h"
#include "help.h"
#include "keyreader.h"
#include "keys.h"
#include "menu.h"
#include "pc.h"
#include "results_internal.h"
#include "results_report.h"
#include "window.h"
#include "window_text.h"

namespace shell {
namespace {

constexpr const char* kCannotWrite = " Файл не может быть записан. ";
constexpr const char* kBadName = " Неверно задано имя. ";
constexpr const char* kWriteError = "   Ошибка записи. ";
constexpr const char* kDriveError = "   Ошибка на дисководe   . ";
constexpr int16_t NAME_FIELD = 50;  // the name shown in the overwrite question, padded with blanks
constexpr uint8_t NAME_ATTR = 0x34;
constexpr uint8_t DRIVE_LETTER_ATTR = 78;

ExitKeyBlock* outermost = nullptr;
ui::ExitHandler savedExitHandler = nullptr;

enum class Answer { Yes, No, Esc };

Answer Ask(const ResultsGame& g, const MenuSpec& bar, const char* topic) {
    const int r = g.chooser(bar.number, topic);
    ui::HMenuClose(bar.number);
    if (r == 0) return Answer::Yes;
    if (r == 1) return Answer::No;
    return Answer::Esc;
}

void CloseIfOpen(int16_t window) {
    if (ui::WindowIsOpen(window)) ui::WinClose(window);
}

// The name box opened afresh.
void OpenNameBox(const ResultsReport& report) {
    const int16_t box = report.Kind().nameBox.number;
    CloseIfOpen(box);
    ui::WinOpen(box);
}

void ShowFirstQuestion(const ResultsReport& report) {
    const ReportKind& kind = report.Kind();
    const int16_t box = kind.nameBox.number;
    OpenNameBox(report);
    ui::WinPutsAt(box, 0, 1, kind.prompt);
    ui::WinPutsAt(box, kind.nameCol, 1, report.name.c_str());
    ui::WinPutsAt(box, static_cast<int16_t>(kind.nameCol + 1 + static_cast<int>(report.name.size())), 1, "?");
}

// "  Файл NAME уже существует. Переписать ?" until ДА or НЕТ.
bool AskOverwrite(const ResultsReport& report) {
    const ResultsGame& g = *report.game;
    const int16_t box = report.Kind().nameBox.number;
    OpenNameBox(report);
    ui::WinPutsAt(box, 0, 0, "  Файл ");
    ui::WindowSlot& slot = ui::WindowAt(box);
    const uint8_t textAttr = slot.textAttr;
    slot.textAttr = NAME_ATTR;
    std::string shown = report.name;
    shown.resize(std::max<std::size_t>(shown.size(), NAME_FIELD), ' ');
    ui::WinPutsAt(box, 8, 0, shown.c_str());
    slot.textAttr = textAttr;
    ui::WinPutsAt(box, 14, 1, " уже  существует.  Переписать ? ");
    for (;;) {
        const Answer a = Ask(g, g.nameChooser, g.topicOverwrite);
        if (a == Answer::Yes) return true;
        if (a == Answer::No) return false;
    }
}

// Creates the file empty; false when it cannot be opened or closed.
bool CreateEmpty(const ResultsReport& report) {
    if (!ResultsNameUsable(report)) return false;
    std::FILE* f = pc::fopen(report.name.c_str(), "w");
    if (f == nullptr) return false;
    return std::fclose(f) == 0;
}

void ShowBadName(const ResultsGame& g) {
    ResultsShowMessage(g, 5, kBadName);
}

// The file emptied and found again: the dialog's success.
bool CreateChecked(const ResultsReport& report, bool reportOpenFailure) {
    if (!CreateEmpty(report)) {
        if (reportOpenFailure) ShowBadName(*report.game);
        return false;
    }
    return ResultsCheckWritten(report) == 0;
}

// Steps of the first question: 0 created, 1 no report, 2 on to the name entry.
int16_t AskFirst(ResultsReport& report) {
    const ResultsGame& g = *report.game;
    const int16_t box = report.Kind().nameBox.number;
    ShowFirstQuestion(report);
    for (;;) {
        const Answer a = Ask(g, g.nameChooser, g.topicAsk);
        if (a == Answer::Esc) {
            if (ResultsAskCreate(g) == 1) {
                ui::WinClose(box);
                return 1;
            }
            continue;
        }
        if (a == Answer::No) return 2;
        if (ResultsCheckDrive(report) != 0) continue;
        if (ResultsFileFound(report) && !AskOverwrite(report)) return 2;
        ui::WinClose(box);
        if (ResultsCheckDrive(report) == 0 && CreateChecked(report, false)) return 0;
        return 2;
    }
}

// The name entry, repeated until a file is created or the player wants none.
int16_t AskName(ResultsReport& report) {
    const ResultsGame& g = *report.game;
    const int16_t box = report.Kind().nameBox.number;
    const int16_t line = g.inputLine.number;
    for (;;) {
        ui::HelpSetTopic(g.topicEntry);
        OpenNameBox(report);
        ui::WinPutsAt(box, 0, 1, g.entryLine1);
        ui::WinPutsAt(box, 0, 2, g.entryLine2);
        CloseIfOpen(line);
        ui::WinOpen(line);
        ui::CursorShow();
        char typed[RESULTS_NAME_BUFFER] = {};
        const int16_t r = ui::WinInputText(line, typed, sizeof typed);
        ui::CursorHide();
        const bool entered = r == ui::EDIT_TEXT_DONE || r == ui::EDIT_ENTER_FIRST || r == ui::EDIT_INTEGER ||
                             r == ui::EDIT_REAL;
        if (r == ui::KEY_ESC) {
            ui::WinClose(line);
            ui::WinClose(box);
            if (ResultsAskCreate(g) == 1) return 1;
            continue;
        }
        if (!entered) {
            ui::WinClose(line);
            ui::WinClose(box);
            continue;
        }
        report.name.assign(typed, strnlen(typed, RESULTS_NAME_BUFFER - 1));
        if (ResultsCheckDrive(report) != 0) continue;
        ui::WinClose(line);
        ui::WinClose(box);
        if (!ResultsFileFound(report)) {
            if (ResultsCheckDrive(report) != 0) continue;
            if (CreateChecked(report, true)) return 0;
            continue;
        }
        if (!AskOverwrite(report)) continue;
        ui::WinClose(box);
        if (ResultsCheckDrive(report) != 0) continue;
        if (CreateChecked(report, true)) return 0;
    }
}

}  // namespace

void (*resultsSiren)() = nullptr;

ExitKeyBlock::ExitKeyBlock() {
    if (outermost != nullptr) return;
    outermost = this;
    savedExitHandler = ui::hotKeyExit.handler;
    ui::hotKeyExit.handler = nullptr;
}

ExitKeyBlock::~ExitKeyBlock() {
    if (outermost != this) return;
    ui::hotKeyExit.handler = savedExitHandler;
    outermost = nullptr;
}

bool ResultsNameUsable(const ResultsReport& report) {
    const std::string& name = report.name;
    if (name.empty() || name.find_first_of("*?") != std::string::npos) return false;
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        return false;
    const std::size_t cut = name.find_last_of("\\/:");
    const std::string base = cut == std::string::npos ? name : name.substr(cut + 1);
    for (const char* own : report.game->ownFiles) {
        if (own != nullptr && pc::FileNameMatches(own, base.c_str())) return false;
    }
    return true;
}

bool ResultsFileFound(const ResultsReport& report) {
    return ResultsNameUsable(report) && pc::FileExists(report.name.c_str());
}

void ResultsShowMessage(const ResultsGame& g, int16_t col2, const char* line2) {
    const int16_t box = g.messageBox.number;
    pc::Bell();
    ui::WinOpen(box);
    ui::WinPutsAt(box, 3, 0, kCannotWrite);
    ui::WinPutsAt(box, col2, g.messageRow2, line2);
    pc::delay(g.messageMs);
    ui::WinClose(box);
}

ResultsReport::ResultsReport(const ResultsGame& gameRecord, int16_t reportKind)
    : game(&gameRecord),
      kind(reportKind),
      name(gameRecord.reports[static_cast<std::size_t>(reportKind)].defaultName) {}

int16_t ResultsAskFileName(ResultsReport& report) {
    ExitKeyBlock noExit;
    const int16_t first = AskFirst(report);
    if (first != 2) return first;
    return AskName(report);
}

int16_t ResultsCheckWritten(const ResultsReport& report) {
    if (ResultsFileFound(report)) return 0;
    ExitKeyBlock noExit;
    ResultsShowMessage(*report.game, 5, kWriteError);
    return 1;
}

int16_t ResultsCheckDrive(const ResultsReport& report) {
    const std::string& name = report.name;
    int drive = pc::getdisk();
    if (name.size() >= 2 && name[1] == ':') {
        const char c = name[0];
        if (c == 'a' || c == 'A') {
            drive = 0;
        } else if (c == 'b' || c == 'B') {
            drive = 1;
        } else {
            return 0;  // another drive than A: or B:
        }
    }
    if (drive != 0 && drive != 1) return 0;
    const auto d = static_cast<uint8_t>(drive);
    pc::BiosDiskReset(d);
    pc::BiosDiskVerify(d, 1, 1, 1, 1);
    if (pc::BiosDiskVerify(d, 1, 1, 1, 1) == 0) return 0;

    ExitKeyBlock noExit;
    const ResultsGame& g = *report.game;
    const bool siren = g.driveSignal == DriveSignal::Siren && resultsSiren != nullptr;
    const int16_t box = g.messageBox.number;
    if (!siren) pc::Bell();
    ui::WinOpen(box);
    ui::WinPutsAt(box, 3, 0, kCannotWrite);
    ui::WinPutsAt(box, 4, g.messageRow2, kDriveError);
    const char letter[] = {drive == 0 ? 'A' : 'B', '\0'};
    ScrPutsAt(g.messageBox, 28, g.messageRow2, letter, DRIVE_LETTER_ATTR);
    if (siren) {
        resultsSiren();
    } else {
        pc::delay(g.messageMs);
    }
    ui::WinClose(box);
    return 1;
}

int16_t ResultsAskCreate(const ResultsGame& g) {
    ExitKeyBlock noExit;
    if (g.createDefinedAfresh) {
        WindowSpecDefine(g.createBox);
        YesNoBarDefine(g.createChooser);
    }
    const int16_t box = g.createBox.number;
    ui::WinOpen(box);
    ui::WinPutsAt(box, 2, 0, " Создавать файл результатов ?");
    chooserItem = 0;
    Answer a;
    for (;;) {
        a = Ask(g, g.createChooser, g.topicCreate);
        if (a != Answer::Esc) break;
        pc::Bell();
    }
    ui::WinClose(box);
    return a == Answer::No ? 1 : 0;
}

void ResultsDefineWindows(const ResultsGame& g) {
    for (int16_t i = 0; i < g.reportCount; ++i)
        WindowSpecDefine(g.reports[static_cast<std::size_t>(i)].nameBox);
    WindowSpecDefine(g.inputLine);
    WindowSpecDefine(g.messageBox);
    WindowSpecDefine(g.createBox);
    WindowSpecDefine(g.writeFailBox);
    YesNoBarDefine(g.nameChooser);
    YesNoBarDefine(g.createChooser);
}

}  // namespace shell
