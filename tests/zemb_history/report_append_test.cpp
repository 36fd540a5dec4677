// Saving blocks: the first save names the file, later ones append; declining and failing never
// count as written.
#include <gtest/gtest.h>
#include <unistd.h>


#include "history_fixture.h"
#include "run_program.h"
#include "window.h"
#include "zemb/game.h"
#include "zemb/play/report_format.h"
#include "zemb/screens.h"

namespace zhtest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::LEFT;
using pc::keyword::RIGHT;

bool Exists(const std::string& name) {
    return ::access(name.c_str(), F_OK) == 0;
}

class AppendTest : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        UseTempDir();
        FillDistinct();
    }
    // Whether some delay showed the text at screen row y from column x.
    bool Shown(int y, int x, const std::string& text) const {
        for (const pctest::RecordingFrontEnd::Shown& d : frontEnd->delays) {
            if (Row(d.screen, y, x, static_cast<int>(text.size())) == text) return true;
        }
        return false;
    }
};

TEST_F(AppendTest, FirstSaveAsksLaterSavesAppend) {
    Blocks({2});
    Script({K(ENTER)});  // ДА to "Результаты записать в файл с именем zemb.rez?"
    EXPECT_EQ(zemb::ResultsAppendBlock(session), shell::ResultsAppend::Written);
    EXPECT_EQ(session.resultsFileChosen, 1);
    const std::string block1 = zemb::ResultsFormatBlock(session, 1);
    EXPECT_EQ(pctest::ReadFileBytes("zemb.rez"), block1);

    Blocks({2, 3});
    Script({});
    EXPECT_EQ(zemb::ResultsAppendBlock(session), shell::ResultsAppend::Written);
    EXPECT_TRUE(frontEnd->waits.empty());
    EXPECT_EQ(pctest::ReadFileBytes("zemb.rez"), block1 + zemb::ResultsFormatBlock(session, 2));
    EXPECT_FALSE(ui::WindowIsOpen(20));
}

TEST_F(AppendTest, TheNameQuestionStartsOnTheLastAnswer) {
    Blocks({1});
    session.hMenuItem = 1;  // НЕТ was the last answer
    Script({K(LEFT), K(ENTER)});
    EXPECT_EQ(zemb::ResultsAppendBlock(session), shell::ResultsAppend::Written);
    EXPECT_EQ(session.hMenuItem, 0);
    EXPECT_TRUE(Exists("zemb.rez"));
}

TEST_F(AppendTest, DecliningLeavesTheFlagClearAndTheNextSaveAsksAgain) {
    Blocks({1});
    // Esc, then НЕТ to " Создавать файл результатов ?".
    Script({K(ESC), K(RIGHT), K(ENTER)});
    EXPECT_EQ(zemb::ResultsAppendBlock(session), shell::ResultsAppend::NoReport);
    EXPECT_EQ(session.resultsFileChosen, 0);
    EXPECT_FALSE(Exists("zemb.rez"));

    // The name question starts on НЕТ, the last answer.
    Script({K(LEFT), K(ENTER)});
    EXPECT_EQ(zemb::ResultsAppendBlock(session), shell::ResultsAppend::Written);
    EXPECT_EQ(frontEnd->waits.size(), 2u);
    EXPECT_EQ(pctest::ReadFileBytes("zemb.rez"), zemb::ResultsFormatBlock(session, 1));
}

TEST_F(AppendTest, AFullDiskIsShownAndTheFileAskedForAgain) {
    Blocks({1});
    ASSERT_EQ(::symlink("/dev/full", "zemb.rez"), 0);
    session.resultsFileChosen = 1;  // chosen by an earlier save
    Script({K(ESC), K(RIGHT), K(ENTER)});
    EXPECT_EQ(zemb::ResultsAppendBlock(session), shell::ResultsAppend::NoReport);
    EXPECT_EQ(session.resultsFileChosen, 0);
    EXPECT_GE(frontEnd->Bells(), 1);
    // Window 11: interior from screen column 26, row 13.
    EXPECT_TRUE(Shown(13, 29, " Файл не может быть записан. "));
    EXPECT_TRUE(Shown(15, 28, " Недостаточно места на диске."));
}

TEST_F(AppendTest, AFileThatCannotBeWrittenIsNeverReportedWritten) {
    Blocks({1});
    ASSERT_EQ(::mkdir("zemb.rez", 0755), 0);  // a directory under the report's name
    session.resultsFileChosen = 1;
    Script({K(ESC), K(RIGHT), K(ENTER)});
    EXPECT_EQ(zemb::ResultsAppendBlock(session), shell::ResultsAppend::NoReport);
    EXPECT_EQ(session.resultsFileChosen, 0);
    EXPECT_TRUE(Shown(13, 29, " Файл не может быть записан. "));
}

}  // namespace
}  // namespace zhtest
