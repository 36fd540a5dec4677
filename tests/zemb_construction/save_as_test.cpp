// The new configuration file on the way to play: name checks, overwriting, Esc.
#include "construction_fixture.h"
#include "window.h"
#include "zemb/construction/construction.h"
#include "zemb/model/config_file.h"

namespace constest {
namespace {

namespace kw = pc::keyword;
using pctest::Keys;
using Items = std::vector<pctest::ScriptItem>;

const pctest::ScriptItem ENTER = K(kw::ENTER), ESC = K(kw::ESC), LEFT = K(kw::LEFT), RIGHT = K(kw::RIGHT);

// Each test hands its keys to Run and then looks at the files left behind. Run also holds what
// must be true after any answer: the script is used up, the question is closed and the session
// points to the working file.
class SaveAsTest : public ConstructionTest {
protected:
    void Run(Items keys) {
        RecordingFrontEnd* fe = Script(std::move(keys));
        zemb::ConfigSaveAs(session);
        EXPECT_TRUE(fe->Finished()) << "keys left over";
        EXPECT_FALSE(ui::WindowIsOpen(zemb::WIN_YES_NO));
        // Play goes on from the working file even when a named copy was written.
        EXPECT_STREQ(session.configPath.data(), zemb::WORK_CONFIG_FILE);
    }
};

TEST_F(SaveAsTest, NoWritesTheWorkingFileOnly) {
    session.config.markets = 3;
    Run({RIGHT, ENTER});
    ASSERT_TRUE(Exists("temp.tmp"));
    // One enterprise and three markets on the first line.
    EXPECT_EQ(ReadFile("temp.tmp").substr(0, 5), " 1 3\n");
    // The working file is not listed as a configuration.
    EXPECT_EQ(zemb::ConfigListFiles(session).size(), 0u);
}

TEST_F(SaveAsTest, EscAtTheQuestionIsNo) {
    Run({ESC});
    EXPECT_TRUE(Exists("temp.tmp"));
    EXPECT_EQ(zemb::ConfigListFiles(session).size(), 0u);
}

TEST_F(SaveAsTest, YesWritesTheNamedFileAndTheWorkingFile) {
    session.config.enterprises = 2;
    // The first question starts on yes, so Enter alone accepts it.
    Run(Items{ENTER} + Type("kurs1"));
    ASSERT_TRUE(Exists("kurs1.fki"));
    EXPECT_EQ(ReadFile("kurs1.fki"), ReadFile("temp.tmp"));
    zemb::EnterpriseConfig read;
    EXPECT_EQ(zemb::ConfigRead("kurs1.fki", read).status, zemb::ConfigStatus::ok);
    EXPECT_EQ(read.enterprises, 2);
    // The prompt and the extension beside the field.
    const Screen s = frontEnd->KeyScreens().at(1);
    // Screen 0 belongs to the Enter at the question, screen 1 to the first letter of the name.
    EXPECT_EQ(Trim(RowText(s, 13, 23, 34)), "Имя нового файла конфигурации ?");
    EXPECT_EQ(RowText(s, 15, 43, 4), ".fki");
}

TEST_F(SaveAsTest, AnEmptyNameIsAskedAgain) {
    // The second Enter gives the empty name.
    Run(Items{ENTER, ENTER} + Type("a"));
    EXPECT_TRUE(Exists("a.fki"));
}

TEST_F(SaveAsTest, NamesThatAreNoPlainFileNameAreRefused) {
    // The first five each contain one sign that is not allowed; the last uses every allowed kind.
    Run(Items{ENTER} + Type("a b") + Type("..\\x") + Type("c:x") + Type("*") + Type("k/1") + Type("ok_1-2"));
    EXPECT_EQ(Messages().size(), 5u);
    for (const std::string& m : Messages()) EXPECT_EQ(m, "Имя: до 8 букв, цифр, знаков _ и -");
    EXPECT_TRUE(Exists("ok_1-2.fki"));
    EXPECT_EQ(zemb::ConfigListFiles(session).size(), 1u);
}

TEST_F(SaveAsTest, EscAtTheNameCancels) {
    Run(Items{ENTER} + Keys("abc") + Items{ESC});
    // Esc drops the typed letters, and only the working file is written.
    EXPECT_FALSE(Exists("abc.fki"));
    EXPECT_TRUE(Exists("temp.tmp"));
}

TEST_F(SaveAsTest, AnExistingFileIsKeptUnlessTheAnswerIsYes) {
    // Not a valid configuration: the file's existence alone brings up the question.
    WriteFile("old.fki", "keep me");
    // The question starts on НЕТ: another name is asked, then Esc.
    Run(Items{ENTER} + Type("old") + Items{ENTER, ESC});
    EXPECT_EQ(ReadFile("old.fki"), "keep me");
    // Esc at the question asks for another name too.
    Run(Items{ENTER} + Type("old") + Items{ESC} + Type("new"));
    EXPECT_EQ(ReadFile("old.fki"), "keep me");
    EXPECT_TRUE(Exists("new.fki"));
    // ДА overwrites.
    Run(Items{ENTER} + Type("old") + Items{LEFT, ENTER});
    EXPECT_EQ(ReadFile("old.fki"), ReadFile("temp.tmp"));
}

TEST_F(SaveAsTest, TheNameTakesEightCharacters) {
    // No Enter is needed, as the eighth character ends the input.
    Run(Items{ENTER} + Keys("abcdefgh"));
    EXPECT_TRUE(Exists("abcdefgh.fki"));
}

}  // namespace
}  // namespace constest
