#include "firma/windows.h"

#include "firma/profile.h"
#include "menu.h"
#include "results_report.h"
#include "window_spec.h"

namespace firma {
namespace {

// The report is 40 cells wide inside (the wide assets end in column 39) and 20 rows high; the
// demand panel, the turn heading and the form stand to its right; row 24 is the key line. The
// heading keeps clear of the message box, which opens over it.
constexpr shell::WindowSpec WINDOWS[] = {
    {WIN_REPORT, 1, 1, 42, 22, 1, 1, ATTR_PANEL, ATTR_PANEL},
    {WIN_FRAMEWORK_MESSAGE, 21, 11, 59, 13, 1, 1, 0x4F, 0x4F},
    {WIN_FORM, 46, 14, 78, 22, 1, 1, ATTR_PANEL, ATTR_PANEL},
    {WIN_TURN_HEADING, 62, 10, 76, 12, 1, 1, ATTR_LABEL, ATTR_LABEL},
    {WIN_DEMAND, 46, 1, 78, 8, 1, 1, ATTR_PANEL, ATTR_PANEL},
    {WIN_HISTORY, 0, 0, 79, 24, 0, 1, ATTR_HISTORY, ATTR_HISTORY,
     " Результаты работы за пpедыдущие партии (блок N:   ) "},
    {WIN_GRAPH, 0, 0, 79, 24, 0, 0, 0x07, 0x07},
};

constexpr const char* NO_YES[] = {"  НЕТ  ", "  ДА   "};

}  // namespace

void GameDefineWindows() {
    shell::WindowSpecDefineAll(WINDOWS);
    // The message box (window 3), the name box, the input line and the ДА/НЕТ bars 2 and 20.
    shell::ResultsDefineWindows(kResults);
}

void GameDefineMenus() {
    const shell::MenuSpec& yesNo = kResults.createChooser;
    ui::HMenuDefine(MENU_NO_YES, NO_YES, nullptr, 0, 2, yesNo.x, yesNo.y, yesNo.attr, yesNo.hiAttr);
}

}  // namespace firma
