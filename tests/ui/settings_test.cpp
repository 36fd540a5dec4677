// The settings of the ten programs, against the tables they come from.
#include "all_profiles.h"
#include "ui_fixture.h"

namespace {

// Rows are filled by position, and seven neighbouring members share one type, so swapping two of
// them would compile and silently compare the wrong columns.
struct Sizes {
    const ui::FrameworkSettings* s;
    int16_t windows, menus, topics, message, help, assignment, description;
    uint8_t desktop;
};

TEST(ProgramSettings, SizesAndWindowNumbers) {
    // The expected numbers are written out here instead of being derived from the settings, so a
    // change to a program's table has to be repeated by hand. A messageWindow of -1, as in the yal
    // row, is a legal value.
    const Sizes table[] = {
        {&control::kFrameworkSettings, 15, 10, 100, 5, 6, 7, 9, 0x71},
        {&zemb::kFrameworkSettings, 100, 50, 70, 7, 24, 25, 25, 0x70},
        {&kvl::kFrameworkSettings, 100, 50, 100, 5, 6, 7, 9, 0x71},
        {&dorv::kFrameworkSettings, 50, 50, 40, 43, 40, 41, 42, 0x71},
        {&qem::kFrameworkSettings, 150, 150, 40, 43, 40, 41, 42, 0x71},
        {&klint::kFrameworkSettings, 150, 150, 50, 43, 40, 41, 42, 0x71},
        {&tev::kFrameworkSettings, 150, 150, 40, 43, 40, 41, 42, 0x71},
        {&yal::kFrameworkSettings, 200, 200, 35, -1, 101, 61, 88, 0x70},
        {&nelb::kFrameworkSettings, 45, 45, 40, 43, 40, 41, 42, 0x71},
        {&firma::kFrameworkSettings, 50, 30, 25, 4, 14, 15, 17, 0x70},
    };
    for (const Sizes& t : table) {
        // The checks below print just the two numbers; the trace adds the program's name to any
        // failure inside this pass of the loop.
        SCOPED_TRACE(t.s->baseName);
        EXPECT_EQ(t.s->windowSlots, t.windows);
        EXPECT_EQ(t.s->menuSlots, t.menus);
        EXPECT_EQ(t.s->helpTopicsMax, t.topics);
        EXPECT_EQ(t.s->messageWindow, t.message);
        EXPECT_EQ(t.s->helpWindow, t.help);
        EXPECT_EQ(t.s->assignmentWindow, t.assignment);
        EXPECT_EQ(t.s->descriptionWindow, t.description);
        EXPECT_EQ(t.s->desktopAttr, t.desktop);
        // The checks above read the constant tables; from here on the running framework is asked.
        // Its slot counts must follow the settings just installed, even when the previous program
        // had more: after yal's 200 windows, nelb must report 45.
        ui::FrameworkInit(*t.s);
        EXPECT_EQ(ui::WindowSlots(), t.windows);
        EXPECT_EQ(ui::MenuSlots(), t.menus);
        // Addresses are compared, so the framework must hand back the very object it was given; an
        // equal copy would fail.
        EXPECT_EQ(&ui::Settings(), t.s);
    }
    // Plain tests have no SetUp to reset the framework, so the loop's last program, firma, would
    // otherwise stay installed for whatever runs next. UiTest starts from the same control
    // settings.
    ui::FrameworkInit(control::kFrameworkSettings);
}

// Slot numbers count from 0, so a window number equal to windowSlots is already outside: with
// control's 15 slots, 14 is the last usable one. There is no lower bound, which lets yal's
// messageWindow of -1 pass.
TEST(ProgramSettings, FrameworkWindowsFitTheTables) {
    for (const ui::FrameworkSettings* s :
         {&control::kFrameworkSettings, &zemb::kFrameworkSettings, &kvl::kFrameworkSettings,
          &dorv::kFrameworkSettings, &qem::kFrameworkSettings, &klint::kFrameworkSettings,
          &tev::kFrameworkSettings, &yal::kFrameworkSettings, &nelb::kFrameworkSettings,
          &firma::kFrameworkSettings}) {
        for (int16_t w :
             {s->messageWindow, s->helpWindow, s->assignmentWindow, s->descriptionWindow, s->saverWindow}) {
            EXPECT_LT(w, s->windowSlots) << s->baseName;
        }
        for (int16_t w : s->calculatorBlockWindows) EXPECT_LT(w, s->windowSlots) << s->baseName;
    }
    // the saver's slot is one the knowledge test leaves free
    EXPECT_TRUE(
        control::kFrameworkSettings.saverWindow == 4 ||
        (control::kFrameworkSettings.saverWindow >= 11 && control::kFrameworkSettings.saverWindow <= 14));
}

TEST(ProgramSettings, BehaviourVariants) {
    using ui::MissingFileStyle;
    using ui::RefusalReport;
    // How a refusal is reported splits the ten programs into three groups: two print console text,
    // five use standard output, and three write into window 0. WindowTest checks what each style
    // puts on the screen.
    EXPECT_EQ(control::kFrameworkSettings.refusalReport, RefusalReport::ConsoleText);
    EXPECT_EQ(kvl::kFrameworkSettings.refusalReport, RefusalReport::ConsoleText);
    for (const ui::FrameworkSettings* s :
         {&dorv::kFrameworkSettings, &qem::kFrameworkSettings, &tev::kFrameworkSettings,
          &yal::kFrameworkSettings, &nelb::kFrameworkSettings}) {
        EXPECT_EQ(s->refusalReport, RefusalReport::StandardOutput) << s->baseName;
        EXPECT_EQ(s->screenSaveAtStart, true);
    }
    for (const ui::FrameworkSettings* s :
         {&zemb::kFrameworkSettings, &klint::kFrameworkSettings, &firma::kFrameworkSettings}) {
        EXPECT_EQ(s->refusalReport, RefusalReport::Window0) << s->baseName;
    }
    EXPECT_FALSE(zemb::kFrameworkSettings.screenSaveAtStart);
    EXPECT_FALSE(firma::kFrameworkSettings.screenSaveAtStart);
    EXPECT_TRUE(control::kFrameworkSettings.helpViewerActiveFlag);
    EXPECT_FALSE(control::kFrameworkSettings.hasAssignmentFiles);
    EXPECT_EQ(yal::kFrameworkSettings.missingViewerFile, MissingFileStyle::ConsoleAtOpen);
    EXPECT_EQ(zemb::kFrameworkSettings.missingViewerFile, MissingFileStyle::MessageWindow);
    // Equality, not a bit test: firma must have exactly these three flags set, and an additional
    // one fails too. yal below must have the help flag alone.
    EXPECT_EQ(firma::kFrameworkSettings.viewerDefinesWindow,
              ui::VIEWER_HELP | ui::VIEWER_ASSIGNMENT | ui::VIEWER_DESCRIPTION);
    EXPECT_EQ(yal::kFrameworkSettings.viewerDefinesWindow, ui::VIEWER_HELP);
    // This group cuts across the refusal groups above: klint reports refusals into window 0 yet
    // shares its missing-file style with four programs that use standard output. One setting can't
    // be inferred from another.
    for (const ui::FrameworkSettings* s :
         {&dorv::kFrameworkSettings, &qem::kFrameworkSettings, &klint::kFrameworkSettings,
          &tev::kFrameworkSettings, &nelb::kFrameworkSettings}) {
        EXPECT_EQ(s->missingViewerFile, MissingFileStyle::FileMissingWindows) << s->baseName;
        EXPECT_TRUE(s->viewerCursorViaConsole);
    }
}

}  // namespace
