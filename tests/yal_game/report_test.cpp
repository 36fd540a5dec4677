// The results report of the securities game: the first save asks for the file and later ones
// append, a block without a turn writes nothing, and the failures: a full disk, a read-only
// directory, a file that cannot be opened for appending and a declined name.
#include "yal/report.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "game_fixture.h"
#include "window.h"
#include "yal/model/report_format.h"

namespace yaltest {
namespace {

using pc::keyword::ENTER;
using pc::keyword::ESC;
using pc::keyword::RIGHT;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool CanCreateIn(const std::string& directory) {
    const std::string probe = directory + "/probe.rez";
    std::FILE* f = std::fopen(probe.c_str(), "w");
    if (f == nullptr) return false;
    std::fclose(f);
    std::remove(probe.c_str());
    return true;
}

// Window 5's interior rows from its interior column 0 (the create question's window 4 stands there too).
std::string QuestionRow(const Shot& s, int row) {
    return Trim(s.Row(11 + row, 29, 31));
}

class Report : public GameTest {
protected:
    // Block `block` in play after `turns` turns, the earlier blocks four columns each.
    void PlayedBlock(int16_t block, int16_t turns) {
        yal::TurnState& e = session->model.engine;
        e.blockCount = e.shownBlock = block;
        for (int b = 1; b <= block; ++b) e.blockTable[b] = static_cast<int16_t>(4 * (b - 1) - 1);
        e.turn = turns;
        e.historySlot = static_cast<int16_t>(e.blockTable[block] + 1 + turns);
        e.blockTable[block + 1] = e.historySlot;
        for (int row = 0; row < yal::HISTORY_ROWS; ++row) {
            for (int column = 0; column <= e.historySlot; ++column)
                session->model.history.value[row][column] =
                    static_cast<float>(row * 10 + column + 0.25 * block);
        }
    }
    std::string Block() const {
        return yal::ResultsFormatBlock(session->model.history, session->model.engine);
    }
    // Saves the block in play with the keys given; every key must be used.
    void Save(std::vector<pctest::ScriptItem> keys) {
        Script(keys);
        yal::ResultsAppendBlock(*session);
        EXPECT_TRUE(frontEnd->Finished());
    }
    // The message of a failed write: its two lines in window 5 for 4000 ms.
    void ExpectWriteFailure(const char* line2) {
        ASSERT_FALSE(frontEnd->delayShots.empty());
        const auto& d = frontEnd->delayShots.front();
        EXPECT_EQ(d.ms, 4000u);
        EXPECT_EQ(QuestionRow(d.shot, 0), "  Файл не может быть записан.");
        EXPECT_EQ(QuestionRow(d.shot, 1), line2);
        EXPECT_GE(frontEnd->Bells(), 1);
        EXPECT_FALSE(ui::WindowIsOpen(yal::WIN_QUESTION));
    }
};

TEST_F(Report, FirstSaveAsksForTheFileLaterOnesAppend) {
    PlayedBlock(1, 3);
    const std::string first = Block();
    Save({K(ENTER)});  // ДА to the offered name
    EXPECT_EQ(frontEnd->keyShots.at(0).Row(9, 54, 9), "yal.rez ?");
    EXPECT_EQ(ReadFile("yal.rez"), first);
    EXPECT_TRUE(session->report.chosen);

    PlayedBlock(2, 2);
    Save({});  // nothing asked
    EXPECT_EQ(ReadFile("yal.rez"), first + Block());
}

TEST_F(Report, ABlockWithoutATurnWritesAndAsksNothing) {
    PlayedBlock(2, 0);
    Save({});
    EXPECT_FALSE(Exists("yal.rez"));
    EXPECT_FALSE(session->report.chosen);
}

TEST_F(Report, FullDiskIsReportedAndTheBlockWrittenWhole) {
    if (!Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    PlayedBlock(1, 3);
    session->report.name = "/dev/full";
    // ДА to the name and to overwriting it; after the failure НЕТ to the same name and another one.
    Save(std::vector{K(ENTER), K(ENTER), K(RIGHT), K(ENTER)} + Type("good.rez"));
    ExpectWriteFailure("  Недостаточно места на диске.");
    EXPECT_EQ(ReadFile("good.rez"), Block());
    EXPECT_EQ(session->report.name, "good.rez");
    EXPECT_TRUE(session->report.chosen);
}

TEST_F(Report, ReadOnlyDirectoryIsNotWrittenTheNameIsAskedAgain) {
    ASSERT_EQ(::mkdir("ro", 0555), 0);
    std::string directory = "ro";
    if (CanCreateIn(directory)) directory = "/sys";  // the permission does not hold for this user
    if (CanCreateIn(directory) || !Exists(directory)) GTEST_SKIP() << "no directory this user cannot write";
    PlayedBlock(1, 3);
    // НЕТ to the offered name; the name typed cannot be created; then another.
    Save(std::vector{K(RIGHT), K(ENTER)} + Type(directory + "/yal.rez") + Type("good.rez"));
    ASSERT_FALSE(frontEnd->delayShots.empty());
    EXPECT_EQ(QuestionRow(frontEnd->delayShots.front().shot, 0), "    Файл не может быть записан.");
    EXPECT_EQ(QuestionRow(frontEnd->delayShots.front().shot, 1), "      Неверно задано имя.");
    EXPECT_FALSE(Exists(directory + "/yal.rez"));
    EXPECT_EQ(ReadFile("good.rez"), Block());
}

TEST_F(Report, AFileThatCannotBeOpenedForAppendingIsForgotten) {
    PlayedBlock(1, 3);
    const std::string first = Block();
    Save({K(ENTER)});
    // A directory now stands where the report was.
    ASSERT_EQ(std::remove("yal.rez"), 0);
    ASSERT_EQ(::mkdir("yal.rez", 0755), 0);
    PlayedBlock(2, 3);
    // After the failure: НЕТ to the old name, then another one.
    Save(std::vector{K(RIGHT), K(ENTER)} + Type("other.rez"));
    ExpectWriteFailure("    Ошибка записи.");
    EXPECT_EQ(ReadFile("other.rez"), Block());
    EXPECT_NE(Block(), first);
    EXPECT_EQ(session->report.name, "other.rez");
}

TEST_F(Report, ADeclinedNameWritesNothingAndIsAskedAtTheNextSave) {
    PlayedBlock(1, 3);
    // Esc, then НЕТ to " Создавать файл результатов ?".
    Save({K(ESC), K(RIGHT), K(ENTER)});
    EXPECT_EQ(Trim(frontEnd->keyShots.at(1).Row(11, 29, 31)), "   Создавать файл результатов ?");
    EXPECT_FALSE(Exists("yal.rez"));
    EXPECT_FALSE(session->report.chosen);

    PlayedBlock(2, 1);
    Save({K(ENTER)});
    EXPECT_EQ(ReadFile("yal.rez"), Block());
}

}  // namespace
}  // namespace yaltest
