// What each program's framework settings make the framework do: the desktop, the viewers' status
// line, window shadows and hatching, how a refused window is reported, a text field's first Enter,
// Ctrl-Q, the key reader's missing-file message and the screen saver.
#include <cstring>
#include <string>

#include "all_profiles.h"
#include "ui_fixture.h"

namespace {

using pctest::Key;
using pctest::Keys;
using pctest::Pause;
using uitest::AttrAt;
using uitest::CharAt;
using uitest::RowText;
using uitest::ScreenBytes;
namespace kw = pc::keyword;

// Where the message "Выход за пределы экрана" of a refused window appears.
enum class Refusal {
    ConsoleLine,  // at the console's cursor, on a line of its own
    AtCursor,     // at the cursor, the cursor left after it
    InWindow0,    // inside window 0, seen only while it is open
};

// How a text field ends on an Enter as its first key, and on a name.
constexpr int16_t DONE = -1;

struct Program {
    const ui::FrameworkSettings* s;
    uint8_t desktop;
    const char* statusLine;      // row 24 while a viewer runs; null: the screen stays
    const char* exitStatusLine;  // the same inside the exit question
    uint8_t shadow;              // attribute of a shadow cell
    bool hatched;                // a hatched open fills with the hatching
    Refusal refusal;
    int16_t enterFirst;  // a text field's result on Enter alone
    int16_t enterName;   // and on a name then Enter
    bool ctrlQEnds, ctrlQShowsCursor, ctrlQClosesFiles;
    bool missingFileMessage;  // F1 without its file: the key reader's own message
    bool saver;
};

const char* const kGameLine = "   F10-выход из игры";

const Program kPrograms[] = {
    {&control::kFrameworkSettings, 0x71, "   ESC-возврат   F10-выход", " ESC-выход", 8, false,
     Refusal::ConsoleLine, 13, DONE, true, true, true, true, true},
    {&zemb::kFrameworkSettings, 0x70, nullptr, nullptr, 0, false, Refusal::InWindow0, DONE, DONE, false,
     false, false, false, false},
    {&kvl::kFrameworkSettings, 0x71, kGameLine, "", 8, true, Refusal::ConsoleLine, 208, DONE, true, false,
     false, true, false},
    {&dorv::kFrameworkSettings, 0x71, kGameLine, "", 8, false, Refusal::AtCursor, 13, DONE, false, false,
     false, false, false},
    {&qem::kFrameworkSettings, 0x71, kGameLine, "", 8, false, Refusal::AtCursor, 13, DONE, false, false,
     false, false, false},
    {&klint::kFrameworkSettings, 0x71, kGameLine, "", 8, false, Refusal::InWindow0, 13, DONE, false, false,
     false, false, false},
    {&tev::kFrameworkSettings, 0x71, kGameLine, "", 8, false, Refusal::AtCursor, 13, DONE, false, false,
     false, false, false},
    {&yal::kFrameworkSettings, 0x70, kGameLine, "", 8, false, Refusal::AtCursor, 13, DONE, true, false, false,
     false, false},
    {&nelb::kFrameworkSettings, 0x71, kGameLine, "", 8, false, Refusal::AtCursor, 13, DONE, false, false,
     false, false, false},
    {&firma::kFrameworkSettings, 0x70, nullptr, nullptr, 8, false, Refusal::InWindow0, 13, DONE, false, false,
     false, false, false},
};

const std::string kRefusal = "Выход за пределы экрана";

class ProgramBehaviour : public uitest::UiTest {
protected:
    // The status line of row 24 as it is shown and taken down again.
    static void CheckStatusLine(const char* expected, int16_t exitActive) {
        uitest::FillPattern();
        const auto before = ScreenBytes();
        ui::exitDialogActive = exitActive;
        ui::StatusBarShow();
        if (expected == nullptr) {
            EXPECT_EQ(ScreenBytes(), before);
        } else {
            const std::string line = expected;
            EXPECT_EQ(RowText(24, 0, static_cast<int>(line.size())), line);
            if (!line.empty()) {
                const std::size_t key = line.find_first_not_of(' ');
                EXPECT_EQ(AttrAt(static_cast<int>(key), 24), 0x74);  // the key stands out
                EXPECT_EQ(AttrAt(0, 24), 0x70);
            } else {
                EXPECT_EQ(RowText(24), std::string(80, ' '));
            }
        }
        ui::StatusBarRestore();
        EXPECT_EQ(ScreenBytes(), before);
        ui::exitDialogActive = 0;
    }

    Refusal ObservedRefusal(const ui::FrameworkSettings& s) {
        // Into window 0: nothing while it is closed, the message inside it while it is open.
        pc::ResetTextAdapter();
        Use(s);
        const auto before = ScreenBytes();
        ui::WinDefine(1, nullptr, 0, 0, 0, 10, 30, 0, 0, 0);
        if (ScreenBytes() == before) {
            ui::WinDefine(0, nullptr, 0, 5, 10, 40, 12, 1, 0x47, 0x4F);
            ui::WinOpen(0);
            ui::WinDefine(1, nullptr, 0, 0, 0, 10, 30, 0, 0, 0);
            EXPECT_EQ(RowText(11, 6, 27), "  Выход за  пределы экрана ");
            ui::WinClose(0);
            return Refusal::InWindow0;
        }
        // The console's line: a line break before and after.
        pc::ResetTextAdapter();
        Use(s);
        pc::gotoxy(1, 3);
        ui::WinDefine(1, nullptr, 0, 80, 0, 80, 1, 0, 0, 0);
        if (RowText(3, 0, static_cast<int>(kRefusal.size())) == kRefusal && pc::wherey() == 5)
            return Refusal::ConsoleLine;
        // At the cursor without a line break.
        pc::ResetTextAdapter();
        Use(s);
        ui::CursorSetPos(0, 7);
        ui::WinDefine(1, nullptr, 0, 0, 0, 10, 30, 0, 0, 0);
        int16_t col = 0, row = 0;
        ui::CursorGetPos(col, row);
        EXPECT_EQ(RowText(7, 0, static_cast<int>(kRefusal.size())), kRefusal);
        EXPECT_EQ(row, 7);
        EXPECT_EQ(col, 23);
        return Refusal::AtCursor;
    }

    int16_t TextField(const std::vector<pctest::ScriptItem>& keys) {
        ui::WinDefine(1, nullptr, 0, 10, 5, 40, 9, 1, 0x1E, 0x1F);
        ui::WinOpen(1);
        ui::WinGotoXY(1, 0, 0);
        char buffer[20] = {};
        Script(keys);
        const int16_t result = ui::WinInputText(1, buffer, sizeof buffer);
        ui::WinClose(1);
        return result;
    }
};

TEST_F(ProgramBehaviour, DesktopStatusLineAndWindows) {
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.s->baseName);
        Use(*p.s);
        ui::DesktopFill();
        EXPECT_EQ(CharAt(0, 0), 176);
        EXPECT_EQ(AttrAt(40, 12), p.desktop);
        EXPECT_EQ(AttrAt(79, 24), p.desktop);

        CheckStatusLine(p.statusLine, 0);
        CheckStatusLine(p.exitStatusLine, 1);

        uitest::FillPattern();
        ui::WinDefine(4, nullptr, 1, 10, 5, 20, 8, 0, 0x2E, 0x2F);
        ui::WinOpen(4);
        EXPECT_EQ(AttrAt(15, 9), p.shadow);
        EXPECT_EQ(AttrAt(21, 7), p.shadow);
        ui::WinClose(4);
        ui::WinDefine(4, nullptr, 0, 10, 5, 20, 8, 1, 0x2E, 0x2F);
        ui::WinOpenHatched(4);
        EXPECT_EQ(CharAt(12, 6), p.hatched ? 176 : ' ');
        EXPECT_EQ(AttrAt(12, 6), p.hatched ? 0x71 : 0x2E);
        ui::WinClose(4);
    }
}

TEST_F(ProgramBehaviour, RefusedWindow) {
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.s->baseName);
        EXPECT_EQ(ObservedRefusal(*p.s), p.refusal);
    }
}

TEST_F(ProgramBehaviour, TextFieldEnds) {
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.s->baseName);
        Use(*p.s);
        EXPECT_EQ(TextField(Keys("\r")), p.enterFirst);
        EXPECT_EQ(TextField(Keys("ab\r")), p.enterName);
    }
}

TEST_F(ProgramBehaviour, CtrlQ) {
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.s->baseName);
        Use(*p.s);
        int exits = 0, closes = 0;
        int16_t cursor = -1;
        ui::hooks.programExit = [&](int) {
            ++exits;
            cursor = ui::cursorVisible;
        };
        ui::hooks.closeFiles = [&] { ++closes; };
        ui::CursorHide();
        ui::ScreenSave();
        Script({Key(kw::CTRL_Q)});
        EXPECT_EQ(ui::GetKey(), 17);
        EXPECT_EQ(exits, p.ctrlQEnds ? 1 : 0);
        if (p.ctrlQEnds) {
            EXPECT_EQ(cursor, p.ctrlQShowsCursor ? 1 : 0);
        }
        EXPECT_EQ(closes, p.ctrlQClosesFiles ? 1 : 0);
    }
}

TEST_F(ProgramBehaviour, MissingHelpFileOnF1) {
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.s->baseName);
        Use(*p.s);
        int viewer = 0;
        ui::HotKeyArm(ui::hotKeyHelp, [&] { ++viewer; });
        ui::hotKeyHelp.fileOpen = 0;
        if (p.s->messageWindow >= 0)
            ui::WinDefine(p.s->messageWindow, nullptr, 1, 24, 9, 58, 11, 1, 0x4E, 0x4F);
        uitest::SnapFrontEnd* fe = uitest::UseSnapScript({Key(kw::F(1)), Key(kw::ESC)});
        const int16_t key = ui::GetKey();
        if (p.missingFileMessage) {
            EXPECT_EQ(key, 187);
            EXPECT_EQ(viewer, 0);
            ASSERT_EQ(fe->delays.size(), 1u);
            EXPECT_EQ(fe->DelayedMs(), 3000u);
            EXPECT_EQ(fe->Bells(), 1);
            std::string row;
            for (int i = 0; i < 27; ++i)
                row += static_cast<char>(fe->delays[0].screen[(10 * 80 + 28 + i) * 2]);
            EXPECT_EQ(row, "Не могу открыть файл помощи");
        } else {
            EXPECT_EQ(key, 27);
            EXPECT_EQ(viewer, 1);
        }
    }
}

TEST_F(ProgramBehaviour, ScreenSaverAfterAMinuteIdle) {
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.s->baseName);
        Use(*p.s);
        while (pc::gettime().second != 30) pc::delay(1000 - pc::gettime().hundredths * 10);
        Script(std::vector<pctest::ScriptItem>{Pause(120000)} + Keys("ab"));
        EXPECT_EQ(ui::GetKey(), p.saver ? 'b' : 'a');  // the saver swallows the key that ends it
    }
}

}  // namespace
