// Whole runs of the knowledge test: the built program, headless, in a fresh working directory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cp866.h"
#include "game_fixtures.h"
#include "question_bank.h"
#include "question_draw.h"
#include "question_file.h"
#include "random.h"
#include "run_program.h"
#include "screen_text.h"

namespace {

using pctest::Run;
using pctest::RunOptions;

// 2000-01-01 12:00:00 UTC: a whole second, so the seed of the draw is the time of day 43200.
constexpr long START_SECONDS = 946728000;
// Must stay in step with START_SECONDS: 946728000 modulo 86400 is 43200. The model draw is seeded
// with this value, so it matches the program's only while both stand for the same time of day.
constexpr uint32_t START_SECOND_OF_DAY = 12 * 3600;

std::string BinFile(const std::string& name) {
    return pctest::ReadFileBytes(pctest::BinDir() + "/" + name);
}

// Every run gets the help file, even those that leave out the question files, and a fixed clock
// and time zone, so that the questions drawn are the same each time.
RunOptions Options(std::vector<std::pair<std::string, std::string>> files,
                   std::vector<std::string> args = {}) {
    files.emplace_back("control.hlp", BinFile("control.hlp"));
    return {.args = std::move(args),
            .env = {{"PC_TIME", std::to_string(START_SECONDS)}, {"TZ", "UTC"}},
            .files = std::move(files)};
}

RunOptions ShippedFiles(std::vector<std::string> args = {}) {
    return Options({{"firma.con", BinFile("firma.con")}, {"yal.con", BinFile("yal.con")}}, std::move(args));
}

// Screen row y from column x, n cells (a dump line holds one UTF-8 character per cell).
std::string Row(const Run& run, const std::string& dump, int y, int x = 0, int n = 80) {
    return run.Row(dump, y, x, n);
}

using pctest::TrimEnd;

bool ScreenHas(const Run& run, const std::string& dump, const std::string& text) {
    return run.ScreenText(dump).find(text) != std::string::npos;
}

// Bells in the run's sound log (one line per tone or bell).
int Bells(const pctest::Run& run) {
    const std::string log = run.File("dump/sound.log");
    int n = 0;
    // The pattern begins with a space and ends with a line break, so matches cannot overlap and
    // stepping on by one character counts each bell once.
    for (std::size_t at = log.find(" bell\n"); at != std::string::npos; at = log.find(" bell\n", at + 1)) ++n;
    return n;
}

// Attribute of cell (x, y) of a dump.
int AttrAt(const Run& run, const std::string& dump, int x, int y) {
    // The dump has one line for each screen row and two hex digits for each cell. For cell (5, 24)
    // the loop passes 24 line breaks and the digits are read at offset 10 of that line.
    const std::string attrs = run.Attributes(dump);
    std::size_t line = 0, pos = 0;
    while (line < static_cast<std::size_t>(y) && pos != std::string::npos) {
        pos = attrs.find('\n', pos);
        if (pos != std::string::npos) ++pos;
        ++line;
    }
    // A cell past the end of the dump gives -1, which equals no attribute, so the expectation
    // fails with a message instead of substr throwing.
    if (pos == std::string::npos || pos + static_cast<std::size_t>(x) * 2 + 2 > attrs.size()) return -1;
    return std::stoi(attrs.substr(pos + static_cast<std::size_t>(x) * 2, 2), nullptr, 16);
}

// Ten answers to a file whose keys are all 1: Enter is right, Down Enter is wrong.
std::string Answers(int right) {
    std::string s;
    // The right answers come first: for 7, seven lines of Enter and then three of Down Enter,
    // which pick option 2.
    for (int k = 0; k < 10; ++k) s += k < right ? "Enter\n" : "Down Enter\n";
    return s;
}

// The grade window: rows 11 to 13 from column 21.
struct GradeLines {
    std::string questions, right, grade;
};
GradeLines Grade(const Run& run, const std::string& dump) {
    return {TrimEnd(Row(run, dump, 11, 21, 49)), TrimEnd(Row(run, dump, 12, 21, 49)),
            TrimEnd(Row(run, dump, 13, 21, 49))};
}

std::string RightLine(int right) {
    // In UTF-8 the 27 Cyrillic letters take two bytes each; with four other characters and a
    // three-place number that makes 61 bytes, well within the buffer.
    char buf[96];
    std::snprintf(buf, sizeof buf, "Количество правильных ответов: %3d", right);
    return buf;
}

TEST(ControlRun, GradeFollowsTheRightAnswersWithAndWithoutFeedback) {
    // Thresholds 8, 6 and 4.
    struct Case {
        int right;
        std::vector<std::string> args;
        const char* grade;
    };
    // The counts stand on both sides of each threshold: 8 and 7, 6 and 5, 4 and 3. The arguments
    // mix the switch in both cases with \"x\" and \"pp\", which must not turn the feedback on.
    const Case cases[] = {
        {10, {}, "Ваша оценка : отлично"},
        {8, {"p"}, "Ваша оценка : отлично"},
        {7, {"P"}, "Ваша оценка : хорошо"},
        {6, {}, "Ваша оценка : хорошо"},
        {5, {"p"}, "Ваша оценка : удовлетворительно"},
        {4, {"x"}, "Ваша оценка : удовлетворительно"},
        {3, {"p"}, "Ваша оценка : неудовлетворительно"},
        {0, {"pp"}, "Ваша оценка : неудовлетворительно"},
    };
    for (const Case& c : cases) {
        // The trace starts before the first answer, since the feedback messages come between
        // answers, where the script takes no dump.
        const pctest::Run run = pctest::RunProgram(
            "control", "Enter\ntrace answer\n" + Answers(c.right) + "dump grade\nEnter\ndump menu\n",
            Options({{"firma.con", gamefix::AllFirstFile()}}, c.args));
        SCOPED_TRACE(c.right);
        // In these tests a run whose script ends while the program still waits for a key exits
        // with 3. Ctrl-Q gives 1 and a confirmed exit 0, so the code tells how a run ended.
        EXPECT_EQ(run.exitCode, 3) << run.stderrText;
        // With the switch, a right or wrong message after each answer (the grade window follows).
        const bool feedback = !c.args.empty() && (c.args[0] == "p" || c.args[0] == "P");
        // The message for a wrong answer contains the same word with a small first letter, so a
        // search that respects case does not count it as right.
        EXPECT_EQ(run.TracedWith("answer", "Правильно"), feedback ? c.right : 0);
        EXPECT_EQ(run.TracedWith("answer", "Неправильно"), feedback ? 10 - c.right : 0);
        const GradeLines g = Grade(run, "grade");
        EXPECT_EQ(g.questions, "Количество вопросов:  10");
        EXPECT_EQ(g.right, RightLine(c.right));
        EXPECT_EQ(g.grade, c.grade);
        EXPECT_EQ(TrimEnd(Row(run, "grade", 24)), "  F1-помощь    ENTER-продолжение    F10-выход");
        // Enter closes the grade window: the game menu again.
        EXPECT_TRUE(ScreenHas(run, "menu", "Орвинда"));
        EXPECT_FALSE(ScreenHas(run, "menu", "Количество"));
    }
}

// The shipped files: the questions come in the order the model draws them from the time of day.
TEST(ControlRun, ShippedFilesAskTheDrawnQuestionsInOrder) {
    struct Case {
        const char* file;
        const char* keys;  // to the game in the menu
    };
    for (const Case& c : {Case{"firma.con", "Enter\n"}, Case{"yal.con", "Down Enter\n"}}) {
        SCOPED_TRACE(c.file);
        control::QuestionBank bank;
        // The bank is loaded with the program's own parser and drawn from with its own generator.
        // The seed is set directly before the draw, because any random number taken in between
        // would shift the whole order.
        ASSERT_EQ(control::TestLoadQuestionFile((pctest::BinDir() + "/" + c.file).c_str(), bank),
                  control::QuestionFileStatus::LOADED);
        pc::srand(START_SECOND_OF_DAY);
        control::QuestionChoice chosen{};
        ASSERT_TRUE(control::TestDrawQuestions(bank, chosen));

        std::string script = c.keys;
        // Each dump comes before the Enter that answers, so it shows question k still open. Enter
        // then takes the option highlighted at the start, the first one.
        for (int k = 1; k <= 10; ++k) script += "dump q" + std::to_string(k) + "\nEnter\n";
        script += "dump grade\n";
        const pctest::Run run = pctest::RunProgram("control", script, ShippedFiles());
        EXPECT_EQ(run.exitCode, 3) << run.stderrText;

        int right = 0;
        for (int k = 1; k <= 10; ++k) {
            const std::string dump = "q" + std::to_string(k);
            // The chosen values are indexes into the bank counted from 0, while the dumps and
            // headings count from 1.
            const int q = chosen[static_cast<std::size_t>(k - 1)];
            // Exactly large enough: six letters of two bytes, a space, two digits and the closing
            // zero make 16. A third digit would be cut off.
            char heading[16];
            std::snprintf(heading, sizeof heading, "ВОПРОС %2d", k);
            EXPECT_EQ(Row(run, dump, 4, 36, 9), heading);
            for (int j = 0; j < control::LINES_PER_QUESTION; ++j) {
                // The bank holds code page 866 and the dump UTF-8, so the line is converted before
                // comparing. Both sides are trimmed because the screen fills the 61 cells of the
                // window's interior with spaces.
                EXPECT_EQ(TrimEnd(Row(run, dump, 6 + j, 9, 61)),
                          TrimEnd(pc::Cp866ToUtf8(control::TestQuestionLine(bank, q, j))))
                    << dump << " line " << j;
            }
            // Every question was answered with option 1, so the expected score is the number of
            // drawn questions whose right option is the first.
            if (bank.correctOption[static_cast<std::size_t>(q)] == 1) ++right;
        }
        EXPECT_EQ(Grade(run, "grade").right, RightLine(right));
    }
}

TEST(ControlRun, QuestionScreenLayout) {
    // The second dump is taken after Down, so the two together show the highlight leaving option 1
    // and arriving at option 2.
    const pctest::Run run = pctest::RunProgram("control", "Enter\ndump q1\nDown\ndump q1b\n",
                                               Options({{"firma.con", gamefix::AllFirstFile()}}));
    EXPECT_EQ(TrimEnd(Row(run, "q1", 24)), "  F1-помощь    CTRL+C-прерывание    F10-выход");
    // Columns 2, 15 and 36 are where the key names F1, CTRL+C and F10 begin; they stand out in
    // red, while column 5, in the text after F1, is black.
    EXPECT_EQ(AttrAt(run, "q1", 2, 24), 0x74);
    EXPECT_EQ(AttrAt(run, "q1", 15, 24), 0x74);
    EXPECT_EQ(AttrAt(run, "q1", 36, 24), 0x74);
    EXPECT_EQ(AttrAt(run, "q1", 5, 24), 0x70);
    // The window frame at (8,3)-(70,21); option 1 highlighted across the interior, the others not.
    EXPECT_EQ(Row(run, "q1", 3, 8, 1), "╔");
    EXPECT_EQ(Row(run, "q1", 21, 70, 1), "╝");
    // The left edge, the middle and the right edge of the interior stand for the whole width. An
    // option takes two rows, so 11 and 12 belong to option 1 and 13 starts option 2.
    for (int x : {9, 40, 69}) {
        EXPECT_EQ(AttrAt(run, "q1", x, 11), 0x1E) << x;
        EXPECT_EQ(AttrAt(run, "q1", x, 12), 0x1E) << x;
        EXPECT_EQ(AttrAt(run, "q1", x, 13), 0x71) << x;
        EXPECT_EQ(AttrAt(run, "q1b", x, 11), 0x71) << x;
        EXPECT_EQ(AttrAt(run, "q1b", x, 13), 0x1E) << x;
    }
    EXPECT_EQ(AttrAt(run, "q1", 8, 11), 0x7F);  // the frame keeps its colour
}

TEST(ControlRun, MainScreen) {
    const pctest::Run run =
        pctest::RunProgram("control", "dump menu\nEsc\ndump again\nF2\ndump f2\n", ShippedFiles());
    EXPECT_EQ(TrimEnd(Row(run, "menu", 0)), "        < МОДУЛЬ КОНТРОЛЯ ЗНАНИЙ >");
    EXPECT_EQ(AttrAt(run, "menu", 8, 0), 0x71);
    EXPECT_EQ(AttrAt(run, "menu", 10, 0), 0x74);
    EXPECT_EQ(AttrAt(run, "menu", 79, 0), 0x70);
    EXPECT_EQ(TrimEnd(Row(run, "menu", 24)), "  F1-помощь    F10-выход");
    // The 40 cells run from column 21 to 60, just inside the frame at columns 20 and 61, so the
    // padding of the menu items is compared as well.
    EXPECT_EQ(Row(run, "menu", 9, 21, 40), "           Орвинда                      ");
    EXPECT_EQ(Row(run, "menu", 10, 21, 40), "           Ялмера                       ");
    EXPECT_EQ(Row(run, "menu", 8, 20, 1), "┌");
    EXPECT_EQ(Row(run, "menu", 11, 61, 1), "┘");
    EXPECT_EQ(AttrAt(run, "menu", 21, 9), 0x74);  // the first item highlighted
    EXPECT_EQ(AttrAt(run, "menu", 21, 10), 0x1E);
    EXPECT_EQ(Row(run, "menu", 5, 5, 1), "░");
    EXPECT_EQ(AttrAt(run, "menu", 5, 5), 0x71);
    // Esc and other keys show the same screen again.
    EXPECT_EQ(run.ScreenText("again"), run.ScreenText("menu"));
    EXPECT_EQ(run.Attributes("again"), run.Attributes("menu"));
    EXPECT_EQ(run.ScreenText("f2"), run.ScreenText("menu"));
}

TEST(ControlRun, FileMessagesLeaveTheGameOpen) {
    enum class Place { None, Fifo, DeviceLink, Directory };
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;
        Place special;
        const char* message;  // what stands in the message window for a while
    };
    // Ten questions are the fewest a game accepts, so making a single one unusable is enough to
    // bring up the message.
    std::vector<gamefix::Question> nineUsable(10, gamefix::Question{4, 1});
    nineUsable[4].key = 5;  // points at an absent option: never asked
    const char* const MISSING = "Не найден файл с данными";
    const char* const SHORT = "Вопросов меньше десяти";
    const Case cases[] = {
        {"missing", {}, Place::None, MISSING},
        {"nine questions", {{"firma.con", gamefix::AllFirstFile(9)}}, Place::None, SHORT},
        {"one unusable of ten", {{"firma.con", gamefix::QuestionFile(nineUsable)}}, Place::None, SHORT},
        {"unreadable", {{"firma.con", "12x\n"}}, Place::None, SHORT},
        {"a FIFO", {}, Place::Fifo, MISSING},
        {"a link to /dev/zero", {}, Place::DeviceLink, MISSING},
        {"a directory", {}, Place::Directory, MISSING},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunOptions options = Options(c.files);
        if (c.special != Place::None) {
            // The file list of a run cannot describe a FIFO, a link or a directory, so these cases
            // prepare their own working directory. The process number keeps test processes running
            // side by side apart.
            options.workDir = ::testing::TempDir() + "control-special-" + std::to_string(::getpid());
            // Leftovers must go first: mkfifo, symlink and mkdir all fail when the name already
            // exists.
            std::filesystem::remove_all(options.workDir);
            std::filesystem::create_directories(options.workDir);
            const std::string file = options.workDir + "/firma.con";
            // A plain open of a FIFO waits for a writer and /dev/zero never ends, so a program
            // that simply opened and read the file would hang here instead of showing its message.
            if (c.special == Place::Fifo) {
                ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
            } else if (c.special == Place::DeviceLink) {
                ASSERT_EQ(::symlink("/dev/zero", file.c_str()), 0);
            } else {
                ASSERT_EQ(::mkdir(file.c_str(), 0755), 0);
            }
        }
        // Chosen twice: a test that could not start leaves the game open, so the message comes again.
        const pctest::Run run = pctest::RunProgram(
            "control", "dump menu\ntrace message\nEnter\ndump after\nEnter\ndump again\n", options);
        EXPECT_EQ(run.exitCode, 3) << run.stderrText;
        EXPECT_EQ(run.ScreenText("after"), run.ScreenText("menu"));
        EXPECT_EQ(run.ScreenText("again"), run.ScreenText("menu"));
        // One bell for each of the two attempts, matching the two traced messages below.
        EXPECT_EQ(Bells(run), 2) << run.File("dump/sound.log");
        const std::vector<std::string> shown = run.Traced("message");
        ASSERT_EQ(shown.size(), 2u);
        for (const std::string& screen : shown) {
            EXPECT_NE(screen.find(c.message), std::string::npos) << screen;
            // This compares addresses, not text. It works because each case stores the MISSING or
            // SHORT pointer itself; a literal written directly into a case could fail to match.
            if (c.message == MISSING) {
                EXPECT_NE(screen.find("firma.con"), std::string::npos);
            }
        }
        // For the link case this removes the link only, not the device it points to.
        if (c.special != Place::None) std::filesystem::remove_all(options.workDir);
    }
}

TEST(ControlRun, SaverAfterAMinuteOfIdleWait) {
    // The wait is in milliseconds, one full minute. The Enter after it would start the first game
    // if the saver passed it on, which the comparison of \"back\" with \"menu\" would reveal.
    const pctest::Run run = pctest::RunProgram(
        "control", "dump menu\nwait 60000\ndump saver\nEnter\ndump back\nCtrl-Q\n", ShippedFiles());
    EXPECT_EQ(run.exitCode, 1) << run.stderrText;
    const std::string saver = run.ScreenText("saver");
    EXPECT_EQ(saver.find("░"), std::string::npos);
    EXPECT_EQ(saver.find("Орвинда"), std::string::npos);
    int names = 0;
    for (std::size_t at = saver.find("ТАЛЕМ"); at != std::string::npos; at = saver.find("ТАЛЕМ", at + 1))
        ++names;
    EXPECT_GE(names, 1);
    EXPECT_LE(names, 20);
    // The key that ends the saver is swallowed: the menu waits on.
    EXPECT_EQ(run.ScreenText("back"), run.ScreenText("menu"));
    EXPECT_EQ(run.Attributes("back"), run.Attributes("menu"));
}

TEST(ControlRun, CtrlQEndsTheProgramAnywhere) {
    // The scripts leave from the menu, from a question with the highlight moved, and from the
    // third question, since the first Enter starts the game and the next two answer.
    for (const char* script :
         {"Ctrl-Q\n", "Enter\nDown\nCtrl-Q\n", "Enter\nEnter\nEnter\ndump grade\nCtrl-Q\n"}) {
        SCOPED_TRACE(script);
        const pctest::Run run = pctest::RunProgram("control", script, ShippedFiles());
        EXPECT_EQ(run.exitCode, 1) << run.stderrText;
        EXPECT_FALSE(run.HasFile("dump/end.txt"));
    }
}

TEST(ControlRun, ExitQuestion) {
    // One run covers both ways of staying: Enter on the button that is current at first, and Esc.
    // Each must restore the text and the colours of the menu.
    const pctest::Run no = pctest::RunProgram(
        "control", "dump menu\nF10\ndump question\nEnter\ndump no\nF10\nEsc\ndump esc\n", ShippedFiles());
    EXPECT_EQ(no.exitCode, 3) << no.stderrText;
    EXPECT_EQ(TrimEnd(Row(no, "question", 10, 27, 31)), "     Закончить работу ?");
    EXPECT_EQ(Row(no, "question", 11, 33, 15), "  НЕТ     ДА   ");
    EXPECT_EQ(AttrAt(no, "question", 33, 11), 0x70);  // "  НЕТ  " is current
    EXPECT_EQ(AttrAt(no, "question", 41, 11), 0x47);
    EXPECT_EQ(Row(no, "question", 9, 24, 1), "╔");
    EXPECT_EQ(Row(no, "question", 12, 58, 1), "╝");
    EXPECT_EQ(TrimEnd(Row(no, "question", 24)), "  F1-помощь    ESC-возврат");
    EXPECT_EQ(no.ScreenText("no"), no.ScreenText("menu"));
    EXPECT_EQ(no.Attributes("no"), no.Attributes("menu"));
    EXPECT_EQ(no.ScreenText("esc"), no.ScreenText("menu"));

    // Right and Left both reach the other button, as the move wraps between the two. The first
    // script leaves from the menu, the second from an open question.
    for (const char* yes : {"F10\nRight\nEnter\n", "Enter\nDown\nF10\nLeft\nEnter\n"}) {
        const pctest::Run run = pctest::RunProgram("control", yes, ShippedFiles());
        EXPECT_EQ(run.exitCode, 0) << yes << run.stderrText;
        EXPECT_FALSE(run.HasFile("dump/end.txt"));
    }
}

TEST(ControlRun, ExitQuestionAnsweredNoReturnsToTheSameQuestion) {
    // Down moves the highlight off its starting option first, so a return that reset the question
    // would show as a difference between the two dumps.
    const pctest::Run run =
        pctest::RunProgram("control", "Enter\nDown\ndump before\nF10\nF10\nEnter\ndump after\n",
                           Options({{"firma.con", gamefix::AllFirstFile()}}));
    EXPECT_EQ(run.ScreenText("after"), run.ScreenText("before"));
    EXPECT_EQ(run.Attributes("after"), run.Attributes("before"));
    // F10 inside the question only rings the bell.
    EXPECT_EQ(Bells(run), 1) << run.File("dump/sound.log");
}

TEST(ControlRun, HelpOnF1) {
    // The same key is pressed in two places because the help page depends on where it is opened:
    // the menu gives the module's page, an open question the page on answering.
    const pctest::Run run = pctest::RunProgram(
        "control", "F1\ndump menuHelp\nEsc\nEnter\ndump question\nF1\ndump help\nEsc\ndump back\n",
        ShippedFiles());
    EXPECT_EQ(Row(run, "menuHelp", 5, 11, 23), " МОДУЛЬ КОНТРОЛЯ ЗНАНИЙ");
    EXPECT_EQ(Row(run, "help", 3, 28, 26), " ПОМОЩЬ [ ESC - возврат ] ");
    EXPECT_EQ(Row(run, "help", 5, 11, 16), " ОТВЕТ НА ВОПРОС");
    EXPECT_EQ(TrimEnd(Row(run, "help", 24)), "   ESC-возврат   F10-выход");
    // Closing the help must bring back the covered question unchanged, colours included.
    EXPECT_EQ(run.ScreenText("back"), run.ScreenText("question"));
    EXPECT_EQ(run.Attributes("back"), run.Attributes("question"));
}

}  // namespace
