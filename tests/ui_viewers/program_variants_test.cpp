// Each program's form of the viewers: status line, titles, windows, and how a missing file is reported.
#include "all_profiles.h"
#include "missing_file.h"
#include "viewer_fixture.h"

namespace vt {
namespace {

// Holds the expected settings of ten programs in one table and checks them twice: directly against
// the settings, and by running the viewers under each program. The style column says how a missing
// file is reported, and each style has a test of its own: timed windows at open and at the key, a
// message window, console text at open, or a report from the key reader alone. These tests read
// the screens captured during delays, because a message is gone again once GetKey returns.
const uint16_t kEsc = pc::keyword::ESC, kEnter = pc::keyword::ENTER;
using ui::MissingFileStyle;

// Expected values written out by hand, not taken from the settings, so that a change in a
// program's settings fails the test until the table is changed too. The rows are filled by
// position: a new field needs a value at the same place in every row.
struct Variant {
    const ui::FrameworkSettings* s;
    bool ownLine;
    MissingFileStyle style;
    // Window numbers. The program that reports on the console has -1 for the message window.
    int16_t help, assignment, description, message;
    bool activeFlag, viaConsole;
    // Bit mask of the ui::VIEWER_ values: 0 in most rows, the help bit alone for yal, and all
    // three for firma.
    uint8_t defines;
    // False only for the program that has a help file and no assignment or description.
    bool pages;
};

const Variant kVariants[] = {
    {&control::kFrameworkSettings, false, MissingFileStyle::KeyReaderMessage, 6, 7, 9, 5, true, false, 0,
     false},
    {&zemb::kFrameworkSettings, true, MissingFileStyle::MessageWindow, 24, 25, 25, 7, false, false, 0, true},
    {&kvl::kFrameworkSettings, false, MissingFileStyle::KeyReaderMessage, 6, 7, 9, 5, false, false, 0, true},
    {&dorv::kFrameworkSettings, false, MissingFileStyle::FileMissingWindows, 40, 41, 42, 43, false, true, 0,
     true},
    {&qem::kFrameworkSettings, false, MissingFileStyle::FileMissingWindows, 40, 41, 42, 43, false, true, 0,
     true},
    {&klint::kFrameworkSettings, false, MissingFileStyle::FileMissingWindows, 40, 41, 42, 43, false, true, 0,
     true},
    {&tev::kFrameworkSettings, false, MissingFileStyle::FileMissingWindows, 40, 41, 42, 43, false, true, 0,
     true},
    {&yal::kFrameworkSettings, false, MissingFileStyle::ConsoleAtOpen, 101, 61, 88, -1, false, false,
     ui::VIEWER_HELP, true},
    {&nelb::kFrameworkSettings, false, MissingFileStyle::FileMissingWindows, 40, 41, 42, 43, false, true, 0,
     true},
    {&firma::kFrameworkSettings, true, MissingFileStyle::MessageWindow, 14, 15, 17, 4, false, false,
     ui::VIEWER_HELP | ui::VIEWER_ASSIGNMENT | ui::VIEWER_DESCRIPTION, true},
};

TEST(ViewerSettings, EachProgramsVariant) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.s->baseName);
        EXPECT_EQ(v.s->viewerOwnStatusLine, v.ownLine);
        EXPECT_EQ(v.s->missingViewerFile, v.style);
        EXPECT_EQ(v.s->helpWindow, v.help);
        EXPECT_EQ(v.s->assignmentWindow, v.assignment);
        EXPECT_EQ(v.s->descriptionWindow, v.description);
        EXPECT_EQ(v.s->messageWindow, v.message);
        EXPECT_EQ(v.s->helpViewerActiveFlag, v.activeFlag);
        EXPECT_EQ(v.s->viewerCursorViaConsole, v.viaConsole);
        EXPECT_EQ(v.s->viewerDefinesWindow, v.defines);
        EXPECT_EQ(v.s->hasAssignmentFiles, v.pages);
        EXPECT_LE(v.s->helpTopicsMax, ui::HELP_INDEX_CAPACITY);
        // MessageWindowReports reads these texts directly, so the programs of this style must have
        // them all; the other styles are not held to it.
        if (v.style == MissingFileStyle::MessageWindow) {
            EXPECT_NE(v.s->viewerNoTopicText, nullptr);
            for (const char* text : v.s->viewerNotFoundText) EXPECT_NE(text, nullptr);
            for (const char* text : v.s->viewerOpenFailText) EXPECT_NE(text, nullptr);
        }
    }
}

class VariantTest : public ViewerTest {};

TEST_F(VariantTest, ViewersOfEveryProgram) {
    for (const Variant& v : kVariants) {
        SCOPED_TRACE(v.s->baseName);
        Use(*v.s);
        // Counts the hook calls over the whole key script. Both must end at 1 even where three
        // viewers were opened, as only the help viewer saves and restores this state.
        int stateSaves = 0, stateRestores = 0;
        ui::hooks.helpViewerSaveState = [&stateSaves] { ++stateSaves; };
        ui::hooks.helpViewerRestoreState = [&stateRestores] { ++stateRestores; };
        ui::HelpOpen(WriteFile("p.hlp", "< 1      \nhelp text\n").c_str());
        if (v.pages) {
            ui::AssignmentOpen(WriteFile("p.za", "<\nassignment text\n").c_str());
            ui::DescriptionOpen(WriteFile("p.op", "<\ndescription text\n").c_str());
        }
        // The key " 1" finds the mark "< 1      " although the blanks after the digit are left
        // out.
        ASSERT_EQ(ui::HelpSelectTopic(" 1"), 1);
        FillPattern();
        const auto before = ScreenBytes();
        if (v.pages) {
            // Each function key is read by GetKey and each Esc by the viewer it opened. The
            // captures with a window on them are therefore 1, 3 and 5, the ones the views below
            // name; the last, 6, is the Enter that ends GetKey.
            Script({Key(kF1), Key(kEsc), Key(kF3), Key(kEsc), Key(kF5), Key(kEsc), Key(kEnter)});
        } else {
            Script({Key(kF1), Key(kEsc), Key(kEnter)});
        }
        EXPECT_EQ(ui::GetKey(), ui::KEY_ENTER);
        EXPECT_EQ(ScreenBytes(), before);
        EXPECT_EQ(stateSaves, 1);
        EXPECT_EQ(stateRestores, 1);
        const auto& shots = frontEnd->KeyScreens();
        ASSERT_EQ(shots.size(), v.pages ? 7u : 3u);
        struct View {
            std::size_t shot;
            const char* text;
            const char* plain;
            int plainColumn;
            const char* spaced;
        };
        // The plain titles are centred between columns 10 and 70, so their start depends on the
        // length: 26 cells begin at 28, while 27 and 28 cells both begin at 27. The spaced titles
        // are all 45 cells long and share column 19. Lengths in bytes serve as cell counts because
        // these texts hold one byte per character.
        const View views[] = {
            {1, "help text", " ПОМОЩЬ [ ESC - возврат ] ", 28,
             "     П О М О Щ Ь         [ ESC - возврат ]   "},
            {3, "assignment text", " ЗАДАНИЕ [ ESC - возврат ] ", 27,
             "   З А Д А Н И Е         [ ESC - возврат ]   "},
            {5, "description text", " ОПИСАНИЕ [ ESC - возврат ] ", 27,
             "   О П И С А Н И Е       [ ESC - возврат ]   "},
        };
        for (const View& view : views) {
            if (view.shot >= shots.size()) continue;  // the knowledge test has a help file only
            const std::vector<uint8_t>& shot = shots[view.shot];
            EXPECT_EQ(InteriorRow(shot, 1), view.text);
            EXPECT_EQ(CharAt(shot, 10, 3), 201);  // the window's frame at (10,3)-(70,21)
            EXPECT_EQ(CharAt(shot, 70, 21), 188);
            const std::string title = v.ownLine ? view.spaced : view.plain;
            EXPECT_EQ(RowText(shot, 3, v.ownLine ? 19 : view.plainColumn, static_cast<int>(title.size())),
                      title);
            const std::string bottom = TrimRight(RowText(shot, 24, 0, 79));
            if (v.ownLine) {
                EXPECT_EQ(bottom, "     F10-выход из игры");
                // Column 5 is the F of "F10", drawn in the key colour; column 0 is a plain blank
                // of the bar.
                EXPECT_EQ(AttrAt(shot, 5, 24), 0x74);
                EXPECT_EQ(AttrAt(shot, 0, 24), 0x70);
            } else if (v.s == &control::kFrameworkSettings) {
                EXPECT_EQ(bottom, "   ESC-возврат   F10-выход");
            } else {
                EXPECT_EQ(bottom, "   F10-выход из игры");
                EXPECT_EQ(AttrAt(shot, 3, 24), 0x74);
            }
        }
        ui::HelpReset();
    }
}

// The five games with the missing-file windows: at open and at every viewer key, 1300 ms each.
TEST_F(VariantTest, MissingFileWindowsOnEveryKey) {
    for (const Variant& v : kVariants) {
        if (v.style != MissingFileStyle::FileMissingWindows) continue;
        SCOPED_TRACE(v.s->baseName);
        Use(*v.s);
        // Must come before the opens, since they are expected to report as well.
        tools::MissingFileInstall();
        const std::string base = v.s->baseName;
        const std::string hlp = tools::MissingFileMessage(base.c_str(), "hlp");
        const std::string za = tools::MissingFileMessage(base.c_str(), "za");
        const std::string op = tools::MissingFileMessage(base.c_str(), "op");
        const auto before = ScreenBytes();
        // The three opens give the first three windows (hlp, za, op) and the five function keys
        // the other five, in key order. F1 is repeated to show that the report comes each time and
        // not just once. GetKey goes on reading after each window until Enter.
        Script({Key(kF1), Key(kF1), Key(kF3), Key(kF1), Key(kF5), Key(kEnter)});
        ui::HelpOpen(PathOf(base + ".hlp").c_str());
        ui::AssignmentOpen(PathOf(base + ".za").c_str());
        ui::DescriptionOpen(PathOf(base + ".op").c_str());
        EXPECT_EQ(tools::helpFileMissing, 1);
        EXPECT_EQ(tools::assignmentFileMissing, 1);
        EXPECT_EQ(tools::descriptionFileMissing, 1);
        EXPECT_EQ(ui::GetKey(), ui::KEY_ENTER);
        EXPECT_EQ(ScreenBytes(), before);
        const std::vector<std::string> expected = {hlp, za, op, hlp, hlp, za, hlp, op};
        ASSERT_EQ(frontEnd->DelayLengths(), std::vector<uint32_t>(expected.size(), 1300));
        EXPECT_EQ(frontEnd->Bells(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto shot = frontEnd->DelayScreens()[i];
            // The screen is captured during the delay, while the window is up. The text starts at
            // column 19 of row 12, and the cell at column 18, row 11 belongs to the frame, which
            // has its own colour.
            EXPECT_EQ(TrimRight(RowText(shot, 12, 19, 42)), expected[i]) << i;
            EXPECT_EQ(AttrAt(shot, 19, 12), 0x4F);
            EXPECT_EQ(AttrAt(shot, 18, 11), 0x4A);
        }
    }
}

TEST(MissingFileMessage, BaseNameInFiveCells) {
    EXPECT_EQ(tools::MissingFileMessage("dorv", "hlp"), "       Файл  dorv.hlp  не найден !");
    EXPECT_EQ(tools::MissingFileMessage("dorv", "za"), "       Файл  dorv.za  не найден !");
    EXPECT_EQ(tools::MissingFileMessage("dorv", "op"), "       Файл  dorv.op  не найден !");
    EXPECT_EQ(tools::MissingFileMessage("tev", "za"), "       Файл   tev.za  не найден !");
    // The name is set right-aligned in five cells, so the length depends on the extension alone.
    // For "hlp": 7 blanks, 4 letters, 1 blank, 5 for the name, 1 for the dot, 3 for the extension
    // and 13 for the rest make 34; "za" and "op" make 33.
    for (const char* base : {"dorv", "qem", "klint", "tev", "nelb"}) {
        EXPECT_EQ(tools::MissingFileMessage(base, "hlp").size(), 34u) << base;
        EXPECT_EQ(tools::MissingFileMessage(base, "za").size(), 33u) << base;
        EXPECT_EQ(tools::MissingFileMessage(base, "op").size(), 33u) << base;
    }
}

// The enterprise and manager games: the message window at open, and at the key for a missing file;
// an open file without the topic says so instead of calling the file missing.
TEST_F(VariantTest, MessageWindowReports) {
    struct Case {
        const ui::FrameworkSettings* s;
        // Delays expected from one failed open. The first program has a short wait before the 2000
        // ms of the message, the second has the message alone.
        std::vector<uint32_t> openDelays;
    };
    for (const Case& c :
         {Case{&zemb::kFrameworkSettings, {100, 2000}}, Case{&firma::kFrameworkSettings, {2000}}}) {
        const ui::FrameworkSettings& s = *c.s;
        SCOPED_TRACE(s.baseName);
        Use(s);
        const auto at = [](const std::vector<uint8_t>& shot) { return TrimRight(RowText(shot, 12, 21, 42)); };
        Script({Key(kF1), Key(kF3), Key(kEnter)});
        ui::HelpOpen(PathOf("none.hlp").c_str());
        // Checked before the second open, which adds delays of its own.
        EXPECT_EQ(frontEnd->DelayLengths(), c.openDelays);
        EXPECT_EQ(at(frontEnd->DelayScreens().back()), TrimRight(s.viewerOpenFailText[0]));
        ui::AssignmentOpen(PathOf("none.za").c_str());
        EXPECT_EQ(at(frontEnd->DelayScreens().back()), TrimRight(s.viewerOpenFailText[1]));
        // The opens have already left captures, so the key reports are counted from here. Each key
        // must add exactly one, in key order: the help text at index 0, then the assignment text
        // at index 1.
        const std::size_t shown = frontEnd->DelayScreens().size();
        EXPECT_EQ(ui::GetKey(), ui::KEY_ENTER);
        ASSERT_EQ(frontEnd->DelayScreens().size(), shown + 2);
        EXPECT_EQ(at(frontEnd->DelayScreens()[shown]), TrimRight(s.viewerNotFoundText[0]));
        EXPECT_EQ(at(frontEnd->DelayScreens()[shown + 1]), TrimRight(s.viewerNotFoundText[1]));
        EXPECT_EQ(frontEnd->DelayLengths().back(), 2000u);

        // The file is there but holds no topic of the key.
        Use(s);
        ui::HelpOpen(WriteFile("p.hlp", "< 1      \ntext\n").c_str());
        // No topic has this name, so the file stays open without a current topic. F1 must then
        // give the no-topic text, not the not-found text used above.
        ui::HelpSelectTopic(" 2      ");
        const auto before = ScreenBytes();
        Script({Key(kF1), Key(kEnter)});
        EXPECT_EQ(ui::GetKey(), ui::KEY_ENTER);
        ASSERT_EQ(frontEnd->DelayScreens().size(), 1u);
        EXPECT_EQ(at(frontEnd->DelayScreens()[0]), TrimRight(s.viewerNoTopicText));
        EXPECT_EQ(TrimRight(s.viewerNoTopicText).find("Тема помощи не найдена!") != std::string::npos, true);
        EXPECT_EQ(frontEnd->Bells(), 1);
        EXPECT_EQ(ScreenBytes(), before);
    }
}

TEST_F(VariantTest, ConsoleTextAtOpen) {
    Use(yal::kFrameworkSettings);
    // A bare name is passed because the message repeats the path as given, and the expected text
    // below contains it.
    ui::HelpOpen("zz_none.hlp");
    EXPECT_TRUE(ScreenHas(ScreenBytes(), " Unable     open FILE : zz_none.hlp ")) << RowText(4);
    // Taken after the open, so it includes the console text. F1 must neither add to it nor remove
    // it.
    const auto before = ScreenBytes();
    Script({Key(kF1), Key(kEnter)});
    EXPECT_EQ(ui::GetKey(), ui::KEY_ENTER);  // F1 shows nothing
    EXPECT_EQ(ScreenBytes(), before);
}

TEST_F(VariantTest, KeyReaderReportsInTwoPrograms) {
    for (const ui::FrameworkSettings* s : {&control::kFrameworkSettings, &kvl::kFrameworkSettings}) {
        Use(*s);
        // Both programs have 5 as their message window in the table, and the test defines it
        // itself before the key reader needs it.
        ui::WinDefine(5, " ОШИБКА ", 1, 24, 9, 58, 11, 1, 0x4E, 0x4F);
        const auto before = ScreenBytes();
        Script({Key(kF1)});
        ui::HelpOpen(PathOf("none.hlp").c_str());
        EXPECT_EQ(ScreenBytes(), before);  // nothing at open
        // In this style F1 is not consumed: the report is shown and GetKey still returns the key,
        // so the script needs no Enter after it.
        EXPECT_EQ(ui::GetKey(), ui::KEY_F1);
        ASSERT_FALSE(frontEnd->DelayScreens().empty());
        EXPECT_TRUE(ScreenHas(frontEnd->DelayScreens().back(), "Не могу открыть файл помощи"));
    }
}

}  // namespace
}  // namespace vt
