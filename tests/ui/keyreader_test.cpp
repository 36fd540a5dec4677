// GetKey: key codes, the flush, the hot keys and their hooks and busy flags.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "all_profiles.h"
#include "ui_fixture.h"

namespace {

using pctest::Key;
using pctest::Keys;
using uitest::RowText;
namespace kw = pc::keyword;

// What the hooks saw.
struct Calls {
    // The counters start at 0, so a test can ask both whether a hook ran and how often.
    int help = 0, assignment = 0, description = 0, altF7 = 0, calculator = 0, exitHandler = 0;
    // exitCode starts at -1 because 0 could be a real exit code; -1 means programExit was not
    // called.
    int fontRestore = 0, closeFiles = 0, programExit = 0, exitCode = -1;
    // Copy of ui::viewerBusy taken from inside a handler. It stays -1 when no handler recorded it,
    // which keeps "did not run" apart from "ran with the flag at 0".
    int16_t busyInside = -1;
    // Result of a GetKey call made from inside a handler, while the outer GetKey is still running.
    int16_t nestedKey = 0;
    std::vector<int16_t> legends;
    int16_t cursorAtExit = -1;
    int attrAtExit = -1;
};
// Kept at file scope so that hooks without captures can write to it. SetUp clears it for each
// test, and loops over several programs clear it again, because the counts would otherwise add up
// from one program to the next.
Calls calls;

class KeyReaderTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        calls = Calls{};
    }
    // Hides the base class's Use. The recording hooks are installed after the base call, so
    // nothing it does to ui::hooks can remove them. A test that needs a further hook, such as the
    // calculator, sets it after calling this.
    void Use(const ui::FrameworkSettings& s) {
        UiTest::Use(s);
        ui::hooks.programExit = [](int code) {
            ++calls.programExit;
            calls.exitCode = code;
            calls.cursorAtExit = ui::cursorVisible;
            calls.attrAtExit = pc::CurrentTextAttr();
        };
        ui::hooks.fontRestore = [] { ++calls.fontRestore; };
        ui::hooks.closeFiles = [] { ++calls.closeFiles; };
    }
    // Arms F1, F3 and F5 with counting handlers. The fileOpen flags are set after arming, so
    // arming cannot overwrite them; a test of a missing file has to clear them after this call.
    static void ArmViewers() {
        ui::HotKeyArm(ui::hotKeyHelp, [] {
            ++calls.help;
            calls.busyInside = ui::viewerBusy;
        });
        ui::HotKeyArm(ui::hotKeyAssignment, [] { ++calls.assignment; });
        ui::HotKeyArm(ui::hotKeyDescription, [] { ++calls.description; });
        ui::hotKeyHelp.fileOpen = ui::hotKeyAssignment.fileOpen = ui::hotKeyDescription.fileOpen = 1;
    }
};

// The two pushed keys are already in the keyboard buffer when GetKey is called, and neither comes
// back: the first key returned is the scripted 'b'.
TEST_F(KeyReaderTest, KeysTypedBeforeTheWaitAreDiscarded) {
    Script(Keys("b"));
    pc::KeyboardPush(pc::KeyWordForChar('a'));
    pc::KeyboardPush(kw::F(2));
    EXPECT_EQ(ui::GetKey(), 'b');
}

// An extended key gives 128 plus the scan code in the high byte of its word: F1 has scan code 59,
// so 187. Other keys give their character code unchanged.
TEST_F(KeyReaderTest, KeyCodesAreOneByte) {
    struct Case {
        uint16_t word;
        int16_t code;
        // Needed because the code alone can be ambiguous: 225 is both Ctrl-F4 (128 + 97) and the
        // letter 0xE1. LastKeyExtended tells them apart, and it describes the latest GetKey call,
        // so it is read straight after it.
        bool extended;
    };
    const Case cases[] = {
        {kw::F(1), 187, true},
        {kw::F(10), 196, true},
        {kw::HOME, 199, true},
        {kw::UP, 200, true},
        {kw::PGUP, 201, true},
        {kw::LEFT, 203, true},
        {kw::KEYPAD5, 204, true},
        {kw::RIGHT, 205, true},
        {kw::END, 207, true},
        {kw::DOWN, 208, true},
        {kw::PGDN, 209, true},
        {kw::INS, 210, true},
        {kw::DEL, 211, true},
        {kw::CtrlF(4), 225, true},
        {kw::AltF(3), 234, true},
        {kw::AltF(7), 238, true},
        {kw::ENTER, 13, false},
        {kw::ESC, 27, false},
        {kw::BACKSPACE, 8, false},
        {kw::SPACE, 32, false},
        {kw::CTRL_Q, 17, false},
        {pc::KeyWordForChar(0xE1), 225, false},  // с: the code of Ctrl-F4
        {pc::KeyWordForChar('a'), 'a', false},
    };
    Use(zemb::kFrameworkSettings);  // no Ctrl-Q; Alt-F3 without a calculator is returned
    for (const Case& c : cases) {
        Script({Key(c.word)});
        EXPECT_EQ(ui::GetKey(), c.code) << std::hex << c.word;
        EXPECT_EQ(ui::LastKeyExtended(), c.extended) << std::hex << c.word;
    }
}

TEST_F(KeyReaderTest, ViewerKeysRunTheirHandlersAndAreConsumed) {
    for (const ui::FrameworkSettings* s :
         {&control::kFrameworkSettings, &kvl::kFrameworkSettings, &dorv::kFrameworkSettings,
          &zemb::kFrameworkSettings, &yal::kFrameworkSettings, &firma::kFrameworkSettings}) {
        Use(*s);
        calls = Calls{};
        ArmViewers();
        // A single GetKey call works through all five keys: four run handlers and the wait goes on
        // after each, then 'x' is returned. F1 comes twice to show that a handler can run again
        // once the busy flag is back to 0.
        Script({Key(kw::F(1)), Key(kw::F(3)), Key(kw::F(5)), Key(kw::F(1)), Key(pc::KeyWordForChar('x'))});
        EXPECT_EQ(ui::GetKey(), 'x') << s->baseName;
        EXPECT_EQ(calls.help, 2);
        EXPECT_EQ(calls.assignment, 1);
        EXPECT_EQ(calls.description, 1);
        EXPECT_EQ(calls.busyInside, 1);
        EXPECT_EQ(ui::viewerBusy, 0);
    }
}

// The outer GetKey takes F1 and runs the help handler, whose own GetKey receives F3. As a viewer
// is busy, F3 is returned as 128 + 61 = 189 and the assignment handler stays at 0 calls. The outer
// wait then returns 'y'.
TEST_F(KeyReaderTest, ViewerKeyInsideAViewerReachesTheViewer) {
    ArmViewers();
    ui::HotKeyArm(ui::hotKeyHelp, [] { calls.nestedKey = ui::GetKey(); });
    Script({Key(kw::F(1)), Key(kw::F(3)), Key(pc::KeyWordForChar('y'))});
    EXPECT_EQ(ui::GetKey(), 'y');
    EXPECT_EQ(calls.nestedKey, 189);
    EXPECT_EQ(calls.assignment, 0);
}

TEST_F(KeyReaderTest, UnarmedViewerKeysAreReturned) {
    Script({Key(kw::F(1))});
    EXPECT_EQ(ui::GetKey(), 187);
    Script({Key(kw::F(5))});
    EXPECT_EQ(ui::GetKey(), 191);
}

// With the file not open, these two programs show a message in window 5, wait, take it down again
// and return the key itself; the viewer's handler is not run.
TEST_F(KeyReaderTest, MissingViewerFileIsReportedByTheKeyReader) {
    struct Case {
        uint16_t word;
        int column;
        const char* text;
    };
    const Case cases[] = {{kw::F(1), 3, "Не могу открыть файл помощи"},
                          {kw::F(3), 3, "Не могу открыть файл заданий"},
                          {kw::F(5), 2, "Не могу открыть файл описания"}};
    for (const ui::FrameworkSettings* s : {&control::kFrameworkSettings, &kvl::kFrameworkSettings}) {
        for (const Case& c : cases) {
            Use(*s);
            calls = Calls{};
            ArmViewers();
            // Must follow ArmViewers, which sets these flags to 1.
            ui::hotKeyHelp.fileOpen = ui::hotKeyAssignment.fileOpen = ui::hotKeyDescription.fileOpen = 0;
            ui::WinDefine(5, " ОШИБКА ", 1, 24, 9, 58, 11, 1, 0x4E, 0x4F);
            // The cursor is switched on first so that finding it off afterwards shows that GetKey
            // hid it.
            ui::CursorShow();
            const auto before = uitest::ScreenBytes();
            // The message is gone by the time GetKey returns, so it can be checked only in the
            // screen copy kept for the delay.
            uitest::SnapFrontEnd* fe = uitest::UseSnapScript({Key(c.word)});
            EXPECT_EQ(ui::GetKey(), static_cast<int16_t>(128 + (c.word >> 8)));
            // A fatal check, because the next line reads the first element.
            ASSERT_EQ(fe->delays.size(), 1u);
            const auto& shown = fe->delays[0].screen;
            std::string row;
            // A screen cell takes two bytes, the character first, hence the factor 2. The window's
            // corner is at column 24, row 9, so its inside starts at 25, 10: with column 3 the
            // first byte read is (800 + 25 + 3) * 2 = 1656. The 29 cells cover the longest of the
            // three messages.
            for (int i = 0; i < 29; ++i) row += static_cast<char>(shown[(10 * 80 + 25 + c.column + i) * 2]);
            EXPECT_EQ(row.substr(0, std::string(c.text).size()), c.text) << s->baseName;
            EXPECT_EQ(fe->DelayedMs(), 3000u);
            EXPECT_EQ(fe->Bells(), 1);
            EXPECT_EQ(ui::cursorVisible, 0);
            EXPECT_EQ(uitest::ScreenBytes(), before);
            EXPECT_EQ(calls.help + calls.assignment + calls.description, 0);
        }
    }
}

// Here the handler runs even though fileOpen is 0, and F1 is consumed, so the key returned is the
// Esc after it.
TEST_F(KeyReaderTest, OtherProgramsLeaveTheMissingFileToTheViewer) {
    for (const ui::FrameworkSettings* s :
         {&dorv::kFrameworkSettings, &zemb::kFrameworkSettings, &yal::kFrameworkSettings}) {
        Use(*s);
        calls = Calls{};
        ArmViewers();
        ui::hotKeyHelp.fileOpen = 0;
        Script({Key(kw::F(1)), Key(kw::ESC)});
        EXPECT_EQ(ui::GetKey(), 27);
        EXPECT_EQ(calls.help, 1) << s->baseName;
    }
}

TEST_F(KeyReaderTest, CalculatorOnAltF3ByProgram) {
    struct Case {
        const ui::FrameworkSettings* settings;
        // True: Alt-F3 is consumed and GetKey returns the following Esc, 27. False: Alt-F3 itself
        // comes back as 128 + 106 = 234.
        bool runs;
    };
    const Case cases[] = {{&control::kFrameworkSettings, false}, {&zemb::kFrameworkSettings, true},
                          {&kvl::kFrameworkSettings, true},      {&dorv::kFrameworkSettings, true},
                          {&qem::kFrameworkSettings, true},      {&klint::kFrameworkSettings, true},
                          {&tev::kFrameworkSettings, true},      {&yal::kFrameworkSettings, true},
                          {&nelb::kFrameworkSettings, true},     {&firma::kFrameworkSettings, true}};
    for (const Case& c : cases) {
        Use(*c.settings);
        calls = Calls{};
        ui::hooks.calculator = [] { ++calls.calculator; };
        Script({Key(kw::AltF(3)), Key(kw::ESC)});
        EXPECT_EQ(ui::GetKey(), c.runs ? 27 : 234) << c.settings->baseName;
        EXPECT_EQ(calls.calculator, c.runs ? 1 : 0) << c.settings->baseName;
    }
}

// The letter is consumed like the hot key, so the wait goes on and returns the Enter that follows.
TEST_F(KeyReaderTest, HardSignActsAsAltF3) {
    Use(dorv::kFrameworkSettings);
    ui::hooks.calculator = [] { ++calls.calculator; };
    Script(Keys("ъ\r"));
    EXPECT_EQ(ui::GetKey(), 13);
    EXPECT_EQ(calls.calculator, 1);
}

TEST_F(KeyReaderTest, CalculatorRefusedWhileAViewerRuns) {
    Use(nelb::kFrameworkSettings);
    ui::hooks.calculator = [] { ++calls.calculator; };
    // Set by hand in place of a running viewer. It has to be cleared before the second half, or
    // the busy flag and not the absent calculator would explain the 234.
    ui::viewerBusy = 1;
    Script({Key(kw::AltF(3))});
    EXPECT_EQ(ui::GetKey(), 234);
    EXPECT_EQ(calls.calculator, 0);
    ui::viewerBusy = 0;
    Use(nelb::kFrameworkSettings);  // no calculator registered
    Script({Key(kw::AltF(3))});
    EXPECT_EQ(ui::GetKey(), 234);
}

// Each listed window blocks the calculator while it is open. Running the same key again after
// WinClose shows that the open window was the reason, since nothing else has changed.
TEST_F(KeyReaderTest, CalculatorRefusedWhileTheViewerWindowsAreOpen) {
    struct Case {
        const ui::FrameworkSettings* settings;
        int16_t window;
    };
    const Case cases[] = {{&kvl::kFrameworkSettings, 6},   {&kvl::kFrameworkSettings, 7},
                          {&kvl::kFrameworkSettings, 9},   {&yal::kFrameworkSettings, 101},
                          {&yal::kFrameworkSettings, 102}, {&yal::kFrameworkSettings, 103}};
    for (const Case& c : cases) {
        Use(*c.settings);
        calls = Calls{};
        ui::hooks.calculator = [] { ++calls.calculator; };
        ui::WinDefine(c.window, nullptr, 0, 10, 3, 70, 21, 1, 0x7F, 0x71);
        ui::WinOpen(c.window);
        Script({Key(kw::AltF(3))});
        EXPECT_EQ(ui::GetKey(), 234);
        EXPECT_EQ(calls.calculator, 0);
        ui::WinClose(c.window);
        Script({Key(kw::AltF(3)), Key(kw::ESC)});
        EXPECT_EQ(ui::GetKey(), 27);
        EXPECT_EQ(calls.calculator, 1);
    }
}

// The first Alt-F3 starts the calculator, and its nested GetKey gets the second one back as 234.
// The key line painter is called with 5 for the calculator and then with 9, the context set
// before, and row 0 gets its old text back although the calculator wrote over it.
TEST_F(KeyReaderTest, CalculatorKeepsTopRowAndRepaintsTheKeyLine) {
    for (const ui::FrameworkSettings* s : {&kvl::kFrameworkSettings, &yal::kFrameworkSettings}) {
        Use(*s);
        calls = Calls{};
        ui::hooks.keyLegendPainter = [](int16_t context) { calls.legends.push_back(context); };
        ui::hooks.calculator = [] {
            ++calls.calculator;
            ui::ScrPutText(0, 0, "calculator scribbles on row 0", 0x1F);
            calls.nestedKey = ui::GetKey();  // Alt-F3 inside: returned to the calculator
        };
        ui::ScrPutText(0, 0, "   F2-расчет", 0x70);
        const std::string row0 = RowText(0);
        ui::keyLegendContext = 9;
        ui::topRowInUse = 1;
        Script({Key(kw::AltF(3)), Key(kw::AltF(3)), Key(kw::ESC)});
        EXPECT_EQ(ui::GetKey(), 27);
        EXPECT_EQ(calls.calculator, 1);
        EXPECT_EQ(calls.nestedKey, 234);
        EXPECT_EQ(calls.legends, (std::vector<int16_t>{5, 9}));
        EXPECT_EQ(RowText(0), row0);
        EXPECT_EQ(ui::keyLegendContext, 9);

        ui::topRowInUse = 0;  // row 0 left to the calculator
        // Two Esc keys are needed: the calculator's nested GetKey takes the first and the outer
        // call returns the second.
        Script({Key(kw::AltF(3)), Key(kw::ESC), Key(kw::ESC)});
        EXPECT_EQ(ui::GetKey(), 27);
        EXPECT_EQ(RowText(0, 0, 10), "calculator");
    }
}

TEST_F(KeyReaderTest, F10CallsTheExitHandlerAndTheWaitGoesOn) {
    Use(dorv::kFrameworkSettings);
    Script({Key(kw::F(10))});
    EXPECT_EQ(ui::GetKey(), 196);  // not armed
    ui::hooks.exitHandler = [] {
        ++calls.exitHandler;
        calls.busyInside = ui::viewerBusy;
    };
    ui::ExitKeyArm();
    Script({Key(kw::F(10)), Key(kw::F(10)), Key(pc::KeyWordForChar('n'))});
    EXPECT_EQ(ui::GetKey(), 'n');
    EXPECT_EQ(calls.exitHandler, 2);
    // inside a viewer too: the handler has no busy test
    ui::HotKeyArm(ui::hotKeyHelp, [] { calls.nestedKey = ui::GetKey(); });
    ui::hotKeyHelp.fileOpen = 1;
    // F1 starts the help handler; its nested GetKey meets F10, runs the exit handler with
    // viewerBusy at 1, and then returns Esc. The outer call returns 'm'. The count of 3 includes
    // the two F10 presses above.
    Script({Key(kw::F(1)), Key(kw::F(10)), Key(kw::ESC), Key(pc::KeyWordForChar('m'))});
    EXPECT_EQ(ui::GetKey(), 'm');
    EXPECT_EQ(calls.exitHandler, 3);
    EXPECT_EQ(calls.busyInside, 1);
    EXPECT_EQ(calls.nestedKey, 27);
}

// A fresh working directory for the file Ctrl-Q deletes.
class TempDir {
public:
    TempDir() {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/ui_ctrlq_XXXXXX";
        dir_ = mkdtemp(pattern);
        // An empty old_ marks that the former directory is unknown; the destructor then neither
        // changes directory nor removes anything.
        if (getcwd(old_, sizeof old_) == nullptr) old_[0] = '\0';
        if (chdir(dir_.c_str()) != 0) dir_.clear();
    }
    // Goes back first, so the process is not left in a removed directory. rmdir removes only an
    // empty directory, so a test must delete its own files before this object goes out of scope.
    ~TempDir() {
        if (old_[0] != '\0' && chdir(old_) == 0) rmdir(dir_.c_str());
    }
    // The path is absolute, so the answer does not depend on the current directory.
    bool Has(const char* name) const {
        struct stat st {};
        return stat((dir_ + "/" + name).c_str(), &st) == 0;
    }

private:
    std::string dir_;
    char old_[4096] = {};
};

TEST_F(KeyReaderTest, CtrlQEndsThreeProgramsAtOnce) {
    struct Case {
        const ui::FrameworkSettings* settings;
        // What Ctrl-Q does in each program: calls programExit, has the cursor on at that moment,
        // and calls closeFiles.
        bool exits, showsCursor, closesFiles;
    };
    const Case cases[] = {
        {&control::kFrameworkSettings, true, true, true}, {&kvl::kFrameworkSettings, true, false, false},
        {&yal::kFrameworkSettings, true, false, false},   {&zemb::kFrameworkSettings, false, false, false},
        {&dorv::kFrameworkSettings, false, false, false}, {&firma::kFrameworkSettings, false, false, false}};
    for (const Case& c : cases) {
        // A file of the program's name in the current directory: the framework deletes nothing itself.
        TempDir dir;
        std::FILE* f = std::fopen("temp.ifk", "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        Use(*c.settings);
        calls = Calls{};
        uitest::FillPattern();
        const auto before = uitest::ScreenBytes();
        ui::ScreenSave();
        // An attribute other than 7, so that the 7 seen at exit must have been set by the Ctrl-Q
        // handling.
        pc::textattr(0x1E);
        Script({Key(kw::CTRL_Q)});
        // 17 is returned for every program here: where Ctrl-Q exits, the recording programExit
        // comes back and GetKey continues to its return.
        EXPECT_EQ(ui::GetKey(), 17) << c.settings->baseName;
        EXPECT_EQ(calls.programExit, c.exits ? 1 : 0) << c.settings->baseName;
        if (c.exits) {
            EXPECT_EQ(calls.exitCode, 1);
            EXPECT_EQ(calls.fontRestore, 1);
            EXPECT_EQ(calls.attrAtExit, 7);
            EXPECT_EQ(uitest::ScreenBytes(), before);  // the screen of before the run
        }
        // Gives 1 for control, 0 for kvl and yal, and -1 for the rest, where the exit hook did not
        // run and the initial value is left.
        EXPECT_EQ(calls.cursorAtExit, c.showsCursor ? 1 : (c.exits ? 0 : -1));
        EXPECT_EQ(calls.closeFiles, c.closesFiles ? 1 : 0);
        EXPECT_TRUE(dir.Has("temp.ifk")) << c.settings->baseName;
        std::remove("temp.ifk");
    }
}

TEST_F(KeyReaderTest, CtrlQRunsTheProgramsCleanUpFirst) {
    // The program decides at run time what its clean-up does (a file it wrote, or nothing).
    Use(kvl::kFrameworkSettings);
    int cleanups = 0, fontRestoresBefore = -1, exitsBefore = -1;
    // The clean-up copies the other counters as it runs; zeros there prove that it comes before
    // the font restore and the exit. It captures locals by reference, so it must not be called
    // after this test's body ends.
    ui::hooks.emergencyCleanup = [&] {
        ++cleanups;
        fontRestoresBefore = calls.fontRestore;
        exitsBefore = calls.programExit;
    };
    Script({Key(kw::CTRL_Q)});
    EXPECT_EQ(ui::GetKey(), 17);
    EXPECT_EQ(cleanups, 1);
    EXPECT_EQ(fontRestoresBefore, 0);
    EXPECT_EQ(exitsBefore, 0);
    EXPECT_EQ(calls.programExit, 1);

    // Where Ctrl-Q is an ordinary key the clean-up never runs.
    Use(zemb::kFrameworkSettings);
    ui::hooks.emergencyCleanup = [&] { ++cleanups; };
    Script({Key(kw::CTRL_Q)});
    EXPECT_EQ(ui::GetKey(), 17);
    EXPECT_EQ(cleanups, 1);
}

// Three things decide the outcome: the program's settings, altF7Flag and viewerBusy. With zemb and
// no viewer busy the key is consumed whatever the flag says, and the flag decides whether the
// handler runs.
TEST_F(KeyReaderTest, AltF7RunsTheDescriptionViewerOnlyWhileItsFlagIsSet) {
    Use(zemb::kFrameworkSettings);
    ui::HotKeyArm(ui::hotKeyAltF7, [] {
        ++calls.altF7;
        calls.busyInside = ui::viewerBusy;
    });
    Script({Key(kw::AltF(7)), Key(kw::ESC)});
    EXPECT_EQ(ui::GetKey(), 27);  // consumed although the flag is 0
    EXPECT_EQ(calls.altF7, 0);
    ui::altF7Flag = 1;
    Script({Key(kw::AltF(7)), Key(kw::ESC)});
    EXPECT_EQ(ui::GetKey(), 27);
    EXPECT_EQ(calls.altF7, 1);
    EXPECT_EQ(calls.busyInside, 1);
    ui::viewerBusy = 1;  // inside a viewer it is an ordinary key
    Script({Key(kw::AltF(7))});
    EXPECT_EQ(ui::GetKey(), 238);
    ui::viewerBusy = 0;

    Use(dorv::kFrameworkSettings);  // the other programs return it
    ui::HotKeyArm(ui::hotKeyAltF7, [] { ++calls.altF7; });
    // Handler and flag are both set, so only the program's settings can explain why the key is
    // returned; altF7 keeps its count of 1 from the first half.
    ui::altF7Flag = 1;
    Script({Key(kw::AltF(7))});
    EXPECT_EQ(ui::GetKey(), 238);
    EXPECT_EQ(calls.altF7, 1);
}

}  // namespace
