// Each game's record of the results report dialogs: its names, prompts, windows, menus, texts and times.
#include <string>

#include "all_profiles.h"
#include "help.h"
#include "results_report.h"
#include "shell_fixture.h"
#include "window.h"
#include "yes_no.h"

namespace shelltest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::RIGHT;
using pctest::ScriptItem;

// Pairs one game's results record with the settings its dialogs run under and with expected values
// written out by hand, so that a changed record shows up as a difference instead of being compared
// with itself.
struct GameCase {
    const shell::ResultsGame* game;
    const ui::FrameworkSettings* settings;
    // what the record must hold
    const char* defaultNames[2];
    // Compared with both messageMs and writeFailMs of the record, so one number stands for the two
    // times.
    uint16_t messageMs;
    const char* entryLine1;
};

const char* const kEntry = "           Укажите  имя  файла  результатов";

// The order of the rows matters: row i is compared with pctest::GAME_RESULTS[i] and takes its
// prompts from kPrompts[i]. A null second name means that the game has a single report.
const GameCase kCases[] = {
    {&zemb::kResults, &zemb::kFrameworkSettings, {"zemb.rez", nullptr}, 3000, kEntry},
    {&kvl::kResults, &kvl::kFrameworkSettings, {"kvl.rez", nullptr}, 4000, " Файл не может быть записан "},
    {&dorv::kResults, &dorv::kFrameworkSettings, {"dorv.rez", "dorv.pro"}, 4000, kEntry},
    {&qem::kResults, &qem::kFrameworkSettings, {"qem.rez", nullptr}, 4000, kEntry},
    {&klint::kResults, &klint::kFrameworkSettings, {"klint.rez", "klint.pln"}, 4000, kEntry},
    {&tev::kResults, &tev::kFrameworkSettings, {"tev.rez", nullptr}, 4000, kEntry},
    {&yal::kResults, &yal::kFrameworkSettings, {"yal.rez", nullptr}, 4000, kEntry},
    {&nelb::kResults, &nelb::kFrameworkSettings, {"nelb.rez", nullptr}, 4000, kEntry},
    {&firma::kResults, &firma::kFrameworkSettings, {"firma.rez", nullptr}, 3000, kEntry},
};

// Row i belongs to kCases[i]. The second prompt is null exactly where the second default name is;
// the loops over k stop at reportCount, which keeps the null from being turned into a std::string.
const char* const kPrompts[][2] = {
    {"    Результаты записать в файл с именем ", nullptr},
    {"    Результаты записать в файл с именем ", nullptr},
    {"    Результаты записать в файл с именем ", " Результаты прогноза записать в файл с именем "},
    {"    Результаты записать в файл с именем ", nullptr},
    {"    Результаты записать в файл с именем ", " Результаты планирования записать в файл с именем "},
    {"    Результаты записать в файл с именем ", nullptr},
    {"    Результаты записать в файл с именем ", nullptr},
    {"    Результаты записать в файл с именем ", nullptr},
    {"    Результаты записать в файл с именем ", nullptr},
};

class ResultsGames : public ShellTest {
protected:
    // Puts one game in force before a dialog: its settings, then the windows from its record. The
    // shared chooser item goes back to 0, ДА, because a first question may start where the last
    // yes/no question ended, and an earlier answer would then change what Enter does.
    void UseGame(const GameCase& c) {
        Use(*c.settings);
        shell::ResultsDefineWindows(*c.game);
        shell::chooserItem = 0;
    }
};

TEST_F(ResultsGames, TableOfTheNineGames) {
    // Fatal, because the loop below indexes GAME_RESULTS by the length of kCases.
    ASSERT_EQ(pctest::GAME_RESULTS.size(), std::size(kCases));
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const GameCase& c = kCases[i];
        EXPECT_EQ(pctest::GAME_RESULTS[i], c.game);
        SCOPED_TRACE(c.game->game);
        EXPECT_EQ(c.game->messageMs, c.messageMs);
        EXPECT_EQ(c.game->writeFailMs, c.messageMs);
        // The count follows from the names: dorv has "dorv.pro" as a second name and must have 2
        // reports, zemb has none and must have 1.
        EXPECT_EQ(c.game->reportCount, c.defaultNames[1] != nullptr ? 2 : 1);
        EXPECT_STREQ(c.game->entryLine1, c.entryLine1);
        // The flag must be set for yal and clear for the others; the siren on the next line is
        // tied to dorv in the same way.
        EXPECT_EQ(c.game->createDefinedAfresh, c.game == &yal::kResults);
        EXPECT_EQ(c.game->driveSignal == shell::DriveSignal::Siren, c.game == &dorv::kResults);
        // The manager game's " 34     " is its calculator's topic: its create question has " 35     ".
        // The competition game takes the enterprise game's keys.
        EXPECT_STREQ(c.game->topicCreate, c.game == &yal::kResults ? " 19     "
                                          : c.game == &zemb::kResults || c.game == &nelb::kResults
                                              ? " 34     "
                                          : c.game == &firma::kResults ? " 35     "
                                                                       : "rezmake");
        for (int16_t k = 0; k < c.game->reportCount; ++k) {
            EXPECT_STREQ(c.game->reports[static_cast<std::size_t>(k)].defaultName, c.defaultNames[k]);
            EXPECT_STREQ(c.game->reports[static_cast<std::size_t>(k)].prompt, kPrompts[i][k]);
        }
    }
}

// The first question of every report shows its prompt and name, and ДА creates the default file.
TEST_F(ResultsGames, FirstQuestionAndCreation) {
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const GameCase& c = kCases[i];
        for (int16_t k = 0; k < c.game->reportCount; ++k) {
            SCOPED_TRACE(std::string(c.game->game) + " report " + std::to_string(k));
            UseGame(c);
            shell::ResultsReport report(*c.game, k);
            const shell::ReportKind& kind = report.Kind();
            // With no keys in the script the question is cut off at its first wait by ScriptEnded,
            // and what it drew stays on the screen to be read.
            Script({});
            EXPECT_THROW(shell::ResultsAskFileName(report), pctest::ScriptEnded);
            const Cells s = ScreenCells();
            const std::string prompt = kPrompts[i][k];
            EXPECT_EQ(InteriorRow(s, kind.nameBox, 1).substr(0, prompt.size()), prompt);
            // The two extra cells are the " ?" after the name: for "zemb.rez" 8 + 2 = 10 cells are
            // compared.
            EXPECT_EQ(InteriorRow(s, kind.nameBox, 1, kind.nameCol).substr(0, report.name.size() + 2),
                      report.name + " ?");
            // At least one cell must stay free between prompt and name: the common prompt fills 40
            // cells, 0 to 39, so nameCol has to be 41 or more.
            EXPECT_GT(kind.nameCol, static_cast<int16_t>(prompt.size()));

            // The first run stopped with its question open, so the game is set up again. The
            // report object is kept and must still offer its default name.
            UseGame(c);
            Script({K(ENTER)});
            EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
            EXPECT_TRUE(Exists(c.defaultNames[k]));
            EXPECT_FALSE(AnyWindowOpen());
        }
    }
}

// A refused name: the message in the game's message box for the game's time; then the create
// question of the game (Esc in the entry) declines.
TEST_F(ResultsGames, MessagesAndCreateQuestion) {
    for (const GameCase& c : kCases) {
        SCOPED_TRACE(c.game->game);
        UseGame(c);
        // A tiny box with corners (0, 0) and (1, 1) takes the place of the create box where the
        // game defines it at the moment of asking. If the dialog did not define it again, the x1
        // read back below would be 0 and not the record's.
        if (c.game->createDefinedAfresh)
            ui::WinDefine(c.game->createBox.number, nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
        shell::ResultsReport report(*c.game);
        // Right and Enter choose НЕТ and open the entry, "x*.rez" is refused with a message, Esc
        // leaves the entry, and the script runs out at the create question.
        SnapFrontEnd* fe = Script(std::vector<ScriptItem>{K(RIGHT), K(ENTER)} + Line("x*.rez") +
                                  std::vector<ScriptItem>{K(ESC)});
        EXPECT_THROW(shell::ResultsAskFileName(report), pctest::ScriptEnded);
        ASSERT_EQ(fe->delays.size(), 1u);
        EXPECT_EQ(fe->delays[0].ms, c.messageMs);
        const Cells& m = fe->delays[0].screen;
        EXPECT_EQ(InteriorRow(m, c.game->messageBox, 0, 3).substr(0, 28), " Файл не может быть записан.");
        EXPECT_EQ(InteriorRow(m, c.game->messageBox, c.game->messageRow2, 5).substr(0, 21),
                  " Неверно задано имя. ");
        // the create question waits in its own box, with its bar inside it
        const Cells s = ScreenCells();
        const shell::WindowSpec& box = c.game->createBox;
        EXPECT_EQ(InteriorRow(s, box, 0, 2).substr(0, 29), " Создавать файл результатов ?");
        const shell::MenuSpec& bar = c.game->createChooser;
        // Strict comparisons, because y1 and y2 are the rows of the frame itself and the bar may
        // not lie on them.
        EXPECT_GT(bar.y, box.y1);
        EXPECT_LT(bar.y, box.y2);
        EXPECT_EQ(RowText(s, bar.y, bar.x, 7), "  ДА   ");
        EXPECT_EQ(ui::WindowAt(box.number).x1, box.x1);
        EXPECT_STREQ(ui::currentTopicKey, c.game->topicCreate);
    }
}

// The drive message of every game; the market-equilibrium game sounds its siren instead of the bell.
TEST_F(ResultsGames, DriveMessage) {
    int sirens = 0;
    shell::resultsSiren = [&sirens] { ++sirens; };
    for (const GameCase& c : kCases) {
        SCOPED_TRACE(c.game->game);
        UseGame(c);
        shell::ResultsReport report(*c.game);
        // The letter is lower case here, while the message below must show it as "B.".
        report.name = "b:x.rez";
        sirens = 0;
        // No ScriptEnded is expected: the check has to show its message and return Failed without
        // waiting for a key.
        SnapFrontEnd* fe = Script({});
        EXPECT_EQ(shell::ResultsCheckDrive(report), shell::ResultsCheck::Failed);
        const bool siren = c.game == &dorv::kResults;
        EXPECT_EQ(sirens, siren ? 1 : 0);
        EXPECT_EQ(fe->Bells(), siren ? 0 : 1);
        if (!siren) {
            ASSERT_EQ(fe->delays.size(), 1u);
            EXPECT_EQ(fe->delays[0].ms, c.messageMs);
            EXPECT_EQ(
                InteriorRow(fe->delays[0].screen, c.game->messageBox, c.game->messageRow2, 4).substr(0, 27),
                "   Ошибка на дисководe  B. ");
        }
    }
    shell::resultsSiren = nullptr;
}

// A failed append in every game: its box, its texts, its time.
TEST_F(ResultsGames, AppendFailureMessage) {
    // "sub" is a plain file, so "sub/x.rez" cannot be created: its parent is not a directory.
    WriteFile("sub", "");
    for (const GameCase& c : kCases) {
        SCOPED_TRACE(c.game->game);
        UseGame(c);
        shell::ResultsReport report(*c.game);
        report.name = "sub/x.rez";
        // The failed append must take this mark back, as the last check of the loop shows, and
        // then end up waiting for a key.
        report.chosen = true;
        SnapFrontEnd* fe = Script({});
        EXPECT_THROW(shell::ResultsAppendText(report, "block"), pctest::ScriptEnded);
        ASSERT_EQ(fe->delays.size(), 1u);
        EXPECT_EQ(fe->delays[0].ms, c.game->writeFailMs);
        const Cells& m = fe->delays[0].screen;
        const shell::ResultsGame& g = *c.game;
        EXPECT_EQ(InteriorRow(m, g.writeFailBox, g.writeFailPlace1.row, g.writeFailPlace1.col)
                      .substr(0, std::string(g.writeFailText1).size()),
                  g.writeFailText1);
        EXPECT_EQ(InteriorRow(m, g.writeFailBox, g.writeFailPlace2.row, g.writeFailPlace2.col).substr(0, 18),
                  "   Ошибка записи. ");
        EXPECT_FALSE(report.chosen);
    }
}

}  // namespace
}  // namespace shelltest
