// The knowledge test's profile.
#include "control/profile.h"

#include "framework_families.h"

namespace control {

// The window numbers 5, 6, 7 and 9 repeat WINDOW_ERROR, WINDOW_HELP, WINDOW_ASSIGNMENT and
// WINDOW_DESCRIPTION of control_shell.h and must change together with them. constinit makes the
// compiler refuse an initialiser that would have to run at start-up. The designated members must
// stay in the order the struct declares them.
extern constinit const ui::FrameworkSettings kFrameworkSettings = {
    .windowSlots = 15,
    .menuSlots = 10,
    .helpTopicsMax = 100,
    .messageWindow = 5,
    .helpWindow = 6,
    .assignmentWindow = 7,
    .descriptionWindow = 9,
    .desktopAttr = 0x71,
    .refusalReport = ui::RefusalReport::ConsoleText,
    .vMenuKeys = shell::MENU_KEYS_ALL,
    .vMenuHotLetters = false,
    .hMenuKeys = shell::MENU_KEYS_ALL,
    .hMenuHotLetters = false,
    .textForm = ui::TextForm::None,
    .keyReaderFileMessage = true,
    .keyReaderMessageMs = 3000,
    .calculatorKey = ui::CalculatorKey::None,
    .ctrlQExit = true,
    .ctrlQShowsCursor = true,
    .ctrlQClosesFiles = true,
    .screenSaver = true,
    .saverWindow = 14,
    .statusBarNormal = {"   ESC-возврат   F10-выход", 79, 0x70, {{{"ESC", 3}, {"F10", 17}}}},
    .statusBarExit = {" ESC-выход", 80, 0x70, {{{"ESC", 1}}}},
    .screenSaveAtStart = true,
    .baseName = "control",
    .hasAssignmentFiles = false,
    .missingViewerFile = ui::MissingFileStyle::KeyReaderMessage,
    .helpViewerActiveFlag = true,
};

// Members not named here keep the defaults of the struct.
const shell::ProgramProfile kProfile{.framework = kFrameworkSettings};

}  // namespace control
