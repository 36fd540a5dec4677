// F10: the exit question, the save question when a turn of the block was computed, the report
// written while the exit window stays up, exit code 0.
#include <filesystem>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "globals.h"
#include "help.h"
#include "nelb/windows.h"
#include "pc.h"
#include "window.h"

namespace nelbtest {
namespace {

using namespace pc::keyword;
using pctest::ScriptItem;
using Keys = std::vector<ScriptItem>;

// The first ENTER answers the competitor information question. The plan after it computes a turn,
// and that turn is what brings up the save question on F10.
const Keys ONE_TURN = Keys{K(ENTER)} + Plan("3.5", "400");

// A file that cannot be opened gives an empty string, so a search in the text fails the test
// instead of crashing it. Binary mode keeps the line ends as they are on disk.
std::string ReadAll(const char* name) {
    std::string text;
    if (std::FILE* f = std::fopen(name, "rb")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

class Exit : public GameTest {};

TEST_F(Exit, НЕТGivesTheWaitBack) {
    // The second F10 only rings, then RIGHT and ENTER choose НЕТ. The wait after the last key is
    // recorded too, so the fourth wait from the end is the first one with the question up.
    Script(ONE_TURN + Keys{K(F(10)), K(F(10)), K(RIGHT), K(ENTER)});
    Play();
    EXPECT_FALSE(programEnded);
    EXPECT_EQ(frontEnd->Bells(), 1) << "F10 inside the question";
    EXPECT_FALSE(ui::WindowIsOpen(nelb::WIN_EXIT));
    EXPECT_EQ(ui::exitDialogActive, 0);
    EXPECT_STREQ(ui::currentTopicKey, "5");
    const Screen& question = frontEnd->waits[frontEnd->waits.size() - 4];
    EXPECT_EQ(WindowLine(question, nelb::WIN_EXIT, 0), "   Вы хотите выйти из игры?");
}

TEST_F(Exit, SavingWritesTheBlockWithTheWindowUp) {
    // After F10 the three ENTERs agree to leave, agree to save and accept the file name. The
    // program ends on the last one, so the final recorded wait shows the name box.
    Script(ONE_TURN + Keys{K(F(10)), K(ENTER), K(ENTER), K(ENTER)});
    Play();
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(exitCode, 0);
    const Screen& save = frontEnd->waits[frontEnd->waits.size() - 2];
    EXPECT_EQ(WindowLine(save, nelb::WIN_EXIT, 0), "   Сохранить результаты ?");
    const Screen& name = frontEnd->waits.back();
    EXPECT_EQ(RowOf(name, 13, 24, 1), "\xBA") << "the exit window's frame beside the name box";
    EXPECT_NE(ReadAll("nelb.rez").find("Результаты игры в блоке  N: 1 \n"), std::string::npos);
}

TEST_F(Exit, NotSaving) {
    Script(ONE_TURN + Keys{K(F(10)), K(ENTER), K(RIGHT), K(ENTER)});
    Play();
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(exitCode, 0);
    // This holds only if no nelb.rez was in the working directory beforehand.
    EXPECT_FALSE(std::filesystem::exists("nelb.rez"));
}

// Before the block's first turn there is nothing to save.
TEST_F(Exit, BeforeAnyTurnNoSaveQuestion) {
    // A save question here would wait for a third key, run out of script and leave programEnded
    // false.
    Script(Keys{K(F(10)), K(ENTER)});
    Play();
    EXPECT_TRUE(programEnded);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(frontEnd->Finished());
}

}  // namespace
}  // namespace nelbtest
