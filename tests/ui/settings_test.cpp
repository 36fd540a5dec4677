// The settings of the ten programs, against the tables they come from.
#include "ui_fixture.h"

namespace {

struct Sizes {
    const ui::FrameworkSettings* s;
    int16_t windows, menus, topics, message, help, assignment, description;
    uint8_t desktop;
};

TEST(ProgramSettings, SizesAndWindowNumbers) {
    const Sizes table[] = {
        {&ui::kControlSettings, 15, 10, 100, 5, 6, 7, 9, 0x71},
        {&ui::kZembSettings, 100, 50, 70, 7, 24, 25, 25, 0x70},
        {&ui::kKvlSettings, 100, 50, 100, 5, 6, 7, 9, 0x71},
        {&ui::kDorvSettings, 50, 50, 40, 43, 40, 41, 42, 0x71},
        {&ui::kQemSettings, 150, 150, 40, 43, 40, 41, 42, 0x71},
        {&ui::kKlintSettings, 150, 150, 50, 43, 40, 41, 42, 0x71},
        {&ui::kTevSettings, 150, 150, 40, 43, 40, 41, 42, 0x71},
        {&ui::kYalSettings, 200, 200, 35, -1, 101, 61, 88, 0x70},
        {&ui::kNelbSettings, 45, 45, 40, 43, 40, 41, 42, 0x71},
        {&ui::kFirmaSettings, 50, 30, 25, 4, 14, 15, 17, 0x70},
    };
    for (const Sizes& t : table) {
        SCOPED_TRACE(t.s->baseName);
        EXPECT_EQ(t.s->windowSlots, t.windows);
        EXPECT_EQ(t.s->menuSlots, t.menus);
        EXPECT_EQ(t.s->helpTopicsMax, t.topics);
        EXPECT_EQ(t.s->messageWindow, t.message);
        EXPECT_EQ(t.s->helpWindow, t.help);
        EXPECT_EQ(t.s->assignmentWindow, t.assignment);
        EXPECT_EQ(t.s->descriptionWindow, t.description);
        EXPECT_EQ(t.s->desktopAttr, t.desktop);
        ui::FrameworkInit(*t.s);
        EXPECT_EQ(ui::WindowSlots(), t.windows);
        EXPECT_EQ(ui::MenuSlots(), t.menus);
        EXPECT_EQ(&ui::Settings(), t.s);
    }
    ui::FrameworkInit(ui::kControlSettings);
}

TEST(ProgramSettings, FrameworkWindowsFitTheTables) {
    for (const ui::FrameworkSettings* s :
         {&ui::kControlSettings, &ui::kZembSettings, &ui::kKvlSettings, &ui::kDorvSettings, &ui::kQemSettings,
          &ui::kKlintSettings, &ui::kTevSettings, &ui::kYalSettings, &ui::kNelbSettings,
          &ui::kFirmaSettings}) {
        for (int16_t w :
             {s->messageWindow, s->helpWindow, s->assignmentWindow, s->descriptionWindow, s->saverWindow}) {
            EXPECT_LT(w, s->windowSlots) << s->baseName;
        }
        for (int16_t w : s->calculatorBlockWindows) EXPECT_LT(w, s->windowSlots) << s->baseName;
    }
    // the saver's slot is one the knowledge test leaves free
    EXPECT_TRUE(ui::kControlSettings.saverWindow == 4 ||
                (ui::kControlSettings.saverWindow >= 11 && ui::kControlSettings.saverWindow <= 14));
}

TEST(ProgramSettings, BehaviourVariants) {
    using ui::MissingFileStyle;
    using ui::RefusalReport;
    EXPECT_EQ(ui::kControlSettings.refusalReport, RefusalReport::ConsoleText);
    EXPECT_EQ(ui::kKvlSettings.refusalReport, RefusalReport::ConsoleText);
    for (const ui::FrameworkSettings* s :
         {&ui::kDorvSettings, &ui::kQemSettings, &ui::kTevSettings, &ui::kYalSettings, &ui::kNelbSettings}) {
        EXPECT_EQ(s->refusalReport, RefusalReport::StandardOutput) << s->baseName;
        EXPECT_EQ(s->screenSaveAtStart, true);
    }
    for (const ui::FrameworkSettings* s : {&ui::kZembSettings, &ui::kKlintSettings, &ui::kFirmaSettings}) {
        EXPECT_EQ(s->refusalReport, RefusalReport::Window0) << s->baseName;
    }
    EXPECT_FALSE(ui::kZembSettings.screenSaveAtStart);
    EXPECT_FALSE(ui::kFirmaSettings.screenSaveAtStart);
    EXPECT_TRUE(ui::kControlSettings.helpViewerActiveFlag);
    EXPECT_FALSE(ui::kControlSettings.hasAssignmentFiles);
    EXPECT_EQ(ui::kYalSettings.missingViewerFile, MissingFileStyle::ConsoleAtOpen);
    EXPECT_EQ(ui::kZembSettings.missingViewerFile, MissingFileStyle::MessageWindow);
    EXPECT_EQ(ui::kFirmaSettings.viewerDefinesWindow,
              ui::VIEWER_HELP | ui::VIEWER_ASSIGNMENT | ui::VIEWER_DESCRIPTION);
    EXPECT_EQ(ui::kYalSettings.viewerDefinesWindow, ui::VIEWER_HELP);
    for (const ui::FrameworkSettings* s : {&ui::kDorvSettings, &ui::kQemSettings, &ui::kKlintSettings,
                                           &ui::kTevSettings, &ui::kNelbSettings}) {
        EXPECT_EQ(s->missingViewerFile, MissingFileStyle::FileMissingWindows) << s->baseName;
        EXPECT_TRUE(s->viewerCursorViaConsole);
    }
}

}  // namespace
