// The append of a formatted block to the results report.
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "checked_file.h"
#include "pc.h"
#include "results_internal.h"
#include "results_report.h"
#include "window.h"
#include "window_text.h"

namespace shell {
namespace {

enum class Append { Written, DiskFull, Failed };

// One append of the whole block, checked through fwrite, fflush, ferror and fclose. A failed append
// cuts the file back to its size before it, so no half block stays behind.
Append AppendBlock(const ResultsReport& report, std::string_view block) {
    if (!ResultsNameUsable(report)) return Append::Failed;
    const std::string& name = report.name;
    errno = 0;
    std::FILE* f = pc::fopen(name.c_str(), "a+");
    if (f == nullptr) return errno == ENOSPC ? Append::DiskFull : Append::Failed;
    long before = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) before = std::ftell(f);
    pc::FileStatus status = pc::FileWriteAll(f, block);
    errno = 0;
    if (std::fclose(f) != 0 && status == pc::FileStatus::ok) {
        status = errno == ENOSPC ? pc::FileStatus::diskFull : pc::FileStatus::writeFailed;
    }
    if (status == pc::FileStatus::ok) return Append::Written;
    // Closed first, so that nothing still buffered is written after the cut.
    if (before >= 0 && ::truncate(pc::HostPath(name.c_str()).c_str(), before) != 0) {
        // a device or a vanished file: nothing to cut back
    }
    return status == pc::FileStatus::diskFull ? Append::DiskFull : Append::Failed;
}

void ShowAppendFailure(const ResultsGame& g, Append result) {
    ExitKeyBlock noExit;
    const int16_t box = g.writeFailBox.number;
    pc::Bell();
    ui::WinOpen(box);
    ui::WinPutsAt(box, g.writeFailPlace1.col, g.writeFailPlace1.row, g.writeFailText1);
    ui::WinPutsAt(box, g.writeFailPlace2.col, g.writeFailPlace2.row,
                  result == Append::DiskFull ? " Недостаточно места на диске." : "   Ошибка записи. ");
    pc::delay(g.writeFailMs);
    ui::WinClose(box);
}

}  // namespace

ResultsAppend ResultsAppendText(ResultsReport& report, std::string_view block) {
    for (;;) {
        if (!report.chosen && ResultsAskFileName(report) == ResultsFileAnswer::NoReport) {
            return ResultsAppend::NoReport;
        }
        report.chosen = true;
        const Append result = AppendBlock(report, block);
        if (result == Append::Written) return ResultsAppend::Written;
        ShowAppendFailure(*report.game, result);
        report.chosen = false;
    }
}

}  // namespace shell
