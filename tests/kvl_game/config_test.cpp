// The configuration a block starts from: a refused file or a failed write is told, and play goes on
// from the record in memory.
#include <sys/stat.h>

#include "game_fixture.h"
#include "kvl/model/config_file.h"
#include "kvl/model/history_table.h"
#include "kvl/model/investment_config.h"

namespace kvltest {
namespace {

// Only trailing blanks are cut. The leading ones show where the text stands in the window, so the
// expected strings below carry them as well. Row 0 is screen row 10, row 1 is screen row 11.
std::string Line(const Screen& s, int row) {
    std::string line = RowOf(s, 10 + row, 23, 37);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

// Seventeen numbers in CRLF lines. The cases cut this text by length: the first line is 16
// characters plus CRLF, so substr(18) begins at "100 10 10"; substr(5) drops just "50000"; size()
// - 6 drops the closing "2000" with its CRLF. New numbers here must keep those lengths.
const std::string VALUES = "50000 10000 5000\r\n100 10 10\r\n200 15 20\r\n0 0 0 0 0 0 50\r\n2000\r\n";
const std::string NAMES =
    "ФОНД1#\r\nФОНД2#\r\nФОНД3#\r\nЗАВОД1#\r\nЗАВОД2#\r\nЗАВОД3#\r\nБАНК1#\r\nБАНК2#\r\nБАНК3#\r\nБАНК4#"
    "\r\nБАНК5#";

class BlockConfiguration : public KvlGameTest {};

TEST_F(BlockConfiguration, RefusedFilesAreToldAndTheDefaultsPlay) {
    struct Case {
        const char* what;
        std::string file;
        const char* reason;
    };
    // "A value short" leaves 16 numbers, so the names begin where a number is still due. The
    // limits are tried one step outside: 500001 against 500000, and 9 against 10.
    const Case cases[] = {
        {"a word for a number", "50000 много 5000\r\n" + VALUES.substr(18) + NAMES,
         " Числа в файле испорчены."},
        {"NaN", "nan 10000 5000\r\n" + VALUES.substr(18) + NAMES, " Числа в файле испорчены."},
        {"a value short", "50000 10000\r\n" + VALUES.substr(18) + NAMES, " Числа в файле испорчены."},
        {"an account above 500000", "500001 10000 5000\r\n" + VALUES.substr(18) + NAMES,
         " Число вне допустимых пределов."},
        {"a dollar rate below 10", VALUES.substr(0, VALUES.size() - 6) + "9\r\n" + NAMES,
         " Число вне допустимых пределов."},
        {"a name with a tab", VALUES + "ФО\tНД1#" + NAMES.substr(7), " Название испорчено."},
        {"empty", "", " Числа в файле испорчены."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        WriteFile("base.ifk", c.file);
        Script({});
        RunLoop();
        const std::vector<Shown> shown = Messages(*frontEnd);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].ms, 3000u);
        EXPECT_EQ(Line(shown[0].screen, 0), "       Файл base.ifk не принят:");
        const std::string reason = c.reason;
        EXPECT_NE(Line(shown[0].screen, 1).find(reason), std::string::npos) << Line(shown[0].screen, 1);
        // The record stayed as the program started: defaults and built-in names.
        EXPECT_EQ(session->model.portfolio.currentAccount, 50000);
        // Row 31 is captioned with the first of the eleven names, so the built-in one here shows
        // that no name was taken from the refused file.
        EXPECT_STREQ(kvl::HistoryRowName(session->model.history, 31), "Нал.      СТРЕЛЕЦ");
        EXPECT_EQ(ReadFile("base.ifk"), c.file) << "the file is left as it is";
        // The flag is 1 after a refusal too: it says that loading is over, not that the file was
        // accepted.
        EXPECT_EQ(session->configLoaded, 1);
    }
}

// A file that is taken: its values and, with exactly eleven "#", its names, with no message.
TEST_F(BlockConfiguration, TakenFilesGiveValuesAndNames) {
    struct Case {
        const char* what;
        std::string file;
        const char* fundCaption;
    };
    // Only the leading 50000 is replaced, by 70000. That value arrives in all three cases, so a
    // wrong count of "#" (0 or 12) costs the names but does not refuse the file.
    const Case cases[] = {
        {"eleven names", "70000" + VALUES.substr(5) + NAMES, "Нал.      ФОНД1"},
        {"no names", "70000" + VALUES.substr(5), "Нал.      СТРЕЛЕЦ"},
        {"a twelfth #", "70000" + VALUES.substr(5) + NAMES + "#", "Нал.      СТРЕЛЕЦ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        WriteFile("base.ifk", c.file);
        Script({});
        RunLoop();
        EXPECT_TRUE(Messages(*frontEnd).empty());
        EXPECT_EQ(session->model.portfolio.currentAccount, 70000);
        EXPECT_STREQ(kvl::HistoryRowName(session->model.history, 31), c.fundCaption);
    }
}

// A directory where the file should be: it cannot be made, which is told, and the defaults play.
TEST_F(BlockConfiguration, FailedWriteIsToldAndPlayGoesOn) {
    // A directory of that name can be neither read nor written as a file, whatever the user's
    // rights, so this failure does not depend on who runs the test.
    ASSERT_EQ(::mkdir("base.ifk", 0755), 0);
    Script({});
    RunLoop();
    const std::vector<Shown> shown = Messages(*frontEnd);
    ASSERT_EQ(shown.size(), 1u) << "the write's message only, no second one for the read";
    EXPECT_EQ(shown[0].ms, 3000u);
    EXPECT_EQ(Line(shown[0].screen, 0), "     Файл не может быть записан");
    EXPECT_EQ(Line(shown[0].screen, 1), "               base.ifk");
    EXPECT_EQ(session->model.portfolio.currentAccount, 50000);
    ASSERT_EQ(frontEnd->waits.size(), 1u) << "the main screen follows";
    ::rmdir("base.ifk");
}

TEST_F(BlockConfiguration, FullDiskHasItsOwnMessage) {
    struct Case {
        kvl::ConfigStatus status;
        const char* line;
    };
    // The message is called directly with each status, so no disk has to be filled.
    const Case cases[] = {{kvl::ConfigStatus::diskFull, "     Недостаточно места на диске."},
                          {kvl::ConfigStatus::writeFailed, "     Файл не может быть записан"}};
    for (const Case& c : cases) {
        Script({});
        // The path has a DOS directory in front, while the second line expected is the bare name:
        // only what follows the last backslash is shown.
        kvl::GameShowConfigWriteFailure("C:\\GAMES\\new.ifk", c.status);
        ASSERT_EQ(frontEnd->delays.size(), 1u);
        EXPECT_EQ(Line(frontEnd->delays[0].screen, 0), c.line);
        EXPECT_EQ(Line(frontEnd->delays[0].screen, 1), "               new.ifk");
    }
}

}  // namespace
}  // namespace kvltest
