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

// The block that cleared the exit handler; null while no block is active.
ExitKeyBlock* outermost = nullptr;
ui::ExitHandler savedExitHandler = nullptr;

enum class Answer { Yes, No, Esc };

// Closes the bar after each answer, so a caller may ask again. Item 0 is yes, item 1 no; a result
// that is neither counts as Esc.
Answer Ask(const ResultsGame& g, const MenuSpec& bar, const char* topic) {
    const ui::MenuResult r = g.chooser(bar.number, topic);
    ui::HMenuClose(bar.number);
    if (r.IsItem(0)) return Answer::Yes;
    if (r.IsItem(1)) return Answer::No;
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

// The question mark stands one blank behind the name: with nameCol 43, kvl.rez fills columns 43 to
// 49 and the mark goes to 51.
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
    // The slot keeps its attribute for later writes, so it is changed for the name and then put
    // back.
    slot.textAttr = NAME_ATTR;
    std::string shown = report.name;
    // A short name is padded to 50 characters; max keeps a longer one from being cut.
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
    // Tested before the open, because mode "w" would empty one of the program's own files at once.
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
    // The first question passes false and goes on to the name entry without a message; the name
    // entry passes true. A failed check afterwards shows its own message either way.
    if (!CreateEmpty(report)) {
        if (reportOpenFailure) ShowBadName(*report.game);
        return false;
    }
    return ResultsCheckWritten(report) == ResultsCheck::Passed;
}

// Steps of the first question.
enum class FirstStep { Created, NoReport, NameEntry };

// Offers the current name. Esc leads to the create question: a no there ends without a report, a
// yes returns to this bar. NameEntry may be returned with the name box still open; OpenNameBox in
// AskName closes it first.
FirstStep AskFirst(ResultsReport& report) {
    const ResultsGame& g = *report.game;
    const int16_t box = report.Kind().nameBox.number;
    ShowFirstQuestion(report);
    for (;;) {
        const Answer a = Ask(g, g.nameChooser, g.topicAsk);
        if (a == Answer::Esc) {
            if (ResultsAskCreate(g) == ResultsCreateAnswer::NoReport) {
                ui::WinClose(box);
                return FirstStep::NoReport;
            }
            continue;
        }
        if (a == Answer::No) return FirstStep::NameEntry;
        // Tested before the lookup, so a drive that does not answer gets its own message and the
        // question is put again.
        if (ResultsCheckDrive(report) == ResultsCheck::Failed) continue;
        if (ResultsFileFound(report) && !AskOverwrite(report)) return FirstStep::NameEntry;
        ui::WinClose(box);
        // Tested once more, since the overwrite question may have stood for any length of time.
        if (ResultsCheckDrive(report) == ResultsCheck::Passed && CreateChecked(report, false)) {
            return FirstStep::Created;
        }
        return FirstStep::NameEntry;
    }
}

// The name entry, repeated until a file is created or the player wants none.
ResultsFileAnswer AskName(ResultsReport& report) {
    const ResultsGame& g = *report.game;
    const int16_t box = report.Kind().nameBox.number;
    const int16_t line = g.inputLine.number;
    for (;;) {
        ui::HelpSetTopic(g.topicEntry);
        OpenNameBox(report);
        ui::WinPutsAt(box, 0, 1, g.entryLine1);
        ui::WinPutsAt(box, 0, 2, g.entryLine2);
        // After a failed drive check below, the next round begins with this window still open.
        CloseIfOpen(line);
        ui::WinOpen(line);
        ui::CursorShow();
        char typed[RESULTS_NAME_BUFFER] = {};
        const int16_t r = ui::WinInputText(line, typed, sizeof typed);
        ui::CursorHide();
        // An entry the editor reports as an integer or a real is a name all the same.
        const bool entered = r == ui::EDIT_TEXT_DONE || r == ui::EDIT_ENTER_FIRST || r == ui::EDIT_INTEGER ||
                             r == ui::EDIT_REAL;
        if (r == ui::KEY_ESC) {
            ui::WinClose(line);
            ui::WinClose(box);
            if (ResultsAskCreate(g) == ResultsCreateAnswer::NoReport) return ResultsFileAnswer::NoReport;
            continue;
        }
        if (!entered) {
            ui::WinClose(line);
            ui::WinClose(box);
            continue;
        }
        // The bound keeps the copy inside typed even if no terminator was stored.
        report.name.assign(typed, strnlen(typed, RESULTS_NAME_BUFFER - 1));
        if (ResultsCheckDrive(report) == ResultsCheck::Failed) continue;
        ui::WinClose(line);
        ui::WinClose(box);
        // Not found includes an unusable name. An empty entry thus gets no overwrite question:
        // CreateChecked refuses it, shows kBadName, and the loop asks again.
        if (!ResultsFileFound(report)) {
            if (ResultsCheckDrive(report) == ResultsCheck::Failed) continue;
            if (CreateChecked(report, true)) return ResultsFileAnswer::Ready;
            continue;
        }
        if (!AskOverwrite(report)) continue;
        ui::WinClose(box);
        if (ResultsCheckDrive(report) == ResultsCheck::Failed) continue;
        if (CreateChecked(report, true)) return ResultsFileAnswer::Ready;
    }
}

}  // namespace

std::function<void()> resultsSiren;

// Clears the exit handler while the block lives. Dialogs call each other, so a nested block does
// nothing: it would save the null and lose the real handler.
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
    // Without the cast, bytes above 127, such as Cyrillic letters, would be negative where char is
    // signed and count as control characters.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        return false;
    // Own files are compared without drive and directory: A:\DATA\X.CFG is tested as X.CFG.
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

// The record is kept by pointer and must outlive the report. reportKind must be below reportCount:
// an unfilled entry has a null defaultName, from which no string can be built.
ResultsReport::ResultsReport(const ResultsGame& gameRecord, int16_t reportKind)
    : game(&gameRecord),
      kind(reportKind),
      name(gameRecord.reports[static_cast<std::size_t>(reportKind)].defaultName) {}

// The block spans both dialogs, so the handler stays cleared between their windows too.
ResultsFileAnswer ResultsAskFileName(ResultsReport& report) {
    ExitKeyBlock noExit;
    switch (AskFirst(report)) {
        case FirstStep::Created:
            return ResultsFileAnswer::Ready;
        case FirstStep::NoReport:
            return ResultsFileAnswer::NoReport;
        case FirstStep::NameEntry:
            break;
    }
    return AskName(report);
}

// Looks the name up again, which proves that the file exists, not what it holds.
ResultsCheck ResultsCheckWritten(const ResultsReport& report) {
    if (ResultsFileFound(report)) return ResultsCheck::Passed;
    ExitKeyBlock noExit;
    ResultsShowMessage(*report.game, 5, kWriteError);
    return ResultsCheck::Failed;
}

ResultsCheck ResultsCheckDrive(const ResultsReport& report) {
    const std::string& name = report.name;
    // A name without a drive letter uses the current drive; 0 is A:, 1 is B:. So b:x.rez gives 1,
    // while c:x.rez passes without a disk access.
    int drive = pc::getdisk();
    if (name.size() >= 2 && name[1] == ':') {
        const char c = name[0];
        if (c == 'a' || c == 'A') {
            drive = 0;
        } else if (c == 'b' || c == 'B') {
            drive = 1;
        } else {
            return ResultsCheck::Passed;  // another drive than A: or B:
        }
    }
    if (drive != 0 && drive != 1) return ResultsCheck::Passed;
    const auto d = static_cast<uint8_t>(drive);
    // The second verify alone decides, so an error reported just on the first access, such as a
    // changed diskette, does not fail the check.
    pc::BiosDiskReset(d);
    pc::BiosDiskVerify(d, 1, 1, 1, 1);
    if (pc::BiosDiskVerify(d, 1, 1, 1, 1) == 0) return ResultsCheck::Passed;

    ExitKeyBlock noExit;
    const ResultsGame& g = *report.game;
    // Without a registered siren the bell and the wait are used. With one, the box closes as soon
    // as the siren returns.
    const bool siren = g.driveSignal == DriveSignal::Siren && static_cast<bool>(resultsSiren);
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
    return ResultsCheck::Failed;
}

ResultsCreateAnswer ResultsAskCreate(const ResultsGame& g) {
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
    // The question has to be answered: Esc rings the bell and brings the bar back.
    for (;;) {
        a = Ask(g, g.createChooser, g.topicCreate);
        if (a != Answer::Esc) break;
        pc::Bell();
    }
    ui::WinClose(box);
    return a == Answer::No ? ResultsCreateAnswer::NoReport : ResultsCreateAnswer::Create;
}

// Defines what the dialogs open by number. The loop stops at reportCount, so an unused second
// report defines no window.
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
