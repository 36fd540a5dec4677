// Where each game's results dialogs stand on the screen, the help topics they select, the item the
// first question starts on and the names they refuse as the game's own files.
#include <cstdio>
#include <string>
#include <vector>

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

// Both corners are inclusive screen cells that belong to the frame, as ExpectFrame reads them.
struct Rect {
    int x1, y1, x2, y2;
};
struct Place {
    int x, y;
};

// What a player of one game must see, in absolute screen coordinates written out by hand. The
// tests compare these with the cells drawn, so they also catch a record whose own numbers are
// wrong.
struct Screens {
    const shell::ResultsGame* game;
    const ui::FrameworkSettings* settings;
    Rect nameBox;
    Place nameBar;
    // Attribute of the bar's first cell while ДА is the chosen item.
    uint8_t nameBarHighlight;
    Rect inputLine;
    const char* topicAsk;
    const char* topicOverwrite;
    const char* topicEntry;
    const char* entryLine1;
    const char* entryLine2;
    bool startsOnSharedItem;  // the first question starts where the last yes/no question ended
    // Compared letter by letter, so a name refused in both cases is listed twice. An empty list
    // means that the game accepts all the candidates below.
    std::vector<std::string> refused;
    Rect messageBox;  // the messages and the create question
    Place createBar;
};

// The frame leaves 70 - 10 - 1 = 59 columns and the rows 8 to 10 inside; the bars in row 10 are
// therefore on the last interior row.
const Rect kNameBox{10, 7, 70, 11};
const Rect kInputLine{14, 13, 66, 15};
const char* const kEntry1 = "           Укажите  имя  файла  результатов";
const char* const kEntry2 = "                  [ ESC - отказ ] ";
const Rect kBox{24, 11, 56, 14};
const Place kBar{30, 13};

// clang-format off
const Screens kGames[] = {
    {&zemb::kResults, &zemb::kFrameworkSettings, kNameBox, {33, 10}, 0x1E, kInputLine,
     " 31     ", " 33     ", " 32     ", kEntry1, kEntry2, true, {"temp.tmp", "TEMP.TMP", "base.fki"},
     {25, 12, 60, 16}, {36, 15}},
    {&kvl::kResults, &kvl::kFrameworkSettings, kNameBox, {30, 10}, 0x1E, kInputLine,
     "rezask", "rezover", "rezname", " Файл не может быть записан ", "                     ESC - отказ           ",
     false, {"temp.ifk", "base.ifk"}, {23, 11, 56, 14}, {30, 13}},
    {&dorv::kResults, &dorv::kFrameworkSettings, kNameBox, {30, 10}, 0x1E, kInputLine,
     "rezask", "rezover", "rezname", kEntry1, kEntry2, false, {}, kBox, kBar},
    {&qem::kResults, &qem::kFrameworkSettings, kNameBox, {30, 10}, 0x1E, kInputLine,
     "rezask", "rezover", "rezname", kEntry1, kEntry2, false, {}, kBox, kBar},
    {&klint::kResults, &klint::kFrameworkSettings, kNameBox, {30, 10}, 0x1E, kInputLine,
     "rezask", "rezover", "rezname", kEntry1, kEntry2, false, {}, kBox, kBar},
    {&tev::kResults, &tev::kFrameworkSettings, kNameBox, {30, 10}, 0x1E, kInputLine,
     "rezask", "rezover", "rezname", kEntry1, kEntry2, false, {}, kBox, kBar},
    {&yal::kResults, &yal::kFrameworkSettings, kNameBox, {30, 10}, 0x1F, kInputLine,
     "rezask", "rezover", "rezname", kEntry1, kEntry2, false, {}, {28, 10, 60, 13}, {36, 12}},
    {&nelb::kResults, &nelb::kFrameworkSettings, kNameBox, {30, 10}, 0x1E, kInputLine,
     " 31     ", " 33     ", " 32     ", kEntry1, kEntry2, false, {}, kBox, kBar},
    {&firma::kResults, &firma::kFrameworkSettings, kNameBox, {33, 10}, 0x1E, kInputLine,
     " 31     ", " 33     ", " 32     ", kEntry1, kEntry2, false, {}, {22, 12, 57, 16}, {33, 15}},
};
// clang-format on

// The names every game is offered in the entry: refused only where they are the game's own.
const char* const kCandidates[] = {"temp.tmp", "TEMP.TMP", "base.fki", "temp.ifk", "base.ifk"};

// Lets InteriorRow read a window from the expected corners instead of the record's. InteriorRow
// uses the corners alone, so the number 0 selects no window.
shell::WindowSpec Box(const Rect& r) {
    return {.number = 0,
            .x1 = static_cast<int16_t>(r.x1),
            .y1 = static_cast<int16_t>(r.y1),
            .x2 = static_cast<int16_t>(r.x2),
            .y2 = static_cast<int16_t>(r.y2)};
}

class ResultsScreens : public ShellTest {
protected:
    // The tiny create box has to be defined after ResultsDefineWindows, so that it is the one in
    // force when the dialog starts. CreateQuestion then finds its frame in the right place just
    // when the dialog has defined the box itself.
    void UseGame(const Screens& c) {
        Use(*c.settings);
        shell::ResultsDefineWindows(*c.game);
        if (c.game->createDefinedAfresh)
            ui::WinDefine(c.game->createBox.number, nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
        shell::chooserItem = 0;
    }
    // A double frame stands at the rectangle.
    static void ExpectFrame(const Cells& s, const Rect& r) {
        // 201 and 188 are the upper left and lower right corners of a double frame in the PC
        // character set; two opposite corners fix the rectangle. The cast is needed because a
        // signed char would give 201 as -55.
        EXPECT_EQ(static_cast<uint8_t>(RowText(s, r.y1, r.x1, 1)[0]), 201);
        EXPECT_EQ(static_cast<uint8_t>(RowText(s, r.y2, r.x2, 1)[0]), 188);
    }
    static bool IsRefused(const Screens& c, const std::string& name) {
        for (const std::string& r : c.refused)
            if (r == name) return true;
        return false;
    }
};

TEST_F(ResultsScreens, FirstQuestion) {
    for (const Screens& c : kGames) {
        SCOPED_TRACE(c.game->game);
        UseGame(c);
        shell::ResultsReport report(*c.game);
        Script({});
        EXPECT_THROW(shell::ResultsAskFileName(report), pctest::ScriptEnded);
        const Cells s = ScreenCells();
        ExpectFrame(s, c.nameBox);
        EXPECT_EQ(InteriorRow(s, Box(c.nameBox), 1).substr(0, 40),
                  "    Результаты записать в файл с именем ");
        // Seven cells for ДА, one between, seven for НЕТ: 15 in all. Column 8 is thus the first
        // cell of НЕТ, which must have the attribute of an item not chosen.
        EXPECT_EQ(RowText(s, c.nameBar.y, c.nameBar.x, 15), "  ДА      НЕТ  ");
        EXPECT_EQ(AttrAt(s, c.nameBar.x, c.nameBar.y), c.nameBarHighlight);
        EXPECT_EQ(AttrAt(s, c.nameBar.x + 8, c.nameBar.y), 0x74);
        EXPECT_STREQ(ui::currentTopicKey, c.topicAsk);
    }
}

TEST_F(ResultsScreens, OverwriteQuestion) {
    for (const Screens& c : kGames) {
        SCOPED_TRACE(c.game->game);
        UseGame(c);
        shell::ResultsReport report(*c.game);
        // The constructor has already filled in the default name. With that file present, Enter on
        // ДА leads to the overwrite question instead of creating the file.
        WriteFile(report.name, "old");
        Script({K(ENTER)});
        EXPECT_THROW(shell::ResultsAskFileName(report), pctest::ScriptEnded);
        const Cells s = ScreenCells();
        ExpectFrame(s, c.nameBox);
        EXPECT_TRUE(Contains(InteriorRow(s, Box(c.nameBox), 1), " уже  существует.  Переписать ? "));
        EXPECT_STREQ(ui::currentTopicKey, c.topicOverwrite);
        // The question was cut off without an answer, so the old content must still be there.
        EXPECT_EQ(ReadFile(report.name), "old");
    }
}

TEST_F(ResultsScreens, NameEntry) {
    for (const Screens& c : kGames) {
        SCOPED_TRACE(c.game->game);
        UseGame(c);
        shell::ResultsReport report(*c.game);
        // Right moves from ДА to НЕТ and Enter takes it, which opens the name entry; the script
        // ends there, with the entry's lines on the screen.
        Script({K(RIGHT), K(ENTER)});
        EXPECT_THROW(shell::ResultsAskFileName(report), pctest::ScriptEnded);
        const Cells s = ScreenCells();
        const std::string line1 = c.entryLine1, line2 = c.entryLine2;
        EXPECT_EQ(InteriorRow(s, Box(c.nameBox), 1).substr(0, line1.size()), line1);
        EXPECT_EQ(InteriorRow(s, Box(c.nameBox), 2).substr(0, line2.size()), line2);
        ExpectFrame(s, c.inputLine);
        EXPECT_STREQ(ui::currentTopicKey, c.topicEntry);
    }
}

TEST_F(ResultsScreens, CreateQuestion) {
    for (const Screens& c : kGames) {
        SCOPED_TRACE(c.game->game);
        UseGame(c);
        shell::ResultsReport report(*c.game);
        // One key more than in NameEntry: Esc declines the entry and brings up the create
        // question, where the script ends.
        Script({K(RIGHT), K(ENTER), K(ESC)});
        EXPECT_THROW(shell::ResultsAskFileName(report), pctest::ScriptEnded);
        const Cells s = ScreenCells();
        ExpectFrame(s, c.messageBox);
        EXPECT_TRUE(Contains(InteriorRow(s, Box(c.messageBox), 0), " Создавать файл результатов ?"));
        EXPECT_EQ(RowText(s, c.createBar.y, c.createBar.x, 15), "  ДА      НЕТ  ");
    }
}

TEST_F(ResultsScreens, FirstQuestionStartsOnTheSharedItemOrOnYes) {
    for (const Screens& c : kGames) {
        SCOPED_TRACE(c.game->game);
        UseGame(c);
        shell::chooserItem = 1;  // the last yes/no question ended on НЕТ
        shell::ResultsReport report(*c.game);
        // The same single Enter tells the two kinds of game apart: zemb starts on НЕТ and goes to
        // the name entry, the others start on ДА and create the default file.
        Script({K(ENTER)});
        if (c.startsOnSharedItem) {
            EXPECT_THROW(shell::ResultsAskFileName(report), pctest::ScriptEnded);  // in the name entry
            EXPECT_FALSE(Exists(report.name));
        } else {
            EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
            EXPECT_TRUE(Exists(report.name));
        }
    }
}

TEST_F(ResultsScreens, OwnFilesAreRefusedInTheEntry) {
    for (const Screens& c : kGames) {
        for (const char* name : kCandidates) {
            SCOPED_TRACE(std::string(c.game->game) + " " + name);
            UseGame(c);
            const bool refused = IsRefused(c, name);
            // The file is written beforehand just for a refused name, to prove later that its
            // content was not touched. An accepted name must not exist yet, or the overwrite
            // question would come up and the script has no key for it.
            if (refused) WriteFile(name, "own");
            shell::ResultsReport report(*c.game);
            // One script serves both outcomes: "base.fki" is refused by zemb, which then waits for
            // another key and runs out of script, while kvl accepts it and returns Ready.
            SnapFrontEnd* fe = Script(std::vector<ScriptItem>{K(RIGHT), K(ENTER)} + Line(name));
            if (refused) {
                EXPECT_THROW(shell::ResultsAskFileName(report), pctest::ScriptEnded);
                ASSERT_EQ(fe->delays.size(), 1u);
                EXPECT_TRUE(
                    Contains(InteriorRow(fe->delays[0].screen, c.game->messageBox, c.game->messageRow2),
                             " Неверно задано имя. "));
                EXPECT_EQ(ReadFile(name), "own");
            } else {
                EXPECT_EQ(shell::ResultsAskFileName(report), shell::ResultsFileAnswer::Ready);
                EXPECT_TRUE(fe->delays.empty());
            }
            // The next game is offered the same names in the same directory, so a file left here
            // would change its path through the dialog.
            std::remove(name);
        }
    }
}

}  // namespace
}  // namespace shelltest
